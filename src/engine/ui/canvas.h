// docs/components/interface.md shows how these are put together in a scene file.
#pragma once

#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace kk {

enum class CanvasMode {
  Overlay,  // over everything that cameras draw; its world positions are Screen pixels
  Camera,   // fills the main camera's view, sorted among the sprites; for physics in world units
  World,    // wherever its own transform puts it, `referenceSize` large
};

// The root of a tree of graphics, which are drawn in hierarchy order. It takes presses only where
// there is a GraphicRaycaster.
class Canvas : public Renderer, public Overlay {
 public:
  CanvasMode mode = CanvasMode::Overlay;
  // This much is always in view; the screen's spare width or height makes the canvas larger.
  Vec2 referenceSize{900, 1600};

  // Only an overlay does without a camera. The functions below need this to hold.
  bool IsInView() const;

  float ScaleFactor() const;  // Screen pixels for each canvas unit
  Vec2 DisplaySize() const;   // in Screen pixels
  Vec2 Size() const;          // in canvas units

  // Between Screen pixels and the world positions of the objects on this canvas.
  Vec2 ToScreen(Vec3 position) const;
  Vec3 FromScreen(Vec2 point) const;

  // Fits the canvas and places everything on it now, as the end of each frame does.
  void LayOut();

  Rect LocalBounds() const override { return Rect::FromCenter({0, 0}, Size()); }
  void Draw(Pen& pen) const override;
  int OverlayOrder() const override { return sortingOrder; }
  void DrawOverlay(Pen& pen) const override;

 protected:
  void OnCreate() override;
  void OnStart() override { LayOut(); }

 private:
  void Fit();
  void DrawGraphics(Pen& pen) const;
};

// Fades everything at and under its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;  // When false, presses go through it.
};

// Hides what lies outside its object's rectangle, from the eye and from the pointer.
class RectMask : public Component {};

namespace ui {

// The Screen pixels that an object on a canvas covers. Throws for any other object.
Rect ScreenRect(Ref<const Object> object);

// The part of the Screen that no cut-out hides: all of it, unless the platform has set insets.
Rect SafeArea();
void SetSafeInsets(float top, float bottom);

}  // namespace ui
}  // namespace kk
