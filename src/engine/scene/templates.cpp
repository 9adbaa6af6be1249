/*
 * Expands templates, repeats and variables into plain objects. For each object ExpandAll first
 * calls Inherit to merge in the templates it uses, then Repeats to list the variables of its
 * copies, then ExpandOne to write each copy, which comes back to ExpandAll for the children.
 * Variables are handed down by value, so what an object sets reaches its children but not its
 * siblings. The counters work_ and values_ are never reset, so their limits hold for the whole
 * life of a Templates.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <cctype>

#include "engine/base/error.h"

namespace kk {
namespace {

using Variables = std::map<std::string, Node>;

// A scene may come from a download, so nothing in it can grow without bound.
constexpr int kMaxDepth = 32;
// Spent by Inherit and ExpandOne alike. An object that uses one plain template and repeats 12
// times costs 1 + 1 + 12 = 14, its children not included.
constexpr int kMaxWork = 20'000;
constexpr int kMaxValues = 200'000;
// Bounds each end of a range, not its length: -2000..2000 passes and gives 4001 items.
constexpr long long kMaxRepeats = 2'000;
constexpr size_t kMaxText = 10'000;

template <class Map>
const Node& Lookup(const Map& map, std::string_view kind, const std::string& name,
                   const Node& where) {
  if (const auto found = map.find(name); found != map.end()) return found->second;
  std::vector<std::string> known;
  for (const auto& entry : map) known.push_back(entry.first);
  where.Reject(UnknownName(kind, name, known));
}

void Merge(Node& base, const Node& over);

void MergeEntry(Node& map, const Node& entry) {
  const auto same = std::ranges::find(map.items, entry.key, &Node::key);
  // A known key keeps its place and a new one goes to the end, so the order of the base is
  // preserved.
  same == map.items.end() ? map.items.push_back(entry) : Merge(*same, entry);
}

void Merge(Node& base, const Node& over) {
  // Only two maps are merged. A list replaces the earlier list whole, without joining it.
  if (!base.IsMap() || !over.IsMap()) {
    base = over;
    return;
  }
  for (const Node& entry : over.items) MergeEntry(base, entry);
}

std::string Substitute(const std::string& text, const Variables& variables, const Node& where) {
  std::string result;
  for (size_t i = 0; i < text.size();) {
    // A doubled `$` gives a single one. Looking one past the last character is allowed, as a
    // string ends in a zero there; that zero also ends the scan for the name.
    if (text[i] != '$' || text[i + 1] == '$') {
      result += text[i];
      i += text[i] == '$' ? 2 : 1;
      continue;
    }
    // Brackets set a name off from letters that follow: with i = 3, `door$(i)b` gives door3b,
    // while `door$ib` asks for a variable called ib.
    const bool enclosed = text[++i] == '(';
    const size_t begin = i += enclosed;
    while (std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    result += Lookup(variables, "variable", text.substr(begin, i - begin), where).Text();
    if (enclosed && text[i++] != ')') where.Reject("the variable lacks its ')'");
    if (result.size() > kMaxText) where.Reject("this text grows too long");
  }
  return result;
}

int CountValues(const Node& node) {
  int count = 1;
  for (const Node& item : node.items) count += CountValues(item);
  return count;
}

// A value that is only a variable becomes that variable's value, which may be a list or a map.
// `values` counts all that the file has made so far.
void Substitute(Node& node, const Variables& variables, int& values) {
  node.key = Substitute(node.key, variables, node);
  const auto whole =
      node.text.starts_with('$') ? variables.find(node.text.substr(1)) : variables.end();
  // Counted before the copy is made, so an oversized value is refused without being built. A list
  // of three scalars counts as 4.
  values += whole == variables.end() ? 1 : CountValues(whole->second);
  if (values > kMaxValues) node.Reject("too many values");
  if (whole != variables.end()) {
    // The key and the file position stay the node's own. The copied value is not searched for
    // variables again.
    node.kind = whole->second.kind;
    node.text = whole->second.text;
    node.items = whole->second.items;
    return;
  }
  node.text = Substitute(node.text, variables, node);
  for (Node& item : node.items) Substitute(item, variables, values);
}

std::vector<Node> Items(const Node& each) {
  if (each.IsList()) return each.items;
  const size_t dots = each.Text().find("..");
  if (dots == std::string::npos) each.Reject("expected a list or a range such as 1..12");
  const long long first = each.WithText(each.text.substr(0, dots)).Integer();
  const long long last = each.WithText(each.text.substr(dots + 2)).Integer();
  if (first < -kMaxRepeats || last > kMaxRepeats) each.Reject("this range is too long");

  std::vector<Node> items;
  // Both ends are included: 1..3 gives 1, 2 and 3, and 3..1 gives nothing.
  for (long long i = first; i <= last; ++i) items.push_back(each.WithText(std::to_string(i)));
  return items;
}

// The variables of each repeat of an object.
std::vector<Variables> Repeats(const Node& body, const Variables& outer, int& values) {
  // One repeat without variables, so that an object lacking `each` is written once. An empty list
  // gives no repeats, and the object disappears.
  if (!body.Find("each")) return {{}};
  Node each = *body.Find("each");
  Substitute(each, outer, values);

  std::vector<Variables> repeats;
  for (const Node& item : Items(each)) {
    // `index` counts from 0 whatever the items are: 5..6 gives index 0 with i 5, then index 1 with
    // i 6. A map item sets its own entries instead of `i`, and may replace `index`.
    Variables variables{{"index", item.WithText(std::to_string(repeats.size()))}};
    if (item.IsMap()) {
      for (const Node& entry : item.items) variables[entry.key] = entry;
    } else {
      variables["i"] = item;
    }
    repeats.push_back(std::move(variables));
  }
  return repeats;
}

}  // namespace

void Templates::Add(const Node& templates) {
  for (const Node& entry : templates.Map()) templates_.emplace(entry.key, entry);
}

Node Templates::Expand(const Node& objects) {
  return ExpandAll(objects, {{"name", objects.WithText("")}}, 0);
}

Node Templates::ExpandAll(const Node& objects, const Variables& variables, int depth) {
  Node expanded{Node::Kind::Map, objects.key, {}, {}, objects.file, objects.line};
  for (const Node& object : objects.Map()) {
    const Node body = Inherit(object, depth);
    for (const Variables& item : Repeats(body, variables, values_)) {
      Node plain = ExpandOne(body, variables, item, depth);
      // Compared after substitution, so the key of a repeated object must contain a variable that
      // differs from one repeat to the next.
      if (expanded.Find(plain.key)) plain.Reject(fmt::format("duplicate object '{}'", plain.key));
      expanded.items.push_back(std::move(plain));
    }
  }
  return expanded;
}

Node Templates::ExpandOne(const Node& body, Variables variables, const Variables& item, int depth) {
  if (++work_ > kMaxWork) body.Reject("too many objects");
  for (const auto& [name, value] : item) variables[name] = value;
  // The key is filled in while `name` still means the enclosing object. Under arm, a child keyed
  // `$(name)_hand` becomes arm_hand; its fields then see arm_hand as `name` and arm as `parent`.
  Node plain{Node::Kind::Map, Substitute(body.key, variables, body), {}, {}, body.file, body.line};
  variables["parent"] = variables["name"];
  variables["name"] = body.WithText(plain.key);

  if (const Node* with = body.Find("with")) {
    for (Node entry : with->Map()) {
      Substitute(entry, variables, values_);
      // Entries are set in order, so a later one can use an earlier one. The repeat's own
      // variables win over them.
      if (!item.contains(entry.key)) variables[entry.key] = entry;
    }
  }
  for (const Node& entry : body.Map()) {
    if (entry.key == "children") {
      plain.items.push_back(ExpandAll(entry, variables, depth + 1));
    } else if (entry.key != "use" && entry.key != "each" && entry.key != "with") {
      // A key that was a variable may turn out to be one that is there already.
      Node written = entry;
      Substitute(written, variables, values_);
      MergeEntry(plain, written);
    }
  }
  return plain;
}

Node Templates::Inherit(const Node& body, int depth) {
  // Nested children and nested templates add to the same depth, so a template that uses itself
  // ends here.
  if (depth > kMaxDepth || ++work_ > kMaxWork) body.Reject("the templates never end");
  const Node* use = body.Find("use");
  if (!use) return body;

  Node merged{Node::Kind::Map, body.key, {}, {}, body.file, body.line};
  // Later templates override earlier ones, and the object overrides them all: a template with size
  // 2 and colour red, used with size 3, gives size 3 and red. This happens before variables are
  // filled in, so names in `use` are taken literally and keys are matched as written.
  for (const Node& name : use->IsList() ? use->items : std::vector{*use}) {
    const Node base = Inherit(Lookup(templates_, "template", name.Text(), name), depth + 1);
    // Merging a template that is not a map, such as an empty one, would replace everything
    // gathered so far.
    if (base.IsMap()) Merge(merged, base);
  }
  Merge(merged, body);
  return merged;
}

}  // namespace kk
