// The instructions text and the folders beside the program.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/Gbk.h"
#include "platform/ProgramPaths.h"
#include "tests/assets/AssetReaders.h"

namespace korvel::testing {
namespace {

class Instructions : public ::testing::Test {
  protected:
    void SetUp() override {
        bytes_ = readFile(programPath("\\doc\\说明.txt"));
        ASSERT_FALSE(bytes_.empty());
        const auto utf8 = gbkToUtf8(bytes_);
        ASSERT_TRUE(utf8) << "not GBK";
        text_ = QString::fromStdString(*utf8);
    }
    std::string bytes_;
    QString text_;
};

TEST_F(Instructions, AreGbkWithCrLfLines) {
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (bytes_[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes_[i - 1], '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");
    // Chinese throughout, so not plain ASCII that merely passes as GBK.
    EXPECT_GT(text_.count(QChar(0x724C)), 5);  // 牌
}

// The menu's panel is about 23 characters of 15 points wide; a longer line would wrap and break
// the columns of the tables.
TEST_F(Instructions, FitTheScroller) {
    const QStringList lines = text_.split("\r\n");
    EXPECT_LE(lines.size(), 100);
    EXPECT_GE(lines.size(), 30);
    size_t start = 0;
    for (size_t end = bytes_.find("\r\n"); end != std::string::npos;
         start = end + 2, end = bytes_.find("\r\n", start)) {
        EXPECT_LE(end - start, 44u) << "line at byte " << start;  // GBK: two bytes a character
    }
}

TEST_F(Instructions, CoverTheRulesAndTheKeys) {
    for (const char* word : {"八十张", "红字", "提",   "跑",   "坎",     "偎",   "碰",     "吃",
                             "十五息", "囤",   "红乌", "红胡", "一点红", "黑乌", "Lindao", "汉寿",
                             "衡阳",   "ESC",  "F1",   "F4",   "A键",    "S键"}) {
        EXPECT_TRUE(text_.contains(QString::fromUtf8(word))) << word;
    }
}

TEST(Folders, TheSaveFolderExists) {
    EXPECT_TRUE(std::filesystem::is_directory(programPath("\\save")));
}

}  // namespace
}  // namespace korvel::testing
