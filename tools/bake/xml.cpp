/*
 * Builds a tree of elements from XML with expat, and writes such a tree back as text. Parse gives
 * expat a TreeBuilder, whose callbacks keep a stack of open elements: Start pushes one, Text adds
 * to the innermost, and End moves it into its parent. Comments and processing instructions have no
 * callback, so they are not in the tree.
 */
#include "bake/xml.h"

#include <expat.h>

#include <memory>

namespace kk::bake {
namespace {

struct TreeBuilder {
  XML_Parser parser;
  std::string fileName;
  std::vector<Element> open{1};  // the innermost last, above a holder for the root

  Place Here() const { return {fileName, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }

  static void Start(void* data, const char* tag, const char** attributes) {
    auto& self = *static_cast<TreeBuilder*>(data);
    self.open.push_back({.tag = tag, .place = self.Here()});
    for (; *attributes; attributes += 2) self.open.back().attributes[attributes[0]] = attributes[1];
  }

  static void End(void* data, const char*) {
    auto& open = static_cast<TreeBuilder*>(data)->open;
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
  }

  static void Text(void* data, const char* text, int length) {
    auto& self = *static_cast<TreeBuilder*>(data);
    auto& siblings = self.open.back().children;
    // expat may deliver one run of text in several pieces. They are joined into one node, which
    // keeps the place of the first.
    if (siblings.empty() || !siblings.back().tag.empty())
      siblings.push_back({.place = self.Here()});
    siblings.back().text.append(text, length);
  }
};

// Serves text and attribute values alike, which is why quotes are escaped too. A character is
// written by its number, such as 38 for an ampersand.
void AppendEscaped(std::string& xml, std::string_view text) {
  for (char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') {
      xml += fmt::format("&#{};", static_cast<int>(c));
    } else {
      xml += c;
    }
  }
}

void Append(std::string& xml, const Element& element) {
  if (element.tag.empty()) return AppendEscaped(xml, element.text);
  xml += "<" + element.tag;
  // The map is sorted by name, so the order in which attributes were written does not affect the
  // output.
  for (const auto& [name, value] : element.attributes) {
    xml += " " + name + "=\"";
    AppendEscaped(xml, value);
    xml += '"';
  }
  xml += '>';
  for (const Element& child : element.children) Append(xml, child);
  xml += "</" + element.tag + ">";
}

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& fileName) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), XML_ParserFree);
  TreeBuilder builder{parser.get(), fileName};
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), TreeBuilder::Start, TreeBuilder::End);
  XML_SetCharacterDataHandler(parser.get(), TreeBuilder::Text);
  // The last argument says that this is the whole document, so an element left open is an error.
  if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK) {
    FailAt(builder.Here(), "bad XML: {}", XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  // A successful parse has exactly one root, which End has moved into the holder.
  return std::move(builder.open.front().children.front());
}

// The view points into this element, and is valid only while the attribute stays as it is.
std::string_view Element::Get(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string_view() : found->second;
}

std::string Element::Xml() const {
  std::string xml;
  Append(xml, *this);
  return xml;
}

}  // namespace kk::bake
