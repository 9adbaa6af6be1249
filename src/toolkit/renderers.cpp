#include "toolkit/renderers.h"

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace kk {
namespace QxExtensionMethods {

void CopyFrom(Ref<SpriteRenderer> sr, Ref<const SpriteRenderer> from) {
  sr->sprite = from->sprite;
  sr->color = from->color;
  sr->flipX = from->flipX;
  sr->flipY = from->flipY;
  sr->material = from->material;
  sr->drawMode = from->drawMode;
  sr->sortingLayer = from->sortingLayer;
  sr->sortingOrder = from->sortingOrder;
  sr->maskInteraction = from->maskInteraction;
}

void CopyFrom(Ref<Image> img, Ref<const Image> from) {
  img->sprite = from->sprite;
  img->color = from->color;
  img->rectTransform()->size = from->rectTransform()->SizeDelta();
  img->raycastTarget = from->raycastTarget;
  img->type = from->type;
  img->fillMethod = from->fillMethod;
  img->fillOrigin = from->fillOrigin;
  img->fillAmount = from->fillAmount;
  img->preserveAspect = from->preserveAspect;
}

Ref<SpriteRenderer> Clone(Ref<const SpriteRenderer> sr, Ref<Object> intoParent) {
  const auto clone = Object::Create("Clone", sr->object())->Add<SpriteRenderer>();
  CopyFrom(clone, sr);
  if (intoParent) clone->object()->SetParent(intoParent);
  return clone;
}

void SetSortingOrder(Ref<const Object> go, int sortingOrder) {
  for (const Ref<Renderer> renderer : go->GetAllInChildren<Renderer>(Among::All)) {
    renderer->sortingOrder = sortingOrder;
  }
}

Tween DOWidthMultiplier(Ref<LineRenderer> target, float endValue, float duration) {
  return tween::Field(target, &LineRenderer::widthMultiplier, endValue, duration);
}

bool HasState(Ref<const Animator> animator, const std::string& stateName) {
  return animator->HasState(stateName);
}

bool HasParameter(Ref<const Animator> animator, const std::string& paramName) {
  return animator->HasParameter(paramName);
}

}  // namespace QxExtensionMethods

namespace QxUtils {
namespace {

Vec3 CenterOf(Ref<const SpriteRenderer> renderer) {
  return {renderer->Bounds().Center(), renderer->object()->Position().z};
}

Vec3 CenterOfSprites(Ref<const Object> go) {
  for (const Ref<const Object> holder : {go, Ref<const Object>(go->Find("Sprite"))}) {
    if (holder && holder->Has<SpriteRenderer>()) return CenterOf(holder->Get<SpriteRenderer>());
  }
  Vec3 center(0);
  for (const Ref<SpriteRenderer> renderer : go->GetAllInChildren<SpriteRenderer>()) {
    center = Lerp(center, CenterOf(renderer), Approximately(center, Vec3(0)) ? 1 : 0.5f);
  }
  return center;
}

}  // namespace

std::vector<Ref<Object>> FindChildrenContainSpriteName(Ref<const Object> t, std::string_view str) {
  std::vector<Ref<Object>> found;
  for (const Ref<SpriteRenderer> renderer : t->GetAllInChildren<SpriteRenderer>(Among::All)) {
    if (renderer->sprite && renderer->sprite->name.find(str) != std::string::npos) {
      found.push_back(renderer->object());
    }
  }
  return found;
}

Vec3 GetCenterOfObject(Ref<const Object> go) {
  const Vec3 center = CenterOfSprites(go);
  return Approximately(center, Vec3(0)) ? go->Position() : center;
}

}  // namespace QxUtils

KK_CLASS(RendererSortingOrder, Component, sortingLayerName, sortingOrder, SetOrder);

void RendererSortingOrder::SetOrder() {
  if (const Ref<Renderer> rendererComponent = Get<Renderer>()) {
    rendererComponent->sortingLayer = SortingLayerNamed(sortingLayerName);
    rendererComponent->sortingOrder = sortingOrder;
  }
}

KK_CLASS(SetAnimationSpeed, Component, anim, speed);

void SetAnimationSpeed::OnEnable() {
  if (anim->start.empty() && !anim->HasState("idle")) {
    Fail("{} has no default state", anim->object()->Path());
  }
  anim->speed = speed;
}

}  // namespace kk
