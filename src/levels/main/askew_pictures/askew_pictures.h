// Pictures hang askew, and each is set straight with a sideways stroke across it. A cat reaches
// in and knocks two of them crooked again, once each.
#pragma once

#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "levels/main/common/pictures.h"
#include "utilities/shine.h"

namespace kk {

// The light that runs across a picture's glass once it hangs straight.
class GlassShine : public Shine {};

class PictureRotationController : public Component {
 public:
  float speed = 10;       // degrees a second for each pixel of sideways pointer movement in a frame
  float mouseStartX = 0;  // the pointer's screen x in the last frame
  Ref<Picture> picture;   // its object is the one turned
  Event<> OnFinishDrag;   // When the scene binds it, straightening does not count yet.
  Event<> OnCheckWin;
  Ref<GlassShine> glassShine;
  AudioClip effectSfx, rotateSfx;

  // The scene binds these to the pointer.
  void MouseDown();
  void MouseDrag();
  void MouseUp();

  // Within about 1.15 degrees of straight.
  static bool IsUpright(Quat rotation);

 private:
  static constexpr float kMostPixels = 4;  // a faster stroke turns it no faster
  static constexpr float kSnapSeconds = 0.5f;
};

class LvRotatePicture : public LevelBase {
 public:
  std::vector<Ref<PictureRotationController>> pictureRotationControllers;
  Ref<Object> catHand1, catHand2;
  Ref<PictureRotationController> pic3, pic4;  // what each hand knocks
  std::vector<Ref<ParticleSystem>> outLines;
  Color camClor;  // the wall's colour once every picture hangs straight
  AudioClip meoSfx, meoHitSfx;

  // Bound to the straightening of pic3 and of pic4.
  void CatHandAnim1();
  void CatHandAnim2();

 protected:
  void OnStart() override;

 private:
  void SetUp();
  void OnCheckWin();
  Routine LightUpWall();
  Routine KnockAskew(Ref<Object> hand, Vec3 reach, Ref<PictureRotationController> knocked,
                     float tilt);
};

}  // namespace kk
