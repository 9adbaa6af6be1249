/*
 * Fetches the text of a configuration type, parses it and hands the asset to the caller, with the
 * last good text in the preferences as a reserve. Download starts the transfer, Receive judges the
 * result, and every failure they handle ends in FallBackToCache. The type in the request ties
 * together the status, the cache entry and the log lines.
 */
#include "core/remote_asset.h"

#include "core/pref_keys.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "engine/store/prefs.h"
#include "toolkit/timing.h"

namespace kk {
namespace {

constexpr const char* kServerPath = "Plinkora/Config/";

std::string CacheKey(const std::type_info& type) {
  // MiscRemoteConfig is kept under "Config_MiscRemoteConfig". Only the short name counts, so
  // configuration types in different namespaces need different names.
  return pref_keys::kConfigPrefix + ShortTypeName(type);
}

}  // namespace

KK_CLASS(QxRemoteSOManager, Component);

void QxRemoteSOManager::OnCreate() {
  object()->KeepAcrossLoads();
  const std::string& server = platform::CurrentSettings().urls.configServer;
  if (!server.empty()) serverUrl = server + (server.ends_with('/') ? "" : "/") + kServerPath;
}

void QxRemoteSOManager::Download(const std::string& file, const Request& request) {
  const std::string name = ShortTypeName(request.type);
  try {
    QxDebug::Log(DevId::Dessa, "Downloading " + name);
    if (!file.empty()) filePath = file;
    downloadStatus[request.type] = DownloadStatus::Downloading;
    if (serverUrl.empty()) Fail("the settings name no configuration server");
    // The callback runs later, so it holds its own copy of the request. The type reference inside
    // stays valid, as type information lives as long as the program.
    Start(QxUtils::DownloadText(
        serverUrl + filePath,
        [this, request](std::optional<std::string> text) { Receive(request, text.value_or("")); }));
  } catch (const std::exception& failure) {
    log::Error("Error downloading {}: {}", name, failure.what());
    FallBackToCache(request);
  }
}

void QxRemoteSOManager::Receive(const Request& request, const std::string& text) {
  const std::string name = ShortTypeName(request.type);
  std::shared_ptr<void> asset;
  try {
    asset = request.parse(text);
  } catch (const std::exception& failure) {
    log::Error("Error downloading {}: {}", name, failure.what());
  }
  // A parser that throws and one that returns null both leave the asset empty, and both lead to
  // the cache.
  if (!asset) {
    log::Warning("Download {} error", name);
    return FallBackToCache(request);
  }
  downloadStatus[request.type] = DownloadStatus::Downloaded;
  QxDebug::Log(DevId::Dessa, "Downloaded " + name);
  // The text is kept only after it has parsed, so a broken file never replaces the last good copy.
  prefs::SetString(CacheKey(request.type), text);
  request.complete(asset);
}

void QxRemoteSOManager::FallBackToCache(const Request& request) {
  // The status tells about the server, not the asset: it stays NotDownloaded even when the cache
  // supplies one.
  downloadStatus[request.type] = DownloadStatus::NotDownloaded;
  std::shared_ptr<void> asset;
  try {
    asset = request.parse(prefs::GetString(CacheKey(request.type)));
  } catch (const std::exception& failure) {
    log::Error("Error loading {} from cache: {}", ShortTypeName(request.type), failure.what());
  }
  // This runs after a parse failure too, with null, so that the caller still gets its answer.
  request.complete(asset);
}

void detail::ExportToClipboard(const std::type_info& type, const std::string& json) {
  log::Info("Exporting {}: \n{}", ShortTypeName(type), json);
  platform::SetClipboard(json);
}

}  // namespace kk
