// korvel-assetgen OUTPUT-FOLDER [CONTACT-SHEET.png]
// Writes image/, sound/, doc/ and save/ below the output folder.
#include <QGuiApplication>
#include <exception>
#include <filesystem>
#include <iostream>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Output.h"

using namespace korvel::assetgen;

// Returns 2 for a missing argument, 1 when a prerequisite is missing or a job throws, and 0 on
// success. The first exception ends the run: later jobs are skipped, and files already written are
// not removed here.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // the font database needs it
    if (argc < 2) {
        std::cerr << "usage: korvel-assetgen OUTPUT-FOLDER [CONTACT-SHEET.png]\n";
        return 2;
    }
    // Checked before the output folder is set or created, so a failure here leaves the disk
    // untouched by the steps below.
    const std::string missing = missingPrerequisites();
    if (!missing.empty()) {
        std::cerr << "korvel-assetgen: " << missing << "\n";
        return 1;
    }
    try {
        // Has to come first, as outputPath on the next line builds on it.
        setOutputFolder(argv[1]);
        std::filesystem::create_directories(outputPath(korvel::assetfile::kSaveFolder));
        makeVoices();
        makeCards();
        makeTableBackground();
        makeAvatars();
        makeMenuPictures();
        makeTablePictures();
        makeDialogPictures();
        makeEffectWaves();
        makeMusic();
        makeInstructions();
        if (argc > 2) {
            makeContactSheet(argv[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "korvel-assetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
