#include "table/SavedGameCommands.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/ProgramPaths.h"
#include "table/SavedGameFile.h"

namespace korvel {

namespace {

void reportSaveFailure(Game& t, const std::string& why) {
    t.svc.host.messageBox("牌局存盘失败：" + why, kSavedGameErrorTitle, Host::Buttons::Ok);
}

// The deck is dealt again from its first card, so no card of the old hand may stay in view.
void hideCards(GameState& s) {
    for (int card = 1; card <= kCards; ++card) {
        s.controls.cmdCARD[card].Visible = false;
    }
}

}  // namespace

bool writeFileWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool SaveGameTo(Game& t, const std::filesystem::path& path) {
    std::optional<std::string> bytes = encodeSavedGame(savedGameOf(t.s));
    if (!bytes) {
        reportSaveFailure(t, "这一局还不能存盘。");
        return false;
    }
    if (!writeFileWhole(path, *bytes)) {
        reportSaveFailure(t, "无法写入文件 " + path.string());
        return false;
    }
    return true;
}

bool OpenGameFrom(Game& t, const std::filesystem::path& path) {
    std::optional<std::string> bytes = readFileStart(path, kSavedGameBytes);
    std::optional<SavedGame> game = bytes ? decodeSavedGame(*bytes) : std::nullopt;
    if (!game) {
        t.svc.host.messageBox(kNotASavedGame, kSavedGameErrorTitle, Host::Buttons::Ok);
        return false;
    }
    GameState& s = t.s;
    restoreSavedGame(s, *game);
    s.牌局数 -= 1;  // the deal counts the hand again
    hideCards(s);
    // The engine waits for the human's draw: the computer ends that wait, the step gives up on
    // AbortFlag and the play timer deals the loaded deck.
    s.AutoPlay = true;
    s.AbortFlag = true;
    return true;
}

std::filesystem::path exitDumpPath() {
    return programPath("\\err.tkx");
}

bool WriteExitDump(const GameState& s) {
    std::optional<std::string> bytes = encodeSavedGame(savedGameOf(s));
    if (bytes && writeFileWhole(exitDumpPath(), *bytes)) {
        return true;
    }
    // The program ends right after this; a message box would only hold up the exit.
    std::cerr << "korvel: the exit dump " << exitDumpPath().string() << " was not written\n";
    return false;
}

}  // namespace korvel
