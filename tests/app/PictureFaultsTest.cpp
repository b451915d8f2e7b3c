// Pictures that are missing, unreadable or cut short, in the whole program: the splash's own,
// the table's own and the dialogs'. Each ends with a message that names the file and a clean
// exit, or a dialog that draws without its picture; never an abort.
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "assets/AssetFiles.h"
#include "dialogs/DialogLook.h"
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/ImageList.h"
#include "tests/app/AppTesting.h"

namespace korvel::testing {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, NotAPicture, Folder, CutInHalf };

// A program folder whose files are links to the real ones, with one picture damaged.
class DamagedProgramFolder {
  public:
    DamagedProgramFolder(const std::string& picture, Damage damage)
        : real_(programFolder()),
          root_(fs::temp_directory_path() / ("korvel-pictures-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        for (const char* folder : {"image", "sound", "doc", "save"}) {
            link(real_ / folder, root_ / folder);
        }
        const fs::path original = programPath(picture);
        const fs::path target = root_ / fs::relative(original, real_);
        fs::remove_all(target);
        switch (damage) {
            case Damage::Missing:
                break;
            case Damage::NotAPicture:
                std::ofstream(target, std::ios::binary) << "not a picture";
                break;
            case Damage::Folder:
                fs::create_directories(target);
                break;
            case Damage::CutInHalf: {
                std::ifstream in(original, std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
                std::ofstream(target, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
                break;
            }
        }
        setProgramFolder(root_);
    }
    ~DamagedProgramFolder() {
        setProgramFolder(real_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    DamagedProgramFolder(const DamagedProgramFolder&) = delete;
    DamagedProgramFolder& operator=(const DamagedProgramFolder&) = delete;

  private:
    // Folders are made for real, files linked, so any one of them can be replaced.
    static void link(const fs::path& from, const fs::path& to) {
        if (fs::is_directory(from)) {
            fs::create_directories(to);
            for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
                link(entry.path(), to / entry.path().filename());
            }
        } else {
            fs::create_symlink(from, to);
        }
    }
    fs::path real_, root_;
};

struct Case {
    const char* picture;  // a literal of the program folder
    Damage damage;
};

std::string describe(const Case& c) {
    static const char* const names[] = {"missing", "not a picture", "a folder", "cut in half"};
    return std::string(c.picture) + " " + names[static_cast<int>(c.damage)];
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << describe(c);
}

class PictureFaults : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { installFontSubstitutions(); }
};

// From the start to OK on the new-player dialog; a bad picture ends the program on the way with
// one message box naming the file.
TEST_P(PictureFaults, EndWithAMessageNamingTheFile) {
    const Case& c = GetParam();
    DamagedProgramFolder folder(c.picture, c.damage);
    AppOptions options = fastOptions(40);
    QString message;
    options.autoAnswers->onShown = [&](QWidget& box) {
        if (auto* messageBox = qobject_cast<QMessageBox*>(&box)) {
            message = messageBox->text();
        }
    };
    App app(options);
    EventScript script;
    script
        .when(
            "menu buttons",
            [&] { return app.ended() || (app.menu() && app.menu()->buttonVisible(1)); },
            [&] {
                if (!app.ended()) {
                    click(app.menu()->menuButton(1));
                }
            })
        .when(
            "new-player dialog",
            [&] { return app.ended() || activeModal<NewPlayerDialog>() != nullptr; },
            [&] {
                if (!app.ended()) {
                    click(child(*activeModal<NewPlayerDialog>(), "cmd确定"));
                }
            });
    app.start();
    script.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.ended(); }, 60000)) << describe(c);
    EXPECT_EQ(app.host().boxesShown(), 1) << describe(c);
    const QString file = QString::fromStdString(programPath(c.picture).filename().string());
    EXPECT_NE(message.indexOf(file), -1) << describe(c) << ": " << message.toStdString();
    EXPECT_TRUE(app.tableWindow() == nullptr || !app.tableWindow()->isVisible()) << describe(c);
}

INSTANTIATE_TEST_SUITE_P(TheTablesOwn, PictureFaults,
                         ::testing::Values(Case{assetfile::kChiButton, Damage::Missing},
                                           Case{assetfile::kActionPanel, Damage::NotAPicture},
                                           Case{assetfile::kPengButtonDark, Damage::Folder},
                                           Case{assetfile::kToolbarIcons[0], Damage::CutInHalf},
                                           Case{assetfile::kDrawPromptFrames[0],
                                                Damage::CutInHalf}));

INSTANTIATE_TEST_SUITE_P(TheSplashs, PictureFaults,
                         ::testing::Values(Case{assetfile::kCardFaces, Damage::CutInHalf},
                                           Case{assetfile::kTableBackground, Damage::CutInHalf},
                                           Case{assetfile::kMenuButtons[0], Damage::Folder}));

// The dialogs draw a plain look of their own without their pictures, whatever is wrong with
// the file.
TEST(DialogPictures, ABadFileIsNoPicture) {
    for (Damage damage :
         {Damage::Missing, Damage::NotAPicture, Damage::Folder, Damage::CutInHalf}) {
        const Case c{assetfile::kNewPlayerBackground, damage};
        DamagedProgramFolder folder(c.picture, damage);
        EXPECT_TRUE(loadOptionalPicture(c.picture).isNull()) << describe(c);
    }
    EXPECT_FALSE(loadOptionalPicture(assetfile::kNewPlayerBackground).isNull());
}

}  // namespace
}  // namespace korvel::testing
