/*
 * Runs the save and open commands against a live Qt file dialog and checks the dialog's title,
 * filter and folder, the file on disk and the game state afterwards. The command returns only
 * after its modal dialog closes, so a test arms whenDialogShows, directly or through answer,
 * before it calls the command; the callback then runs inside the dialog's event loop. The program
 * folder is global state, so the fixture points it at a folder of its own and puts the old one
 * back.
 */
#include "table/SavedGameDialog.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <random>

#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "table/SavedGameFile.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Acts on the next file dialog once it is up and modal.
void whenDialogShows(std::function<void(QFileDialog&)> act) {
    // The timer must outlive this call, so it lives on the heap; it frees itself through
    // deleteLater because it is still emitting timeout at that point.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may process events and a further tick would
            // answer the same dialog twice.
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(10);
}

struct SavedGameDialogs : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    fs::path folder = fs::temp_directory_path() /
                      ("korvel-savedialog-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Read while the fixture is constructed, before SetUp changes the program folder, so TearDown
    // restores the earlier value.
    fs::path savedProgramFolder = programFolder();
    QString title;
    QStringList filters;
    fs::path shownFolder;

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        setProgramFolder(folder);
        std::vector<int> kinds;
        for (int kind = 1; kind <= kKinds; ++kind) {
            kinds.insert(kinds.end(), kCopies, kind);
        }
        // The deck has to be a complete one, kCopies of each kind, for the save to be accepted;
        // the fixed seed makes a run repeatable.
        std::shuffle(kinds.begin(), kinds.end(), std::mt19937(5));
        for (int i = 1; i <= kCards; ++i) {
            s.Deck[i] = kinds[static_cast<std::size_t>(i - 1)];
        }
        s.DealStart = 3;
        s.牌局数 = 4;
    }
    void TearDown() override {
        setProgramFolder(savedProgramFolder);
        fs::remove_all(folder);
    }

    // Notes what the dialog shows, then answers it: a file name accepts, nullopt cancels.
    void answer(std::optional<QString> file) {
        // The file name is captured by value because the callback runs after answer has returned.
        whenDialogShows([this, file](QFileDialog& dialog) {
            title = dialog.windowTitle();
            filters = dialog.nameFilters();
            // Read before selectFile, which can move the dialog to the folder of an absolute path.
            shownFolder = fs::path(dialog.directory().absolutePath().toStdString());
            if (file) {
                dialog.selectFile(*file);
                // QFileDialog declares accept protected while QDialog has it public; the call is
                // virtual, so the file dialog's own checks still run.
                static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
            } else {
                dialog.reject();
            }
        });
    }
};

TEST_F(SavedGameDialogs, SaveAsksForATkxFileInTheSaveFolder) {
    answer(QString::fromStdString((folder / "save" / "mine.tkx").string()));
    SaveGameCommand(tt.table, nullptr);
    EXPECT_EQ(title, QString::fromUtf8("Korvel--存盘"));
    EXPECT_EQ(filters, QStringList{"Korvel (*.tkx)"});
    EXPECT_EQ(shownFolder, folder / "save");
    ASSERT_TRUE(fs::exists(folder / "save" / "mine.tkx"));
    EXPECT_EQ(fs::file_size(folder / "save" / "mine.tkx"), kSavedGameBytes);
    EXPECT_TRUE(tt.host.boxes.empty());
}

// The player types a bare name into the dialog's name field and presses Enter: the file gets
// the extension the open dialog looks for, and a name with an extension keeps it.
TEST_F(SavedGameDialogs, ATypedNameGetsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {{"test1", "test1.tkx"},
                                                         {"mine.tkx", "mine.tkx"}};
    for (const auto& [typed, written] : cases) {
        whenDialogShows([typed](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr) {
                ADD_FAILURE() << "no name field";
                // Without this the modal dialog would stay open and the test would hang instead of
                // failing.
                dialog.reject();
                return;
            }
            name->clear();
            QTest::keyClicks(name, QString::fromUtf8(typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        SaveGameCommand(tt.table, nullptr);
        EXPECT_TRUE(fs::exists(folder / "save" / written)) << typed;
        EXPECT_FALSE(fs::exists(folder / "save" / "test1")) << typed;
    }
    EXPECT_TRUE(tt.host.boxes.empty());
}

TEST_F(SavedGameDialogs, ACancelledSaveWritesNothing) {
    answer(std::nullopt);
    SaveGameCommand(tt.table, nullptr);
    EXPECT_EQ(title, QString::fromUtf8("Korvel--存盘"));
    // SetUp does not create "save", and is_empty throws on a missing path, so this also requires
    // the folder to exist after a cancel.
    EXPECT_TRUE(fs::is_empty(folder / "save"));
    EXPECT_TRUE(tt.host.boxes.empty());
}

TEST_F(SavedGameDialogs, OpenAsksForATkxFileAndACancelChangesNothing) {
    answer(std::nullopt);
    OpenGameCommand(tt.table, nullptr);
    EXPECT_EQ(title, QString::fromUtf8("Korvel--打开文件"));
    EXPECT_EQ(filters, QStringList{"Korvel (*.tkx)"});
    EXPECT_EQ(shownFolder, folder / "save");
    EXPECT_EQ(s.牌局数, 4);
    EXPECT_FALSE(s.AbortFlag);
    EXPECT_TRUE(tt.host.boxes.empty());
}

TEST_F(SavedGameDialogs, OpenLoadsTheChosenFile) {
    const fs::path file = folder / "save" / "mine.tkx";
    answer(QString::fromStdString(file.string()));
    SaveGameCommand(tt.table, nullptr);
    ASSERT_TRUE(fs::exists(file));
    // Differs from the saved 4, so the check below cannot pass on a value left in place.
    s.牌局数 = 9;
    answer(QString::fromStdString(file.string()));
    OpenGameCommand(tt.table, nullptr);
    EXPECT_EQ(title, QString::fromUtf8("Korvel--打开文件"));
    // One less than the saved 4: the next deal counts up, which makes the reopened hand number 4
    // again.
    EXPECT_EQ(s.牌局数, 3);
    // Comes from DealStart, which SetUp made 3; the save records the seat that dealt.
    EXPECT_EQ(s.DealerSeat, 3);
    EXPECT_TRUE(s.AbortFlag);
}

}  // namespace
}  // namespace korvel
