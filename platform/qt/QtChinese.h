#pragma once
// The platform's own dialogs (message boxes, file dialogs) speak the game's language: Qt's
// Chinese translation of its standard texts (Debian's qt6-translations-l10n), loaded once.
namespace korvel {

// Installs Qt's zh_CN translation in the running application; false when it is not found, and
// the standard texts then stay English. Calling it again does no harm.
bool installQtChinese();

}  // namespace korvel
