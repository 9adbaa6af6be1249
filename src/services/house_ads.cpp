/*
 * Picks the messages for house ads and runs the cards that show them. The turns are kept in one
 * Rotation in the world, which all callers share. Show builds a card from a prefab and fills in
 * the next message; OnUpdate then counts real time to reveal the close button and, for a video, to
 * report its end and close it.
 */
#include "services/house_ads.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk::services {
namespace {

constexpr float kLingerSeconds = 0.8f;  // after a video's end

struct HouseMessages {
  std::vector<HouseMessage> messages;
};

struct Rotation : System {
  std::shared_ptr<HouseMessages> all = scenes::LoadAsset<HouseMessages>("HouseMessages");
  size_t next = 0;
};

}  // namespace

KK_RECORD(HouseMessage, headline, body, picture);
KK_RECORD(HouseMessages, messages);
KK_CLASS(HouseAd, Component, headline, body, picture, closeButton, closableAfter, progress, length,
         onWatched, Close);

HouseMessage NextHouseMessage() {
  Rotation& rotation = World::Get<Rotation>();
  if (!rotation.all || rotation.all->messages.empty()) Fail("the package has no house ads");
  // With three messages the turns go 0, 1, 2, 0, as next keeps counting and only the remainder is
  // used.
  return rotation.all->messages[rotation.next++ % rotation.all->messages.size()];
}

Ref<HouseAd> HouseAd::Show(std::string_view prefab) {
  const Ref<HouseAd> ad = Instantiate(scenes::FindPrefab(prefab))->Get<HouseAd>();
  ad->object()->KeepAcrossLoads();
  const HouseMessage message = NextHouseMessage();
  ad->headline->text = message.headline;
  ad->body->text = message.body;
  ad->picture->sprite = message.picture;
  return ad;
}

void HouseAd::Close() {
  if (!IsRunning()) return;
  object()->SetActive(false);
  Destroy(object());
  onClosed();
}

void HouseAd::OnUpdate() {
  const float before = std::exchange(shownFor_, shownFor_ + Time::RealDelta());
  if (closeButton) closeButton->SetActive(shownFor_ >= closableAfter);
  if (!progress) return;

  progress->fillAmount = shownFor_ / length;
  // Comparing the times before and after the frame raises onWatched once: for a length of 15, at
  // the step from 14.99 to 15.01.
  if (before < length && shownFor_ >= length) onWatched();
  if (shownFor_ >= length + kLingerSeconds) Close();
}

}  // namespace kk::services
