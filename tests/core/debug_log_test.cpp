/*
 * Checks which messages of QxDebug reach the log, in what colour and pieces, and how its settings
 * file is read. The logger's state is static and outlasts a test, so the fixture clears it before
 * each one and switches logging off afterwards. Calling Forget makes the next message read the
 * file again.
 */
#include "core/debug_log.h"

#include "engine/platform/platform.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DebugLog : public test::SceneTest {
 protected:
  DebugLog() {
    platform::SetDataFolder(folder.Path());
    Load("objects: {Hotkey: {QxDebugHotkey: {}}}");
    QxDebug::SetLogging(true);
    // Comes last, to drop whatever the steps before it have logged or loaded.
    Forget();
  }
  ~DebugLog() override {
    QxDebug::SetLogging(false);
    QxDebug::useLogSplit = false;
  }

  void Forget() {
    QxDebug::debugConfig.reset();
    QxDebug::settingsLoaded = false;
    logLines.clear();
  }

  test::TempFolder folder;
};

TEST_F(DebugLog, OnlyErrorsPrintWithoutBothTheSwitchAndTheHotkey) {
  QxDebug::LoadSettings(true);
  // First the switch is off with the hotkey present, then the switch is on with the hotkey gone.
  // Neither alone lets a message through.
  QxDebug::SetLogging(false);
  QxDebug::Log(DevId::Dessa, "hello");
  QxDebug::SetLogging(true);
  DestroyNow(Find("Hotkey"));
  QxDebug::Log(DevId::Dessa, "hello");
  EXPECT_THAT(logLines, IsEmpty());

  QxDebug::LogError("ouch");
  EXPECT_THAT(logLines, ElementsAre(StartsWith("av" + platform::Version() + " uv1 ouch\n\n")));
}

TEST_F(DebugLog, TheFileChoosesChannelsAndSurvivesRewriting) {
  folder.Write("QxDebug.json", R"({"logEnabledDevs": {"Belk": true, "Arvo": false}})");
  QxDebug::ReadConfig();
  QxDebug::WriteConfig();
  Forget();
  for (const DevId dev : {DevId::Arvo, DevId::Belk, DevId::Dessa}) QxDebug::Log(dev, "hi");
  // Arvo is off and Dessa is not mentioned in the file, so both stay silent. Three messages give
  // one Reading line, so the file is read once.
  EXPECT_THAT(logLines, ElementsAre(StartsWith("Reading"), "<color=#FFAE00>[Belk] hi</color>"));
}

TEST_F(DebugLog, AMalformedFileGivesTheDefaults) {
  // The last text has five characters but six bytes in UTF-8, so a check of the length alone would
  // accept it as a colour.
  for (const char* text :
       {"{", R"({"logEnabledDevs": {"Nobody": true}})", R"({"logHexColors": {"Dessa": "F00"}})",
        R"({"logHexColors": {"Dessa": "grün!"}})"}) {
    Forget();
    folder.Write("QxDebug.json", text);
    QxDebug::Log(DevId::Dessa, "hi");
    EXPECT_THAT(logLines, ElementsAre(StartsWith("Reading"), testing::HasSubstr("cannot be read"),
                                      "<color=#00ABFF>[Dessa] hi</color>"));
  }
}

TEST_F(DebugLog, ALongMessageIsSplitWithOnlyItsFirstPieceInColour) {
  QxDebug::useLogSplit = true;
  QxDebug::Log("112233", std::string(2500, 'x'));
  // The space that opens a later piece counts towards its 1000 characters: 1000 + 999 + 501 makes
  // 2500.
  EXPECT_THAT(logLines, ElementsAre("<color=#112233>" + std::string(1000, 'x') + "</color>",
                                    " " + std::string(999, 'x'), " " + std::string(501, 'x')));
}

}  // namespace
}  // namespace kk
