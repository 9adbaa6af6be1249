/*
 * Turns a parsed scene file into objects in two passes. The first walks the `objects` and
 * `prefabs` trees with their templates expanded, creates and places each object, attaches its
 * components and queues their field nodes. The second reads the queued fields, once everything
 * they may name exists. Both passes share one reader, which is moved to the object at hand. An
 * asset file makes no objects, so its fields are read straight into the caller's value.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/describe.h"
#include "engine/scene/file_reader.h"
#include "engine/scene/templates.h"

namespace kk {
namespace {

constexpr const char* kSpriteRenderer = "SpriteRenderer";

bool IsComponent(const Node& entry) {
  return std::isupper(static_cast<unsigned char>(entry.key[0])) ||
         entry.key.find('.') != std::string::npos;  // A namespace may be in lower case.
}

// Spells `sprite`, `order` and `color` out as the fields of a SpriteRenderer.
Node WithRenderer(Node body) {
  // `sprite` goes first because it may add the renderer that `order` and `color` then find. The
  // shorthands stay in the body, where Make still reads `sprite`.
  for (const auto& [shorthand, field] :
       {std::pair{"sprite", "sprite"}, {"order", "sortingOrder"}, {"color", "color"}}) {
    if (!body.Find(shorthand)) continue;
    // A copy, because the insertion below can move the body's items.
    Node value = *body.Find(shorthand);
    value.key = field;
    if (!body.Find(kSpriteRenderer)) {
      // Reached by `order` or `color` when the body has neither a sprite nor a SpriteRenderer of
      // its own.
      if (!body.Find("sprite")) value.Reject(fmt::format("'{}' needs a sprite", shorthand));
      body.items.insert(body.items.begin(),
                        {Node::Kind::Map, kSpriteRenderer, {}, {}, value.file, value.line});
    }
    Node& renderer = *std::ranges::find(body.items, kSpriteRenderer, &Node::key);
    if (renderer.Find(field)) value.Reject(fmt::format("'{}' is given twice", field));
    renderer.kind = Node::Kind::Map;
    renderer.items.push_back(std::move(value));
  }
  return body;
}

// First makes every object and component, then fills in the fields, so that any may name any.
class SceneBuilder {
 public:
  SceneBuilder(const Document& document, const Package& package, Object& objects, Object& prefabs)
      : file_(Node::Parse(document.text, document.source)),
        reader_(package, document.bundle, &objects, &prefabs) {
    file_.AllowKeys({"using", "templates", "objects", "prefabs"});
    if (const Node* names = file_.Find("using")) Read(*names, reader_, namespaces_);
    AddTemplates(file_);
    for (const Document& shared : package.DocumentsFrom(document.bundle, "templates")) {
      const Node file = Node::Parse(shared.text, shared.source);
      file.AllowKeys({"templates"});
      AddTemplates(file);
    }
  }

  void MakeSection(std::string_view section, Object& root) {
    // Set before anything is made, since Make compares each parent with it to let top-level
    // prefabs go unplaced.
    if (section == "prefabs") prefabs_ = &root;
    if (const Node* objects = file_.Find(section)) {
      MakeAll(templates_.Expand(*objects), root, {}, nullptr);
    }
  }

  void FillFields() {
    for (const Unfilled& each : unfilled_) {
      // The first pass left the reader at the last object it made, so each component's own object
      // and art origin are restored.
      reader_.MoveTo(*each.component->object(), each.artOrigin);
      // The cast gives the address of the complete object, which may differ from that of its
      // Component base; Read gets only an untyped pointer.
      each.info->Read(dynamic_cast<void*>(each.component), each.fields, reader_);
    }
  }

  const Node& file() const { return file_; }

 private:
  struct Unfilled {
    Component* component;
    const ClassInfo* info;
    Node fields;
    Vec2 artOrigin;
  };

  void AddTemplates(const Node& file) {
    if (const Node* templates = file.Find("templates")) templates_.Add(*templates);
  }

  // `parentSprite` is the nearest sprite above, whose drawing the art origin is a point of.
  void MakeAll(const Node& objects, Object& parent, Vec2 parentArtOrigin,
               const Sprite& parentSprite) {
    for (const Node& body : objects.items) {
      Make(WithRenderer(body), parent, parentArtOrigin, parentSprite);
    }
  }

  void Make(const Node& body, Object& parent, Vec2 parentArtOrigin, const Sprite& parentSprite) {
    static const std::vector<std::string> kKeys{"sprite", "order",    "color", "at",     "position",
                                                "z",      "rotation", "scale", "active", "tag",
                                                "layer",  "children", "use",   "each",   "with"};
    Object& object = *Object::Create(body.key, &parent);
    reader_.MoveTo(object, parentArtOrigin);
    const Sprite sprite = Value<Sprite>(body, "sprite", nullptr);
    // Where a shared sprite was drawn is a place in another drawing, and means nothing here;
    // unless its parent comes from that drawing too, or it is a prefab, placed when it is made.
    const bool placed = body.Find("position") || body.Find("at") || &parent == prefabs_;
    if (sprite && !placed && !reader_.IsOwn(sprite) &&
        !(parentSprite && !reader_.IsOwn(parentSprite))) {
      body.Find("sprite")->Reject(
          fmt::format("'{}' is drawn elsewhere, so it needs 'at' or 'position'", sprite->name));
    }
    const Vec2 artOrigin = Place(body, sprite, object, parent, parentArtOrigin);
    // Even an active object stays dormant here, because the roots are inactive. Otherwise OnCreate
    // could run before the fields are filled in.
    object.SetActive(Value(body, "active", true));
    object.tag = Value<std::string>(body, "tag", "");
    object.layer = LayerIndex(Value<std::string>(body, "layer", "Default"));

    for (const Node& entry : body.items) {
      if (IsComponent(entry)) {
        const ClassInfo& info = FindComponentClass(entry);
        // A list makes one component for each item, so a class can be given several times;
        // anything else makes one.
        for (const Node& fields : entry.IsList() ? entry.items : std::vector{entry}) {
          unfilled_.push_back({object.Attach(info.create()).get(), &info, fields, artOrigin});
        }
      } else if (std::ranges::count(kKeys, entry.key) == 0) {
        entry.Reject(UnknownName("key", entry.key, kKeys));
      }
    }
    // Children come after the object is placed, as their `at` is converted through its transform.
    // An object without a sprite passes on the one above it.
    if (const Node* children = body.Find("children")) {
      MakeAll(*children, object, artOrigin, sprite ? sprite : parentSprite);
    }
  }

  // Sets the transform. Returns the point of the drawing that the object's origin stands for.
  Vec2 Place(const Node& body, const Sprite& sprite, Object& object, const Object& parent,
             Vec2 parentArtOrigin) {
    // With a parent art origin of (2, 1), a sprite drawn at (5, 3) lands at local (3, 2), which
    // rebuilds the drawing's layout. Without a sprite the default is the parent's own origin.
    Vec3 local(sprite ? sprite->drawnAt - parentArtOrigin : Vec2(0), 0);
    local = Value(body, "position", local);
    if (body.Find("at")) {
      // `at` is a world position and wins over `position`. A `z` is applied after both and is
      // local.
      local = parent.InverseTransformPoint(Value(body, "at", parent.Position()));
    }
    local.z = Value(body, "z", local.z);

    object.SetLocalPosition(local);
    object.SetLocalRotation(Value(body, "rotation", object.LocalRotation()));
    object.SetLocalScale(Value(body, "scale", Vec3(1)));
    // A sprite's own drawn place is returned even if `position` moved the object, so its children
    // keep their places relative to it. Without a sprite, a parent origin of (2, 1) and a local
    // position of (1, 0) give (3, 1).
    return sprite ? sprite->drawnAt : parentArtOrigin + Vec2(local);
  }

  template <class T>
  T Value(const Node& body, std::string_view key, T value) {
    if (const Node* node = body.Find(key)) Read(*node, reader_, value);
    return value;
  }

  const ClassInfo& FindComponentClass(const Node& entry) const {
    // Namespaces are tried in the order of `using`, and the first match wins; the name as written
    // comes last. Classes without a `create` are passed over.
    for (const std::string& space : namespaces_) {
      const ClassInfo* info = FindClass(space + "." + entry.key);
      if (info && info->create) return *info;
    }
    const ClassInfo* info = FindClass(entry.key);
    if (info && info->create) return *info;

    const auto known = ComponentNames();
    // If the name exists in a namespace that was not listed, only that full name is suggested, not
    // the whole list.
    const auto elsewhere = std::ranges::find_if(
        known, [&](const std::string& name) { return name.ends_with("." + entry.key); });
    entry.Reject(UnknownName("class", entry.key,
                             elsewhere == known.end() ? known : std::vector{*elsewhere}));
  }

  Node file_;
  FileReader reader_;
  Templates templates_;
  std::vector<std::string> namespaces_;
  std::vector<Unfilled> unfilled_;
  const Object* prefabs_ = nullptr;
};

}  // namespace

void BuildScene(const Document& document, const Package& package, Object& objects,
                Object& prefabs) {
  SceneBuilder builder(document, package, objects, prefabs);
  builder.MakeSection("objects", objects);
  builder.MakeSection("prefabs", prefabs);
  // This counts everything under the root, so `objects` must be empty on entry for a prefab.
  if (document.kind == "prefab" && objects.ChildCount() != 1) {
    builder.file().Reject("a prefab has exactly one root object");
  }
  // Runs after both sections, so that fields in `objects` can name prefabs too.
  builder.FillFields();
}

void BuildAsset(const Document& document, const Package& package, const std::type_info& type,
                void* value) {
  const ClassInfo& info = ClassOf(type);
  const Node file = Node::Parse(document.text, document.source);
  file.AllowKeys({info.name});
  FileReader reader(package, document.bundle, nullptr, nullptr);
  // The class name is the one key allowed at the top. A file without it leaves the value as the
  // caller set it.
  for (const Node& fields : file.items) info.Read(value, fields, reader);
}

}  // namespace kk
