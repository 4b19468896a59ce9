/*
 * Runs the word set menu, path lists, start-up loading and abbreviation display against a bench
 * with files in memory, a scripted keyboard and a captured screen. Keys are pushed before the call
 * that reads them, and a test that checks for an exhausted keyboard thereby proves that each
 * expected prompt came. Messages appear on the screen as '#' and their number. Most tests start
 * from three loaded word sets and compare the order of their directories, while the abbreviations
 * show whether the contents moved along.
 */
#include "lattice/words/word_set_menu.h"

#include <gtest/gtest.h>

#include "lattice/words/words_test_support.h"
#include "platform/file_replacement.h"

namespace words {
namespace {

using testing_support::WordsBench;

// Three word sets ONE/, TWO/, THREE/ with an abbreviation each.
struct ThreeSets : WordsBench {
  ThreeSets() {
    AddWordSet("ONE/LATTICE", {{"_", "a.=eins\r\n"}});
    AddWordSet("TWO/LATTICE", {{"_", "b.=zwei\r\n"}});
    AddWordSet("THREE/LATTICE", {{"_", "c.=drei\r\n"}});
    // C/ has its files but is not put into the list, so that a test can bring it in as a
    // replacement.
    AddWordSet("C/LATTICE", {{"_", "d.=vier\r\n"}});
    for (const char* spec : {"ONE/", "TWO/", "THREE/"}) {
      // The qualifier is needed: the bench's own AddWordSet, which prepares the files, hides the
      // function under test.
      EXPECT_EQ(words::AddWordSet(store, spec), AddWordSetResult::kAdded);
    }
  }
  std::vector<std::string> Directories() const {
    std::vector<std::string> dirs;
    for (int n = 1; n <= store.count; ++n) dirs.push_back(store.Slot(n).name.directory);
    return dirs;
  }
  void Command(const std::string& command) { WordSetMenu(store, false, command); }
};

TEST(WordSetMenu, SwapMovesAbbreviationListsAlong) {
  ThreeSets b;
  b.Command("2-3");
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "THREE/", "TWO/"}));
  EXPECT_NE(b.store.Slot(2).abbreviations.Find('C', "c."), nullptr);
  EXPECT_NE(b.store.Slot(3).abbreviations.Find('B', "b."), nullptr);
  const int bells = b.Bells();
  // One beep each: there is no set 4, 'x' is no operator, and 0 is no word set number.
  b.Command("2-4");
  b.Command("2x3");
  b.Command("0");
  EXPECT_EQ(b.Bells(), bells + 3);
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "THREE/", "TWO/"}));
}

TEST(WordSetMenu, RemoveAndTheLastOneStays) {
  ThreeSets b;
  // THREE/ moves from slot 3 to 2 and then to 1, with its abbreviations. The third removal is
  // refused because it would empty the list.
  b.Command("1");
  b.Command("1");
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"THREE/"}));
  EXPECT_NE(b.store.Slot(1).abbreviations.Find('C', "c."), nullptr);
  const int bells = b.Bells();
  b.Command("1");
  EXPECT_EQ(b.Bells(), bells + 1);
  EXPECT_EQ(b.store.count, 1);
}

TEST(WordSetMenu, ReplaceLoadsTheNewAbbreviationsOrPutsTheOldBack) {
  ThreeSets b;
  b.Command("2=C/");
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "C/", "THREE/"}));
  EXPECT_NE(b.store.Slot(2).abbreviations.Find('D', "d."), nullptr);
  b.Command("2=ONE/");  // already in the list
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "C/", "THREE/"}));
  b.h.keyboard.PushText(" ");  // the key after the missing abbreviation file
  b.Command("2=MISSING/");
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "C/", "THREE/"}));
  // The list of C/ was released before MISSING/ was tried, so finding "d." shows that it was
  // loaded again, not merely that the name was put back.
  EXPECT_NE(b.store.Slot(2).abbreviations.Find('D', "d."), nullptr);
}

TEST(WordSetMenu, AddRefusesDuplicatesMissingFilesAndATenthSet) {
  ThreeSets b;
  EXPECT_EQ(words::AddWordSet(b.store, "TWO/"), AddWordSetResult::kRefused);
  b.h.keyboard.PushText(" ");
  EXPECT_EQ(words::AddWordSet(b.store, "MISSING/"), AddWordSetResult::kAbbreviationsFailed);
  EXPECT_EQ(b.store.count, 3);
  // The failed MISSING/ gave its slot back, so these six sets take slots 4 to 9.
  for (int n = 4; n <= 9; ++n) {
    const std::string dir = "SET" + std::to_string(n) + "/";
    b.fs.AddFile(dir + "LATTICE_.DAT", "");
    EXPECT_EQ(words::AddWordSet(b.store, dir), AddWordSetResult::kAdded);
  }
  // The file exists, so the refusal can only come from the full list.
  b.fs.AddFile("SET10/LATTICE_.DAT", "");
  EXPECT_EQ(words::AddWordSet(b.store, "SET10/"), AddWordSetResult::kRefused);
  EXPECT_EQ(b.store.count, 9);
}

// A pattern without a match in the old list may have one in the new list, so both memories of
// failed patterns must be emptied.
TEST(WordSetMenu, ChangeForgetsFailedPatterns) {
  ThreeSets b;
  b.store.lastFailedPattern = "?X?";
  b.store.noMatchCache.Add("?X?");
  b.Command("1");
  EXPECT_EQ(b.store.lastFailedPattern, "");
  EXPECT_FALSE(b.store.noMatchCache.Lookup("?X?"));
}

TEST(WordSetMenu, InteractiveLeavingAfterAChangeAsks) {
  ThreeSets b;
  // "3" removes a set, the empty line brings the question, N returns to the menu, and a second
  // empty line with J (yes) leaves it.
  b.h.keyboard.PushText("3\r\rN\rJ");
  WordSetMenu(b.store, true);
  EXPECT_EQ(b.store.count, 2);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_NE(b.Screen().find("#214"), std::string::npos);
}

TEST(PathList, SaveAndLoadBackWithEmptyLinesAndMissingDirectories) {
  ThreeSets b;
  b.h.keyboard.PushText("mylist\r");
  SavePathList(b.store);
  EXPECT_EQ(b.fs.Content("MYLIST.PTH"), "ONE/LATTICE\r\nTWO/LATTICE\r\nTHREE/LATTICE\r\n");
  EXPECT_EQ(b.settings.databasePaths, "MYLIST");
  EXPECT_TRUE(b.settings.configChanged);

  // The file is swapped for one with an empty line and a missing set. Both are passed over, the
  // sets around them load, and the error flag ends at 0 because the list itself could be read.
  b.fs.AddFile("MYLIST.PTH", "ONE/LATTICE\r\n\r\nNOWHERE/\r\nTHREE/LATTICE\r\n");
  b.h.keyboard.PushText(" ");  // the key after NOWHERE/LATTICE_.DAT is reported missing
  LoadPathList(b.store, false);
  EXPECT_EQ(b.errorFlag, 0);
  EXPECT_EQ(b.Directories(), (std::vector<std::string>{"ONE/", "THREE/"}));
  EXPECT_NE(b.Screen().find("NOWHERE/LATTICE_.DAT#44"), std::string::npos);
}

TEST(PathList, AFailedSaveLeavesTheOldFile) {
  ThreeSets b;
  b.fs.AddFile("MYLIST.PTH", "OLD/LATTICE\r\n");
  // The three lines need 13 + 13 + 15 = 41 bytes, so 20 free bytes make the save fail after the
  // replacement was begun.
  b.fs.SetCapacity(b.fs.UsedBytes() + 20);
  // Yes, replace; the pause; the offered name rubbed out: no other name.
  b.h.keyboard.PushText("mylist\rJ \b\b\b\b\b\b\r");
  // The six backspaces match the six letters of MYLIST, which is still offered after this kind of
  // failure.
  SavePathList(b.store);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_EQ(b.fs.Content("MYLIST.PTH"), "OLD/LATTICE\r\n");
  EXPECT_FALSE(b.fs.Exists(platform::ReplacementNameFor("MYLIST.PTH")));
}

TEST(PathList, MissingFileEndsSilentLoadWithTheErrorFlag) {
  WordsBench b;
  b.settings.databasePaths = "GONE";
  LoadPathList(b.store, false);
  EXPECT_NE(b.errorFlag, 0);
  EXPECT_EQ(b.settings.databasePaths, "");
  EXPECT_NE(b.Screen().find("GONE.PTH ???"), std::string::npos);
}

TEST(StartUpLoad, PathListForTheDefaultWordSetElseTheNamedOnes) {
  WordsBench b;
  b.AddWordSet("ONE/LATTICE", {{"_", "a.=eins\r\n"}});
  b.AddWordSet("TWO/LATTICE", {{"_", ""}});
  b.fs.AddFile("DE.PTH", "TWO/LATTICE\r\n");
  b.settings.databasePaths = "DE";
  // An empty spec gives slot 1 the default name without a directory, the case in which the
  // configured path list is used.
  b.store.SetWordSetSlot(1, "");
  b.store.count = 1;
  LoadWordSetsAtStartUp(b.store, {""});
  ASSERT_EQ(b.store.count, 1);
  EXPECT_EQ(b.store.Slot(1).name.directory, "TWO/");

  WordsBench named;
  named.AddWordSet("ONE/LATTICE", {{"_", "a.=eins\r\n"}});
  named.AddWordSet("TWO/LATTICE", {{"_", ""}});
  // The same path list is configured, but ONE/ in slot 1 keeps it from being read. TWO/ is then
  // added as slot 2.
  named.settings.databasePaths = "DE";
  named.store.SetWordSetSlot(1, "ONE/");
  named.store.count = 1;
  LoadWordSetsAtStartUp(named.store, {"ONE/", "TWO/"});
  EXPECT_EQ(named.errorFlag, 0);
  EXPECT_EQ(named.store.count, 2);
  EXPECT_NE(named.store.Slot(1).abbreviations.Find('A', "a."), nullptr);
}

TEST(StartUpLoad, MissingAbbreviationFileLeavesTheErrorFlag) {
  WordsBench b;
  b.store.SetWordSetSlot(1, "NOWHERE/");
  b.store.count = 1;
  b.h.keyboard.PushText(" ");
  LoadWordSetsAtStartUp(b.store, {"NOWHERE/"});
  EXPECT_NE(b.errorFlag, 0);
}

TEST(ShowAbbreviations, OneLetterForEachWordSet) {
  ThreeSets b;
  b.h.keyboard.PushText("1a ");  // a digit is refused with a beep
  ShowAbbreviations(b.store);
  // Word sets without an entry under A still get their heading line.
  EXPECT_EQ(b.Screen(),
            "#110\nA\n1: ONE/LATTICE?.DAT\n   a.                   - eins\n2: TWO/LATTICE?.DAT\n"
            "3: THREE/LATTICE?.DAT\n#111\n" + b.h.console.pressKeyText + "\n");
  EXPECT_EQ(b.Bells(), 2);  // the refused digit and the pause
}

TEST(ShowAbbreviations, AllLettersPageByPageUntilAborted) {
  ThreeSets b;
  b.h.keyboard.PushText("@ A");  // the first page goes on, the second is aborted
  ShowAbbreviations(b.store);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  // An abort returns at once, without the closing pause, which would have read one more key.
  EXPECT_EQ(b.h.keyboard.ReadsPastEnd(), 0);
  EXPECT_NE(b.Screen().find("#111\n1: ONE/LATTICE?.DAT"), std::string::npos);
}

}  // namespace
}  // namespace words
