// How a save reaches the disk: a temporary file of this process, flushed before it is renamed
// over the saved game, leftovers of saves cut short cleared, and scores the file's 16 bits cannot
// hold stored at their bound with a word to the player. The file system calls are watched by
// standing in for fsync and rename in this test program.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "table/SavedGameCommands.h"
#include "table/SavedGameFile.h"
#include "tests/support/HandFixture.h"

namespace {

struct FileCall {
    std::string what, path, to;
    bool operator==(const FileCall&) const = default;
};
bool watching = false;
std::vector<FileCall> fileCalls;

std::string pathOf(int fd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto next = real<int (*)(int)>("fsync");
    if (watching) {
        fileCalls.push_back({"fsync", pathOf(fd), ""});
    }
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    if (watching) {
        fileCalls.push_back({"rename", from, to});
    }
    return next(from, to);
}

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SavedGameWrite : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    // Canonical, as /proc names the files.
    fs::path folder = fs::weakly_canonical(fs::temp_directory_path()) /
                      ("korvel-savedwrite-" + std::to_string(::getpid()));
    fs::path savedProgramFolder = programFolder();

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        setProgramFolder(folder);
        s.Deck = testing::shuffledDeck(5);
        s.DealStart = 1;
        s.DealerSeat = 1;
        s.StatusText = TableStatus::忙;
    }
    void TearDown() override {
        watching = false;
        setProgramFolder(savedProgramFolder);
        fs::remove_all(folder);
    }
};

TEST_F(SavedGameWrite, TheTemporaryFileOfThisProcessIsFlushedBeforeItReplacesTheGame) {
    const fs::path file = folder / "game.tkx";
    const fs::path part = partFileFor(file);
    EXPECT_EQ(part.filename().string(), "game.tkx." + std::to_string(::getpid()) + ".part");
    watching = true;
    ASSERT_TRUE(SaveGameTo(tt.table, file));
    watching = false;
    EXPECT_EQ(fileCalls, (std::vector<FileCall>{{"fsync", part.string(), ""},
                                                {"rename", part.string(), file.string()},
                                                {"fsync", folder.string(), ""}}));
    EXPECT_FALSE(fs::exists(part));
    EXPECT_EQ(decodeSavedGame(readAll(file)), savedGameOf(s));
}

pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SavedGameWrite, LeftoversOfSavesCutShortAreCleared) {
    const std::string own = std::to_string(::getpid());
    const std::string ended = std::to_string(endedProcess());
    const struct {
        std::string name;
        bool stale;
    } files[] = {
        {"game.tkx.part", true},                 // the temporary name of earlier versions
        {"other.tkx." + ended + ".part", true},  // its process has ended
        {"other.tkx." + own + ".part", true},    // this process saves one file at a time
        {"err.tkx.part", true},
        {"other.tkx.1.part", false},  // a process that runs (init) may still be saving
        {"notes.part", false},        // not a saved game's
        {"photo.jpg." + ended + ".part", false},
    };
    for (const auto& f : files) {
        std::ofstream(folder / f.name) << "half a save";
    }
    ASSERT_TRUE(SaveGameTo(tt.table, folder / "game.tkx"));
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(folder / f.name), !f.stale) << f.name;
    }
}

TEST_F(SavedGameWrite, ScoresBeyondSixteenBitsAreStoredAtTheirBoundAndSaidSo) {
    s.南家总分数 = 40000;
    s.东家得分数 = -40001;
    s.西家总分数 = 32767;
    const fs::path file = folder / "long.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, file));
    ASSERT_EQ(tt.host.boxes.size(), 1u);
    EXPECT_EQ(tt.host.boxes[0].title, "错误信息");
    const std::string& text = tt.host.boxes[0].text;
    EXPECT_NE(text.find("南家总分数 40000"), std::string::npos) << text;
    EXPECT_NE(text.find("东家得分数 -40001"), std::string::npos) << text;
    EXPECT_EQ(text.find("西家总分数"), std::string::npos) << text;

    std::optional<SavedGame> read = decodeSavedGame(readAll(file));
    ASSERT_TRUE(read.has_value());
    SavedGame expected = savedGameOf(s);
    expected.Integers[2] = 32767;   // 南家总分数
    expected.Integers[3] = -32768;  // 东家得分数
    EXPECT_EQ(*read, expected);

    // The exit dump, with no one to tell but the terminal, is readable the same way.
    ASSERT_TRUE(WriteExitDump(s));
    EXPECT_EQ(decodeSavedGame(readAll(exitDumpPath())), expected);
}

}  // namespace
}  // namespace korvel
