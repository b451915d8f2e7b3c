// Literals such as "\image\card.bmp" resolve below the program folder.
#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"

namespace korvel {
namespace {

// The program folder is shared by the whole process, so each test puts the old one back;
// ProgramFolder below relies on the default.
class ProgramPaths : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = programFolder();
        setProgramFolder("/opt/korvel");
    }
    void TearDown() override { setProgramFolder(saved_); }

  private:
    std::filesystem::path saved_;
};

TEST_F(ProgramPaths, LiteralsResolveBelowTheProgramFolder) {
    // Backslashes become separators, and a leading one does not make the path absolute: with or
    // without it, the result lies below the folder. A trailing one is kept, and path comparison
    // tells "sound/" from "sound".
    const struct {
        const char* literal;
        const char* path;
    } cases[] = {
        {"\\image\\card.bmp", "/opt/korvel/image/card.bmp"},
        {"\\image\\menubutn\\but11d.bmp", "/opt/korvel/image/menubutn/but11d.bmp"},
        {"\\sound\\童声7.WAV", "/opt/korvel/sound/童声7.WAV"},
        {"\\sound\\", "/opt/korvel/sound/"},
        {"doc\\说明.txt", "/opt/korvel/doc/说明.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programPath(c.literal), std::filesystem::path(c.path)) << c.literal;
    }
}

TEST(ProgramFolder, IsTheExecutablesFolderByDefault) {
    // Looks for the test program itself, which lies in the default folder.
    EXPECT_TRUE(std::filesystem::exists(programFolder() / "test_platform"));
}

}  // namespace
}  // namespace korvel
