#pragma once
// The generator's jobs, one per kind of asset; each writes its files below the output folder.
#include <filesystem>
#include <string>

namespace korvel::assetgen {

// Empty when espeak-ng with the pinyin voice and both Chinese faces are present, otherwise a
// message naming the Debian packages to install.
std::string missingPrerequisites();

void makeCards();            // card faces, greyed faces, back, card-design picture
void makeTableBackground();  // the felt
void makeAvatars();          // the 24 portraits
void makeMenuPictures();     // titles, menu buttons, logo, pointer
void makeTablePictures();    // action panel and buttons, prompts, toolbar, music buttons, icon
void makeDialogPictures();   // backgrounds of the result, new-player and options dialogs
void makeEffectWaves();
void makeMusic();
void makeVoices();  // throws when espeak-ng fails
void makeInstructions();
void makeContactSheet(const std::filesystem::path& file);

}  // namespace korvel::assetgen
