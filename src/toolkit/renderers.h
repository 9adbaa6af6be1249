// Sprites, interface images, lines and animators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace kk {

class Animator;
class Image;
class LineRenderer;

namespace QxExtensionMethods {

// Scratch: the colour that SetAlpha last wrote. Nothing reads it between calls.
inline Color tmpColor;

// For a renderer or an interface graphic.
template <class T>
void SetAlpha(Ref<T> graphic, float alpha) {
  tmpColor = graphic->color.WithAlpha(alpha);
  graphic->color = tmpColor;
}

void CopyFrom(Ref<SpriteRenderer> sr, Ref<const SpriteRenderer> from);
void CopyFrom(Ref<Image> img, Ref<const Image> from);

// A new renderer that shows the same in the same place: a child of `sr`, or of `intoParent`.
Ref<SpriteRenderer> Clone(Ref<const SpriteRenderer> sr, Ref<Object> intoParent = {});

void SetSortingOrder(Ref<const Object> go, int sortingOrder);  // and that of all below it

Tween DOWidthMultiplier(Ref<LineRenderer> target, float endValue, float duration);

bool HasState(Ref<const Animator> animator, const std::string& stateName);
bool HasParameter(Ref<const Animator> animator, const std::string& paramName);

}  // namespace QxExtensionMethods

namespace QxUtils {

// By the name of their sprite; `t` and inactive objects included.
std::vector<Ref<Object>> FindChildrenContainSpriteName(Ref<const Object> t, std::string_view str);

// The centre of its own sprite, or of its child "Sprite", or a blend of all the sprites below it
// in which later ones weigh more. A centre at the origin counts as none, and gives its position.
Vec3 GetCenterOfObject(Ref<const Object> go);

}  // namespace QxUtils

// Sets the sorting of its object's renderer, when it starts.
class RendererSortingOrder : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void SetOrder();

 protected:
  void OnStart() override { SetOrder(); }
};

// Sets the speed of an animator that has a default state, when it is enabled.
class SetAnimationSpeed : public Component {
 public:
  Ref<Animator> anim;
  float speed = 1;

 protected:
  void OnEnable() override;
};

}  // namespace kk
