#include "engine/data/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/error.h"

namespace kk {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxNodes = 200'000;

struct Converter {
  std::shared_ptr<const std::string> file;
  int firstLine;
  int nodes = 0;

  Node Convert(const YAML::Node& source, int line, int depth) {
    Node node{.file = file, .line = firstLine + line};
    if (depth > kMaxDepth || ++nodes > kMaxNodes) node.Reject("nested or repeated too much");

    if (source.IsScalar()) {
      node.kind = Node::Kind::Scalar;
      node.text = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const auto& item : source) {
        node.items.push_back(Convert(item, item.Mark().line, depth + 1));
      }
    } else if (source.IsMap()) {
      node.kind = Node::Kind::Map;
      for (const auto& pair : source) {
        Node entry = Convert(pair.second, pair.first.Mark().line, depth + 1);
        if (!pair.first.IsScalar()) entry.Reject("a key must be a plain name");
        entry.key = pair.first.Scalar();
        if (node.Find(entry.key)) entry.Reject(fmt::format("duplicate key '{}'", entry.key));
        node.items.push_back(std::move(entry));
      }
    }
    return node;
  }
};

template <class T>
std::optional<T> ParseNumber(const Node& node) {
  if (!node.IsScalar()) return std::nullopt;
  T value{};
  const char* end = node.text.data() + node.text.size();
  const auto result = std::from_chars(node.text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string file, int firstLine) {
  Converter converter{std::make_shared<const std::string>(std::move(file)), firstLine};
  try {
    return converter.Convert(YAML::Load(std::string(yaml)), 0, 0);
  } catch (const YAML::Exception& error) {
    Node{.file = converter.file, .line = firstLine + error.mark.line}.Reject(error.msg);
  }
}

bool Node::IsNumber() const { return ParseNumber<double>(*this).has_value(); }

const std::string& Node::Text() const {
  if (!IsScalar()) Reject("expected a single value");
  return text;
}

double Node::Number() const {
  if (const auto value = ParseNumber<double>(*this)) return *value;
  Reject(fmt::format("expected a number, not '{}'", text));
}

long long Node::Integer() const {
  if (const auto value = ParseNumber<long long>(*this)) return *value;
  Reject(fmt::format("expected a whole number, not '{}'", text));
}

bool Node::Bool() const {
  if (text != "true" && text != "false") Reject("expected true or false");
  return text == "true";
}

const std::vector<Node>& Node::List() const {
  if (!IsList() && !IsNull()) Reject("expected a list");
  return items;
}

const std::vector<Node>& Node::Map() const {
  if (!IsMap() && !IsNull()) Reject("expected a map");
  return items;
}

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(Map(), name, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

void Node::AllowKeys(const std::vector<std::string>& known) const {
  for (const Node& entry : Map()) {
    if (std::ranges::count(known, entry.key) == 0) {
      entry.Reject(UnknownName("key", entry.key, known));
    }
  }
}

Node Node::WithText(std::string newText) const {
  return {Kind::Scalar, key, std::move(newText), {}, file, line};
}

void Node::Reject(std::string_view reason) const {
  Fail("{}:{}: {}", file ? *file : "", line, reason);
}

}  // namespace kk
