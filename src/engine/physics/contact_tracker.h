#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/physics/broad_phase.h"
#include "engine/scene/object.h"

namespace kk::physics {

// The object of a collider's body, or its own when it has none.
template <class Collider>
Ref<Object> OwnerOf(const Collider& collider) {
  const auto body = collider.AttachedBody();
  return body ? body->object() : collider.object();
}

// Turns the pairs that touch in each step into Enter, Stay and Exit calls, oldest collider first.
template <class Collider, class Collision, class Listener>
class ContactTracker {
 public:
  struct Contact {
    std::array<Ref<Collider>, 2> colliders;
    std::optional<std::array<Collision, 2>> collision;  // as each sees it; none for triggers
  };

  // Notes a contact of the step under way. Returns the first that was noted for the pair.
  Contact& Note(Contact contact) {
    const Key key = KeyOf(contact.colliders[0].id(), contact.colliders[1].id(), !contact.collision);
    return noted_.try_emplace(key, std::move(contact)).first->second;
  }

  // Notes every trigger among `colliders` that `overlap`, given two indices, finds in contact.
  // `bounds` encloses each of them in x and y.
  template <class Overlap>
  void NoteTriggers(const std::vector<Collider*>& colliders, const std::vector<Rect>& bounds,
                    Overlap overlap) {
    for (auto [i, j] : MeetingPairs(bounds)) {
      if (!colliders[i]->isTrigger) std::swap(i, j);
      if (!colliders[i]->isTrigger) continue;
      // Equal means the same body, or none on either side.
      if (colliders[i]->AttachedBody() == colliders[j]->AttachedBody()) continue;
      if (overlap(i, j)) Note({{colliders[i], colliders[j]}});
    }
  }

  void Deliver() {
    const auto before = std::exchange(touching_, std::exchange(noted_, {}));
    for (const auto& [key, contact] : before) {
      if (!touching_.contains(key)) {
        Tell(contact, &Listener::OnTriggerExit, &Listener::OnCollisionExit);
      }
    }
    for (auto next = touching_.begin(); next != touching_.end();) {
      const auto entry = next++;
      const auto& [key, contact] = *entry;
      if (!IsLive(contact)) {
        if (!before.contains(key)) touching_.erase(entry);  // No Enter, so no Exit either.
      } else if (before.contains(key)) {
        Tell(contact, &Listener::OnTriggerStay, &Listener::OnCollisionStay);
      } else {
        Tell(contact, &Listener::OnTriggerEnter, &Listener::OnCollisionEnter);
      }
    }
  }

  bool AreTouching(int a, int b) const {
    return touching_.contains(KeyOf(a, b, true)) || touching_.contains(KeyOf(a, b, false));
  }

 private:
  using Key = std::tuple<int, int, bool>;

  static Key KeyOf(int a, int b, bool trigger) { return {std::min(a, b), std::max(a, b), trigger}; }

  // An earlier call of the same step may have switched a collider off.
  static bool IsLive(const Contact& contact) {
    return std::ranges::all_of(
        contact.colliders, [](Ref<Collider> collider) { return collider && collider->IsLive(); });
  }

  static void Tell(const Contact& contact, void (Listener::*onTrigger)(Ref<Collider>),
                   void (Listener::*onCollision)(const Collision&)) {
    for (const int side : {0, 1}) {
      const Ref<Collider> own = contact.colliders[side], other = contact.colliders[1 - side];
      const auto send = [&](Ref<Object> receiver) {
        if (!receiver || !own || !other) return;
        if (contact.collision) {
          receiver->Send(onCollision, (*contact.collision)[side]);
        } else {
          receiver->Send(onTrigger, other);
        }
      };
      if (!own) return;
      const Ref<Object> object = own->object(), owner = OwnerOf(*own);
      send(object);
      if (owner != object) send(owner);
    }
  }

  std::map<Key, Contact> noted_, touching_;
};

}  // namespace kk::physics
