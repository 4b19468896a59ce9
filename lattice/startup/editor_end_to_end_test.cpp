// The whole program on a headless console: a puzzle typed with definitions,
// saved, the editor left and entered again (which loads the puzzle saved
// last), and saved once more under another name.
#include <gtest/gtest.h>

#include "lattice/editor/editor_test_support.h"
#include "lattice/startup/startup.h"
#include "platform/keyboard.h"

namespace editor {
namespace {

using testing_support::EditorBench;

constexpr unsigned char kEnter = 13;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kCtrlE = 5;
constexpr unsigned char kCtrlS = 19;

class EditorEndToEnd : public EditorBench, public ::testing::Test {
 protected:
  void Line(std::string_view text) {
    keys.PushText(text);
    keys.PushKey(kEnter);
  }
  void Extended(unsigned char scanCode, int times = 1) {
    for (int i = 0; i < times; ++i) keys.PushExtended(scanCode);
  }
  // Ctrl-E on the word at the cursor: not all words; the direction when
  // asked; the definition.
  void Define(const char* direction, std::string_view definition) {
    keys.PushKey(kCtrlE);
    keys.PushText("N");
    keys.PushText(direction);
    Line(definition);
  }
  std::string File(const char* name) { return files.Content(name).value_or("<none>"); }
};

TEST_F(EditorEndToEnd, TypedPuzzleSavedLeftReloadedAndSavedAgainIsTheSame) {
  keys.PushText("E");
  Line("OHR");
  Line("H#E");
  keys.PushText("REH");
  Extended(platform::scan::Home);
  Define("W", "Hoerorgan");
  Define("S", "Sinnesorgan");
  Extended(platform::scan::Down, 2);
  Define("", "Waldtier");
  Extended(platform::scan::Up, 2);
  Extended(platform::scan::Right, 2);
  Define("", "Wild, weiblich");
  keys.PushKey(kCtrlS);
  Line("raetsel");
  keys.PushKey(kEsc);  // saved: leaves without a question

  keys.PushText("E");  // loads RAETSEL at once
  keys.PushKey(kCtrlS);
  keys.PushText("N");  // RAETSEL.RTL exists: not over it
  Line("kopie");
  keys.PushKey(kEsc);
  keys.PushText("VJ");  // main menu: leave
  EXPECT_EQ(lattice::RunLattice(state), 0);
  EXPECT_TRUE(keys.Exhausted()) << screen.Text();
  EXPECT_EQ(keys.ReadsPastEnd(), 0) << screen.Text();

  const std::string grid = File("RAETSEL.RTL");
  const std::string definitions = File("RAETSEL.RTD");
  EXPECT_EQ(grid.substr(0, 15), "OHR\r\nH#E\r\nREH\r\n");
  for (const char* text : {"Hoerorgan", "Sinnesorgan", "Waldtier", "Wild, weiblich"})
    EXPECT_NE(definitions.find(text), std::string::npos) << text << "\n" << definitions;
  EXPECT_EQ(File("KOPIE.RTL"), grid);
  EXPECT_EQ(File("KOPIE.RTD"), definitions);
  EXPECT_EQ(state.settings.editFile, "KOPIE");
}

}  // namespace
}  // namespace editor
