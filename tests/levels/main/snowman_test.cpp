/*
 * Drags the decorations of Level64 onto the snowman and checks how misses fall, which slot a piece
 * takes, and what follows when all are on. A piece dropped near a free slot in its placeholders is
 * fixed there and its item becomes correct; otherwise it turns into a loose body that falls. The
 * tests tell the two apart by IsCorrect and by whether the body is kinematic. Slots are used up as
 * pieces are placed, so placeholders has to be read anew before each drop.
 */
#include "levels/main/snowman/snowman.h"

#include <memory>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Snowman : public test::LevelTest {
 protected:
  static Ref<DecorationController> Decoration(std::string_view name) {
    return Find<DecorationController>(std::string("/Decorations/") += name);
  }

  static void DressAll(Hand& hand) {
    // The hat has to come before the pompom, whose slot does not hold it until the hat is on. A
    // slot taken by one button leaves the lists of the others, so front() gives each button a free
    // one.
    for (const auto name : {"Hat", "Pompom", "Scarf", "Carrot", "Button1", "Button2", "Button3"}) {
      const auto decoration = Decoration(name);
      hand.DragOnto(decoration, decoration->placeholders.front());
    }
  }
};

TEST_F(Snowman, AMissedDecorationFallsAndComesToRestWithinReach) {
  Hand& hand = Play("Level64");
  const auto sounds = std::make_shared<std::vector<AudioClip>>();
  // The listener holds its own share of the list, so the list lives as long as the listener does.
  audio::SetListener([sounds](const audio::Played& played) { sounds->push_back(played.clip); });
  const Rect view = Camera::Main()->ViewRect();
  // Two drops just 0.1 inside the left and right edges of the view, where a piece could end up off
  // the screen, and one in the middle.
  for (const auto& [name, where] : {std::pair{"Carrot", Vec2(view.x + 0.1f, 4.5f)},
                                    {"Scarf", Vec2(view.Max().x - 0.1f, 5)},
                                    {"Button2", Vec2(0, 2.6f)}}) {
    const auto decoration = Decoration(name);
    hand.Press(decoration);
    hand.Wait(0.1f);
    EXPECT_TRUE(decoration->rb->IsKinematic());
    hand.Carry(decoration, where);
    hand.Release();
    EXPECT_THAT(*sounds, ::testing::IsSupersetOf({decoration->pickSfx, decoration->placeSfx}));
    // Emptied so that the next piece has to make both sounds itself.
    sounds->clear();
    EXPECT_FALSE(decoration->rb->IsKinematic());
    EXPECT_FALSE(decoration->item->IsCorrect);
    hand.Wait(2.5f);

    const Vec2 rest = decoration->object()->Position2D();
    EXPECT_LT(Length(decoration->rb->Velocity()), 0.01f) << name;
    EXPECT_TRUE(view.Contains(rest)) << name;
    EXPECT_GT(rest.y, -3.8f) << name;
    // The piece is picked up from wherever it came to rest, so this also shows that the hand can
    // still get at it there.
    EXPECT_TRUE(hand.DragOnto(decoration, decoration->placeholders.front())) << name;
    EXPECT_TRUE(decoration->item->IsCorrect) << name;
  }
  audio::SetListener(nullptr);
}

TEST_F(Snowman, ThePompomFallsFromItsFreeSlotUntilTheHatIsOn) {
  Hand& hand = Play("Level64");
  const auto pompom = Decoration("Pompom");
  const Ref<Object> slot = pompom->placeholders.front();

  hand.DragOnto(pompom, slot);
  // The slot is noted even though the pompom does not stay, so correctPlaceholder alone does not
  // mean that a piece is in place.
  EXPECT_EQ(pompom->correctPlaceholder, slot);
  EXPECT_FALSE(pompom->item->IsCorrect);
  EXPECT_FALSE(pompom->rb->IsKinematic());

  hand.Wait(2);
  hand.DragOnto(Decoration("Hat"), Decoration("Hat")->placeholders.front());
  hand.DragOnto(pompom, slot);
  hand.Wait(0.2f);
  EXPECT_TRUE(pompom->item->IsCorrect);
  EXPECT_LT(Distance(pompom->object()->Position2D(), slot->Position2D()), 0.001f);
  EXPECT_EQ(pompom->spriteRenderer->sortingOrder, pompom->minLayer);
  EXPECT_FALSE(hand.Grab(pompom));  // Its collider is off.
}

TEST_F(Snowman, AButtonTakesTheFirstListedSlotInReachAndATakenSlotIsOfferedNoMore) {
  Hand& hand = Play("Level64");
  const auto first = Find("ButtonSlot1"), second = Find("ButtonSlot2");
  const Vec2 towardFirst = Normalized(first->Position2D() - second->Position2D());
  const auto button = Decoration("Button3");
  // The drop below is 0.1 from the second slot towards the first, so its distance to the first is
  // the gap between them less 0.1. If that were out of reach, the second slot would be the only
  // candidate and the order of the list would not be tested.
  ASSERT_LT(Distance(first->Position2D(), second->Position2D()) - 0.1f, button->dropDistance);

  hand.DragOnto(button, second->Position2D() + 0.1f * towardFirst);
  hand.Wait(0.2f);
  EXPECT_TRUE(button->item->IsCorrect);
  EXPECT_EQ(button->correctPlaceholder, first);
  for (const auto name : {"Button1", "Button2", "Button3"}) {
    EXPECT_THAT(Decoration(name)->placeholders, ::testing::Not(::testing::Contains(first)));
  }

  const auto other = Decoration("Button1");  // out of reach of the second slot
  // This point is 0.1 past the first slot, on the side away from the second. The nearest slot is
  // thus the taken one, and the button must fall.
  hand.DragOnto(other, first->Position2D() + 0.1f * towardFirst);
  EXPECT_FALSE(other->item->IsCorrect);
  EXPECT_FALSE(other->rb->IsKinematic());
}

// Swept through a pile against the wall of the yard, a held decoration pushes none out of reach.
// Shoved along by the finger, a loose one could be squeezed through the wall of the yard.
TEST_F(Snowman, AHeldDecorationPassesOverTheLooseOnes) {
  Hand& hand = Play("Level64");
  const Rect view = Camera::Main()->ViewRect();
  const auto pompom = Decoration("Pompom");
  hand.DragOnto(pompom, Vec2(view.Max().x - 0.35f, -3));
  hand.Wait(1.5f);
  const Vec2 rest = pompom->object()->Position2D();

  const auto hat = Decoration("Hat");
  hand.Press(hat);
  // Starts 1.5 to the left of the pompom at the same height, so that the fast sweep to the edge of
  // the view goes straight across it.
  hand.Carry(hat, rest - Vec2(1.5f, 0));
  hand.Carry(hat, Vec2(view.Max().x, rest.y), Hand::kTopSpeed);
  // Has to be read before the release, since the hat is then loose itself and may bump into the
  // pompom.
  EXPECT_LT(Distance(pompom->object()->Position2D(), rest), 0.01f);
  hand.Release();
  hand.Wait(1.5f);
  EXPECT_TRUE(hand.DragOnto(hat, hat->placeholders.front()));
  EXPECT_TRUE(hand.DragOnto(pompom, pompom->placeholders.front()));
  EXPECT_TRUE(pompom->item->IsCorrect);
}

TEST_F(Snowman, TheSnowmanCheersUpAtTheWinAndTheMusicStopsASecondLater) {
  Hand& hand = Play("Level64");
  const auto level = FindFirst<NewLevel70>();
  EXPECT_TRUE(level->audioSource->IsPlaying());
  EXPECT_TRUE(level->audioSource->loop);

  DressAll(hand);
  for (const auto decoration : FindAll<DecorationController>()) EXPECT_TRUE(decoration->IsBlocked);
  EXPECT_EQ(level->snowParticle->rate, level->numSnowFlake);
  EXPECT_FALSE(level->sadMouth->ActiveSelf());
  EXPECT_FALSE(level->sadMouthPlaceholder->ActiveSelf());
  EXPECT_TRUE(level->happyMouth->object()->ActiveSelf());

  hand.Wait(0.5f);
  EXPECT_NEAR(level->happyMouth->object()->LocalScale().x, 0.42f, 0.01f);
  EXPECT_TRUE(level->audioSource->IsPlaying());
  hand.Wait(0.6f);
  EXPECT_FALSE(level->audioSource->IsPlaying());
  // The waits now add up to the length of christmasSound plus 0.9 seconds, and the last one makes
  // it plus 1.2. The end therefore has to fall between the two, about a second after the sound's
  // own length.
  hand.Wait(level->christmasSound->length - 0.2f);
  EXPECT_FALSE(IsEnding());
  hand.Wait(0.3f);
  EXPECT_TRUE(IsEnding());
}

}  // namespace
}  // namespace kk
