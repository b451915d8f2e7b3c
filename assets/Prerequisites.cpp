// The voices and the Chinese faces come from Debian packages; without them the generator would
// write silent waves or boxes instead of characters, so it refuses to run.
#include <QFontDatabase>
#include <QProcess>
#include <QStringList>

#include "assets/Jobs.h"
#include "assets/Paint.h"

namespace korvel::assetgen {

namespace {
bool hasPinyinVoice() {
    QProcess espeak;
    espeak.start("espeak-ng", {"--voices=cmn"});
    if (!espeak.waitForStarted(5000) || !espeak.waitForFinished(20000)) {
        return false;
    }
    return espeak.exitCode() == 0 &&
           QString::fromUtf8(espeak.readAllStandardOutput()).contains("cmn-latn-pinyin");
}

bool hasFamily(const char* family) {
    return QFontDatabase::families().contains(QString::fromUtf8(family));
}
}  // namespace

std::string missingPrerequisites() {
    QStringList packages;
    if (!hasPinyinVoice()) {
        packages << "espeak-ng (with its cmn-latn-pinyin voice)";
    }
    if (!hasFamily(kKaiFamily)) {
        packages << QString("fonts-arphic-ukai (font \"%1\")").arg(kKaiFamily);
    }
    if (!hasFamily(kSongFamily)) {
        packages << QString("fonts-arphic-uming (font \"%1\")").arg(kSongFamily);
    }
    if (packages.isEmpty()) {
        return {};
    }
    return "missing Debian packages: " + packages.join(", ").toStdString() +
           "; install them (scripts/install-deps) and build again";
}

}  // namespace korvel::assetgen
