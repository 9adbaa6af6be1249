/*
 * Reads one YAML file over the current settings. Small factories each return a closure that holds
 * a reference to one field and knows how to fill it from a parsed node; Section nests such
 * closures by key, so the tree in Overlay mirrors the layout of the file. Only the keys that the
 * file names are visited, so every other field keeps what it had, and overlaying several files in
 * turn lets the later ones win.
 */
#include "engine/platform/settings.h"

#include <functional>
#include <map>

#include "engine/base/error.h"
#include "engine/content/file.h"
#include "engine/data/node.h"
#include "engine/net/http.h"

namespace kk {
namespace {

using ReadEntry = std::function<void(const Node&)>;

template <class Value>
std::vector<std::string> KeysOf(const std::map<std::string, Value>& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// The returned closure owns the map, and is itself a ReadEntry, which is what lets one section sit
// inside another.
ReadEntry Section(std::map<std::string, ReadEntry> entries) {
  return [entries = std::move(entries)](const Node& node) {
    // Checked before the loop, because an unknown key reaching at() would raise a bare
    // std::out_of_range that says nothing about the file.
    node.AllowKeys(KeysOf(entries));
    for (const Node& entry : node.Map()) entries.at(entry.key)(entry);
  };
}

ReadEntry Text(std::string& value) {
  // A key without a value gives an empty string, so a later file can clear what an earlier one
  // set.
  return [&value](const Node& node) { value = node.IsNull() ? "" : node.Text(); };
}

ReadEntry Flag(bool& value) {
  return [&value](const Node& node) { value = node.Bool(); };
}

ReadEntry Url(std::string& value) {
  return [&value](const Node& node) {
    Text(value)(node);
    // Empty passes, since it is how a URL's feature is switched off.
    if (!value.empty() && !net::IsWebUrl(value)) node.Reject("expected an http or https URL");
  };
}

ReadEntry Kind(PlatformKind& value) {
  return [&value](const Node& node) {
    const std::map<std::string, PlatformKind> kinds = {{"desktop", PlatformKind::Desktop},
                                                       {"android", PlatformKind::Android},
                                                       {"ios", PlatformKind::Ios},
                                                       {"editor", PlatformKind::Editor}};
    const std::string& name = node.Text();
    // Tested first so that the message can list the known names.
    if (!kinds.contains(name)) node.Reject(UnknownName("platform", name, KeysOf(kinds)));
    value = kinds.at(name);
  };
}

ReadEntry Units(Settings::AdUnits& units) {
  return Section({{"banner", Text(units.banner)},
                  {"native", Text(units.native)},
                  {"appOpen", Text(units.appOpen)},
                  {"interstitial", Text(units.interstitial)}});
}

}  // namespace

void Settings::Overlay(const std::string& path) {
  // These closures refer to fields of this object, so they must not outlive it; here they are gone
  // when the call returns.
  const ReadEntry read = Section({
      {"platform", Kind(platform)},
      {"development", Flag(development)},
      {"cheatForMarketing", Flag(cheatForMarketing)},
      {"cheatAds", Flag(cheatAds)},
      {"adUnits", Units(adUnits)},
      {"testAdUnits", Units(testAdUnits)},
      {"mediation", Section({{"sdkKey", Text(mediation.sdkKey)},
                             {"rewardedUnit", Text(mediation.rewardedUnit)},
                             {"interstitialUnit", Text(mediation.interstitialUnit)}})},
      {"attributionToken", Text(attributionToken)},
      {"urls", Section({{"community", Url(urls.community)},
                        {"configServer", Url(urls.configServer)},
                        {"remoteValues", Url(urls.remoteValues)},
                        {"content", Url(urls.content)}})},
  });
  read(Node::Parse(ReadFile(path), path));
}

}  // namespace kk
