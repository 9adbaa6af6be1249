// Endless little motions that run while their component is enabled.
#pragma once

#include "engine/base/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace kk {

// Plays curves over their times 0 to 1, again and again.
class LoopAnim : public Component {
 public:
  float cycleDuration = 1;  // seconds

 protected:
  float Sample(const Curve& curve, bool scaledTime = true, float offset = 0) const;
};

// The two fades keep the red, green and blue that they find at their creation.
class LoopAnimSpriteRendererFade : public LoopAnim {
 public:
  Curve alphaCurve;

 private:
  void OnCreate() override;
  void OnUpdate() override { _renderer->color = _color.WithAlpha(Sample(alphaCurve)); }

  Ref<SpriteRenderer> _renderer;
  Color _color;
};

class LoopAnimUIFade : public LoopAnim {
 public:
  Curve alphaCurve;

 private:
  void OnCreate() override;
  void OnUpdate() override { _graphic->color = _color.WithAlpha(Sample(alphaCurve)); }

  Ref<Graphic> _graphic;
  Color _color;
};

// Floats around the place where it was enabled, and goes back there when disabled.
class LoopAnimTransformFloating : public LoopAnim {
 public:
  float positionCurveMul = 1;
  Curve positionCurveX = Curve::Constant(0);
  Curve positionCurveY = Curve::EaseInOut(0, 0, 1, 1);
  bool isUseScaleTime = false;
  bool isRandomTimeOffset = false;  // draws `timeOffset` whenever it is enabled
  Vec2 timeOffset{0};               // seconds, for each axis

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { object()->SetLocalPosition(_startPos); }

  Vec3 _startPos;
};

// Replaces the local scale, and leaves it as it is when disabled.
class LoopAnimTransformScale : public LoopAnim {
 public:
  Curve scaleCurve;
  bool isUseScaleTime = false;
  float timeOffset = 0;  // seconds

 private:
  void OnCreate() override { _transform = object(); }
  void OnUpdate() override;

  Ref<Object> _transform;
};

// Trembles around the place where it was enabled, and goes back there when disabled.
class LoopAnimVibratePosition : public Component {
 public:
  float amplitude = 0.1f;
  float frequency = 1;  // radians a second

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { cachedTransform->SetLocalPosition(initialPosition); }

  Ref<Object> cachedTransform;
  Vec3 initialPosition;
  float randomOffsetX = 0, randomOffsetY = 0;  // radians
};

}  // namespace kk
