/*
 * Screws a bulb into its socket with strokes to the right, then checks what the light switch does.
 * With the bulb not fully in, switching on makes sparks and holds the bulb until the switch is off
 * again. With the bulb seated, the room lights up, a duck hops and the level is won. Start fills
 * the level and bulb fields that the helpers read, so each test calls it first.
 */
#include "levels/main/light_bulb/light_bulb.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Kelmar::Level69;

class LightBulb : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level69");
    level = Find<Level69>("Stage");
    bulb = level->_lightBulb->object();
    return hand;
  }
  // One audio source plays the different noises in turn, so both its clip and whether it is
  // playing have to be checked.
  bool Buzzing(const AudioClip& clip) const {
    const Ref<AudioSource> music = level->_muscicAudioSource;
    return music->clip == clip && music->IsPlaying();
  }
  float Height() const { return bulb->Position().y; }
  float Seated() const { return level->_lightBulb->_targetTransform->Position().y; }

  Ref<Level69> level;
  Ref<Object> bulb;
};

TEST_F(LightBulb, OnlyARightwardStrokeScrewsTheBulbInAndTheTurningNoiseStopsWithTheFinger) {
  Hand& hand = Start();
  // The bulb starts at its lowest, so a stroke to the left cannot take it any lower.
  const float lowest = Height();
  const Vec2 middle = bulb->Position2D();

  hand.Drag(middle, middle + Vec2(0, -2));  // straight down
  hand.Drag(middle, middle - Vec2(2, 0));   // out, at the lowest already
  EXPECT_EQ(Height(), lowest);
  EXPECT_FALSE(Buzzing(level->_screwLightBulbAudioClip));

  hand.Press(middle);
  hand.MoveTo(middle + Vec2(1.5f, 0));
  EXPECT_GT(Height(), lowest);
  EXPECT_TRUE(Buzzing(level->_screwLightBulbAudioClip));
  hand.Wait(0.1f);  // held still
  EXPECT_FALSE(Buzzing(level->_screwLightBulbAudioClip));
  // This goes 2.5 to the left after only 1.5 to the right, so the bulb comes all the way down and
  // stops at its lowest.
  hand.MoveTo(middle - Vec2(1, 0));
  EXPECT_EQ(Height(), lowest);
  hand.Release();
}

TEST_F(LightBulb, SwitchedOnTooSoonTheSocketSparksAndHoldsTheBulbUntilItIsOff) {
  Hand& hand = Start();
  const Ref<const Kelmar::LightSwitch> lightSwitch = level->_lightSwitch;
  EXPECT_FALSE(level->_isFirstTime);  // the silent change at the start
  const float lowest = Height();

  hand.Tap(lightSwitch);
  EXPECT_TRUE(lightSwitch->IsOn());
  EXPECT_TRUE(level->_electricVFX->IsEmitting());
  EXPECT_TRUE(Buzzing(level->_electricSparksAudioClip));
  // The same stroke is made twice, first with the switch on and then off, so the switch alone
  // explains the difference.
  hand.Drag(bulb->Position2D(), bulb->Position2D() + Vec2(3, 0));
  EXPECT_EQ(Height(), lowest);

  hand.Tap(lightSwitch);
  EXPECT_FALSE(level->_electricVFX->IsEmitting());
  EXPECT_FALSE(Buzzing(level->_electricSparksAudioClip));
  hand.Drag(bulb->Position2D(), bulb->Position2D() + Vec2(3, 0));
  EXPECT_GT(Height(), lowest);
  EXPECT_FALSE(IsEnding());
}

TEST_F(LightBulb, ABulbAHairShortOfItsSocketSparksAndASeatedOneLightsTheRoom) {
  Hand& hand = Start();
  while (Height() < Seated()) hand.Drag(bulb->Position2D(), bulb->Position2D() + Vec2(3, 0));
  // The heights are compared exactly, which works because the bulb stops at its target instead of
  // passing it.
  EXPECT_EQ(Height(), Seated());
  hand.Drag(bulb->Position2D(), bulb->Position2D() + Vec2(3, 0));  // no further
  EXPECT_EQ(Height(), Seated());

  const Vec3 seated = bulb->Position();
  // Being 0.001 too low already counts as not seated. The switch is then turned off again, so that
  // the next tap switches it on with the bulb in place.
  bulb->SetPosition(seated - Vec3(0, 1e-3f, 0));
  hand.Tap(level->_lightSwitch);
  EXPECT_TRUE(level->_electricVFX->IsEmitting());
  hand.Tap(level->_lightSwitch);

  bulb->SetPosition(seated);
  hand.Tap(level->_lightSwitch);
  EXPECT_TRUE(level->_lightBulb->_onTransform->ActiveSelf());
  EXPECT_TRUE(level->_glowVFX->object()->ActiveSelf());
  EXPECT_TRUE(Buzzing(level->_lightBuzzAudioClip));
  // With the raycaster off, the player's touches no longer reach the scene during the ending.
  EXPECT_FALSE(level->_physics2DRaycaster->Enabled());
  EXPECT_FALSE(IsEnding());  // The duck hops first.
  // By 1.5 seconds the duck has risen above -5, and by 2.2 the level is ending and the buzz has
  // stopped.
  hand.Wait(1.5f);
  EXPECT_GT(level->_duckTransform->LocalPosition().y, -5);
  hand.Wait(0.7f);
  EXPECT_TRUE(IsEnding());
  EXPECT_FALSE(Buzzing(level->_lightBuzzAudioClip));
}

}  // namespace
}  // namespace kk
