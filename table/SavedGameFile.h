#pragma once
// The saved-game file: fixed 128-byte records, record n starting at byte (n - 1) * 128, each field
// at the start of a record of its own, 16-bit little-endian integers and GBK texts.
//
//   record 1       the signature: type tag 8 (a text), byte count 6, "Korvel"
//   records 2..81  Deck(1) .. Deck(80), Deck(i) in record i + 1
//   records 82..91 玩家得分数 南家得分数 南家总分数 东家得分数 东家总分数 西家得分数 西家总分数
//                  牌局数 总轮数 胡牌数
//   record 92      胡牌类型: byte count n (at most 126), n bytes of GBK text
//   record 93      the dealer of the saved hand (1..3)
//
// The writer pads every record with zeros, so a file is 93 * 128 bytes; the reader ignores
// whatever follows a field inside its record and anything after record 93.
// The same layout serves the player's saves and the exit dump err.tkx.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"

namespace korvel {

constexpr std::size_t kRecordBytes = 128;
constexpr int kSignatureRecord = 1;
constexpr int kFirstDeckRecord = 2;  // Deck(i) in record i + 1
constexpr int kFirstIntegerRecord = 82;
constexpr int kWinTextRecord = 92;
constexpr int kDealerRecord = 93;
constexpr int kSavedGameRecords = 93;
constexpr std::size_t kSavedGameBytes = kSavedGameRecords * kRecordBytes;
constexpr std::size_t kMaxWinTextBytes = kRecordBytes - 2;
// The shortest file that holds every field: it ends with the dealer's two bytes.
constexpr std::size_t kMinSavedGameBytes = (kDealerRecord - 1) * kRecordBytes + 2;

// The ten integers of records 82..91, in record order.
constexpr int kSavedIntegers = 10;
extern const std::array<int GameState::*, kSavedIntegers> kSavedIntegerFields;

// What a file holds. Texts are UTF-8 here; the file has them in GBK.
struct SavedGame {
    DeckArray Deck;
    int DealerSeat = 0;
    std::array<int, kSavedIntegers> Integers{};  // 玩家得分数 .. 胡牌数, in record order
    std::string 胡牌类型;
    bool operator==(const SavedGame&) const = default;
};

// The names of the ten integers, for messages.
extern const std::array<const char*, kSavedIntegers> kSavedIntegerNames;
constexpr int kLowestInteger = -32768, kHighestInteger = 32767;

// The running game as a save writes it: the deck of the hand in progress and the seat that dealt
// it (DealStart), with the scores.
SavedGame savedGameOf(const GameState& s);
// Puts a read game into the table: the deck, the dealer into DealerSeat, the scores. Nothing
// else changes.
void restoreSavedGame(GameState& s, const SavedGame& game);

// The game with every integer that the file's 16 bits cannot hold set to the nearest value they
// can (a total run up while the computer plays for the human can pass 32767); `clipped` gets
// the indexes of the integers changed.
SavedGame heldToFileRange(const SavedGame& game, std::vector<int>& clipped);

// The file's bytes, or nullopt when the game cannot be stored faithfully: a deck that is not four
// copies of each kind, a dealer outside 1..3, an integer outside 16 bits, a 胡牌类型 without a GBK
// form or longer than 126 bytes in GBK.
std::optional<std::string> encodeSavedGame(const SavedGame& game);

// Whether the bytes begin with the signature record exactly as the writer puts it.
bool hasSavedGameSignature(std::string_view bytes);
// The game in the bytes, or nullopt for anything that is not a whole, sound saved game: no
// signature, too short, a kind outside 1..20, a deck without exactly four of each kind, a
// 胡牌类型 longer than 126 bytes or not GBK, a dealer outside 1..3.
std::optional<SavedGame> decodeSavedGame(std::string_view bytes);

}  // namespace korvel
