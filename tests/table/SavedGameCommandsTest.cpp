/*
 * Saves, opens and dumps games through real files and checks what reaches the state, the disk and
 * the message boxes. Each test works in a temporary folder of its own, which also serves as the
 * program folder, so the exit dump lands there too. The usual path is to save, let playOn change
 * the state, open a file, and compare with a copy taken earlier. Refused files are judged by a
 * Snapshot from before and after: one box must appear and nothing else may change.
 */
#include "table/SavedGameCommands.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "table/SavedGameFile.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::shuffledDeck;

// What a refused file must leave alone.
struct Snapshot {
    // Copies the values, so later changes to the state do not reach it. DealerSeat and DealStart
    // are both kept because they can differ, as the exit dump test shows.
    explicit Snapshot(const GameState& s)
        : deck(s.Deck),
          dealer(s.DealerSeat),
          dealStart(s.DealStart),
          drawPos(s.DrawPos),
          game(savedGameOf(s)),
          abort(s.AbortFlag),
          autoPlay(s.AutoPlay),
          status(s.StatusText),
          step(s.StepText) {
        for (int card = 1; card <= kCards; ++card) {
            visible.push_back(s.controls.cmdCARD[card].Visible);
        }
    }
    DeckArray deck;
    int dealer, dealStart, drawPos;
    SavedGame game;
    bool abort, autoPlay;
    TableStatus status;
    TableStep step;
    std::vector<bool> visible;
    // Compares member by member, so a field added here takes part in the checks without further
    // code.
    bool operator==(const Snapshot&) const = default;
};

// Stream buffer iterators keep every byte, blanks and line ends included. A file that cannot be
// opened gives an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// when the function returns.
void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct SavedGameCommands : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    // Process id and test name keep tests that run at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() /
                      ("korvel-savedgame-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Read while the fixture is built, before SetUp points the program folder elsewhere; TearDown
    // puts it back.
    fs::path savedProgramFolder = programFolder();

    void SetUp() override {
        // An earlier run with the same process id may have left files behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        setProgramFolder(folder);
        // In the middle of the seventh hand, the human about to draw.
        s.Deck = shuffledDeck(11);
        s.DealStart = 2;
        s.DealerSeat = 2;
        // Three cards beyond the 61 of the deal have been drawn.
        s.DrawPos = 64;
        s.StatusText = TableStatus::忙;
        s.StepText = TableStep::摸牌;
        s.玩家得分数 = -9;
        s.南家得分数 = -3;
        s.南家总分数 = 21;
        s.东家得分数 = 6;
        s.东家总分数 = 36;
        s.西家得分数 = -3;
        s.西家总分数 = 33;
        s.牌局数 = 7;
        s.总轮数 = 2;
        s.胡牌数 = 5;
        s.胡牌类型 = "东家 15胡 自摸 2囤";
        for (int card = 1; card <= kCards; ++card) {
            s.controls.cmdCARD[card].Visible = true;
        }
    }
    void TearDown() override {
        setProgramFolder(savedProgramFolder);
        fs::remove_all(folder);
    }

    // The game moves on after the save: later cards, another dealer named, other scores.
    void playOn() {
        // Each value differs from the one in SetUp, so a field that opening restores can be told
        // from one it leaves alone.
        s.Deck = shuffledDeck(12);
        s.DealerSeat = 3;
        s.DrawPos = 70;
        s.牌局数 = 9;
        s.南家总分数 = 3;
        s.胡牌类型 = "西家";
    }
};

TEST_F(SavedGameCommands, OpenRestoresTheSavedGameAndHandsTheWaitToTheComputer) {
    const fs::path file = folder / "seventh.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, file));
    // Taken before playOn, since savedGameOf reads the live state.
    const SavedGame saved = savedGameOf(s);
    playOn();

    ASSERT_TRUE(OpenGameFrom(tt.table, file));
    EXPECT_TRUE(tt.host.boxes.empty());
    EXPECT_EQ(s.Deck, saved.Deck);
    EXPECT_EQ(s.DealerSeat, 2);
    EXPECT_EQ(s.牌局数, 6);  // the deal counts it back to 7
    EXPECT_EQ(s.南家总分数, 21);
    EXPECT_EQ(s.胡牌类型, "东家 15胡 自摸 2囤");
    EXPECT_TRUE(s.AbortFlag);
    EXPECT_TRUE(s.AutoPlay);
    for (int card = 1; card <= kCards; ++card) {
        EXPECT_FALSE(s.controls.cmdCARD[card].Visible) << card;
    }
    EXPECT_EQ(s.DrawPos, 70);  // the hand itself is left to the deal
}

TEST_F(SavedGameCommands, DamagedFilesAreRefusedAndChangeNothing) {
    const fs::path good = folder / "good.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, good));
    const std::string bytes = readAll(good);
    // Overwrites as many bytes as `with` holds, so the file keeps its length and only the contents
    // are wrong.
    auto patched = [&](std::size_t at, std::string with) {
        std::string b = bytes;
        b.replace(at, with.size(), with);
        return b;
    };
    struct Case {
        const char* what;
        std::string contents;
    };
    // Numbers are stored low byte first, so 15 00 in hex is 21. The strings give their length
    // because a plain literal would end at the zero byte. Card n's kind is in record n, counted
    // from 0. Raising card 1's kind by one, with 20 going to 1, leaves three of the old kind and
    // five of the next.
    const Case cases[] = {
        {"wrong signature", patched(4, "KORVEL")},
        {"text with another tag", patched(0, std::string("\x02\x00", 2))},
        {"short file", bytes.substr(0, 90 * kRecordBytes)},
        {"kind 21", patched(30 * kRecordBytes, std::string("\x15\x00", 2))},
        {"five and three of a kind",
         patched(kRecordBytes, std::string({static_cast<char>(s.Deck[1] % 20 + 1), 0}))},
        {"dealer 4", patched(92 * kRecordBytes, std::string("\x04\x00", 2))},
        {"text too long", patched(91 * kRecordBytes, std::string("\x7F\x00", 2))},
    };
    // The cases must be built before this, because one of them reads s.Deck[1], which has to be
    // the deck in the file still.
    playOn();
    const Snapshot before(s);
    for (const Case& c : cases) {
        const fs::path file = folder / "damaged.tkx";
        writeAll(file, c.contents);
        // Emptied for each file, so that a count of one means a box for this file.
        tt.host.boxes.clear();
        EXPECT_FALSE(OpenGameFrom(tt.table, file)) << c.what;
        ASSERT_EQ(tt.host.boxes.size(), 1u) << c.what;
        EXPECT_EQ(tt.host.boxes[0].text, "不是Korvel存盘文件!");
        EXPECT_EQ(tt.host.boxes[0].title, "错误信息");
        EXPECT_EQ(tt.host.boxes[0].buttons, Host::Buttons::Ok);
        EXPECT_TRUE(Snapshot(s) == before) << c.what;
    }
}

// Opens `fifo` for writing if the reader has not given up on it by then, so that a reader that
// blocks on the pipe fails the test instead of hanging it.
class PipeRescue {
  public:
    // Waits up to ten seconds for the destructor's signal. The condition also covers a signal
    // given before the wait began, and wake-ups without a signal.
    explicit PipeRescue(fs::path fifo)
        : thread_([this, fifo = std::move(fifo)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) {
                  // With O_NONBLOCK this open fails at once when nobody is reading, so the helper
                  // thread cannot hang itself. If a reader is waiting, opening and closing the
                  // pipe gives it the end of the file.
                  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                  }
              }
          }) {}
    ~PipeRescue() {
        {
            // The lock is released before the join, because the thread needs the mutex to leave
            // its wait.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    // The thread holds a pointer to this object, so it must not be copied.
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last, so that the mutex, the condition and the flag exist before the thread starts
    // to use them.
    std::thread thread_;
};

TEST_F(SavedGameCommands, AFileThatCannotBeReadIsRefusedNamingTheReason) {
    const fs::path fifo = folder / "pipe.tkx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path locked = folder / "locked.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, locked));
    // TearDown can delete the file all the same, since removing it depends on the rights of the
    // folder.
    fs::permissions(locked, fs::perms::none);
    const bool permissionsHold = ::geteuid() != 0;  // root reads it anyway
    struct Case {
        fs::path file;
        std::string reason;
    };
    // Each file fails for a different cause. /dev/zero never ends, so it has to be refused by its
    // type and not by reading it through.
    std::vector<Case> cases = {
        {folder / "missing.tkx", "文件不存在"},
        {folder, "这是一个文件夹"},
        {fifo, "不是普通文件"},
        {"/dev/zero", "不是普通文件"},
        {"/proc/self/mem", std::strerror(EIO)},  // a regular file whose read fails
    };
    if (permissionsHold) {
        cases.push_back({locked, "没有读取权限"});
    }
    const Snapshot before(s);
    for (const Case& c : cases) {
        tt.host.boxes.clear();
        {
            // Only the pipe can block, but each case gets a rescue. The block ends it, and joins
            // its thread, before the boxes are checked.
            PipeRescue rescue(fifo);
            EXPECT_FALSE(OpenGameFrom(tt.table, c.file)) << c.file;
        }
        ASSERT_EQ(tt.host.boxes.size(), 1u) << c.file;
        EXPECT_EQ(tt.host.boxes[0].text, "无法读取文件 " + c.file.string() + "：" + c.reason);
        EXPECT_EQ(tt.host.boxes[0].title, "错误信息");
        EXPECT_TRUE(Snapshot(s) == before) << c.file;
    }
}

TEST_F(SavedGameCommands, ARefusedFileKeepsAnOpenedGameWaitingForItsDeal) {
    const fs::path good = folder / "good.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, good));
    playOn();
    ASSERT_TRUE(OpenGameFrom(tt.table, good));
    // Taken after the good file is opened, so the comparison covers the loaded game and its raised
    // AbortFlag, not the play before it.
    const Snapshot loaded(s);
    writeAll(folder / "bad.tkx", "Korvel");
    EXPECT_FALSE(OpenGameFrom(tt.table, folder / "bad.tkx"));
    EXPECT_TRUE(Snapshot(s) == loaded);
    EXPECT_TRUE(s.AbortFlag);
}

TEST_F(SavedGameCommands, ASaveThatCannotBeWrittenSaysSo) {
    // One target lies in a folder that does not exist, the other is itself a folder. The save must
    // neither create the first nor harm the second.
    for (const fs::path& file : {folder / "no-such-folder" / "a.tkx", folder}) {
        tt.host.boxes.clear();
        EXPECT_FALSE(SaveGameTo(tt.table, file));
        ASSERT_EQ(tt.host.boxes.size(), 1u);
        EXPECT_EQ(tt.host.boxes[0].title, "错误信息");
        EXPECT_NE(tt.host.boxes[0].text.find(file.string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SavedGameCommands, AGameThatCannotBeStoredLeavesTheOldFileAlone) {
    const fs::path file = folder / "kept.tkx";
    ASSERT_TRUE(SaveGameTo(tt.table, file));
    const std::string before = readAll(file);
    // 127 characters is the length the damaged-file test writes as 7F, too long for the text
    // record. The save is refused and the earlier file keeps its bytes.
    s.胡牌类型 = std::string(127, 'x');
    EXPECT_FALSE(SaveGameTo(tt.table, file));
    ASSERT_EQ(tt.host.boxes.size(), 1u);
    EXPECT_EQ(tt.host.boxes[0].title, "错误信息");
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(fs::directory_iterator(folder)->path(), file);  // no leftover of the attempt
}

TEST_F(SavedGameCommands, ASaveReplacesAnEarlierFile) {
    const fs::path file = folder / "game.tkx";
    // The earlier contents are 20000 bytes of filler, and a tail of them left behind would break
    // the exact size checked below.
    writeAll(file, std::string(20000, 'z'));
    ASSERT_TRUE(SaveGameTo(tt.table, file));
    EXPECT_EQ(fs::file_size(file), kSavedGameBytes);
    EXPECT_EQ(decodeSavedGame(readAll(file)), savedGameOf(s));
}

TEST_F(SavedGameCommands, TheExitDumpHoldsTheHandInProgressAndItsDealer) {
    // DealStart is still 2 from SetUp, and the dump must take its dealer from there and not from
    // DealerSeat.
    s.DealerSeat = 1;  // named by a win found during the hand; the hand was dealt by seat 2
    ASSERT_TRUE(WriteExitDump(s));
    EXPECT_EQ(exitDumpPath(), folder / "err.tkx");
    std::optional<SavedGame> dump = decodeSavedGame(readAll(folder / "err.tkx"));
    ASSERT_TRUE(dump.has_value());
    EXPECT_EQ(dump->Deck, s.Deck);
    EXPECT_EQ(dump->DealerSeat, 2);

    // A second dump goes to the same path, and the new deck shows that it replaces the first.
    s.Deck = shuffledDeck(99);
    ASSERT_TRUE(WriteExitDump(s));
    EXPECT_EQ(decodeSavedGame(readAll(folder / "err.tkx"))->Deck, s.Deck);
    EXPECT_TRUE(tt.host.boxes.empty());

    ASSERT_TRUE(OpenGameFrom(tt.table, folder / "err.tkx"));  // opens like any saved game
}

TEST_F(SavedGameCommands, AnExitDumpThatCannotBeWrittenIsNoError) {
    // This folder is never created, so the write fails. Unlike SaveGameTo, the dump reports that
    // through its result alone and shows no box.
    setProgramFolder(folder / "gone");
    EXPECT_FALSE(WriteExitDump(s));
    EXPECT_TRUE(tt.host.boxes.empty());
}

}  // namespace
}  // namespace korvel
