#pragma once

#include <string>

#include "engine/content/package.h"
#include "engine/scene/value.h"

namespace kk {

// Resolves the names in one file: assets in the package, and paths among the file's own objects.
class FileReader : public Reader {
 public:
  // The two roots are null for a file without objects.
  FileReader(const Package& package, std::string bundle, Object* objects, Object* prefabs)
      : package_(package), bundle_(std::move(bundle)), objects_(objects), prefabs_(prefabs) {}

  // Relative paths start at `self`, and local(Name) is measured from `artOrigin`.
  void MoveTo(Object& self, Vec2 artOrigin) { self_ = &self, artOrigin_ = artOrigin; }

  Ref<Object> Self() const override { return self_; }
  std::vector<Ref<Object>> FindObjects(const Node& path) const override;
  Sprite FindSprite(const Node& name) const override;
  AudioClip FindClip(const Node& name) const override;
  Mark FindMark(const Node& name) const override;
  // Whether it comes from this file's own drawing, rather than one that the file shares.
  bool IsOwn(const Sprite& sprite) const;

 private:
  Ref<Object> FindPrefab(const std::string& name, const Node& where) const;
  Mark FindInDrawing(const Node& name) const;

  const Package& package_;
  std::string bundle_;
  Object *objects_, *prefabs_;
  Object* self_ = nullptr;
  Vec2 artOrigin_{0};
};

}  // namespace kk
