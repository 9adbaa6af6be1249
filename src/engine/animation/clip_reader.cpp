/*
 * Turns the scene notation of animations into clips. ReadValue makes one ClipReader per entry,
 * which settles the length first, then reads the targets and the events. A target's properties go
 * through kNotations: ReadKeys finds the times and eases, ReadNumbers the values, and AddChannels
 * splits them into one channel per number and per object. The names in `next` are checked last,
 * over the finished set.
 */
#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/animation/field.h"

namespace kk {
namespace {

using Channel = AnimationChannel;

// What a scene file can key, and the run of channels that it stands for.
struct Notation {
  enum class Value { Number, Offset, Turn, Scale, Color, Flag, Sprite };

  const char* name;
  Value value;
  Channel::Property first;
  int count = 1;
};
using Value = Notation::Value;

// `first` and `count` rely on the order of Channel::Property, since AddChannels counts up from
// `first`. The order of the rows matters too: channels are added in it and applied in turn, so
// where a target has both "position" and "x", the latter decides X from its first key on.
constexpr Notation kNotations[] = {
    {"position", Value::Offset, Channel::X, 3},
    {"x", Value::Number, Channel::X},
    {"y", Value::Number, Channel::Y},
    {"rotation", Value::Turn, Channel::TurnX, 3},
    {"scale", Value::Scale, Channel::ScaleX, 3},
    {"scaleX", Value::Number, Channel::ScaleX},
    {"scaleY", Value::Number, Channel::ScaleY},
    {"color", Value::Color, Channel::Red, 4},
    {"alpha", Value::Number, Channel::Alpha},
    {"active", Value::Flag, Channel::Active},
    {"sprite", Value::Sprite, Channel::Picture},
};

bool IsSetting(const Node& entry) {
  constexpr std::string_view kSettings[] = {"length", "loop", "next", "ease", "events"};
  return std::find(std::begin(kSettings), std::end(kSettings), entry.key) != std::end(kSettings);
}

// Slopes that carry a movement through its keys without stopping or overshooting. A loop that ends
// where it began is carried through its seam too.
void Smooth(std::vector<Keyframe>& keys, bool loop) {
  if (keys.size() < 3) return;
  const size_t last = keys.size() - 1;
  const auto slopeTo = [&](size_t i) {
    return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
  };
  // Both ends of a closed loop get the same slope, worked out from the last stretch and the first,
  // so there is no kink at the seam.
  const bool closed = loop && keys.front().value == keys.back().value;
  for (size_t i = closed ? 0 : 1; i < (closed ? last + 1 : last); ++i) {
    const float in = slopeTo(i == 0 ? last : i), out = slopeTo(i == last ? 1 : i + 1);
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5. Where the direction
    // turns or one side is flat, the slope is 0, which also keeps the divisor from being 0.
    keys[i].inTangent = keys[i].outTangent = in * out > 0 ? 2 * in * out / (in + out) : 0;
  }
}

class ClipReader {
 public:
  ClipReader(const Node& node, Reader& reader) : node_(node), reader_(reader) {}

  AnimationClip ReadClip() {
    // The length has to be known before targets and events are read, because list shares and the
    // range check of times use it.
    clip_.length = Setting(node_, "length", 0.f);
    clip_.loop = Setting(node_, "loop", false);
    clip_.next = Setting(node_, "next", std::string());
    // Asks whether the entry is there, not whether the number is 0, so that a written length of 0
    // is rejected below instead of being replaced.
    if (!node_.Find("length")) clip_.length = LastTime();
    if (clip_.length <= 0) node_.Reject("an animation's length must be above 0");

    for (const Node& entry : node_.Map()) {
      if (!IsSetting(entry)) ReadTarget(entry);
    }
    if (const Node* events = node_.Find("events")) {
      for (const Node& entry : events->Map()) {
        clip_.events.push_back({TimeWithinClip(entry), As<Event<>>(entry)});
      }
    }
    // Moves the result out, so a reader serves for one clip.
    return std::move(clip_);
  }

 private:
  struct Key {
    float time;
    Ease ease;
    // Points into the node tree being read, so keys must not outlive it.
    const Node* value;
  };

  template <class T>
  T As(const Node& node) const {
    T value{};
    Read(node, reader_, value);
    return value;
  }

  template <class T>
  T Setting(const Node& map, std::string_view name, T otherwise) const {
    const Node* entry = map.Find(name);
    return entry ? As<T>(*entry) : otherwise;
  }

  // An entry's key is "0.3" or "0.3 OutBack".
  float TimeOf(const Node& entry) const {
    return As<float>(entry.WithText(entry.key.substr(0, entry.key.find(' '))));
  }

  Ease EaseOf(const Node& entry, Ease otherwise) const {
    const size_t space = entry.key.find(' ');
    return space == entry.key.npos ? otherwise
                                   : As<Ease>(entry.WithText(entry.key.substr(space + 1)));
  }

  float TimeWithinClip(const Node& entry) const {
    const float time = TimeOf(entry);
    if (time < 0 || time > clip_.length) entry.Reject("this time is outside the animation");
    return time;
  }

  // Of any key or event; a second when none is timed.
  float LastTime() const {
    float last = 0;
    const auto include = [&](const Node& timed) {
      // Lists and single values carry no times of their own, so they do not count towards the
      // length.
      if (!timed.IsMap()) return;
      for (const Node& entry : timed.Map()) last = std::max(last, TimeOf(entry));
    };
    for (const Node& entry : node_.Map()) {
      if (entry.key == "events") include(entry);
      if (IsSetting(entry)) continue;
      for (const Node& property : entry.Map()) include(property);
    }
    return last > 0 ? last : 1;
  }

  void ReadTarget(const Node& node) {
    std::vector<std::string> known{"ease"};
    for (const Notation& notation : kNotations) known.push_back(notation.name);
    node.AllowKeys(known);

    // The nearest ease wins: one in a key's own text, then the target's, then the clip's, and
    // otherwise Unset.
    const Ease ease = Setting(node, "ease", Setting(node_, "ease", Ease::Unset));
    const auto targets = reader_.FindObjects(node.WithText(node.key));
    for (const Notation& notation : kNotations) {
      const Node* keys = node.Find(notation.name);
      if (!keys) continue;
      // Objects that lack the needed field are dropped quietly as long as one that has it remains.
      const auto fitting = Having(targets, notation.first);
      if (fitting.empty()) keys->Reject(fmt::format("'{}' has no {}", node.key, notation.name));
      AddChannels(fitting, notation, ReadKeys(*keys, notation, ease));
    }
  }

  static std::vector<Ref<Object>> Having(std::vector<Ref<Object>> objects,
                                         Channel::Property property) {
    std::erase_if(objects, [&](Ref<Object> object) {
      if (property == Channel::Picture) return !FieldOf<Sprite>(*object, "sprite");
      // Testing these two is enough, because `property` is the first of a notation: "color" starts
      // at Red and "alpha" at Alpha.
      const bool isColor = property == Channel::Red || property == Channel::Alpha;
      return isColor && !FieldOf<Color>(*object, "color");
    });
    return objects;
  }

  std::vector<Key> ReadKeys(const Node& node, const Notation& notation, Ease ease) const {
    if (!node.IsScalar() && node.items.empty()) node.Reject("expected a value or keys");
    // A position written as a list of numbers is one point, while a list of lists is a row of
    // keys. Rotation and scale have no such reading: there a list of numbers is a row of keys.
    const bool isOnePoint =
        notation.value == Value::Offset && node.IsList() && node.items[0].IsNumber();
    if (node.IsScalar() || isOnePoint) return {{0, ease, &node}};

    // In a list, steps get equal shares of the time, and blended values span it.
    const size_t shares = node.items.size() - (notation.first >= Channel::Active ? 0 : 1);
    std::vector<Key> keys;
    for (const Node& item : node.items) {
      if (node.IsList()) {
        // In a clip of 1.2 s, three positions fall at 0, 0.6 and 1.2, but three sprites at 0, 0.4
        // and 0.8, so that the last one is shown for its share as well. A single item falls at 0.
        const float share = float(keys.size()) / float(std::max<size_t>(shares, 1));
        keys.push_back({clip_.length * share, ease, &item});
        continue;
      }
      const float time = TimeWithinClip(item);
      // Equal times are refused too, since Smooth divides by the time between neighbours.
      if (!keys.empty() && time <= keys.back().time) item.Reject("times must rise");
      keys.push_back({time, EaseOf(item, ease), &item});
    }
    return keys;
  }

  Vec4 ReadNumbers(const Node& node, Value value, std::vector<Sprite>& sprites) const {
    switch (value) {
      case Value::Number: return Vec4(As<float>(node));
      case Value::Flag: return Vec4(As<bool>(node));
      case Value::Offset: return {As<Vec3>(node), 0};
      // A single number turns about z.
      case Value::Turn: return {node.IsList() ? As<Vec3>(node) : Vec3(0, 0, As<float>(node)), 0};
      case Value::Scale:
        return {node.items.size() == 2 ? Vec3(As<Vec2>(node), 1) : As<Vec3>(node), 0};
      case Value::Color: {
        const Color color = As<Color>(node);
        return {color.r, color.g, color.b, color.a};
      }
      case Value::Sprite:
        // The key's value becomes the sprite's index in the channel: 0 for the first key, 1 for
        // the second. This works because a sprite notation has one part, so each key is read once.
        sprites.push_back(As<Sprite>(node));
        return Vec4(float(sprites.size() - 1));
    }
    return {};
  }

  void AddChannels(const std::vector<Ref<Object>>& targets, const Notation& notation,
                   const std::vector<Key>& keys) {
    // The keys are read again for each part, which picks its own component: for "position", part 1
    // takes the y of every key.
    for (int part = 0; part < notation.count; ++part) {
      Channel channel{.property = static_cast<Channel::Property>(notation.first + part)};
      for (const Key& key : keys) {
        const Vec4 numbers = ReadNumbers(*key.value, notation.value, channel.sprites);
        channel.curve.keys.push_back({key.time, numbers[part]});
        channel.eases.push_back(key.ease);
      }
      Smooth(channel.curve.keys, clip_.loop);
      for (const Ref<Object> target : targets) {
        channel.target = target;
        clip_.channels.push_back(channel);
      }
    }
  }

  const Node& node_;
  Reader& reader_;
  AnimationClip clip_;
};

}  // namespace

void ReadValue(const Node& node, Reader& reader, AnimationClips& clips) {
  for (const Node& entry : node.Map()) {
    clips.byName[entry.key] = ClipReader(entry, reader).ReadClip();
  }
  // A second pass, so that a clip may name one that is written after it. The error of At is raised
  // again on the `next` node that caused it.
  for (const Node& entry : node.Map()) {
    const Node* next = entry.Find("next");
    try {
      if (next) clips.At(next->Text());
    } catch (const Error& error) {
      next->Reject(error.what());
    }
  }
}

}  // namespace kk
