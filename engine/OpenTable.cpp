#include "engine/OpenTable.h"

#include "engine/Engine.h"
#include "engine/Pauses.h"
#include "platform/Numeric.h"

namespace korvel {

void OpenTable(Game& t, const std::function<void()>& StartMusic) {
    GameState& s = t.s;
    const ModuleState& m = t.module;
    s.HiddenKeyMode = 0;
    s.ChiStep = 0;
    t.svc.pointer.release();
    t.svc.pointer.show(true);
    if (StartMusic) {
        StartMusic();
    }

    TableControls& c = s.controls;
    c.picPhotoAvatar[3] = 20;
    c.picPhotoAvatar[1] = m.PlayerPhoto;
    // Seat 2 is the avatar of the same number among the other sex.
    c.picPhotoAvatar[2] = m.PlayerSex == "男" ? m.PlayerPhoto + 12 : m.PlayerPhoto - 12;
    c.lbl玩家[1].Caption = m.PlayerName;
    c.lbl玩家[2].Caption = m.PlayerSex == "男" ? kSeat2NameForMale : kSeat2NameForFemale;
    c.lbl玩家[3].Caption = kSeat3Name;

    s.南家得分数 = s.东家得分数 = s.西家得分数 = 0;
    s.南家总分数 = s.东家总分数 = s.西家总分数 = m.Stake;
    s.总轮数 = 1;

    // A fresh window has an empty record list; the round heading goes on top.
    c.Cbo胡牌记录.Items.clear();
    const std::string heading = "========== 第" + signedText(s.总轮数) + " 轮 ==========";
    c.Cbo胡牌记录.Items.insert(c.Cbo胡牌记录.Items.begin(), heading);
    c.Cbo胡牌记录.Caption = heading;

    s.DealerSeat = 1;
    s.StepText = TableStep::新游戏;
    s.StatusText = TableStatus::新游戏;
    s.AnimDelay = pause::kAnimationStep;
    t.timers.tmrStartGame->setEnabled(true);
}

void tmrStartGame_Timer(Game& t) {
    t.timers.tmrStartGame->setEnabled(false);
    StartNewGame(t);
}

}  // namespace korvel
