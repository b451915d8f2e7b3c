// The Windows font names of the windows resolve to installed faces.
#include <gtest/gtest.h>
#include <QFont>
#include <QFontInfo>

#include "platform/qt/FontSubstitution.h"

namespace korvel {
namespace {

TEST(FontSubstitution, WindowsNamesResolveToInstalledFaces) {
    // The substitutions have to be in place before the QFont objects below are matched to a face.
    installFontSubstitutions();
    const struct {
        const char* name;
        const char* family;  // nullptr: the first installed substitute
    } cases[] = {{"楷体_GB2312", "AR PL UKai CN"},
                 {"KaiTi", "AR PL UKai CN"},
                 {"楷体", "AR PL UKai CN"},
                 {"宋体", "AR PL UMing CN"},
                 {"SimSun", "AR PL UMing CN"},
                 {"黑体", nullptr},
                 {"HeiTi", nullptr},
                 {"System", nullptr}};
    for (const auto& c : cases) {
        const QStringList substitutes = fontSubstitutes(c.name);
        // Stops the test here on an empty list, because front() below needs at least one entry.
        ASSERT_FALSE(substitutes.isEmpty()) << c.name;
        const QString expected = c.family ? QString(c.family) : substitutes.front();
        // QFontInfo reports the face that was really matched, whereas QFont::family() would only
        // repeat the requested name.
        EXPECT_EQ(QFontInfo(QFont(c.name, 12)).family(), expected) << c.name;
    }
}

TEST(FontSubstitution, SansNamesGetACjkFaceToFallBackOn) {
    for (const char* name : {"黑体", "System"}) {
        const QStringList substitutes = fontSubstitutes(name);
        // One of the three faces is enough, since the installed fonts differ between machines.
        EXPECT_TRUE(substitutes.contains("Droid Sans Fallback") ||
                    substitutes.contains("AR PL UMing CN") ||
                    substitutes.contains("Noto Sans CJK SC"))
            << name;
    }
    // A name without a substitution gives an empty list, not a default face.
    EXPECT_TRUE(fontSubstitutes("Comic Sans MS").isEmpty());
}

}  // namespace
}  // namespace korvel
