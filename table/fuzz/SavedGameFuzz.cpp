// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must be a game the writer
// can store again and that reads back the same, also with its scores run up beyond 16 bits, and
// restoring it must keep the table sound.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "table/SavedGameFile.h"
#include "table/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvel;
    using fuzz::check;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<SavedGame> game = decodeSavedGame(bytes);
    if (!game) {
        return 0;
    }
    check(hasSavedGameSignature(bytes));
    std::optional<std::string> again = encodeSavedGame(*game);
    check(again.has_value() && again->size() == kSavedGameBytes);
    check(decodeSavedGame(*again) == game);

    // Scores beyond 16 bits are stored at their bound, in a file that reads back.
    SavedGame beyond = *game;
    for (int& value : beyond.Integers) {
        value = value * 3 + (value >= 0 ? 40000 : -40000);
    }
    std::vector<int> clipped;
    const SavedGame held = heldToFileRange(beyond, clipped);
    check(clipped.size() == beyond.Integers.size());
    std::optional<std::string> heldBytes = encodeSavedGame(held);
    check(heldBytes.has_value() && decodeSavedGame(*heldBytes) == held);

    GameState s;
    s.DealStart = 0;
    restoreSavedGame(s, *game);
    s.DealStart = s.DealerSeat;
    check(savedGameOf(s) == *game);
    return 0;
}
