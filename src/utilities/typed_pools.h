// Pools of copies of one template component, to be kept in a field. A copy is free while it waits
// in its pool, inactive. A scene file sets one as a map: `poolPapers: {prefab: prefab:Paper}`.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "engine/download/keyed.h"
#include "engine/scene/value.h"

namespace kk {

// Whether `count` is a whole number of batches. A batch size of 0 stands for no limit.
inline bool IsBatchFull(int count, int batchSize) {
  return batchSize == 0 ? count == 0 : count % batchSize == 0;
}

// The subclasses choose which waiting copy is handed out next.
template <class T>
class PrefabPool {
 public:
  virtual ~PrefabPool() = default;

  int CountMaxSpawned() const { return _countMaxSpawned; }  // all that it has made

  // A waiting copy, or else a new one; active.
  Ref<T> UseGameObject() {
    if (!IsReady()) return {};
    const Ref<T> copy = IsEmpty() ? Create() : Pop();
    copy->object()->SetActive(true);
    return copy;
  }

  // It does not check where the copy came from, nor whether it waits already.
  void ReturnGameObject(Ref<T> copy) {
    if (!copy) return;
    copy->object()->SetActive(false);
    Push(copy);
  }

  // Destroys the waiting copies only, and counts from 0 again.
  void DestroyPool() {
    while (!IsEmpty()) {
      if (const Ref<T> copy = Pop()) Destroy(copy->object());
    }
    _countMaxSpawned = 0;
  }

  void PrePool(int prePoolAmount) {
    for (int i = 0; i < prePoolAmount && IsReady(); ++i) ReturnGameObject(Create());
  }
  void PrePoolMax(int maxPoolAmount) { PrePool(maxPoolAmount - _countMaxSpawned); }

  // The same over frames; the first makes a single copy in its first step. Start them on a
  // component that does not outlive the pool.
  Routine IEPrePoolIterate(int prePoolAmount, int numSpawnPerFrame) {
    for (int i = 0; i < prePoolAmount && IsReady(); ++i) {
      PrePool(1);
      if (IsBatchFull(i, numSpawnPerFrame)) co_await NextFrame();
    }
  }
  Routine IEPrePoolMaxIterate(int maxPoolAmount, int numSpawnPerFrame) {
    for (int made = 1; _countMaxSpawned < maxPoolAmount && IsReady(); ++made) {
      PrePool(1);
      if (IsBatchFull(made, numSpawnPerFrame)) co_await NextFrame();
    }
  }

 protected:
  PrefabPool() = default;
  PrefabPool(Ref<T> prefab, Ref<Object> container) : _prefab(prefab), _container(container) {}

  virtual bool IsReady() { return true; }  // While it is not, it makes and hands out nothing.
  virtual bool IsEmpty() const = 0;
  virtual void Push(Ref<T> copy) = 0;
  virtual Ref<T> Pop() = 0;

  virtual void ReadField(const Node& field, Reader& reader) {
    if (field.key == "_prefab") return Read(field, reader, _prefab);
    if (field.key == "_container") return Read(field, reader, _container);
    field.Reject(UnknownName("field", field.key, {"_prefab", "_container"}));
  }

  Ref<T> _prefab;
  Ref<Object> _container;  // the parent of its copies; missing for the scene's root

 private:
  Ref<T> Create() {
    const Ref<T> copy = Instantiate(_prefab, _container);
    ++_countMaxSpawned;
    return copy;
  }

  friend void ReadValue(const Node& node, Reader& reader, PrefabPool& pool) {
    for (const Node& field : node.Map()) pool.ReadField(field, reader);
  }
  // The copy of a pool starts empty.
  friend void RemapValue(const Remap& remap, PrefabPool& pool) {
    ApplyRemap(remap, pool._prefab);
    ApplyRemap(remap, pool._container);
    while (!pool.IsEmpty()) pool.Pop();
    pool._countMaxSpawned = 0;
  }

  int _countMaxSpawned = 0;
};

// The copy that was returned last is handed out first.
template <class T>
class PrefabStackPool : public PrefabPool<T> {
 public:
  PrefabStackPool() = default;
  PrefabStackPool(Ref<T> prefab, Ref<Object> container, int capacity)
      : PrefabPool<T>(prefab, container) {
    _stack.reserve(capacity);
  }

 private:
  bool IsEmpty() const override { return _stack.empty(); }
  void Push(Ref<T> copy) override { _stack.push_back(copy); }
  Ref<T> Pop() override {
    const Ref<T> copy = _stack.back();
    _stack.pop_back();
    return copy;
  }

  std::vector<Ref<T>> _stack;
};

// The copy that has waited longest is handed out first. The queue grows without moving what it
// holds, so it needs no room set aside.
template <class T>
class PrefabQueuePool : public PrefabPool<T> {
 public:
  PrefabQueuePool() = default;
  PrefabQueuePool(Ref<T> prefab, Ref<Object> container, int /*capacity*/)
      : PrefabPool<T>(prefab, container) {}

 private:
  bool IsEmpty() const override { return _queue.empty(); }
  void Push(Ref<T> copy) override { _queue.push_back(copy); }
  Ref<T> Pop() override {
    const Ref<T> copy = _queue.front();
    _queue.pop_front();
    return copy;
  }

  std::deque<Ref<T>> _queue;
};

// Begins to load its template by key when it is made, and does nothing until that has arrived.
template <class T>
class AddressableQueuePool : public PrefabQueuePool<T> {
 public:
  AddressableQueuePool() = default;
  AddressableQueuePool(std::string assetRef, Ref<Object> container, int capacity)
      : PrefabQueuePool<T>(nullptr, container, capacity),
        _assetRef(std::move(assetRef)),
        load_(download::LoadPrefab(_assetRef)) {}

 private:
  bool IsReady() override {
    if (!this->_prefab && load_ && load_->result) this->_prefab = load_->result->template Get<T>();
    return static_cast<bool>(this->_prefab);
  }

  void ReadField(const Node& field, Reader& reader) override {
    if (field.key != "_assetRef") return PrefabPool<T>::ReadField(field, reader);
    Read(field, reader, _assetRef);
    load_ = download::LoadPrefab(_assetRef);
  }

  std::string _assetRef;
  download::Handle<Ref<Object>> load_;
};

// A stack pool that knows which copies are out, and takes back only those.
template <class T>
class ObjectStackPoolControl {
 public:
  Ref<T> prefab;
  std::optional<PrefabStackPool<T>> pool;
  std::vector<Ref<T>> objectUsing;  // in the order in which they were handed out

  // Must come before any copy is used. It forgets the copies made so far.
  void SetUp(int capacity) {
    pool.emplace(prefab, nullptr, capacity);
    objectUsing.clear();
    objectUsing.reserve(capacity);
  }

  Ref<T> UseObject() { return objectUsing.emplace_back(pool.value().UseGameObject()); }
  std::vector<Ref<T>> UseObjects(int amount) {
    std::vector<Ref<T>> copies;
    while (std::ssize(copies) < amount) copies.push_back(UseObject());
    return copies;
  }

  void ReturnObject(Ref<T> copy) {
    const auto entry = std::ranges::find(objectUsing, copy);
    if (entry == objectUsing.end()) return;
    objectUsing.erase(entry);
    pool.value().ReturnGameObject(copy);
  }
  // Takes all back, so that they come out again in the same order.
  void ClearUsingObject() {
    while (!objectUsing.empty()) ReturnObject(objectUsing.back());
  }

  void DestroyPools() {
    ClearUsingObject();
    if (pool) pool->DestroyPool();
  }

 private:
  friend void ReadValue(const Node& node, Reader& reader, ObjectStackPoolControl& control) {
    for (const Node& field : node.Map()) {
      if (field.key != "prefab") field.Reject(UnknownName("field", field.key, {"prefab"}));
      Read(field, reader, control.prefab);
    }
  }
  // The copy of a control has yet to be set up.
  friend void RemapValue(const Remap& remap, ObjectStackPoolControl& control) {
    ApplyRemap(remap, control.prefab);
    control.pool.reset();
    control.objectUsing.clear();
  }
};

// One stack pool for each template that has been added.
template <class T>
class PrefabStackPoolGroup {
 public:
  Ref<Object> container;  // for the pools that are added from now on

  // The pools stay where they are for as long as the group lives.
  PrefabStackPool<T>& AddPool(Ref<T> prefab, int capacity) {
    return _pooledBulletDict.try_emplace(prefab->InstanceId(), prefab, container, capacity)
        .first->second;
  }
  PrefabStackPool<T>* GetPool(Ref<T> prefab) {
    const auto entry = _pooledBulletDict.find(prefab.id());
    return entry == _pooledBulletDict.end() ? nullptr : &entry->second;
  }

  // Both do nothing for a template without a pool.
  Ref<T> GetObject(Ref<T> prefab) {
    PrefabStackPool<T>* pool = GetPool(prefab);
    return pool ? pool->UseGameObject() : nullptr;
  }
  void ReturnObject(Ref<T> prefab, Ref<T> copy) {
    if (PrefabStackPool<T>* pool = GetPool(prefab)) pool->ReturnGameObject(copy);
  }

  // Fills the template's pool by a copy a frame. A later call counts only when it asks for more
  // than the first one did.
  void PrePoolMaxIterate(Ref<Component> host, Ref<T> prefab, int maxNum) {
    const auto [entry, isFirst] = _corPrePoolMaxDict.try_emplace(
        prefab.id(), PrePoolJob{maxNum, {}, &_pooledBulletDict.at(prefab.id())});
    PrePoolJob& job = entry->second;
    if ((!isFirst && maxNum <= job.maxNumber) || maxNum <= job.stackPool->CountMaxSpawned()) return;
    job.routine.Stop();
    job.routine = host->Start(job.stackPool->IEPrePoolMaxIterate(maxNum, 1));
  }

 private:
  struct PrePoolJob {
    int maxNumber;
    RoutineHandle routine;
    PrefabStackPool<T>* stackPool;
  };

  // by the template's instance id
  std::map<int, PrefabStackPool<T>> _pooledBulletDict;
  std::map<int, PrePoolJob> _corPrePoolMaxDict;
};

}  // namespace kk
