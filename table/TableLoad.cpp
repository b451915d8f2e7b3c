#include "table/TableLoad.h"

#include "table/MusicTicker.h"

namespace korvel {

void TableForm_Load(Game& t, MusicTicker& music) {
    OpenTable(t, [&music] { music.ApplyMusicAndTicker("1"); });
}

void TableForm_Unload(Game& t) {
    t.svc.pointer.release();
    t.svc.pointer.show(true);
}

void picPhoto_Click(Game& t) {
    t.s.AutoPlay = false;
}

}  // namespace korvel
