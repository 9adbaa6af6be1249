#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/node.h"

namespace kk {

// Writes out the `use`, `each` and `with` of a scene file's objects, leaving plain ones.
class Templates {
 public:
  // Takes a `templates` map. A name that is known already keeps its meaning.
  void Add(const Node& templates);

  // From a map of objects to the same with nothing left to expand, at any depth.
  Node Expand(const Node& objects);

 private:
  using Variables = std::map<std::string, Node>;

  Node ExpandAll(const Node& objects, const Variables& variables, int depth);
  Node ExpandOne(const Node& body, Variables variables, const Variables& item, int depth);
  Node Inherit(const Node& body, int depth);

  std::map<std::string, Node> templates_;
  int work_ = 0;
  int values_ = 0;
};

}  // namespace kk
