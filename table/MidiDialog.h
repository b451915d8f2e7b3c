#pragma once
// The file box of music button 7: a MIDI file from the sound folder or anywhere else.
#include <optional>
#include <string>

class QWidget;

namespace korvel {

// The chosen file's full path, or nullopt on a cancel.
std::optional<std::string> chooseMidiFile(QWidget* parent);

}  // namespace korvel
