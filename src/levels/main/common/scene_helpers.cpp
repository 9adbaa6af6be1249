/*
 * Fits the camera and a background quad to the screen, draws the frame rate and spins objects. The
 * quad depends on the camera's final size, so it is scaled some frames after the start.
 */
#include "levels/main/common/scene_helpers.h"

#include "engine/render/pen.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "utilities/component_extension.h"

namespace kk {

KK_CLASS(FitScreenCamera, Component);
KK_CLASS(ShowFPS, Component);
KK_CLASS(QuadSizeMatchCameraSize, Component);
KK_CLASS(AutoRotation, Component, rotateX, rotateY, rotateZ, speed);

void FitScreenCamera::OnStart() {
  constexpr float kAspect = 0.5625f, kSize = 5;
  cam = Get<Camera>();
  // At an aspect of 0.5 the size becomes 5.625, and the width 2 * 5.625 * 0.5 = 5.625 equals that
  // of the 9:16 view.
  cam->orthographicSize = Screen::Aspect() >= kAspect ? kSize : kAspect / Screen::Aspect() * kSize;
}

void ShowFPS::OnStart() {
  Time::SetTargetFrameRate(60);
  object()->KeepAcrossLoads();
}

int ShowFPS::OverlayOrder() const { return std::numeric_limits<int>::max(); }

void ShowFPS::DrawOverlay(Pen& pen) const {
  // A frame time of zero shows 0 instead of dividing by it; 0.02 seconds shows 50.
  const int rate = Time::Delta() > 0 ? static_cast<int>(1 / Time::Delta()) : 0;
  const float height = std::floor(Screen::Height() / 50);
  const TextStyle style{.size = std::floor(Screen::Height() / 75),
                        .alignment = TextAlignment::TopLeft,
                        .box = {0, Screen::Height() - height, Screen::Width(), height}};
  pen.Text(LayoutText(GameFont(), fmt::format("FPS: {0}", rate), style), colors::kBlack);
}

void QuadSizeMatchCameraSize::OnStart() {
  const auto fill = [this] {
    // The orthographic size is half the height of the view.
    const float height = 2 * Camera::Main()->orthographicSize;
    object()->SetLocalScale({height * Camera::Main()->Aspect(), height, 1});
  };
  // The wait lets FitScreenCamera set its size in OnStart first, whichever component starts
  // earlier.
  ComponentExtension::WaitFrames(this, fill, 3);
}

void AutoRotation::OnUpdate() {
  // Scaled by the frame time: 90 degrees a second over 0.02 seconds turns it 1.8.
  const float turn = speed * Time::Delta();
  if (rotateX) object()->Rotate({turn, 0, 0});
  if (rotateY) object()->Rotate({0, turn, 0});
  if (rotateZ) object()->Rotate({0, 0, turn});
}

}  // namespace kk
