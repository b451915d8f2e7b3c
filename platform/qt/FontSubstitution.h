#pragma once
// The windows name their fonts as on a Chinese Windows desktop (楷体_GB2312, 宋体, System...).
// The substitutions map those names to the fonts installed here, so a QFont built from a
// window's design picks the right face.
#include <QString>
#include <QStringList>

namespace korvel {

// Installs the substitutions for every name the windows use; calling it again does no harm.
void installFontSubstitutions();
// The installed families a name stands for, best first (empty for a name not mapped).
QStringList fontSubstitutes(const QString& windowsName);

}  // namespace korvel
