/*
 * Runs Qt's file dialog, which blocks until the player answers, and turns the empty name it
 * returns on a cancel into nullopt.
 */
#include "table/MidiDialog.h"

#include <QFileDialog>

#include "platform/ProgramPaths.h"

namespace korvel {

std::optional<std::string> chooseMidiFile(QWidget* parent) {
    const QString folder = QString::fromStdString(programPath("\\sound\\").string());
    const QString file = QFileDialog::getOpenFileName(
        parent, QString::fromUtf8("Korvel--选择MIDI音乐"), folder,
        QString::fromUtf8("MIDI音乐(*.mid)"), nullptr, QFileDialog::ReadOnly);
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return file.toStdString();
}

}  // namespace korvel
