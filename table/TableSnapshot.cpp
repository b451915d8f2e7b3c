/*
 * Compares the game state with a record of what was last drawn and returns the region to paint
 * again. Cards are compared one by one as sprites; everything else is a part with an area, looks
 * and plain values. PartUpdate takes one part through a chain of calls and settles it in its
 * destructor. Parts and their contents are known only by position, so update has to visit the same
 * things in the same order each time.
 */
#include "table/TableSnapshot.h"

#include "table/TableAreas.h"

namespace korvel {

namespace {

// Brings one part up to date, one look and one value at a time, and notes whether any of them
// differed from what the part held.
class PartUpdate {
  public:
    PartUpdate(TableSnapshot::Part& part, const QRect& area, QRegion& dirty)
        : part_(part), area_(area), dirty_(dirty), changed_(part.area != area) {}
    // The destructor writes back to the part, so a second copy would settle it twice. The lambda
    // in update can still return one, as it is built directly in the caller.
    PartUpdate(const PartUpdate&) = delete;
    PartUpdate& operator=(const PartUpdate&) = delete;
    ~PartUpdate() {
        // Fewer looks or values than last time is a change too, as when a hidden prompt no longer
        // adds its picture number.
        changed_ = changed_ || looks_ != part_.looks.size() || values_ != part_.values.size();
        if (changed_) {
            // The old area is added before it is overwritten: it must be wiped, and the new one
            // drawn.
            dirty_ += part_.area;
            dirty_ += area_;
            part_.area = area_;
            part_.looks.resize(looks_);
            part_.values.resize(values_);
        }
    }

    PartUpdate& look(const Control& k) {
        if (looks_ == part_.looks.size()) {
            part_.looks.emplace_back();
            changed_ = true;
        }
        TableSnapshot::Look& was = part_.looks[looks_++];
        if (was.left != k.Left || was.top != k.Top || was.visible != k.Visible ||
            was.enabled != k.Enabled || was.caption != k.Caption) {
            was = {k.Left, k.Top, k.Visible, k.Enabled, k.Caption};
            changed_ = true;
        }
        return *this;
    }
    // The nth call is compared with the nth stored number, and a number beyond the stored ones
    // counts as a change.
    PartUpdate& value(int v) {
        if (values_ == part_.values.size()) {
            part_.values.push_back(v);
            changed_ = true;
        } else if (part_.values[values_] != v) {
            part_.values[values_] = v;
            changed_ = true;
        }
        ++values_;
        return *this;
    }
    // A hidden control's picture is not drawn: its frames may run on without a repaint.
    PartUpdate& picture(const Control& k, int item) { return k.Visible ? value(item) : *this; }

  private:
    TableSnapshot::Part& part_;
    QRect area_;
    QRegion& dirty_;
    bool changed_;
    std::size_t looks_ = 0;
    std::size_t values_ = 0;
};

}  // namespace

QRect TableSnapshot::Sprite::rect() const {
    return twipsToPixels(left, top, width, height);
}

QRegion TableSnapshot::update(const GameState& s) {
    QRegion dirty;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const CardSprite& card = s.controls.cmdCARD[static_cast<int>(i)];
        Sprite& was = sprites[i];
        if (was.left != card.Left || was.top != card.Top || was.width != card.Width ||
            was.height != card.Height || was.visible != card.Visible ||
            !(was.shown == card.shown()) || was.caption != card.Caption || was.z != card.ZOrder) {
            // Before the copy `was` holds the old place, after it the new one. A card that stays
            // hidden is copied but adds nothing to repaint.
            if (was.visible) {
                dirty += was.rect();
            }
            was = {card.Left,    card.Top,     card.Width,   card.Height,
                   card.Visible, card.shown(), card.Caption, card.ZOrder};
            if (was.visible) {
                dirty += was.rect();
            }
        }
    }
    const TableControls& c = s.controls;
    std::size_t n = 0;
    // Each call takes the next slot. The calls below use 16, exactly kParts, so another part needs
    // a larger kParts or at() throws.
    auto part = [&](const QRect& area) { return PartUpdate(parts.at(n++), area, dirty); };
    for (int seat = 1; seat <= 3; ++seat) {
        // The temporary dies at the end of its statement, and that is when its area joins `dirty`.
        part(rectOf(c.picPhoto[seat])).look(c.picPhoto[seat]).value(c.picPhotoAvatar[seat]);
        part(labelArea(c.lbl玩家[seat], kNameRoom)).look(c.lbl玩家[seat]);
        part(labelArea(c.lbl玩家分数[seat], kNameRoom)).look(c.lbl玩家分数[seat]);
    }
    part(labelArea(c.剩余牌数, kCounterRoom)).look(c.剩余牌数);
    part(labelArea(c.Label2, kTipRoom)).look(c.Label2);
    part(labelArea(c.Pic碰, kCallRoom)).look(c.Pic碰);
    part(rectOf(c.Pic吃碰胡)).look(c.Pic吃碰胡).look(c.吃牌按钮).look(c.碰牌按钮).look(c.胡牌按钮);
    part(rectOf(c.摸牌按钮)).look(c.摸牌按钮).picture(c.摸牌按钮, c.摸牌按钮Picture);
    part(playPromptArea(c.自动出牌按钮))
        .look(c.自动出牌按钮)
        .picture(c.自动出牌按钮, c.自动出牌按钮Picture);
    {
        // Named because the loop adds to it over several statements. The block ends its life, and
        // so settles it, before `dirty` is returned.
        PartUpdate music = part(musicArea(c));
        music.look(c.PicMenubox).look(c.lblMusictip).value(c.ImgFuncMenuBorder);
        for (int i = 1; i <= 7; ++i) {
            music.value(c.ImgFuncMenuPicture[i]);
        }
    }
    return dirty;
}

}  // namespace korvel
