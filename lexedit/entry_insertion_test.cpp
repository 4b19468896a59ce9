#include "lexedit/entry_insertion.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/word_files.h"
#include "platform/file_replacement.h"

namespace lexedit {
namespace {

class EntryInsertionTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }
  testing::HeadlessLexedit lex;
};

TEST_F(EntryInsertionTest, PlacesTheEntryInOrder) {
  struct Case {
    const char* before;
    const char* entry;
    const char* after;
  } cases[] = {
      // In the middle, with the lines around it shown.
      {"ABA=y\r\nABD=z\r\n", "ABC=x", "ABA=y\r\nABC=x\r\nABD=z\r\n"},
      // First and last.
      {"ABA=y\r\nABD=z\r\n", "AAA=x", "AAA=x\r\nABA=y\r\nABD=z\r\n"},
      {"ABA=y\r\nABD=z\r\n", "AZ=x", "ABA=y\r\nABD=z\r\nAZ=x\r\n"},
      // Beside an entry of the same key: the compact form.
      {"ABC=x\r\n", "ABC=y", "ABC=x\r\n=y\r\n"},
      {"ABC=y\r\n", "ABC=x", "ABC=x\r\n=y\r\n"},
      // The file comes out compact whatever form it had; empty lines go in
      // the skip phase and after the new entry, and stay in the compare phase.
      {"AAB=1\r\nAAB=2\r\n\r\nABC=3\r\nABC=4\r\n\r\nAZ=5\r\n\r\nAZZ=6\r\n", "ABD=x",
       "AAB=1\r\n=2\r\nABC=3\r\n=4\r\n\r\nABD=x\r\nAZ=5\r\nAZZ=6\r\n"},
      {"AB=1\r\n\r\nAC=2\r\n", "AD=x", "AB=1\r\nAC=2\r\nAD=x\r\n"},
      {"AD=1\r\n\r\nAE=2\r\n", "ADZ=x", "AD=1\r\n\r\nADZ=x\r\nAE=2\r\n"},
      // Folded order: accents and case do not count, shorter keys first.
      {"ALE=a\r\nAL\x90=c\r\n", "Al\x82=b", "ALE=a\r\nAl\x82=b\r\nAL\x90=c\r\n"},
      {"ABC=a\r\n", "AB=z", "AB=z\r\nABC=a\r\n"},
      // LF-only lines are read; the new file has CR LF.
      {"ABA=y\nABD=z\n", "ABC=x", "ABA=y\r\nABC=x\r\nABD=z\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    lex.files.AddFile("LEXICONA.DAT", c.before);
    EXPECT_TRUE(InsertEntry(lex.state, c.entry));
    EXPECT_EQ(lex.File("LEXICONA.DAT"), c.after);
    EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
  }
}

TEST_F(EntryInsertionTest, ShowsTheNeighboursAndReportsTheInsertion) {
  lex.files.AddFile("LEXICONA.DAT", "ABA=y\r\nABD=z\r\n");
  ASSERT_TRUE(InsertEntry(lex.state, "ABC=x"));
  EXPECT_EQ(lex.Screen(), "ABA=y\nABC=x\nABD=z\n#81\n");
}

TEST_F(EntryInsertionTest, DuplicateOnceFoldedIsRefusedAndNothingChanges) {
  const std::string before = "ABC=x\r\n=y\r\nABD=z\r\n";
  lex.files.AddFile("LEXICONA.DAT", before);
  EXPECT_FALSE(InsertEntry(lex.state, "abc=X"));
  EXPECT_FALSE(InsertEntry(lex.state, "ABC=y"));
  EXPECT_EQ(lex.File("LEXICONA.DAT"), before);
  EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
  EXPECT_NE(lex.Screen().find("#60[ABC=y]"), std::string::npos) << lex.Screen();
}

TEST_F(EntryInsertionTest, MissingLetterFileIsCreated) {
  lex.files.AddFile("WORDS/LEXICON_.DAT", "");
  lex.state.prefix = "WORDS/";
  ASSERT_TRUE(InsertEntry(lex.state, "f\x82lin=CHAT"));
  EXPECT_EQ(lex.File("WORDS/LEXICONF.DAT"), "f\x82lin=CHAT\r\n");
  EXPECT_NE(lex.Screen().find("WORDS/LEXICONF.DAT#49"), std::string::npos) << lex.Screen();
}

TEST_F(EntryInsertionTest, SharpSFoldsToTwoLetters) {
  lex.files.AddFile("LEXICONS.DAT", "STRASSE=x\r\nSTRAUSS=y\r\n");
  EXPECT_FALSE(InsertEntry(lex.state, "STRA\xE1" "E=x"));
  ASSERT_TRUE(InsertEntry(lex.state, "STRA\xE1" "E=a"));
  EXPECT_EQ(lex.File("LEXICONS.DAT"), "STRA\xE1" "E=a\r\nSTRASSE=x\r\nSTRAUSS=y\r\n");
}

TEST_F(EntryInsertionTest, AnEntryNotStartingWithALetterNamesNoFile) {
  EXPECT_FALSE(InsertEntry(lex.state, "/X=y"));
  EXPECT_FALSE(lex.files.Exists("LEXICON/.DAT"));
}

TEST_F(EntryInsertionTest, ReadOnlyOrFullDiskKeepsTheOldFile) {
  const std::string before = "ABA=y\r\nABD=z\r\n";
  lex.files.AddFile("LEXICONA.DAT", before);
  lex.files.SetCapacity(lex.files.UsedBytes() + 5);
  lex.keys.PushText(" ");
  EXPECT_FALSE(InsertEntry(lex.state, "ABC=x"));
  EXPECT_EQ(lex.File("LEXICONA.DAT"), before);
  EXPECT_NE(lex.Screen().find(platform::TemporaryNameFor("LEXICONA.COP") + "#50"),
            std::string::npos)
      << lex.Screen();
}

// Another program inserts into the same letter file while this one writes
// its copy: the other's entry is kept, this one's is inserted into the
// other's version, and the screen says so.
TEST_F(EntryInsertionTest, AFileReplacedMeanwhileGetsTheEntryInsertedAgain) {
  lex.files.AddFile("LEXICONA.DAT", "ABA=y\r\nABD=z\r\n");
  int renames = 0;
  lex.files.beforeRename = [&] {
    if (++renames == 1) lex.files.AddFile("LEXICONA.DAT", "ABA=y\r\nABB=other\r\nABD=z\r\n");
  };
  ASSERT_TRUE(InsertEntry(lex.state, "ABC=x"));
  EXPECT_EQ(renames, 2);
  EXPECT_EQ(lex.File("LEXICONA.DAT"), "ABA=y\r\nABB=other\r\nABC=x\r\nABD=z\r\n");
  EXPECT_EQ(lex.Screen(), "ABA=y\nABC=x\nABD=z\nLEXICONA.DAT#118\nABB=other\nABC=x\nABD=z\n#81\n");
  EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
}

// Another program holds the letter file locked while the entry goes in:
// lexedit says so and waits, looking at the keyboard and the clock, and
// either inserts once the lock is gone or gives up on Esc or after its time
// limit with the letter file as it was and no copy file left.
TEST(EntryInsertion, ALockedFileIsWaitedForUntilTheLockGoesEscOrTheTimeLimit) {
  constexpr int kNever = 0;
  const struct {
    const char* name;
    int unlockedAtTry;  // kNever: the lock stays
    int idlePolls;  // keyboard looks that see no key
    bool esc;       // then Esc
    bool inserted;
    std::uint64_t waitedMilliseconds;
  } cases[] = {
      {"lock goes", 5, 0, false, true, 4 * kLockPollMilliseconds},
      {"Esc", kNever, 3, true, false, 3 * kLockPollMilliseconds},
      {"time limit", kNever, kLockWaitMilliseconds / kLockPollMilliseconds, false, false,
       kLockWaitMilliseconds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessLexedit lex;
    lex.Prepare();
    const std::string before = "ABA=y\r\nABD=z\r\n";
    lex.files.AddFile("LEXICONA.DAT", before);
    lex.files.SetLocked("LEXICONA.DAT", true);
    int tries = 0;
    lex.files.beforeRename = [&] {
      if (++tries == c.unlockedAtTry) lex.files.SetLocked("LEXICONA.DAT", false);
    };
    lex.keys.PushIdle(c.idlePolls);
    if (c.esc) lex.keys.PushKey(27);
    if (!c.inserted) lex.keys.PushText(" ");  // the pause after the report
    const std::uint64_t start = lex.clock.NowMilliseconds();

    EXPECT_EQ(InsertEntry(lex.state, "ABC=x"), c.inserted);
    EXPECT_EQ(lex.clock.NowMilliseconds() - start, c.waitedMilliseconds);
    EXPECT_EQ(lex.File("LEXICONA.DAT"), c.inserted ? "ABA=y\r\nABC=x\r\nABD=z\r\n" : before);
    EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
    const std::string screen = lex.Screen();
    EXPECT_NE(screen.find("LEXICONA.DAT#142\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("LEXICONA.DAT#143\n") != std::string::npos, !c.inserted) << screen;
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.keys.ReadsPastEnd(), 0);
  }
}

// A changed line takes the place of the old one, in one rewrite when both
// belong to the same letter file, else inserted first and removed after.
TEST_F(EntryInsertionTest, ReplaceEntryNeverLeavesTheLineOutOfItsFile) {
  const struct {
    const char* name;
    const char* a;  // LEXICONA.DAT before
    const char* old;
    const char* entry;
    bool replaced;
    const char* aAfter;
    const char* bAfter;  // "" for no LEXICONB.DAT
  } cases[] = {
      {"moves within its file", "ABA=y\r\nABD=z\r\nABZ=x\r\n", "ABZ=x", "ABB=x", true,
       "ABA=y\r\nABB=x\r\nABD=z\r\n", ""},
      {"changes only its case", "ABC=x\r\nABD=z\r\n", "ABC=x", "abc=x", true,
       "abc=x\r\nABD=z\r\n", ""},
      {"equals another line: the old one leaves", "ABA=y\r\nABD=z\r\n", "ABD=z", "aba=y", true,
       "ABA=y\r\n", ""},
      {"goes to another file", "ABC=x\r\nABD=z\r\n", "ABC=x", "BCD=x", true, "ABD=z\r\n",
       "BCD=x\r\n"},
      {"the other file cannot be read: it stays", "ABC=x\r\n", "ABC=x", "BCD=x", false,
       "ABC=x\r\n", "<dir>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessLexedit fresh;
    fresh.Prepare();
    fresh.files.AddFile("LEXICONA.DAT", c.a);
    if (std::string(c.bAfter) == "<dir>") fresh.files.AddDirectory("LEXICONB.DAT");
    fresh.keys.PushText(" ");
    EXPECT_EQ(ReplaceEntry(fresh.state, "LEXICONA.DAT", c.old, c.entry), c.replaced);
    EXPECT_EQ(fresh.File("LEXICONA.DAT"), c.aAfter);
    if (std::string(c.bAfter) != "<dir>") {
      EXPECT_EQ(fresh.File("LEXICONB.DAT"), *c.bAfter ? c.bAfter : "<missing>");
    }
    EXPECT_EQ(fresh.files.List("*.COP").size(), 0u);
  }
}

TEST_F(EntryInsertionTest, LargeFileStaysSortedAndCompact) {
  std::string before;
  for (int i = 0; i < 8000; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "B%05d", i * 2);
    before += std::string(key) + "=x\r\n";
  }
  lex.files.AddFile("LEXICONB.DAT", before);
  ASSERT_TRUE(InsertEntry(lex.state, "B07777=new"));
  const std::string after = lex.File("LEXICONB.DAT");
  EXPECT_EQ(after.size(), before.size() + 12);
  EXPECT_NE(after.find("B07776=x\r\nB07777=new\r\nB07778=x\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lexedit
