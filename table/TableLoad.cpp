#include "table/TableLoad.h"

#include "table/MusicTicker.h"

namespace korvel {

void TableForm_Load(Game& t, MusicTicker& music) {
    // A new window starts with its toolbar hidden, also when the last table closed from it.
    t.s.controls.Funcbar.Visible = false;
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
