/*
 * Cuts parts out of a drawing so that each can be rendered alone. The constructor indexes ids and
 * gathers style sheets from the drawing and the common documents, and checks the drawing's
 * references and transforms early. Copy then makes a trimmed copy of an element, and Splice puts
 * the style sheets and each definition it needs, directly or through another definition, ahead of
 * it. The index points into the caller's elements, while the style sheets are copies.
 */
#include "bake/splicer.h"

#include <algorithm>

#include "bake/svg_values.h"

namespace kk::bake {
namespace {

void CollectIds(const Element& element, std::set<std::string>& ids) {
  element.Walk([&](const Element& node) { ids.emplace(node.Get("id")); });
}

}  // namespace

Splicer::Splicer(const Element& svg, const std::vector<const Element*>& common) {
  const auto viewBox = Box(svg, "viewBox");
  if (svg.tag != "svg" || !viewBox) FailAt(svg.place, "a drawing is an <svg> with a viewBox");
  viewBox_ = *viewBox;

  std::vector<const Element*> documents{&svg};
  // The drawing may itself be among the common documents, and must not be indexed twice.
  std::ranges::remove_copy(common, std::back_inserter(documents), &svg);
  for (const Element* document : documents) AddIds(*document, document != &svg);
  // The last rule wins in a style sheet, so the nearest goes last.
  for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
    (*document)->Walk([&](const Element& node) {
      if (node.tag == "style") styles_.children.push_back(node);
    });
  }
  svg.Walk([&](const Element& node) {
    for (const auto& id : References(node)) Resolve(id, node.place);
    Transform(node);  // The renderer would skip the element without a word.
  });
}

// Starts at the children, so the id of the root itself cannot be referred to. A shared document
// offers only what lies in its top-level defs.
void Splicer::AddIds(const Element& svg, bool shared) {
  std::map<std::string, const Element*, std::less<>> found;
  const auto add = [&](const Element& node) {
    if (!node.Has("id")) return;
    const auto [first, isNew] = found.emplace(node.Get("id"), &node);
    if (!isNew) {
      FailAt(node.place, "the id '{}' is already on line {}", first->first,
             first->second->place.line);
    }
  };
  for (const Element& child : svg.children) {
    if (!shared || child.tag == "defs") child.Walk(add);
  }
  // merge leaves the ids that are already there, so the drawing, added first, wins over the common
  // documents.
  ids_.merge(found);
}

const Element& Splicer::Resolve(const std::string& id, const Place& usedAt) const {
  if (const auto found = ids_.find(id); found != ids_.end()) return *found->second;
  std::vector<std::string> known;
  for (const auto& entry : ids_) known.push_back(entry.first);
  FailAt(usedAt, "{}", UnknownName("id", id, known));
}

Element Splicer::Copy(const Element& element, InnerSprites inner) const {
  Element copy = element.WithoutChildren();
  const auto owner = ids_.find(element.Get("id"));
  // When another element owns this id in the index, the copy gives it up, so that references still
  // reach the owner.
  if (owner != ids_.end() && owner->second != &element) copy.attributes.erase("id");
  for (const Element& child : element.children) {
    const bool dropped = inner == InnerSprites::Drop && child.Has("data-sprite");
    if (dropped || child.Has("data-mark") || child.tag == "style") continue;
    copy.children.push_back(Copy(child, inner));
  }
  return copy;
}

void Splicer::AddUsed(const Element& user, std::set<std::string>& present, std::string& xml) const {
  user.Walk([&](const Element& node) {
    for (const auto& id : References(node)) {
      if (present.contains(id)) continue;
      const Element used = Copy(Resolve(id, node.place), InnerSprites::Keep);
      // Ids come from the copy, as marks and their ids are left out of it. They are noted before
      // the recursion so that a cycle ends: a brings in b, and b finds a present.
      CollectIds(used, present);
      xml += used.Xml();
      AddUsed(used, present, xml);
    }
  });
}

Picture Splicer::Splice(const Element& body) const {
  // Only whole copies may answer a reference, and those in the body can lack inner sprites. So
  // everything used is defined again ahead of the body, where the first of an id is the one found.
  std::set<std::string> present;
  std::string used;
  AddUsed(styles_, present, used);
  AddUsed(body, present, used);
  return {viewBox_, fmt::format("{}<defs>{}</defs>", styles_.Xml(), used), body.Xml()};
}

}  // namespace kk::bake
