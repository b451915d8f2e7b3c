#include "table/SavedGameCommands.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <regex>
#include <system_error>
#include <vector>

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

std::filesystem::path partFileFor(const std::filesystem::path& path) {
    std::filesystem::path part = path;
    part += "." + std::to_string(::getpid()) + ".part";
    return part;
}

namespace {

bool processAlive(pid_t pid) {
    return pid == ::getpid() ? false : ::kill(pid, 0) == 0 || errno != ESRCH;
}

// A temporary file that a save of NAME (a .tkx file, or `path` itself) left behind when it was
// cut short: NAME.part from earlier versions, NAME.PID.part of a process that has ended. This
// process saves one file at a time, so a leftover with its own number is stale too.
bool isStalePart(const std::string& name, const std::string& saved) {
    static const std::regex kPart(R"((.+?)(?:\.(\d{1,9}))?\.part)");
    std::smatch match;
    if (!std::regex_match(name, match, kPart)) {
        return false;
    }
    const std::string stem = match[1];
    if (stem != saved && !stem.ends_with(".tkx")) {
        return false;
    }
    return !match[2].matched || !processAlive(static_cast<pid_t>(std::stol(match[2])));
}

void removeStaleParts(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (isStalePart(it->path().filename().string(), path.filename().string()) &&
            it->is_regular_file(ec)) {
            std::filesystem::remove(it->path(), ec);
        }
    }
}

bool writeAllAndFlush(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// The rename itself reaches the disk with the folder's entry.
void flushFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileWhole(const std::filesystem::path& path, const std::string& bytes) {
    removeStaleParts(path);
    const std::filesystem::path part = partFileFor(path);
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAllAndFlush(fd, bytes);
    if (::close(fd) != 0 || !written || ::rename(part.c_str(), path.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    flushFolder(path);
    return true;
}

namespace {
std::string whyUnreadable(int error) {
    switch (error) {
        case ENOENT:
            return "文件不存在";
        case EACCES:
        case EPERM:
            return "没有读取权限";
        case EISDIR:
            return "这是一个文件夹";
        default:
            return std::strerror(error);
    }
}

std::string whyNotRegular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return whyUnreadable(EISDIR);
    }
    return "不是普通文件";  // a named pipe, a socket or a device
}
}  // namespace

FileStart readFileStart(const std::filesystem::path& path, std::size_t limit) {
    // Looked at before opening: opening some devices already does something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {std::nullopt, whyUnreadable(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {std::nullopt, whyNotRegular(info.st_mode)};
    }
    // Not blocking: the name may have become a named pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt, whyUnreadable(errno)};
    }
    FileStart read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.failure = whyNotRegular(info.st_mode);
    } else {
        std::string bytes(limit, '\0');
        std::size_t done = 0;
        while (done < limit) {
            const ssize_t n = ::read(fd, bytes.data() + done, limit - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                read.failure = whyUnreadable(errno);
                break;
            }
            if (n == 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        if (read.failure.empty()) {
            bytes.resize(done);
            read.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return read;
}

namespace {
// "南家总分数 40000" for each integer that was held to the file's range.
std::string clippedText(const SavedGame& game, const std::vector<int>& clipped) {
    std::string text;
    for (int i : clipped) {
        text += std::string(text.empty() ? "" : "、") +
                kSavedIntegerNames[static_cast<std::size_t>(i)] + " " +
                std::to_string(game.Integers[static_cast<std::size_t>(i)]);
    }
    return text;
}
}  // namespace

bool SaveGameTo(Game& t, const std::filesystem::path& path) {
    const SavedGame game = savedGameOf(t.s);
    std::vector<int> clipped;
    std::optional<std::string> bytes = encodeSavedGame(heldToFileRange(game, clipped));
    if (!bytes) {
        reportSaveFailure(t, "这一局还不能存盘。");
        return false;
    }
    if (!writeFileWhole(path, *bytes)) {
        reportSaveFailure(t, "无法写入文件 " + path.string());
        return false;
    }
    if (!clipped.empty()) {
        t.svc.host.messageBox(
            "牌局已存盘，但 " + clippedText(game, clipped) +
                " 超出存盘文件能记下的范围（-32768 到 32767），存成了最接近的数。",
            kSavedGameErrorTitle, Host::Buttons::Ok);
    }
    return true;
}

bool OpenGameFrom(Game& t, const std::filesystem::path& path) {
    const FileStart read = readFileStart(path, kSavedGameBytes);
    if (!read.bytes) {
        t.svc.host.messageBox("无法读取文件 " + path.string() + "：" + read.failure,
                              kSavedGameErrorTitle, Host::Buttons::Ok);
        return false;
    }
    std::optional<SavedGame> game = decodeSavedGame(*read.bytes);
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
    const SavedGame game = savedGameOf(s);
    std::vector<int> clipped;
    std::optional<std::string> bytes = encodeSavedGame(heldToFileRange(game, clipped));
    // The program ends right after this; a message box would only hold up the exit.
    if (!clipped.empty()) {
        std::cerr << "korvel: the exit dump holds " << clippedText(game, clipped)
                  << " at the nearest value its 16 bits can\n";
    }
    if (bytes && writeFileWhole(exitDumpPath(), *bytes)) {
        return true;
    }
    std::cerr << "korvel: the exit dump " << exitDumpPath().string() << " was not written\n";
    return false;
}

}  // namespace korvel
