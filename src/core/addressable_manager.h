#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/download/operation.h"
#include "engine/scene/scenes.h"

namespace kk {

class QxProgressBar;

// The game's front to content by key, and to the groups of content that can be downloaded.
class QxAddressableManager {
 public:
  enum class BundleId { RemoteScene, RemoteBoss };
  using Answer = std::function<void(bool)>;
  using SceneOperation = download::Handle<SceneLoadHandle>;

  // What is in the installed package: scenes by name, and levels by catalogue position.
  static const std::vector<std::string> builtInScenes;
  static const std::vector<int> builtInLevels;

  // By the name of the group.
  static const std::map<std::string, std::string> bundleTitles;
  static inline std::map<std::string, float> bundleSizes;     // megabytes, to one decimal
  static inline std::map<std::string, float> bundleProgress;  // 0 to 1, only while it downloads

  static bool IsBuiltIn(const std::string& address);
  // Answers yes, before it returns.
  static void CheckSceneExists(const std::string& key, const Answer& callback);

  // A built-in scene is loaded alone whatever the mode, and its operation is null. Scenes come in
  // the order in which they are asked for, so the priority changes nothing.
  static SceneOperation LoadScene(const std::string& address, LoadMode mode, bool activateOnLoad,
                                  int priority);
  static SceneOperation LoadSceneAsync(const std::string& address, LoadMode mode);
  // Calls back with a prefab, which is missing after a failure.
  static void LoadObj(const std::string& key, std::function<void(Ref<Object>)> callback);

  // Downloads a group unless it is cached, and answers whether it is there now.
  static void UpdateBundle(BundleId id, Answer callback, Ref<QxProgressBar> progressBar = {});
  static void UpdateBundle(std::string name, Answer callback, Ref<QxProgressBar> progressBar = {});
  static float totalProgress();  // weighted by size; 1 when nothing downloads
  // Shows the download dialog while the remote scenes are on their way, and otherwise hides it.
  static bool CheckRemoteSceneReady(const std::string& address);
};

}  // namespace kk
