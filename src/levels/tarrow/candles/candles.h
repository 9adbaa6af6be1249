// A birthday cake in a dark room. Each little candle lit brightens the room; once all nine burn,
// the big one can be lit, and the party starts.
#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level7 {

class Level7 : public TarrowLevelBase {
 public:
  static constexpr int kCandles = 9;  // the small ones

  Ref<SpriteRenderer> sprBackground;  // the room
  Ref<SpriteRenderer> sprCandleBigShadow;
  Ref<SpriteRenderer> sprCake;
  std::vector<AudioClip> audioClips;  // 0: a candle lights, 2: the party, 3: a firework
  Ref<Object> trHappyBirthday;        // the garland that comes down
  std::vector<Ref<Object>> gobFireworks;
  std::map<int, bool> dictCandle;  // the lit candles, by their objects' instance ids

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;  // does nothing: nothing here is dragged

 private:
  void LightSmall(Ref<Object> candle);
  void Light(Ref<Object> candle);
  Routine Celebrate();
};

}  // namespace kk::Tarrow::Game::Level7
