#pragma once

#include <map>
#include <set>

#include "bake/raster.h"
#include "bake/xml.h"

namespace kk::bake {

// Makes parts of a drawing stand alone, by adding the style sheets and the definitions that they
// use, and no others: a part then stays the same when unrelated art changes.
class Splicer {
 public:
  // The documents must outlive it. Throws at a repeated id or a reference to a missing one.
  Splicer(const Element& svg, const std::vector<const Element*>& common);

  // A copy without marks, and without the sprites inside it unless they are to be kept.
  enum class InnerSprites { Keep, Drop };
  Element Copy(const Element& element, InnerSprites inner) const;

  Picture Splice(const Element& body) const;

 private:
  void AddIds(const Element& svg, bool shared);
  const Element& Resolve(const std::string& id, const Place& usedAt) const;
  void AddUsed(const Element& user, std::set<std::string>& present, std::string& xml) const;

  Rect viewBox_;
  Element styles_{.tag = "defs"};
  std::map<std::string, const Element*, std::less<>> ids_;
};

}  // namespace kk::bake
