#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source.h"

namespace kk::bake {

// A node of an XML document: an element, or a run of text when it has no tag.
struct Element {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string text;
  Place place;

  static Element Parse(std::string_view xml, const std::string& fileName);

  bool Has(std::string_view name) const { return attributes.contains(name); }
  std::string_view Get(std::string_view name) const;  // empty when absent
  Element WithoutChildren() const { return {tag, attributes, {}, text, place}; }
  std::string Xml() const;

  // Calls visit(node) on this node and on all below it, in document order.
  template <class Visit>
  void Walk(Visit&& visit) const {
    visit(*this);
    for (const Element& child : children) child.Walk(visit);
  }
};

}  // namespace kk::bake
