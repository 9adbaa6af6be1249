#pragma once

namespace kk {

class Pen;

// A running component with this interface is drawn over the world, camera or not. The pen's space
// is the Screen's: 1080 wide, from the bottom left.
class Overlay {
 public:
  virtual int OverlayOrder() const = 0;  // Higher is on top; of equals, the newer.
  virtual void DrawOverlay(Pen& pen) const = 0;

 protected:
  ~Overlay() = default;
};

}  // namespace kk
