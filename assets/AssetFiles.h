#pragma once
// The names of every file the program reads beside itself, in the program's backslash form
// (resolve them with programPath). The generator writes exactly these files, so the windows
// that load them and the generator can never disagree about a name.
#include <array>

namespace korvel::assetfile {

// Shared pictures, loaded by the splash window into its image lists.
inline constexpr const char* kCardFaces = "\\image\\card.bmp";      // 2 x 10 cells of 41 x 109
inline constexpr const char* kCardBack = "\\image\\back.bmp";       // 41 x 109
inline constexpr const char* kCardFacesDim = "\\image\\cardb.bmp";  // the faces, greyed
inline constexpr const char* kTableBackground = "\\image\\formback.jpg";  // 800 x 600 felt
inline constexpr const char* kAvatarSheet = "\\image\\allhead.jpg";       // 4 rows x 6 cells
inline constexpr const char* kTitleUpper = "\\image\\qzpk.jpg";           // 804 x 280
inline constexpr const char* kTitleLower = "\\image\\pqb.jpg";            // 305 x 177

// Menu buttons 1..6 (153 x 45): new player, (none), instructions, options, (none), exit.
inline constexpr std::array<const char*, 6> kMenuButtons = {
    "\\image\\menubutn\\but11.bmp", "\\image\\menubutn\\but12.bmp", "\\image\\menubutn\\but13.bmp",
    "\\image\\menubutn\\but14.bmp", "\\image\\menubutn\\but15.bmp", "\\image\\menubutn\\but16.bmp"};
inline constexpr std::array<const char*, 6> kMenuButtonsLit = {
    "\\image\\menubutn\\but11d.bmp", "\\image\\menubutn\\but12d.bmp",
    "\\image\\menubutn\\but13d.bmp", "\\image\\menubutn\\but14d.bmp",
    "\\image\\menubutn\\but15d.bmp", "\\image\\menubutn\\but16d.bmp"};

// Action buttons of the table's panel (61 x 49), normal and disabled pictures.
inline constexpr const char* kChiButton = "\\image\\吃.bmp";
inline constexpr const char* kChiButtonDark = "\\image\\暗吃.bmp";
inline constexpr const char* kPengButton = "\\image\\碰.bmp";
inline constexpr const char* kPengButtonDark = "\\image\\暗碰.bmp";
inline constexpr const char* kHuButton = "\\image\\胡.bmp";
inline constexpr const char* kHuButtonDark = "\\image\\暗胡.bmp";

// Pictures the windows carry by themselves; they lie in image\ui\.
inline constexpr const char* kActionPanel = "\\image\\ui\\panel.bmp";  // 199 x 70
// The draw prompt's 12 frames (80 x 44), then the play prompt's 12 frames (80 x 40).
inline constexpr std::array<const char*, 12> kDrawPromptFrames = {
    "\\image\\ui\\mopai01.bmp", "\\image\\ui\\mopai02.bmp", "\\image\\ui\\mopai03.bmp",
    "\\image\\ui\\mopai04.bmp", "\\image\\ui\\mopai05.bmp", "\\image\\ui\\mopai06.bmp",
    "\\image\\ui\\mopai07.bmp", "\\image\\ui\\mopai08.bmp", "\\image\\ui\\mopai09.bmp",
    "\\image\\ui\\mopai10.bmp", "\\image\\ui\\mopai11.bmp", "\\image\\ui\\mopai12.bmp"};
inline constexpr std::array<const char*, 12> kPlayPromptFrames = {
    "\\image\\ui\\chupai01.bmp", "\\image\\ui\\chupai02.bmp", "\\image\\ui\\chupai03.bmp",
    "\\image\\ui\\chupai04.bmp", "\\image\\ui\\chupai05.bmp", "\\image\\ui\\chupai06.bmp",
    "\\image\\ui\\chupai07.bmp", "\\image\\ui\\chupai08.bmp", "\\image\\ui\\chupai09.bmp",
    "\\image\\ui\\chupai10.bmp", "\\image\\ui\\chupai11.bmp", "\\image\\ui\\chupai12.bmp"};
// Toolbar pictures in toolbar order: exit, options, scores (32 x 32), save, open (37 x 38),
// computer play (32 x 32), about (75 x 50). The placeholder button has none.
inline constexpr std::array<const char*, 7> kToolbarIcons = {
    "\\image\\ui\\tool_exit.png", "\\image\\ui\\tool_options.png", "\\image\\ui\\tool_scores.png",
    "\\image\\ui\\tool_save.png", "\\image\\ui\\tool_open.png",    "\\image\\ui\\tool_auto.png",
    "\\image\\ui\\tool_about.png"};
// Music buttons 1..7 (56 x 21): tracks 1..6 and the chosen file; normal and lit.
inline constexpr std::array<const char*, 7> kMusicButtons = {
    "\\image\\ui\\music1.bmp", "\\image\\ui\\music2.bmp", "\\image\\ui\\music3.bmp",
    "\\image\\ui\\music4.bmp", "\\image\\ui\\music5.bmp", "\\image\\ui\\music6.bmp",
    "\\image\\ui\\music7.bmp"};
inline constexpr std::array<const char*, 7> kMusicButtonsLit = {
    "\\image\\ui\\music1lit.bmp", "\\image\\ui\\music2lit.bmp", "\\image\\ui\\music3lit.bmp",
    "\\image\\ui\\music4lit.bmp", "\\image\\ui\\music5lit.bmp", "\\image\\ui\\music6lit.bmp",
    "\\image\\ui\\music7lit.bmp"};
inline constexpr const char* kIcon = "\\image\\ui\\korvel.png";      // 32 x 32 window icon
inline constexpr const char* kPointer = "\\image\\ui\\pointer.png";  // 32 x 32, two colours
inline constexpr int kPointerHotX = 1;                               // the arrow's tip
inline constexpr int kPointerHotY = 1;
inline constexpr const char* kLogo = "\\image\\ui\\logo.bmp";                      // 145 x 69
inline constexpr const char* kResultBackground = "\\image\\ui\\result.bmp";        // 377 x 238
inline constexpr const char* kNewPlayerBackground = "\\image\\ui\\newplayer.bmp";  // 462 x 302
inline constexpr const char* kOptionsBackground = "\\image\\ui\\options.bmp";      // 489 x 326
inline constexpr const char* kCardDesign = "\\image\\ui\\carddesign.bmp";          // 40 x 110

// Effect waves.
inline constexpr const char* kStartWave = "\\sound\\start0.WAV";    // end of loading
inline constexpr const char* kDealWave = "\\sound\\fapai.WAV";      // the deal (played waiting)
inline constexpr const char* kMenuClick = "\\sound\\click.WAV";     // menu button
inline constexpr const char* kMenuHover = "\\sound\\Menu.WAV";      // pointer onto a menu button
inline constexpr const char* kOptionClick = "\\sound\\click1.WAV";  // options dialog
inline constexpr const char* kToolClick = "\\sound\\click2.WAV";    // toolbar and music buttons

// Voices: prefix + name, e.g. "\sound\童声" + "7.WAV". Names: "1.WAV" … "20.WAV" and the calls.
inline constexpr std::array<const char*, 3> kVoicePrefixes = {"\\sound\\男声", "\\sound\\女声",
                                                              "\\sound\\童声"};
inline constexpr std::array<const char*, 6> kVoiceCalls = {"提.WAV", "跑.WAV", "粑块.WAV",
                                                           "碰.WAV", "偎.WAV", "胡.WAV"};

// Music: "\sound\音乐" + n + ".mid" for n = 1..6.
inline constexpr const char* kMusicPrefix = "\\sound\\音乐";
inline constexpr std::array<const char*, 6> kMusicTracks = {
    "\\sound\\音乐1.mid", "\\sound\\音乐2.mid", "\\sound\\音乐3.mid",
    "\\sound\\音乐4.mid", "\\sound\\音乐5.mid", "\\sound\\音乐6.mid"};

// Cell layouts of the sheets.
inline constexpr int kCardCellWidth = 41;  // card.bmp and cardb.bmp: 2 rows x 10 cells
inline constexpr int kCardCellHeight = 109;
inline constexpr int kAvatarCellWidth = 101;  // allhead.jpg: 4 rows x 6 cells
inline constexpr int kAvatarCellHeight = 113;

inline constexpr const char* kInstructions = "\\doc\\说明.txt";  // GBK, CRLF lines
inline constexpr const char* kSaveFolder = "\\save";

}  // namespace korvel::assetfile
