/*
 * Maps Windows font names to ordered lists of replacement families and narrows each list to what
 * the font database reports. Both public functions read the same table through installedOnly:
 * fontSubstitutes answers for one name, installFontSubstitutions hands every usable entry to QFont
 * for the whole application.
 */
#include "platform/qt/FontSubstitution.h"

#include <QFont>
#include <QFontDatabase>
#include <utility>
#include <vector>

namespace korvel {

namespace {
const QStringList kaiFaces = {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UKai TW"};
const QStringList songFaces = {"AR PL UMing CN", "AR PL SungtiL GB", "AR PL UMing TW"};
// Sans faces with CJK coverage; the Song face is the last resort, it always has the glyphs.
const QStringList heiFaces = {"Noto Sans CJK SC",    "Source Han Sans SC",  "WenQuanYi Zen Hei",
                              "WenQuanYi Micro Hei", "Droid Sans Fallback", "AR PL UMing CN"};

QStringList systemFaces() {
    return QStringList{"DejaVu Sans"} + heiFaces;
}

const std::vector<std::pair<QString, QStringList>>& table() {
    // Filled on the first call by copying the lists above, so that call must come after this
    // file's globals are initialised.
    static const std::vector<std::pair<QString, QStringList>> names = {
        {"楷体_GB2312", kaiFaces}, {"KaiTi", kaiFaces},    {"KaiTi_GB2312", kaiFaces},
        {"楷体", kaiFaces},        {"宋体", songFaces},    {"SimSun", songFaces},
        {"新宋体", songFaces},     {"NSimSun", songFaces}, {"黑体", heiFaces},
        {"HeiTi", heiFaces},       {"SimHei", heiFaces},   {"System", systemFaces()},
    };
    return names;
}

// Keeps the order of `families`, which is the order of preference. The database is asked anew on
// each call and needs a running QGuiApplication.
QStringList installedOnly(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            present.append(family);
        }
    }
    return present;
}
}  // namespace

QStringList fontSubstitutes(const QString& windowsName) {
    for (const auto& [name, families] : table()) {
        if (name.compare(windowsName, Qt::CaseInsensitive) == 0) {
            return installedOnly(families);
        }
    }
    // An unmapped name ends here; a mapped one with nothing installed gives an empty list too.
    return {};
}

void installFontSubstitutions() {
    for (const auto& [name, families] : table()) {
        const QStringList present = installedOnly(families);
        // With no family present, whatever substitution QFont already has for the name stays.
        if (!present.isEmpty()) {
            // Inserting adds to an existing list, so the old one goes first to keep our order of
            // preference.
            QFont::removeSubstitutions(name);
            QFont::insertSubstitutions(name, present);
        }
    }
}

}  // namespace korvel
