/*
 * Pins the byte layout of a saved game and the rules for what may be encoded or decoded, working
 * on strings in memory. Tests start from sampleGame, encode it with bytesOf, and read or patch the
 * result by record number before decoding it. Records count from 1 and take 128 bytes: the
 * signature is in 1, the deck in 2 to 81, ten integers in 82 to 91, the text in 92 and the dealer
 * in 93. The encoder and decoder are held to the same limits, so whatever is written can be read
 * back.
 */
#include "table/SavedGameFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Gbk.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::shuffledDeck;

// A valid game that the other tests spoil one value at a time. The layout test repeats some of its
// values as literals (-12 first, 7 at index 7, dealer 3), so change them together.
SavedGame sampleGame() {
    SavedGame g;
    g.Deck = shuffledDeck(7);
    g.DealerSeat = 3;
    g.Integers = {-12, 24, 54, -12, 18, -12, 18, 7, 2, 3};
    g.胡牌类型 = "东家 21胡 自摸 红胡 6囤";
    return g;
}

// A refusal to encode marks the test as failed but does not stop it; the caller carries on with an
// empty string.
std::string bytesOf(const SavedGame& g) {
    std::optional<std::string> bytes = encodeSavedGame(g);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// Reads a record's first two bytes as a signed little-endian word: F4 FF becomes 0xFFF4, which is
// -12. The bytes go through uint8_t first, because a negative char would sign-extend and overwrite
// the high byte in the OR.
int wordAt(const std::string& bytes, int record) {
    std::size_t at = static_cast<std::size_t>(record - 1) * kRecordBytes;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                     static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Takes a byte offset, unlike putRecordWord, which takes a record number. Only the low 16 bits are
// kept, so -1 is written as FF FF and 257 as 01 01.
void putWord(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putRecordWord(std::string& bytes, int record, int value) {
    putWord(bytes, static_cast<std::size_t>(record - 1) * kRecordBytes, value);
}

std::string recordBytes(const std::string& bytes, int record, std::size_t count) {
    return bytes.substr(static_cast<std::size_t>(record - 1) * kRecordBytes, count);
}

TEST(SavedGameFile, SignatureRecordIsTaggedTextKorvel) {
    std::string bytes = bytesOf(sampleGame());
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end. It holds the type tag 8, the byte count 6 and then six letters.
    const std::string signature("\x08\x00\x06\x00\x4B\x6F\x72\x76\x65\x6C", 10);
    EXPECT_EQ(recordBytes(bytes, 1, 10), signature);
    EXPECT_EQ(recordBytes(bytes, 1, kRecordBytes).substr(10), std::string(kRecordBytes - 10, '\0'));
    EXPECT_TRUE(hasSavedGameSignature(bytes));
}

TEST(SavedGameFile, EveryFieldStartsItsOwnRecord) {
    SavedGame g = sampleGame();
    std::string bytes = bytesOf(g);
    ASSERT_EQ(bytes.size(), 93u * 128u);
    // Deck and records both count from 1, but the signature takes record 1, so card i sits in
    // record i + 1 and card 80 in record 81.
    for (int i = 1; i <= kCards; ++i) {
        EXPECT_EQ(wordAt(bytes, i + 1), g.Deck[i]) << "Deck(" << i << ")";
        EXPECT_EQ(recordBytes(bytes, i + 1, 2), std::string({static_cast<char>(g.Deck[i]), 0}));
    }
    for (int n = 0; n < kSavedIntegers; ++n) {
        EXPECT_EQ(wordAt(bytes, 82 + n), g.Integers[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(recordBytes(bytes, 82, 2), std::string("\xF4\xFF", 2));  // -12, little-endian
    EXPECT_EQ(wordAt(bytes, 89), 7);                                   // 牌局数
    std::string gbk = utf8ToGbk(g.胡牌类型).value();
    // The length word counts GBK bytes, neither characters nor the UTF-8 bytes held in memory; the
    // text follows it at offset 2.
    EXPECT_EQ(wordAt(bytes, 92), static_cast<int>(gbk.size()));
    EXPECT_EQ(recordBytes(bytes, 92, 2 + gbk.size()).substr(2), gbk);
    EXPECT_EQ(wordAt(bytes, 93), 3);  // the dealer
}

TEST(SavedGameFile, ScoreFieldsAreInRecordOrder) {
    GameState s;
    // Every field gets a different value, so two fields swapped in the order would show up; 牌局数 at
    // index 7, for instance, holds 107.
    int value = 100;
    for (int GameState::*field : kSavedIntegerFields) {
        s.*field = value++;
    }
    SavedGame g = savedGameOf(s);
    EXPECT_EQ(g.Integers[0], s.玩家得分数);
    EXPECT_EQ(g.Integers[2], s.南家总分数);
    EXPECT_EQ(g.Integers[3], s.东家得分数);
    EXPECT_EQ(g.Integers[6], s.西家总分数);
    EXPECT_EQ(g.Integers[7], s.牌局数);
    EXPECT_EQ(g.Integers[9], s.胡牌数);
}

TEST(SavedGameFile, ReadsBackWhatItWrote) {
    SavedGame g = sampleGame();
    EXPECT_EQ(decodeSavedGame(bytesOf(g)), g);
    g.胡牌类型.clear();
    // Both ends of the 16-bit range, together with an empty text, must survive the round trip.
    g.Integers = {-32768, 32767, 0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(decodeSavedGame(bytesOf(g)), g);
}

TEST(SavedGameFile, TheSaveTakesTheSeatThatDealtAndTheOpenRestoresItAsDealer) {
    GameState s;
    s.Deck = shuffledDeck(3);
    s.DealStart = 2;
    s.DealerSeat = 1;  // a found win has already named the next dealer
    s.胡牌类型 = "南家";
    SavedGame g = savedGameOf(s);
    EXPECT_EQ(g.DealerSeat, 2);
    EXPECT_EQ(g.Deck, s.Deck);

    // DealStart and DrawPos get values the saved game does not hold, to show that restoring sets
    // DealerSeat and leaves these two alone.
    GameState loaded;
    loaded.DealStart = 3;
    loaded.DrawPos = 44;
    restoreSavedGame(loaded, g);
    EXPECT_EQ(loaded.DealerSeat, 2);
    EXPECT_EQ(loaded.DealStart, 3);
    EXPECT_EQ(loaded.DrawPos, 44);
    EXPECT_EQ(loaded.胡牌类型, "南家");
}

TEST(SavedGameFile, IgnoresWhatFollowsTheFields) {
    std::string bytes = bytesOf(sampleGame());
    for (int record = 2; record <= kSavedGameRecords; ++record) {
        // The last byte of a record lies beyond its field, even for the sample's short text, so
        // filler there must not matter.
        bytes[static_cast<std::size_t>(record) * kRecordBytes - 1] = '\x5A';
    }
    EXPECT_EQ(decodeSavedGame(bytes + "more"), sampleGame());
    // The shortest readable file stops right after the dealer's word, without the filler of record
    // 93.
    EXPECT_EQ(decodeSavedGame(bytes.substr(0, kMinSavedGameBytes)), sampleGame());
}

TEST(SavedGameFile, RefusesDamagedFiles) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // Each entry breaks one rule. Kind 257 has the low byte 1, so a reader that looked at one byte
    // would take it for kind 1. Five of a kind swaps the first card for another valid kind, which
    // only a count of the copies can catch. A text of 127 bytes is one more than the 126 that fit
    // beside the length word in 128.
    const Case cases[] = {
        {"other text", [](std::string& b) { b[9] = 'k'; }},
        {"other type tag", [](std::string& b) { putWord(b, 0, 9); }},
        {"other byte count", [](std::string& b) { putWord(b, 2, 7); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"only the signature", [](std::string& b) { b.resize(kRecordBytes); }},
        {"ends inside the dealer", [](std::string& b) { b.resize(kMinSavedGameBytes - 1); }},
        {"ends before the text", [](std::string& b) { b.resize(91 * kRecordBytes); }},
        {"kind 0", [](std::string& b) { putRecordWord(b, 2, 0); }},
        {"kind 21", [](std::string& b) { putRecordWord(b, 81, 21); }},
        {"kind -1", [](std::string& b) { putRecordWord(b, 40, -1); }},
        {"kind 257", [](std::string& b) { putRecordWord(b, 40, 257); }},
        {"five of a kind", [](std::string& b) { putRecordWord(b, 2, wordAt(b, 2) == 1 ? 2 : 1); }},
        {"dealer 0", [](std::string& b) { putRecordWord(b, 93, 0); }},
        {"dealer 4", [](std::string& b) { putRecordWord(b, 93, 4); }},
        {"text of 127 bytes", [](std::string& b) { putRecordWord(b, 92, 127); }},
        {"text of -1 bytes", [](std::string& b) { putRecordWord(b, 92, -1); }},
        {"text not GBK",
         [](std::string& b) {
             // The length is valid here, so the refusal has to come from the two FF bytes, which
             // are no GBK character.
             putRecordWord(b, 92, 2);
             b[91 * kRecordBytes + 2] = '\xFF';
             b[91 * kRecordBytes + 3] = '\xFF';
         }},
    };
    for (const Case& c : cases) {
        // Encoded afresh for each case, so damage does not add up.
        std::string bytes = bytesOf(sampleGame());
        c.damage(bytes);
        EXPECT_FALSE(decodeSavedGame(bytes).has_value()) << c.what;
    }
}

TEST(SavedGameFile, TheSignatureTestAloneLooksAtRecordOne) {
    std::string bytes("\x08\x00\x06\x00Korvel", 10);
    EXPECT_TRUE(hasSavedGameSignature(bytes));
    // Ten bytes are enough for the signature test, nine are not; it does not need a whole record.
    EXPECT_FALSE(hasSavedGameSignature(bytes.substr(0, 9)));
    EXPECT_FALSE(hasSavedGameSignature(std::string("\x08\x00\x06\x00korvel", 10)));
    EXPECT_FALSE(hasSavedGameSignature(std::string("\x02\x00\x06\x00Korvel", 10)));
}

TEST(SavedGameFile, WritesNothingItCouldNotReadBack) {
    struct Case {
        const char* what;
        std::function<void(SavedGame&)> spoil;
        bool storable;
    };
    // The text limit is 126 GBK bytes: 63 two-byte characters fit although they take 189 bytes in
    // UTF-8, while 64 need 128. A score of 40000 is refused because as a 16-bit word it would read
    // back as -25536.
    const Case cases[] = {
        {"text of 126 bytes", [](SavedGame& g) { g.胡牌类型 = std::string(126, 'x'); }, true},
        {"text of 63 characters",
         [](SavedGame& g) {
             g.胡牌类型.clear();
             for (int i = 0; i < 63; ++i) {
                 g.胡牌类型 += "胡";
             }
         },
         true},
        {"text of 64 characters",
         [](SavedGame& g) {
             g.胡牌类型.clear();
             for (int i = 0; i < 64; ++i) {
                 g.胡牌类型 += "胡";
             }
         },
         false},
        {"text of 127 bytes", [](SavedGame& g) { g.胡牌类型 = std::string(127, 'x'); }, false},
        {"text without GBK form", [](SavedGame& g) { g.胡牌类型 = "\xF0\x9F\x83\x8F"; }, false},
        {"empty deck", [](SavedGame& g) { g.Deck.fill(0); }, false},
        {"five of a kind", [](SavedGame& g) { g.Deck[1] = g.Deck[1] == 1 ? 2 : 1; }, false},
        {"no dealer", [](SavedGame& g) { g.DealerSeat = 0; }, false},
        {"score beyond 16 bits", [](SavedGame& g) { g.Integers[0] = 40000; }, false},
    };
    for (const Case& c : cases) {
        SavedGame g = sampleGame();
        c.spoil(g);
        std::optional<std::string> bytes = encodeSavedGame(g);
        EXPECT_EQ(bytes.has_value(), c.storable) << c.what;
        // A refused game has no bytes to decode; a stored one must come back equal, even at the
        // limit.
        if (bytes) {
            EXPECT_EQ(decodeSavedGame(*bytes), g) << c.what;
        }
    }
}

}  // namespace
}  // namespace korvel
