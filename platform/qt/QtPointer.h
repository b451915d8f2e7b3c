#pragma once
// The mouse pointer on Qt. Hidden, it is an application override cursor that shows nothing;
// confined, an application event filter puts it back inside the rectangle whenever it leaves,
// and the windows see the move at the edge instead of outside.
#include <QObject>
#include <QPoint>
#include <memory>

#include "platform/Pointer.h"

namespace korvel {

class DisplayMode;

class QtPointer : public Pointer {
  public:
    // Rectangles are pixels of the game screen of `mode` (or of the primary screen).
    QtPointer();
    explicit QtPointer(const DisplayMode& mode);
    ~QtPointer() override;
    QtPointer(const QtPointer&) = delete;
    QtPointer& operator=(const QtPointer&) = delete;

  protected:
    void applyVisibility(bool visible) override;
    void applyConfinement(const std::optional<PixelRect>& clip) override;

  private:
    class Fence;
    QPoint origin() const;

    const DisplayMode* mode_ = nullptr;  // not owned; outlives the pointer
    bool blanked_ = false;
    std::unique_ptr<Fence> fence_;
};

}  // namespace korvel
