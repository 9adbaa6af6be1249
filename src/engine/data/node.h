#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kk {

// A piece of a YAML file that knows where it stood. Whatever is wrong with it is thrown as an
// Error that begins with "file:line: ".
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  // Also refuses duplicate keys, and aliases that grow without bound.
  static Node Parse(std::string_view yaml, std::string file, int firstLine = 1);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  bool IsNumber() const;

  const std::string& Text() const;
  double Number() const;
  long long Integer() const;
  bool Bool() const;
  const std::vector<Node>& List() const;  // empty for null
  const std::vector<Node>& Map() const;   // the entries in file order; empty for null

  const Node* Find(std::string_view name) const;  // a map's entry, or null
  void AllowKeys(const std::vector<std::string>& known) const;

  // A scalar that reports this node's place.
  Node WithText(std::string newText) const;

  [[noreturn]] void Reject(std::string_view reason) const;

  Kind kind = Kind::Null;
  std::string key;  // its name, when it is an entry of a map
  std::string text;
  std::vector<Node> items;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace kk
