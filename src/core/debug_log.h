// The developers' logger. It prints nothing unless QxDebug::logging is on and a scene holds a
// QxDebugHotkey, and the game sees to neither.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace kk {

// A channel for each developer.
enum class DevId { NONE, Arvo, Belk, Corvin, Dessa, Eberl, Fenno, Gitta };

class QxDebugHotkey : public Component {
 public:
  static inline Ref<QxDebugHotkey> instance;

 protected:
  void OnCreate() override { instance = this; }
};

class QxDebugSetup : public Component {
 public:
  static inline bool isServerTest = false;  // Remote configuration assets come from test files.
};

class QxDebug {
 public:
  // The content of the file at configPath().
  struct QxDebugConfig {
    QxDebugConfig();  // every channel on, in its usual colour

    std::map<DevId, bool> logEnabledDevs;       // A channel that is left out is off.
    std::map<DevId, std::string> logHexColors;  // RRGGBB
  };

  static inline std::map<DevId, Color> logColors;
  static inline std::map<std::array<float, 3>, std::string> hexColors;  // a cache, by RGB
  static inline std::optional<QxDebugConfig> debugConfig;
  static inline bool settingsLoaded = false;
  static inline bool useLogSplit = false;  // for logs that cut long lines off

  static bool logging() { return _logging; }
  static void SetLogging(bool on) { _logging = on; }

  static void Log(DevId dev, const std::string& str, bool stackTrace = false);
  static void Log(Color color, const std::string& str, bool stackTrace = false);
  static void Log(const std::string& colorHex, const std::string& str, bool stackTrace = false);
  // Always printed, with the version and a stack trace, and never in colour.
  static void LogError(const std::string& str, const std::string& colorHex = "");

  // The output steps. An empty colour is none.
  static void LogSplit(std::string str, bool isError, std::string colorHex);
  static void LogColor(const std::string& colorHex, const std::string& str);

  static std::string configPath();  // empty without a data folder
  static void LoadSettings(bool useDefault);
  static void ReadConfig();  // A missing or malformed file gives the default configuration.
  static void WriteConfig();

  static void DrawLineGizmos(Vec3 start, Vec3 end, Color color);
  static bool isTestingShipUI();  // as it was when first asked

 private:
  static inline bool _logging = false;
  static inline std::optional<bool> _isTestingShipUI;
};

}  // namespace kk
