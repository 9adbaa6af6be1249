// Configuration assets that a file from the configuration server can replace. Such a type T has
//
//   static std::shared_ptr<T> FromJson(std::string_view text);  // null for none; may throw
//   std::string ToJson() const;
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/config_asset.h"
#include "core/debug_log.h"
#include "core/singleton.h"

namespace kk {

// Downloads configuration files, and keeps the last good one of each type in the preferences.
class QxRemoteSOManager : public Singleton<QxRemoteSOManager> {
 public:
  enum class DownloadStatus { NotDownloaded, Downloading, Downloaded };

  std::map<std::type_index, DownloadStatus> downloadStatus;
  std::string serverUrl;                 // empty when the settings name no server
  std::string filePath = "config.json";  // the last one asked for; an empty name repeats it

  // Calls back once: with what was downloaded, or else with the kept copy, or else with null.
  template <class T>
  void Download(const std::string& filePath, std::function<void(std::shared_ptr<T>)> onComplete) {
    Download(filePath, {typeid(T), T::FromJson, [onComplete](std::shared_ptr<void> asset) {
                          if (onComplete) onComplete(std::static_pointer_cast<T>(asset));
                        }});
  }

 protected:
  void OnCreate() override;

 private:
  struct Request {
    const std::type_info& type;
    std::function<std::shared_ptr<void>(std::string_view)> parse;
    std::function<void(std::shared_ptr<void>)> complete;
  };

  void Download(const std::string& file, const Request& request);
  void Receive(const Request& request, const std::string& text);
  void FallBackToCache(const Request& request);
};

namespace detail {
void ExportToClipboard(const std::type_info& type, const std::string& json);
}

template <class T>
class QxRemoteScriptableObject : public ConfigAsset<T> {
 public:
  static constexpr const char* kFolder = "RemoteSO/";

  virtual ~QxRemoteScriptableObject() = default;

  // Replaces instance() when a file arrives. An empty name means the type's own.
  static void LoadRemoteConfig(std::string fileName) {
    if (fileName.empty()) fileName = ShortTypeName(typeid(T));
    if (QxDebugSetup::isServerTest) fileName += "Test";
    QxRemoteSOManager::Instance()->Download<T>(fileName, [](std::shared_ptr<T> asset) {
      if (asset) ConfigAsset<T>::SetInstance(std::move(asset));
    });
  }

  // Gives a designer the text to put on the server.
  virtual void ExportToClipboard() const {
    detail::ExportToClipboard(typeid(T), static_cast<const T&>(*this).ToJson());
  }
};

}  // namespace kk
