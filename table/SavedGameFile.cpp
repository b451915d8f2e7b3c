/*
 * Converts between the table's state and the bytes of a saved game, with SavedGame as the plain
 * copy in between. A save runs savedGameOf, heldToFileRange and encodeSavedGame; a load runs
 * decodeSavedGame and then restoreSavedGame, so a refused file never reaches the table. Both
 * directions apply the same deck, seat and text-length checks.
 */
#include "table/SavedGameFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Gbk.h"

namespace korvel {

// The order is part of the file format: entry i lives in record 82 + i, so 牌局数, entry 7, is in
// record 89. Reordering would mix up the scores of existing files.
const std::array<int GameState::*, kSavedIntegers> kSavedIntegerFields = {
    &GameState::玩家得分数, &GameState::南家得分数, &GameState::南家总分数, &GameState::东家得分数,
    &GameState::东家总分数, &GameState::西家得分数, &GameState::西家总分数, &GameState::牌局数,
    &GameState::总轮数,     &GameState::胡牌数,
};

// Must keep the order of kSavedIntegerFields, since the indexes from heldToFileRange look up names
// here.
const std::array<const char*, kSavedIntegers> kSavedIntegerNames = {
    "玩家得分数", "南家得分数", "南家总分数", "东家得分数", "东家总分数",
    "西家得分数", "西家总分数", "牌局数",     "总轮数",     "胡牌数",
};

namespace {

constexpr int kTextTypeTag = 8;
constexpr std::string_view kSignature = "Korvel";

// Records count from 1, so record 1 starts at byte 0 and record 93 at 92 * 128 = 11776.
std::size_t recordOffset(int record) {
    return static_cast<std::size_t>(record - 1) * kRecordBytes;
}

bool fitsInteger(int value) {
    return value >= kLowestInteger && value <= kHighestInteger;
}

bool isFullDeck(const DeckArray& deck) {
    std::array<int, kKinds + 1> copies{};
    for (int kind : deck) {
        // The range test comes first, so a bad kind read from a file never indexes the array.
        if (kind < 1 || kind > kKinds || ++copies[static_cast<std::size_t>(kind)] > kCopies) {
            return false;
        }
    }
    return true;  // 80 cards, none of a kind more than four times: four of each
}

bool isSeat(int seat) {
    return seat >= 1 && seat <= kSeats;
}

// A zeroed image of every record; fields are poked into it.
class RecordWriter {
  public:
    RecordWriter() : bytes_(kSavedGameBytes, '\0') {}
    void integer(int record, int value) { integerAt(recordOffset(record), value); }
    void text(int record, std::string_view text) { textAt(recordOffset(record), text); }
    // The signature: a type tag before the counted text.
    void taggedText(int record, int tag, std::string_view text) {
        integerAt(recordOffset(record), tag);
        textAt(recordOffset(record) + 2, text);
    }
    std::string take() { return std::move(bytes_); }

  private:
    // Count first, then the bytes, with no terminator. Replacing equal lengths keeps the buffer's
    // size, so later records stay in place. The length is not checked here: encodeSavedGame has
    // already held the text to the 126 bytes left after the count.
    void textAt(std::size_t at, std::string_view text) {
        integerAt(at, static_cast<int>(text.size()));
        bytes_.replace(at + 2, text.size(), text);
    }
    void integerAt(std::size_t at, int value) {
        // Negative values go out in two's complement: -6 becomes 0xFFFA, stored as FA FF. A value
        // outside 16 bits would wrap silently, which is why encodeSavedGame checks the range
        // beforehand.
        auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes_[at] = static_cast<char>(word & 0xFF);
        bytes_[at + 1] = static_cast<char>(word >> 8);
    }
    std::string bytes_;
};

// Reads fields out of bytes whose length the caller has checked first.
class RecordReader {
  public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
    int integer(int record) const { return integerAt(recordOffset(record)); }
    int integerAt(std::size_t at) const {
        // Reaching this is a program error, not a bad file: the callers compare the length first.
        if (at + 2 > bytes_.size()) {
            failProgram("saved-game field read past the end of the file");
        }
        // Going through unsigned bytes stops a low byte such as FA from being sign-extended over
        // the high one; the last cast brings the sign back, so FA FF reads as -6 again.
        auto low = static_cast<std::uint8_t>(bytes_[at]);
        auto high = static_cast<std::uint8_t>(bytes_[at + 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    // The counted text of a record; nullopt when the count does not fit the record.
    std::optional<std::string_view> text(int record) const {
        int count = integer(record);
        std::size_t start = recordOffset(record) + 2;
        // A count with its top bit set reads as negative and must be refused before the cast makes
        // it huge. The view returned below points into the caller's bytes and lives no longer than
        // they do.
        if (count < 0 || static_cast<std::size_t>(count) > kMaxWinTextBytes ||
            start + static_cast<std::size_t>(count) > bytes_.size()) {
            return std::nullopt;
        }
        return bytes_.substr(start, static_cast<std::size_t>(count));
    }

  private:
    std::string_view bytes_;
};

}  // namespace

SavedGame savedGameOf(const GameState& s) {
    SavedGame game;
    game.Deck = s.Deck;
    // Comes from DealStart, though restoreSavedGame puts it into DealerSeat.
    game.DealerSeat = s.DealStart;
    for (std::size_t i = 0; i < kSavedIntegerFields.size(); ++i) {
        game.Integers[i] = s.*kSavedIntegerFields[i];
    }
    game.胡牌类型 = s.胡牌类型;
    return game;
}

// Nothing is checked here; the game must already have passed decodeSavedGame.
void restoreSavedGame(GameState& s, const SavedGame& game) {
    s.Deck = game.Deck;
    s.DealerSeat = game.DealerSeat;
    for (std::size_t i = 0; i < kSavedIntegerFields.size(); ++i) {
        s.*kSavedIntegerFields[i] = game.Integers[i];
    }
    s.胡牌类型 = game.胡牌类型;
}

// Works on a copy, so the caller can still name the true values in its message: 40000 is held as
// 32767 while `game` keeps 40000.
SavedGame heldToFileRange(const SavedGame& game, std::vector<int>& clipped) {
    SavedGame held = game;
    clipped.clear();
    for (int i = 0; i < kSavedIntegers; ++i) {
        int& value = held.Integers[static_cast<std::size_t>(i)];
        if (!fitsInteger(value)) {
            value = std::clamp(value, kLowestInteger, kHighestInteger);
            clipped.push_back(i);
        }
    }
    return held;
}

std::optional<std::string> encodeSavedGame(const SavedGame& game) {
    std::optional<std::string> winText = utf8ToGbk(game.胡牌类型);
    // The limit applies to the GBK form, not the UTF-8 one: 60 Chinese characters take 180 bytes
    // in UTF-8 but fit as 120 in GBK.
    if (!winText || winText->size() > kMaxWinTextBytes || !isFullDeck(game.Deck) ||
        !isSeat(game.DealerSeat)) {
        return std::nullopt;
    }
    for (int value : game.Integers) {
        // Out-of-range integers are refused, not clamped, so callers go through heldToFileRange
        // first.
        if (!fitsInteger(value)) {
            return std::nullopt;
        }
    }
    RecordWriter out;
    out.taggedText(kSignatureRecord, kTextTypeTag, kSignature);
    for (int i = 1; i <= kCards; ++i) {
        out.integer(kFirstDeckRecord + i - 1, game.Deck[i]);
    }
    out.integer(kDealerRecord, game.DealerSeat);
    for (int i = 0; i < kSavedIntegers; ++i) {
        out.integer(kFirstIntegerRecord + i, game.Integers[static_cast<std::size_t>(i)]);
    }
    out.text(kWinTextRecord, *winText);
    return out.take();
}

bool hasSavedGameSignature(std::string_view bytes) {
    // Ten bytes cover tag, count and text; a shorter input would make integerAt end in
    // failProgram.
    if (bytes.size() < 4 + kSignature.size()) {
        return false;
    }
    RecordReader in(bytes);
    return in.integerAt(0) == kTextTypeTag &&
           in.integerAt(2) == static_cast<int>(kSignature.size()) &&
           bytes.substr(4, kSignature.size()) == kSignature;
}

std::optional<SavedGame> decodeSavedGame(std::string_view bytes) {
    // At least 11778 bytes puts every fixed field below within reach. The writer's files have
    // 11904, so a file cut after the dealer still loads.
    if (bytes.size() < kMinSavedGameBytes || !hasSavedGameSignature(bytes)) {
        return std::nullopt;
    }
    RecordReader in(bytes);
    SavedGame game;
    for (int i = 1; i <= kCards; ++i) {
        game.Deck[i] = in.integer(kFirstDeckRecord + i - 1);
    }
    game.DealerSeat = in.integer(kDealerRecord);
    for (int i = 0; i < kSavedIntegers; ++i) {
        game.Integers[static_cast<std::size_t>(i)] = in.integer(kFirstIntegerRecord + i);
    }
    std::optional<std::string_view> winText = in.text(kWinTextRecord);
    // The ten integers need no check, as any 16-bit value is in range.
    if (!winText || !isFullDeck(game.Deck) || !isSeat(game.DealerSeat)) {
        return std::nullopt;
    }
    std::optional<std::string> utf8 = gbkToUtf8(std::string(*winText));
    if (!utf8) {
        return std::nullopt;
    }
    game.胡牌类型 = std::move(*utf8);
    return game;
}

}  // namespace korvel
