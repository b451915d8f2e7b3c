#include "engine/Calls.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GroupCodes.h"
#include "platform/ProgramPaths.h"

namespace korvel {

namespace {

struct Call {
    std::string caption;
    std::string wave;
    bool wait = false;
};

// A 跑 or 提 of a seat that has made one already (or sits in a skip state of the deal) is
// called "重".
bool again(const GameState& s) {
    return s.PaoCount[s.CurSeat] > 1;
}

std::optional<Call> CallOf(const GameState& s, int code) {
    switch (GroupCodeOf(code).call) {
        case GroupCall::提:
            return again(s) ? Call{"重", "粑块.WAV", false} : Call{"提", "提.WAV", true};
        case GroupCall::跑:
            return again(s) ? Call{"重", "粑块.WAV", true} : Call{"跑", "跑.WAV", true};
        case GroupCall::碰:
            return Call{"碰", "碰.WAV", true};
        case GroupCall::偎:
            return Call{"偎", "偎.WAV", false};
        case GroupCall::None:
            break;
    }
    return std::nullopt;
}

bool VoicesOn(const Game& t) {
    return t.module.VoiceOn == 1;
}

// The three voice sets; seat 1 speaks in the player's own sex, seat 2 in the other one, seat 3
// always as a child.
constexpr std::array<const char*, 3> kVoicePrefixes{"\\sound\\男声", "\\sound\\女声",
                                                    "\\sound\\童声"};

std::size_t VoiceOf(int seat, const std::string& playerSex) {
    CheckSeat(seat);
    const bool male = playerSex == "男";
    if (seat == 1) {
        return male ? 0 : 1;
    }
    if (seat == 2) {
        return male ? 1 : 0;
    }
    return 2;
}

// The waves of one voice set below one program folder, each path resolved on first use: the
// card names by kind, the calls by name.
struct VoiceWaves {
    const char* prefix = nullptr;
    std::array<std::string, kKinds + 1> kinds;
    std::unordered_map<std::string, std::string> calls;

    const std::string& resolved(std::string& path, const std::string& wave) const {
        if (path.empty()) {
            path = programPath(prefix + wave).string();
        }
        return path;
    }
};

// Resolving a path below the program folder costs more than the rest of a call, and the voices
// use a few dozen waves all game long: each path is resolved once for each program folder. The
// engine runs on one thread; entries are never dropped, so a returned path stays valid.
VoiceWaves& VoiceWavesOf(int seat, const std::string& playerSex) {
    using Voices = std::array<VoiceWaves, kVoicePrefixes.size()>;
    static std::map<std::string, Voices, std::less<>> byFolder;
    const std::string& folder = programFolder().native();
    auto inFolder = byFolder.find(folder);
    if (inFolder == byFolder.end()) {
        inFolder = byFolder.emplace(folder, Voices{}).first;
        for (std::size_t voice = 0; voice < kVoicePrefixes.size(); ++voice) {
            inFolder->second[voice].prefix = kVoicePrefixes[voice];
        }
    }
    return inFolder->second[VoiceOf(seat, playerSex)];
}

const std::string& VoiceWavePathOf(int seat, const std::string& playerSex,
                                   const std::string& wave) {
    VoiceWaves& waves = VoiceWavesOf(seat, playerSex);
    return waves.resolved(waves.calls[wave], wave);
}

// The card name of kind 1..20, "7.WAV".
const std::string& KindWavePathOf(int seat, const std::string& playerSex, int kind) {
    VoiceWaves& waves = VoiceWavesOf(seat, playerSex);
    std::string& path = waves.kinds[static_cast<std::size_t>(kind)];
    return path.empty() ? waves.resolved(path, std::to_string(kind) + ".WAV") : path;
}

void play(Game& t, const std::string& path, bool wait) {
    if (wait) {
        t.svc.waves.playWait(path);
    } else {
        t.svc.waves.playAsync(path);
    }
}

void speak(Game& t, const std::string& wave, bool wait) {
    if (VoicesOn(t)) {
        play(t, VoiceWavePathOf(t.s.CurSeat, t.module.PlayerSex, wave), wait);
    }
}

void SpeakKind(Game& t, int kind) {
    if (VoicesOn(t)) {
        play(t, KindWavePathOf(t.s.CurSeat, t.module.PlayerSex, kind), false);
    }
}

// The caption covers the acting seat's portrait from its top-left corner; the table draws it
// over the portraits.
void ShowCaption(GameState& s, const std::string& text) {
    Control& caption = s.controls.Pic碰;
    const Control& portrait = s.controls.picPhoto[s.CurSeat];
    caption.Caption = text;
    caption.Left = portrait.Left;
    caption.Top = portrait.Top;
    caption.Visible = true;
}

void StartMusic(Game& t) {
    if (t.svc.midi.open(t.s.MusicFile)) {
        t.svc.midi.play();
    }
}

void StopMusic(Game& t) {
    t.svc.waves.stop();
    t.svc.midi.close();
}

}  // namespace

std::string VoicePrefix(int seat, const std::string& playerSex) {
    return kVoicePrefixes[VoiceOf(seat, playerSex)];
}

std::string VoiceWavePath(int seat, const std::string& playerSex, const std::string& wave) {
    return VoiceWavePathOf(seat, playerSex, wave);
}

void PlayEventSound(Game& t, int code) {
    GameState& s = t.s;
    if (code >= 1 && code <= kKinds) {
        SpeakKind(t, code);
    } else if (const auto call = CallOf(s, code)) {
        ShowCaption(s, call->caption);
        speak(t, call->wave, call->wait);
    } else if (code == kSoundMusicStart) {
        StartMusic(t);
    } else if (code == kSoundMusicStop) {
        StopMusic(t);
    }
    if (s.StatusText == TableStatus::胡牌) {
        ShowCaption(s, "胡");
        speak(t, "胡.WAV", false);
    }
}

}  // namespace korvel
