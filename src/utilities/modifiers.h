// Values that several parties shape without knowing of each other:
//
//   cup->isPreventDrag.AddModifier(this);  // blocked until every blocker has removed itself
//
// A source stays registered until it is removed, even when its object is destroyed. The change
// callback runs inside the call that made the change, once the new value can be read.
#pragma once

#include <functional>
#include <limits>
#include <map>

#include "engine/base/curve.h"
#include "engine/scene/object.h"
#include "utilities/source_map.h"

namespace kk {

// The base of all holders.
class ChangeNotifier {
 public:
  using Callback = std::function<void()>;

 protected:
  explicit ChangeNotifier(Callback onChanged) : _onChanged(std::move(onChanged)) {}

  void NotifyChanged() const {
    if (_onChanged) _onChanged();
  }

 private:
  Callback _onChanged;
};

// True while any source is registered.
class BoolModifierWithRegisteredSource : public ChangeNotifier {
 public:
  BoolModifierWithRegisteredSource() : ChangeNotifier({}) {}
  explicit BoolModifierWithRegisteredSource(Callback onChanged)
      : ChangeNotifier(std::move(onChanged)) {}

  bool Value() const { return !_sources.empty(); }

  void AddModifier(SourceId source);     // does nothing for one that is registered already
  void RemoveModifier(SourceId source);  // calls back even for one that was not registered
  void ClearAll();

 private:
  std::vector<int> _sources;
};

// The sum of the sources' vectors.
class Vector2AddModifierWithRegisteredSource : public ChangeNotifier {
 public:
  explicit Vector2AddModifierWithRegisteredSource(Callback onChanged = {})
      : ChangeNotifier(std::move(onChanged)) {}

  Vec2 Value() const { return _value; }

  void AddModifier(SourceId source, Vec2 value);  // replaces the source's earlier value
  void RemoveModifier(SourceId source);

 private:
  void UpdateModifier();

  SourceMap<Vec2> _source;
  Vec2 _value{0};
};

class FloatModifierWithRegisteredSource : public ChangeNotifier {
 public:
  using UpdateCallback = std::function<void(float entry)>;

  virtual ~FloatModifierWithRegisteredSource() = default;

  float Value() const { return _value; }
  float InitValue() const { return _init; }  // the value without sources

  void AddModifier(SourceId source, float value);  // replaces the source's earlier value
  void RemoveModifier(SourceId source);

  // Routines that move one source's entry along a curve, in scaled time, without calling the change
  // callback. Start them on a component that does not outlive the holder. The entry stays.
  // The first begins at the entry as it is now, or at 1; the last writes the curve's own values.
  Routine IETween(SourceId source, float to, Curve valueCurve, float duration,
                  Callback onFinished = {}, UpdateCallback onUpdate = {});
  Routine IETween(SourceId source, float from, float to, Curve valueCurve, float duration,
                  Callback onFinished = {}, UpdateCallback onUpdate = {});
  Routine IETween(SourceId source, Curve valueCurve, float duration, Callback onFinished = {},
                  UpdateCallback onUpdate = {});

 protected:
  FloatModifierWithRegisteredSource(float init, Callback onChanged)
      : ChangeNotifier(std::move(onChanged)), _init(init), _value(init) {}

 private:
  virtual float Combine(float result, float entry) const = 0;
  void UpdateModifier();

  SourceMap<float> _source;
  float _init, _value;
};

class FloatMulModifierWithRegisteredSource : public FloatModifierWithRegisteredSource {
 public:
  explicit FloatMulModifierWithRegisteredSource(Callback onChanged = {})
      : FloatModifierWithRegisteredSource(1, std::move(onChanged)) {}

 private:
  float Combine(float result, float entry) const override { return entry * result; }
};

class FloatAddModifierWithRegisteredSource : public FloatModifierWithRegisteredSource {
 public:
  explicit FloatAddModifierWithRegisteredSource(Callback onChanged = {})
      : FloatModifierWithRegisteredSource(0, std::move(onChanged)) {}

 private:
  float Combine(float result, float entry) const override { return entry + result; }
};

// The least of `init` and the entries.
class FloatMinModifierWithRegisteredSource : public FloatModifierWithRegisteredSource {
 public:
  explicit FloatMinModifierWithRegisteredSource(float init, Callback onChanged = {})
      : FloatModifierWithRegisteredSource(init, std::move(onChanged)) {}

 private:
  float Combine(float least, float entry) const override { return entry < least ? entry : least; }
};

// The greatest of `init` and the entries.
class FloatMaxModifierWithRegisteredSource : public FloatModifierWithRegisteredSource {
 public:
  explicit FloatMaxModifierWithRegisteredSource(float init, Callback onChanged = {})
      : FloatModifierWithRegisteredSource(init, std::move(onChanged)) {}

 private:
  float Combine(float most, float entry) const override { return entry > most ? entry : most; }
};

// The component of the highest priority; among equals, the first in slot order. It calls back only
// when the winner changes.
template <class T>
class ComponentOverrideWithRegisteredSource {
 public:
  struct Data {
    Ref<T> component;
    float priority = std::numeric_limits<float>::lowest();
  };

  explicit ComponentOverrideWithRegisteredSource(std::function<void()> onChanged = {})
      : _onChangedValueHighestPriority(std::move(onChanged)) {}

  Ref<T> ValueHighestPriority() const { return _componentHighestPriority; }

  void AddModifier(SourceId source, Ref<T> component, float priority) {
    _source.Set(source, {component, priority});
    UpdateModifier();
  }
  void RemoveModifier(SourceId source) {
    if (_source.Remove(source)) UpdateModifier();
  }

 private:
  void UpdateModifier() {
    const Data winner = _source.Fold(Data(), [](const Data& best, const Data& entry) {
      return best.priority < entry.priority ? entry : best;
    });
    if (winner.component == _componentHighestPriority) return;
    _componentHighestPriority = winner.component;
    if (_onChangedValueHighestPriority) _onChangedValueHighestPriority();
  }

  SourceMap<Data> _source;
  Ref<T> _componentHighestPriority;
  std::function<void()> _onChangedValueHighestPriority;
};

// Registers sources on a holder for a while. The countdowns are routines of `context`, which must
// not outlive the holder. When they are cut short, their sources stay registered.
template <class Modifier, class... Value>
class ModifierCountdown {
 public:
  ModifierCountdown(Ref<Component> context, Modifier& modifier)
      : _context(context), _modifier(&modifier) {}

  // `duration` is in scaled seconds. Adding a source again restarts its countdown.
  void Add(int source, Value... value, float duration) {
    _modifier->AddModifier(source, value...);
    _corCountdowns[source].Stop();
    _corCountdowns[source] = _context->Start(IECountdown(_modifier, source, duration));
  }

 private:
  static Routine IECountdown(Modifier* modifier, int source, float duration) {
    if (duration > 0) co_await Seconds(duration);
    modifier->RemoveModifier(source);
  }

  Ref<Component> _context;
  Modifier* _modifier;
  std::map<int, RoutineHandle> _corCountdowns;
};

using ModifierBoolCountdown = ModifierCountdown<BoolModifierWithRegisteredSource>;
using ModifierFloatCountdown = ModifierCountdown<FloatModifierWithRegisteredSource, float>;

// Calls `step` with the fraction of `duration` that has passed on `clock`: now, and in every frame
// up to the first in which it is 1 or more. It ends a frame later. No duration counts as over.
Routine StepProgress(float duration, float (*clock)(), std::function<void(float)> step);

}  // namespace kk
