#include "toolkit/particles.h"

#include <deque>
#include <map>

#include "core/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "toolkit/colors.h"

namespace kk {
namespace QxExtensionMethods {
namespace {

std::vector<Ref<ParticleSystem>> Systems(Ref<ParticleSystem> ps, bool withChildren) {
  return withChildren ? ps->object()->GetAllInChildren<ParticleSystem>() : std::vector{ps};
}

}  // namespace

void SetStartColor(Ref<ParticleSystem> ps, Color c, bool withChildren) {
  for (const Ref<ParticleSystem> system : Systems(ps, withChildren)) system->startColor = c;
}

void TintColor(Ref<ParticleSystem> ps, Color c, bool withChildren) {
  for (const Ref<ParticleSystem> system : Systems(ps, withChildren)) {
    SetStartColor(system, QxUtils::TintColor(system->startColor, c));
  }
}

void SetStartColorAlpha(Ref<ParticleSystem> ps, float alpha) {
  _color = ps->startColor.WithAlpha(alpha);
  SetStartColor(ps, _color);
}

}  // namespace QxExtensionMethods

namespace QxUtils {

class EffectQueues : public Component {
 public:
  void Add(Ref<ParticleSystem> ps, const std::vector<QxPair_Vector3_AudioClip>& positions) {
    const auto [entry, isNew] = _multiFxDic.try_emplace(ps.id());
    entry->second.insert(entry->second.end(), positions.begin(), positions.end());
    if (isNew) Start(Play(ps));
  }

 private:
  Routine Play(Ref<ParticleSystem> ps) {
    auto& queue = _multiFxDic.at(ps.id());
    while (ps && !queue.empty()) {
      ps->object()->SetPosition(queue.front().position);
      ps->Play();
      if (queue.front().audio) AudioManager::PlaySFX(queue.front().audio, 1);
      queue.pop_front();
      if (!queue.empty()) co_await NextFrame();
    }
    _multiFxDic.erase(ps.id());
  }

  // By the system's instance id, for as long as its routine runs.
  std::map<int, std::deque<QxPair_Vector3_AudioClip>> _multiFxDic;
};

KK_CLASS(EffectQueues, Component);

Ref<Component> instance() {
  static Ref<Component> _instance;
  if (!_instance) _instance = Object::Create("[QxUtils]")->Add<EffectQueues>();
  return _instance;
}

void PlayMultiFx(Ref<ParticleSystem> ps, const std::vector<QxPair_Vector3_AudioClip>& positions) {
  if (ps) instance().As<EffectQueues>()->Add(ps, positions);
}

}  // namespace QxUtils
}  // namespace kk
