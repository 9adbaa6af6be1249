/*
 * Turns a message for a channel or a colour into coloured log lines. The Log overloads that take a
 * DevId or a Color work out a hex string and pass it to the overload that takes a string, which
 * checks for the hotkey and hands over to LogSplit and LogColor. The settings are loaded on first
 * use into static members that these methods share. LogError joins at LogSplit, so neither the
 * logging switch nor the hotkey holds it back.
 */
#include "core/debug_log.h"

#include <algorithm>
#include <filesystem>

#include "core/json_fields.h"
#include "core/stack_trace.h"
#include "engine/base/log.h"
#include "engine/content/file.h"
#include "engine/platform/platform.h"
#include "engine/render/guides.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "toolkit/colors.h"

namespace kk {
namespace {

constexpr size_t kLongestPiece = 1000;  // characters
constexpr size_t kHexDigits = 6;
constexpr const char* kGrey = "CCCCCC";

DevId ChannelNamed(const std::string& name) {
  const EnumInfo& channels = EnumOf(typeid(DevId));
  const auto match = std::ranges::find(channels.names, name);
  if (match == channels.names.end()) Fail("{}", UnknownName("channel", name, channels.names));
  return static_cast<DevId>(channels.values.at(match - channels.names.begin()));
}

template <class T>
void ReadChannels(const json::Value& config, const char* member, std::map<DevId, T>& channels) {
  if (!config.contains(member)) return;
  // A member that is present replaces the defaults as a whole instead of being merged into them,
  // so a logEnabledDevs that names one channel turns the others off.
  channels.clear();
  for (const auto& [name, value] : config.at(member).get<std::map<std::string, T>>()) {
    channels[ChannelNamed(name)] = value;
  }
}

template <class T>
json::Value ByChannelName(const std::map<DevId, T>& channels) {
  json::Value object = json::Value::object();
  for (const auto& [channel, value] : channels) object[EnumName(channel)] = value;
  return object;
}

QxDebug::QxDebugConfig ParseConfig(std::string_view text) {
  QxDebug::QxDebugConfig config;
  if (const auto object = json::ParseObject(text)) {
    ReadChannels(*object, "logEnabledDevs", config.logEnabledDevs);
    ReadChannels(*object, "logHexColors", config.logHexColors);
  }
  // Colours are checked here because LoadSettings later passes them to ToColor. "FFF" fails on its
  // length and "12345G" on its last digit.
  for (const auto& [channel, hex] : config.logHexColors) {
    const bool allDigits = hex.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
    if (hex.size() != kHexDigits || !allDigits) Fail("'{}' is no colour", hex);
  }
  return config;
}

// The bytes that the first piece of a UTF-8 text takes up.
size_t FirstPieceSize(const std::string& text) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls just
    // before the first byte of character 1001. For 1001 characters of two bytes each the result is
    // 2000.
    const bool continuation = (text[i] & 0xC0) == 0x80;
    if (!continuation && ++characters > kLongestPiece) return i;
  }
  return text.size();
}

std::string WithStackTrace(const std::string& text) { return text + "\n\n" + StackTrace(); }

}  // namespace

KK_ENUM(DevId, NONE, Arvo, Belk, Corvin, Dessa, Eberl, Fenno, Gitta);
KK_CLASS(QxDebugHotkey, Component);
KK_CLASS(QxDebugSetup, Component);

QxDebug::QxDebugConfig::QxDebugConfig()
    : logHexColors{{DevId::NONE, kGrey},     {DevId::Arvo, kGrey},     {DevId::Belk, "FFAE00"},
                   {DevId::Corvin, kGrey},   {DevId::Dessa, "00ABFF"}, {DevId::Eberl, "25CC4A"},
                   {DevId::Fenno, "E03C7A"}, {DevId::Gitta, "B4D7FF"}} {
  // The switches are derived from the colour table, so a channel missing from that table would be
  // off by default as well as colourless.
  for (const auto& entry : logHexColors) logEnabledDevs[entry.first] = true;
}

// --- Messages ---

void QxDebug::Log(DevId dev, const std::string& str, bool stackTrace) {
  if (!logging()) return;
  // Comes after the logging check, so a run with logging off does not read the file for this call.
  // It leaves debugConfig filled for the lines below.
  LoadSettings(false);
  const auto& enabled = debugConfig.value().logEnabledDevs;
  if (!enabled.contains(dev) || !enabled.at(dev)) return;

  const auto& colors = debugConfig->logHexColors;
  Log(colors.contains(dev) ? colors.at(dev) : "", "[" + EnumName(dev) + "] " + str, stackTrace);
}

void QxDebug::Log(Color color, const std::string& str, bool stackTrace) {
  if (!logging()) return;
  LoadSettings(false);
  // The reference is taken after LoadSettings, which clears this map when it loads. A colour seen
  // for the first time gets an empty entry, which marks it as still to be worked out.
  std::string& hex = hexColors[{color.r, color.g, color.b}];
  if (hex.empty()) hex = QxExtensionMethods::ToHex(color);
  Log(hex, str, stackTrace);
}

void QxDebug::Log(const std::string& colorHex, const std::string& str, bool stackTrace) {
  if (!logging() || !QxDebugHotkey::instance) return;
  // The trace is added before the split, so it counts towards the length of the pieces.
  LogSplit(stackTrace ? WithStackTrace(str) : str, false, colorHex);
}

void QxDebug::LogError(const std::string& str, const std::string& /*colorHex*/) {
  LoadSettings(false);
  LogSplit(WithStackTrace(fmt::format("av{} uv1 {}", platform::Version(), str)), true, "");
}

void QxDebug::LogSplit(std::string str, bool isError, std::string colorHex) {
  // Each further piece starts with a space that counts as one of its characters: 2500 characters
  // come out as pieces of 1000, 1000 and 502. An empty text still writes one line.
  while (true) {
    const size_t size = useLogSplit ? FirstPieceSize(str) : str.size();
    if (isError) {
      log::Write(log::Level::Error, str.substr(0, size));
    } else {
      // The exchange empties colorHex, so the first piece is coloured and the rest are plain.
      LogColor(std::exchange(colorHex, ""), str.substr(0, size));
    }
    if (size == str.size()) return;
    str.replace(0, size, " ");
  }
}

void QxDebug::LogColor(const std::string& colorHex, const std::string& str) {
  log::Write(log::Level::Info,
             colorHex.empty() ? str : fmt::format("<color=#{}>{}</color>", colorHex, str));
}

// --- The configuration ---

std::string QxDebug::configPath() {
  return platform::DataFolder().empty() ? "" : platform::DataFolder() + "/QxDebug.json";
}

void QxDebug::LoadSettings(bool useDefault) {
  // With useDefault the file is not read, and the colour maps are rebuilt even after an earlier
  // load. A debugConfig that is already set is kept either way.
  if (!useDefault && settingsLoaded) return;
  if (!debugConfig && !useDefault) ReadConfig();
  if (!debugConfig) debugConfig.emplace();

  hexColors.clear();
  logColors.clear();
  for (const auto& [channel, hex] : debugConfig->logHexColors) {
    logColors[channel] = QxExtensionMethods::ToColor(hex);
  }
  settingsLoaded = true;
}

void QxDebug::ReadConfig() {
  const std::string path = configPath();
  log::Info("Reading debug config file: {}", path);
  try {
    // A missing file is parsed as blank text, which yields the defaults. A throw leaves
    // debugConfig unassigned, so no half-read configuration is kept.
    debugConfig = ParseConfig(std::filesystem::exists(path) ? ReadFile(path) : "");
  } catch (const std::exception& failure) {
    // Goes straight to log::Error, since LogError would call LoadSettings again while
    // settingsLoaded is still false.
    log::Error("The debug config file cannot be read: {}", failure.what());
    debugConfig.emplace();
  }
}

void QxDebug::WriteConfig() {
  log::Info("Writing debug config file: {}", configPath());
  const QxDebugConfig config = debugConfig.value_or(QxDebugConfig());
  const json::Value object{{"logEnabledDevs", ByChannelName(config.logEnabledDevs)},
                           {"logHexColors", ByChannelName(config.logHexColors)}};
  WriteFile(configPath(), object.dump(2));
}

// --- Odds and ends ---

void QxDebug::DrawLineGizmos(Vec3 start, Vec3 end, Color color) {
  // The drawing colour is shared state, so it is put back for whoever draws next.
  const Color before = guides::CurrentColor();
  guides::SetColor(color);
  guides::Line(start, end);
  guides::SetColor(before);
}

bool QxDebug::isTestingShipUI() {
  if (!_isTestingShipUI) _isTestingShipUI = scenes::ActiveName() == "TestUIShip";
  return *_isTestingShipUI;
}

}  // namespace kk
