/*
 * Checks how word set names are split and how the reader walks through letter files, using a disk
 * in memory and a headless console. Each test adds files, puts word sets into slots with
 * UseWordSet and then compares lines, the current word set or screen text. Message n reads "#n",
 * so a report can be recognised by its number.
 */
#include "lattice/words/word_store.h"

#include <gtest/gtest.h>

#include "lattice/words/words_test_support.h"

namespace words {
namespace {

using testing_support::WordsBench;

TEST(SplitWordSetSpec, DirectoryBaseNameAndDrive) {
  WordsBench b;
  // Added with "/" but probed with "\" in the table below, so that case also relies on the disk
  // taking both separators alike.
  b.fs.AddFile("LEX/WORDS_.DAT", "");
  struct Case {
    const char* spec;
    const char* directory;
    const char* baseName;
  } cases[] = {
      {"C:\\LEX\\", "C:\\LEX\\", "LATTICE"},
      {"LEX\\WORDS", "LEX\\", "WORDS"},          // LEX\WORDS_.DAT exists
      {"LEX\\OTHER", "LEX\\OTHER\\", "LATTICE"},  // no such word set: a directory
      {"C", "C:", "LATTICE"},                    // a drive
      {"wordsets/de/", "wordsets/de/", "LATTICE"},
      {"", "", "LATTICE"},
  };
  for (const Case& c : cases) {
    WordSetName name = SplitWordSetSpec(b.fs, c.spec, "LATTICE", b.letters.upcaseIn);
    EXPECT_EQ(name.directory, c.directory) << c.spec;
    EXPECT_EQ(name.baseName, c.baseName) << c.spec;
  }
  // The probe uses the full name; only afterwards is the base name cut to seven characters.
  b.fs.AddFile("LEX/LONGBASENAME_.DAT", "");
  EXPECT_EQ(SplitWordSetSpec(b.fs, "LEX/LONGBASENAME", "LATTICE", "").baseName, "LONGBAS");
}

TEST(Reader, CompactLinesTakeTheRememberedKey) {
  WordsBench b;
  // "=orphan" comes before any key, and "no equals" clears the key "AAL", so "=after" stays bare
  // too.
  b.AddWordSet("D/LATTICE", {{"A", "=orphan\r\nAAL=Fisch\r\n=schlangenartig\r\nno equals\r\n=after\r\n"}});
  b.UseWordSet("D/");
  EXPECT_EQ(b.ReadLetter('A'),
            (std::vector<std::string>{"=orphan", "AAL=Fisch", "AAL=schlangenartig", "no equals",
                                      "=after"}));
}

TEST(Reader, EmptyLineEndsTheLetterAndLfOnlyAndCrOnlyLinesAreRead) {
  WordsBench b;
  // After "BALL=z" the "\n" ends that line and the "\r\n" makes an empty one, which hides BANK. In
  // the C file the doubled "\r" does the same to CC.
  b.AddWordSet("D/LATTICE", {{"B", "BAD=x\nBAHN=y\r\nBALL=z\n\r\nBANK=never\r\n"},
                             {"C", "CA=1\rCB=2\r\rCC=3\r"}});
  b.UseWordSet("D/");
  EXPECT_EQ(b.ReadLetter('B'), (std::vector<std::string>{"BAD=x", "BAHN=y", "BALL=z"}));
  EXPECT_EQ(b.ReadLetter('C'), (std::vector<std::string>{"CA=1", "CB=2"}));
}

TEST(Reader, LongLinesAreCutAndNulBytesKept) {
  WordsBench b;
  std::string huge = "HUGE=" + std::string(100000, 'x');
  // The explicit length 6 is needed because a string built from the bare literal would stop at the
  // NUL.
  std::string nul = std::string("HA\0S=y", 6);
  b.AddWordSet("D/LATTICE", {{"H", huge + "\r\n" + nul + "\r\nHUT=z"}});
  b.UseWordSet("D/");
  std::vector<std::string> lines = b.ReadLetter('H');
  ASSERT_EQ(lines.size(), 3u);
  // "HUGE=" takes 5 of the 255 characters, leaving 250 of the x's. The rest of the line must be
  // discarded, or it would turn up as the next entry.
  EXPECT_EQ(lines[0], huge.substr(0, 255));
  EXPECT_EQ(lines[1], nul);
  EXPECT_EQ(lines[2], "HUT=z");
}

TEST(Reader, ChainsThroughWordSetsAndReportsAMissingLetterFile) {
  WordsBench b;
  b.AddWordSet("ONE/LATTICE", {{"Q", "QUAL=eins\r\n"}});
  b.AddWordSet("TWO/LATTICE", {{"A", "AB=x\r\n"}});  // no Q file
  b.AddWordSet("THREE/LATTICE", {{"Q", "QUARK=drei\r\n"}});
  for (const char* spec : {"ONE/", "TWO/", "THREE/"}) b.UseWordSet(spec);
  std::vector<int> currents;
  // Word set 1 has a Q file, so this call reports nothing. The message about TWO comes from
  // ReadEntryLine, when it looks for a successor to ONE.
  b.store.OpenLetterFile('Q', true);
  std::vector<std::string> lines;
  for (std::string_view l = b.store.ReadEntryLine(); !l.empty(); l = b.store.ReadEntryLine()) {
    lines.emplace_back(l);
    currents.push_back(b.store.current);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"QUAL=eins", "QUARK=drei"}));
  EXPECT_EQ(currents, (std::vector<int>{1, 3}));
  EXPECT_NE(b.Screen().find("TWO/LATTICEQ.DAT#44"), std::string::npos) << b.Screen();
  // Without report the missing file is passed silently.
  b.h.screen.ClearScreen();
  EXPECT_EQ(b.ReadLetter('Q', false).size(), 2u);
  EXPECT_EQ(b.Screen(), "");
}

TEST(Reader, MissingFirstAndEmptyFilesAreSkipped) {
  WordsBench b;
  // ONE has an empty Z file and TWO no files, so both ways of having no entries are passed before
  // THREE.
  b.AddWordSet("ONE/LATTICE", {{"Z", ""}});
  b.AddWordSet("THREE/LATTICE", {{"Z", "ZOO=x\r\n"}});
  for (const char* spec : {"ONE/", "TWO/", "THREE/"}) b.UseWordSet(spec);
  EXPECT_EQ(b.ReadLetter('Z', false), (std::vector<std::string>{"ZOO=x"}));
  // The next letter starts again with word set 1.
  b.store.OpenLetterFile('Z', false);
  // Opening went back to word set 1 and skipped the first two sets again, before any line was
  // read.
  EXPECT_EQ(b.store.current, 3);
  b.store.CloseWordFile();
  EXPECT_EQ(b.store.current, 1);
}

TEST(Reader, SingleWordSetRereadsTheSameLetter) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"K", "KAI=1\r\nKAM=2\r\n"}});
  b.UseWordSet("D/");
  b.store.OpenLetterFile('K', true);
  EXPECT_EQ(b.store.ReadEntryLine(), "KAI=1");
  // The letter is still open with KAM unread, so this takes the path that reopens the same file
  // from its start.
  b.store.OpenLetterFile('K', true);
  EXPECT_EQ(b.store.ReadEntryLine(), "KAI=1");
}

TEST(Reader, ProgressShowsWordSetAndLetter) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"K", "KAI=1\r\n"}});
  b.UseWordSet("D/");
  // Column 10, row 5: nine blanks come before the "1K".
  b.store.progressPosition = (5 << 8) | 10;
  b.store.OpenLetterFile('K', true);
  EXPECT_EQ(b.h.Row(5), std::string(9, ' ') + "1K");
}

}  // namespace
}  // namespace words
