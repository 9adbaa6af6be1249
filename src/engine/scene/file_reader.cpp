/*
 * Turns the names written in one scene file into sprites, sounds, marks and objects. A path is cut
 * at its slashes, and each step replaces the set of objects reached so far with those one step on,
 * so one path may yield several. Asset names are looked up in the package under this file's
 * bundle. A name that leads nowhere is rejected at its node together with the names known there.
 */
#include "engine/scene/file_reader.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/scenes.h"

namespace kk {
namespace {

constexpr std::string_view kPrefabPrefix = "prefab:";
constexpr std::string_view kLocalPrefix = "local(";

// Takes one step of a path from each of `from`.
std::vector<Ref<Object>> Walk(const std::vector<Ref<Object>>& from, const std::string& step,
                              Ref<Object> root, const Node& path) {
  if (step == ".") return from;
  std::vector<Ref<Object>> reached;
  std::vector<std::string> passed;
  const auto reach = [&](Ref<Object> object) {
    // Siblings share a parent, so without this check ".." would list it more than once.
    if (std::ranges::count(reached, object) == 0) reached.push_back(object);
  };
  for (const Ref<Object> object : from) {
    if (step == "..") {
      if (object != root) reach(object->Parent() ? object->Parent() : root);
      continue;
    }
    for (const auto next : step == "**" ? object->Subtree(Among::All) : object->Children()) {
      if (next != object && fnmatch(step.c_str(), next->name.c_str(), 0) == 0) reach(next);
      passed.push_back(next->name);
    }
  }
  if (reached.empty()) path.Reject("in " + path.text + ": " + UnknownName("object", step, passed));
  return reached;
}

}  // namespace

std::vector<Ref<Object>> FileReader::FindObjects(const Node& path) const {
  std::istringstream steps(path.Text());
  std::string step;
  Ref<Object> start = path.text.starts_with('/') ? objects_ : self_;
  if (path.text.starts_with(kPrefabPrefix)) {
    // For "prefab:Bottle/Cap" this takes "prefab:Bottle" off the stream, leaving "Cap" to be
    // walked from the prefab.
    std::getline(steps, step, '/');
    start = FindPrefab(step.substr(kPrefabPrefix.size()), path);
  }
  if (!start) path.Reject("this file has no objects");

  std::vector<Ref<Object>> reached{start};
  while (std::getline(steps, step, '/')) {
    // A leading or doubled slash gives an empty step, which is passed over.
    if (!step.empty()) reached = Walk(reached, step, objects_, path);
  }
  if (std::ranges::count(reached, Ref(objects_)) > 0) path.Reject("this leads to no object");
  return reached;
}

Ref<Object> FileReader::FindPrefab(const std::string& name, const Node& where) const {
  // The file's own prefab hides a shared one of the same name.
  if (prefabs_ && prefabs_->Find(name)) return prefabs_->Find(name);
  if (const Ref<Object> shared = scenes::FindPrefab(name)) return shared;

  auto known = package_.DocumentNames("prefab");
  if (prefabs_) {
    for (const Ref<Object> prefab : prefabs_->Children()) known.push_back(prefab->name);
  }
  where.Reject(UnknownName("prefab", name, known));
}

Sprite FileReader::FindSprite(const Node& name) const {
  if (Sprite sprite = package_.FindSprite(bundle_, name.Text())) return sprite;
  name.Reject(UnknownName("sprite", name.text, package_.SpriteNames(bundle_)));
}

bool FileReader::IsOwn(const Sprite& sprite) const {
  // A sprite from elsewhere may have the same name, so the sprite itself is compared.
  return package_.FindSprite(bundle_, bundle_ + ":" + sprite->name) == sprite;
}

AudioClip FileReader::FindClip(const Node& name) const {
  if (AudioClip clip = package_.FindClip(bundle_, name.Text())) return clip;
  name.Reject(UnknownName("sound", name.text, package_.ClipNames(bundle_)));
}

Mark FileReader::FindMark(const Node& name) const {
  const std::string& text = name.Text();
  if (!text.starts_with(kLocalPrefix) || !text.ends_with(')')) return FindInDrawing(name);

  // "local(Lid)" has 10 characters and a prefix of 6, so 10 - 6 - 1 = 3 are kept: "Lid".
  Mark mark = FindInDrawing(
      name.WithText(text.substr(kLocalPrefix.size(), text.size() - kLocalPrefix.size() - 1)));
  mark.bounds = Rect::FromCenter(mark.bounds.Center() - artOrigin_, mark.bounds.Size());
  for (Vec2& point : mark.points) point -= artOrigin_;
  return mark;
}

// A sprite stands for a mark of its own size, centred on its pivot, with its outline for points.
Mark FileReader::FindInDrawing(const Node& name) const {
  if (auto mark = package_.FindMark(bundle_, name.text)) return *mark;
  if (const Sprite sprite = package_.FindSprite(bundle_, name.text)) {
    Mark mark{Rect::FromCenter(sprite->drawnAt, sprite->bounds.Size())};
    if (!sprite->outline.empty()) mark.points = sprite->outline.front();
    // Outline points are measured from the pivot; this puts them in the drawing's coordinates, as
    // the bounds already are.
    for (Vec2& point : mark.points) point += sprite->drawnAt;
    return mark;
  }
  auto known = package_.MarkNames(bundle_);
  for (auto& sprite : package_.SpriteNames(bundle_)) known.push_back(std::move(sprite));
  name.Reject(UnknownName("mark", name.text, known));
}

}  // namespace kk
