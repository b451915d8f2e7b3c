#include "engine/Calls.h"

#include <optional>

#include "engine/Engine.h"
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
bool again(const TableState& s) {
    return s.PaoCount[s.CurSeat] > 1;
}

std::optional<Call> callOf(const TableState& s, int code) {
    switch (code) {
        case 101:
        case 103:
            return again(s) ? Call{"重", "粑块.WAV", false} : Call{"提", "提.WAV", true};
        case 102:
        case 104:
            return again(s) ? Call{"重", "粑块.WAV", true} : Call{"跑", "跑.WAV", true};
        case 202:
        case 206:
            return Call{"碰", "碰.WAV", true};
        case 203:
        case 204:
            return Call{"偎", "偎.WAV", false};
        default:
            return std::nullopt;
    }
}

bool voicesOn(const Table& t) {
    return t.module.VoiceOn == 1;
}

void speak(Table& t, const std::string& wave, bool wait) {
    if (!voicesOn(t)) {
        return;
    }
    const std::string path = VoiceWavePath(t.s.CurSeat, t.module.PlayerSex, wave);
    if (wait) {
        t.svc.waves.playWait(path);
    } else {
        t.svc.waves.playAsync(path);
    }
}

// The caption covers the acting seat's portrait from its top-left corner; the table draws it
// over the portraits.
void showCaption(TableState& s, const std::string& text) {
    Control& caption = s.controls.Pic碰;
    const Control& portrait = s.controls.picPhoto[s.CurSeat];
    caption.Caption = text;
    caption.Left = portrait.Left;
    caption.Top = portrait.Top;
    caption.Visible = true;
}

void startMusic(Table& t) {
    if (t.svc.midi.open(t.s.MusicFile)) {
        t.svc.midi.play();
    }
}

void stopMusic(Table& t) {
    t.svc.waves.stop();
    t.svc.midi.close();
}

}  // namespace

std::string VoicePrefix(int seat, const std::string& playerSex) {
    checkSeat(seat);
    const bool male = playerSex == "男";
    if (seat == 1) {
        return male ? "\\sound\\男声" : "\\sound\\女声";
    }
    if (seat == 2) {
        return male ? "\\sound\\女声" : "\\sound\\男声";
    }
    return "\\sound\\童声";
}

std::string VoiceWavePath(int seat, const std::string& playerSex, const std::string& wave) {
    return programPath(VoicePrefix(seat, playerSex) + wave).string();
}

void PlayEventSound(Table& t, int code) {
    TableState& s = t.s;
    if (code >= 1 && code <= kKinds) {
        speak(t, std::to_string(code) + ".WAV", false);
    } else if (const auto call = callOf(s, code)) {
        showCaption(s, call->caption);
        speak(t, call->wave, call->wait);
    } else if (code == 92) {
        startMusic(t);
    } else if (code == 94) {
        stopMusic(t);
    }
    if (s.StatusText == "胡牌") {
        showCaption(s, "胡");
        speak(t, "胡.WAV", false);
    }
}

}  // namespace korvel
