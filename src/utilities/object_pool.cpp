/*
 * Keeps a list of copies for each prefab, by its instance id, and hands them out again instead of
 * creating new ones. No separate record tells which copies are free: one whose own active flag is
 * off is free, so switching it on takes it and ReleaseGameObject() returns it by switching it off.
 * Requests search for a free copy unless told to instantiate, and create what is missing, at once
 * or spread over frames. Pre-pooling fills the lists with inactive copies beforehand. Destroyed
 * copies stay listed until a search or GetActiveObjects() drops them.
 */
#include "utilities/object_pool.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "utilities/typed_pools.h"

namespace kk {

KK_CLASS(ObjectPoolDictArray, Component, ReleaseGameObject);

ObjectPoolDictArray::Copies& ObjectPoolDictArray::CopiesOf(Ref<Object> prefab) {
  const auto [entry, isNew] = _pooledGoDic.try_emplace(prefab->InstanceId());
  // Added together with the new entry, so each id is listed once and GetActivePooledObjectCount()
  // can look it up with at().
  if (isNew) _pooledKeyList.push_back(entry->first);
  return entry->second;
}

void ObjectPoolDictArray::MakeRoom(Ref<Object> prefab, int amount) {
  Copies& copies = CopiesOf(prefab);
  // A negative amount would turn into a huge size here, hence the lower limit of 0.
  copies.reserve(copies.size() + std::max(amount, 0));
}

void ObjectPoolDictArray::HandOut(Ref<Object> copy, const std::optional<Place>& place) {
  if (place) {
    // Placed before it is activated, so that code that runs on enabling finds the copy where it
    // belongs. Without a place, it stays where it was last.
    copy->SetPosition(place->position);
    copy->SetRotation(place->rotation);
  }
  copy->SetActive(true);
}

Ref<Object> ObjectPoolDictArray::Reuse(Ref<Object> prefab, const std::optional<Place>& place) {
  Copies& copies = CopiesOf(prefab);
  // Runs from the back, so that erasing a destroyed copy doesn't shift those still to be visited.
  for (auto i = std::ssize(copies) - 1; i >= 0; --i) {
    const Ref<Object> copy = copies[i];
    if (!copy) {
      copies.erase(copies.begin() + i);
    } else if (!copy->ActiveSelf()) {
      // The test reads the copy's own flag, so one that is in use under an inactive parent isn't
      // taken for free.
      HandOut(copy, place);
      return copy;
    }
  }
  return {};
}

Ref<Object> ObjectPoolDictArray::CreateInWorld(Ref<Object> prefab,
                                               const std::optional<Place>& place) {
  const auto [position, rotation] = place.value_or(Place{prefab->Position(), prefab->Rotation()});
  const Ref<Object> copy = Instantiate(prefab, position, rotation);
  copy->SetParent(_Transform());
  return CopiesOf(prefab).emplace_back(copy);
}

Ref<Object> ObjectPoolDictArray::CreateUnderPool(Ref<Object> prefab) {
  return CopiesOf(prefab).emplace_back(Instantiate(prefab, _Transform()));
}

Ref<Object> ObjectPoolDictArray::Take(Ref<Object> prefab, const std::optional<Place>& place,
                                      bool forceInstantiate) {
  if (!prefab) return {};
  const Ref<Object> reused = forceInstantiate ? nullptr : Reuse(prefab, place);
  return reused ? reused : CreateInWorld(prefab, place);
}

ObjectPoolDictArray::Copies ObjectPoolDictArray::TakeMany(Ref<Object> prefab, int amount,
                                                          const std::optional<Place>& place,
                                                          bool forceInstantiate) {
  if (!prefab) return {};
  Copies taken;
  // Reuse() activates what it returns, so the next round can't find the same copy again.
  while (!forceInstantiate && std::ssize(taken) < amount) {
    const Ref<Object> reused = Reuse(prefab, place);
    if (!reused) break;
    taken.push_back(reused);
  }
  // If 5 are wanted and 2 were reused, this reserves room for 3.
  MakeRoom(prefab, amount - static_cast<int>(taken.size()));
  while (std::ssize(taken) < amount) {
    taken.emplace_back(CreateInWorld(prefab, place))->SetActive(true);
  }
  return taken;
}

// Delivers free copies within the call and leaves the rest to Spawn(). The amount drops with each
// delivery, so with 10 wanted and 4 free, Spawn() receives an order for 6. An empty handle means
// that nothing is left to wait for and that `onFinished` has already run, as it also does for a
// null prefab or an amount of 0.
RoutineHandle ObjectPoolDictArray::TakeOverFrames(Ref<Object> prefab, Receiver<Object> onGetObject,
                                                  Order order) {
  for (; prefab && onGetObject && order.amount > 0; --order.amount) {
    const Ref<Object> reused = Reuse(prefab, order.place);
    if (!reused) return Start(Spawn(prefab, std::move(onGetObject), std::move(order)));
    onGetObject(reused);
  }
  if (order.onFinished) order.onFinished();
  return {};
}

Routine ObjectPoolDictArray::Spawn(Ref<Object> prefab, Receiver<Object> onGetObject, Order order) {
  MakeRoom(prefab, order.amount);
  for (int made = 0; made < order.amount; ++made) {
    // The pause comes before a copy and not after it, so `onFinished` follows the last copy in the
    // same frame.
    if (IsBatchFull(made, order.amountEachFrame)) co_await NextFrame();
    const Ref<Object> copy = CreateUnderPool(prefab);
    HandOut(copy, order.place);
    onGetObject(copy);
  }
  if (order.onFinished) order.onFinished();
}

void ObjectPoolDictArray::ReleaseGameObject(Ref<Object> copy) {
  // Brought back under the pool, so that it isn't destroyed along with an object that it was
  // attached to.
  copy->SetParent(_Transform());
  copy->SetActive(false);
}

Ref<ParticleSystem> ObjectPoolDictArray::GetParticle(Ref<ParticleSystem> prefab, Vec3 position) {
  return prefab ? GetGameObject(prefab, position, prefab->object()->Rotation()) : nullptr;
}

void ObjectPoolDictArray::PlayParticleOnce(Ref<ParticleSystem> prefab, Vec3 position, float scale) {
  if (prefab) PlayParticleOnce(prefab, position, prefab->object()->Rotation(), scale);
}

void ObjectPoolDictArray::PlayParticleOnce(Ref<ParticleSystem> prefab, Vec3 position, Quat rotation,
                                           float scale) {
  if (!prefab) return;
  const Ref<ParticleSystem> copy = GetGameObject(prefab, position, rotation);
  // Based on the prefab's scale, not the copy's, so reuse doesn't multiply it: a scale of 2 played
  // twice on the same copy stays 2 times the prefab's. A scale of 0 or less leaves the copy's as
  // it is.
  if (scale > 0) copy->object()->SetLocalScale(prefab->object()->LocalScale() * scale);
  copy->Play();
}

void ObjectPoolDictArray::InitGameObjects(Ref<Object> prefab, int amount) {
  if (prefab) InstantPrePooling(prefab, amount);
}

void ObjectPoolDictArray::PrePooling(Ref<Object> prefab, int amount, int amountSpawnEachFrame,
                                     Action onEnd) {
  if (prefab && amount > 0 && amountSpawnEachFrame > 0) {
    // One routine per prefab: a new request stops the one under way, whose remaining copies are
    // then not made and whose `onEnd` isn't called.
    RoutineHandle& routine = _dictCorPrePooling[prefab->InstanceId()];
    routine.Stop();
    routine = Start(IEPrePooling(prefab, amount, amountSpawnEachFrame, std::move(onEnd)));
    return;
  }
  // Without a positive number for each frame, all copies are made now. `onEnd` runs even when
  // there is nothing to make.
  if (amount > 0) InitGameObjects(prefab, amount);
  if (onEnd) onEnd();
}

void ObjectPoolDictArray::PrePoolingMax(Ref<Object> prefab, int maxAmount, int amountSpawnEachFrame,
                                        Action onEnd) {
  // Copies in use count too. With a maximum of 10 and 7 listed, 3 are made; with 12 listed the
  // amount is -2, and just `onEnd` runs.
  PrePooling(prefab, maxAmount - CountSpawnedObjects(prefab), amountSpawnEachFrame,
             std::move(onEnd));
}

void ObjectPoolDictArray::InstantPrePooling(Ref<Object> prefab, int amount) {
  MakeRoom(prefab, amount);
  for (int i = 0; i < amount; ++i) CreateUnderPool(prefab)->SetActive(false);
}

Routine ObjectPoolDictArray::IEPrePooling(Ref<Object> prefab, int amount, int amountSpawnEachFrame,
                                          Action onEnd) {
  MakeRoom(prefab, amount);
  // Needs a positive batch size, which PrePooling() ensures, or it would never end. For 7 copies
  // in batches of 3, the loop makes 3 and 3, and the line after it makes the last one.
  for (; amount >= amountSpawnEachFrame; amount -= amountSpawnEachFrame) {
    InstantPrePooling(prefab, amountSpawnEachFrame);
    co_await NextFrame();
  }
  InstantPrePooling(prefab, amount);
  if (onEnd) onEnd();
}

int ObjectPoolDictArray::CountSpawnedObjects(Ref<Object> prefab) const {
  const Copies* copies = GetListSpawnedObjects(prefab);
  return copies ? static_cast<int>(copies->size()) : 0;
}

const ObjectPoolDictArray::Copies* ObjectPoolDictArray::GetListSpawnedObjects(
    Ref<Object> prefab) const {
  // Looks up without adding an entry, unlike CopiesOf(), so asking about an unknown prefab leaves
  // the pool unchanged.
  const auto entry = _pooledGoDic.find(prefab->InstanceId());
  return entry == _pooledGoDic.end() ? nullptr : &entry->second;
}

ObjectPoolDictArray::Copies ObjectPoolDictArray::GetActiveObjects(Ref<Object> prefab) {
  if (!prefab || !GetListSpawnedObjects(prefab)) return {};
  Copies& copies = CopiesOf(prefab);
  // Destroyed copies have to go before ActiveSelf() is called on the rest.
  std::erase(copies, Ref<Object>());
  // A separate list, newest first, so the caller can release copies or request more while going
  // through it.
  Copies inUse(copies.rbegin(), copies.rend());
  std::erase_if(inUse, [](Ref<Object> copy) { return !copy->ActiveSelf(); });
  return inUse;
}

int ObjectPoolDictArray::GetActivePooledObjectCount() const {
  int count = 0;
  for (const int key : _pooledKeyList) {
    // Destroyed copies are skipped here, as a const method can't remove them.
    for (const Ref<Object> copy : _pooledGoDic.at(key)) count += copy && copy->IsActive();
  }
  return count;
}

}  // namespace kk
