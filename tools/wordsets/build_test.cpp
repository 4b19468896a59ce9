/*
 * Runs whole builds on an in-memory file system and judges them by the files left in /out. Tests
 * put source texts under /src, adjust the options from GermanOptions, run the build and compare
 * the status, the error line, report_ and a name-to-content map of /out with what they expect.
 * Letter files are read back through the word file reader, which checks their form as well as
 * their entries. Several failure tests plant an earlier output file first, so that one map
 * comparison shows both that the old file is intact and that no new or temporary file was left.
 */
#include "tools/wordsets/build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/wordfile/entry_order.h"
#include "common/wordfile/entry_reader.h"
#include "common/wordfile/folds.h"
#include "common/wordfile/testing/faulty_file_system.h"
#include "platform/memory_file_system.h"
#include "tools/wordsets/test_support.h"

namespace wordsets {
namespace {

using testing::Fixture;

// The first file a DEWORT build writes, so a build that replaced files too early would destroy
// this one first.
constexpr char kOldFile[] = "/out/DEWORT1A.DAT";
constexpr char kOldContent[] = "OLD=Eintrag\r\n";

// Both source sizes are 0, meaning unknown; tests change the copy they get. DEWORT has the longest
// length allowed for a base name: with set number and letter, DEWORT1A fills the eight characters
// of a DOS file name.
BuildOptions GermanOptions() {
  BuildOptions options;
  options.language = Language::kGerman;
  options.sources = {{SourceSpec::Kind::kThesaurus, "/src/th.dat", 0},
                     {SourceSpec::Kind::kWordList, "/src/words.txt", 0}};
  options.outputDirectory = "/out";
  options.baseName = "DEWORT";
  options.pathList = "DEUTSCH";
  options.wordLists = {{10, 10, "DE10X10"}, {15, 15, "DE15X15"}};
  return options;
}

// Creates /out as well, because the build does not make a missing output directory but fails
// (MissingOutputDirectoryIsNamed).
void AddSources(platform::MemoryFileSystem& fs, const std::string& thesaurus,
                const std::string& words) {
  fs.AddFile("/src/th.dat", thesaurus);
  fs.AddFile("/src/words.txt", words);
  fs.AddDirectory("/out");
}

// File name to content of every file in the output directory.
std::map<std::string, std::string> OutputFiles(platform::MemoryFileSystem& fs) {
  // The pattern covers all extensions, so temporary .COP files would appear in the map too and a
  // comparison notices any left behind.
  std::map<std::string, std::string> files;
  for (const platform::DirEntry& entry : fs.List("/out/*.*"))
    if (!entry.directory) files[entry.name] = *fs.Content("/out/" + entry.name);
  return files;
}

// One entry read back, with the file it came from, so that tests can check which word set and
// letter it landed in.
struct LetterFileEntry {
  std::string line;  // KEY=DEFINITION, the key elision undone
  std::string file;
};

// Reads a letter file back through the word file reader and checks its
// form: CR LF lines, entries in word file order and of the right letter,
// and a compact line exactly where the key repeats.
std::vector<LetterFileEntry> ReadLetterFile(platform::MemoryFileSystem& fs, const std::string& name) {
  SCOPED_TRACE(name);
  const std::string content = *fs.Content("/out/" + name);
  // A letter without entries may have an empty file; otherwise the last line must be ended too.
  EXPECT_TRUE(content.empty() || content.ends_with("\r\n"));
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'),
            std::count(content.begin(), content.end(), '\r'));
  int error = 0;
  auto reader = wordfile::EntryReader::Open(fs, "/out/" + name, &error);
  EXPECT_TRUE(reader);
  std::vector<LetterFileEntry> entries;
  wordfile::EntryLine line;
  std::string previousKey;
  // The letter stands just before the four characters of .DAT: in DEWORT1A.DAT, 12 characters
  // long, index 7 is the A.
  const char letter = name[name.size() - 5];
  while (reader->Read(line)) {
    EXPECT_FALSE(line.Empty());
    EXPECT_GT(line.equals, 0u) << line.raw;
    EXPECT_LE(line.text.size(), 160u);
    // A repeated key must be written compactly and a new key in full. The first entry has no key
    // before it to refer to, so it must be full.
    EXPECT_EQ(line.compact, !entries.empty() && line.Key() == previousKey) << line.text;
    // Folded, because a reverse entry begins with clue text: frohlocken belongs in the F file
    // despite its small letter.
    EXPECT_EQ(wordfile::SortFold(static_cast<unsigned char>(line.text[0])), letter);
    if (!entries.empty()) {
      // Strictly less, so the same entry twice in a file fails just as a wrong order does.
      EXPECT_LT(wordfile::CompareEntryLines(entries.back().line, line.text), 0) << line.text;
    }
    // Kept apart from line, since the next Read fills the same object again.
    previousKey = line.Key();
    entries.push_back({line.text, name});
  }
  return entries;
}

// Holds the report so that a test can look at it after Build returns. The null callback means no
// progress display; StoppingWritesNothing calls BuildWordSets itself to pass one.
class BuildTest : public ::testing::Test {
 protected:
  BuildResult Build(platform::FileSystem& fs, const BuildOptions& options) {
    return BuildWordSets(fs, options, nullptr, report_);
  }
  BuildReport report_;
};

TEST_F(BuildTest, WritesWordSetsThatReadBackEntryByEntry) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  const BuildResult result = Build(fs, GermanOptions());
  ASSERT_EQ(result.status, BuildStatus::kDone) << result.error;

  // One word set per clue rank, each with 26 letter files and the
  // abbreviation file; the path list names them in reading order.
  ASSERT_EQ(report_.wordSets, (std::vector<std::string>{"DEWORT1", "DEWORT2", "DEWORT3"}));
  const std::map<std::string, std::string> files = OutputFiles(fs);
  // Per set 26 letter files and one abbreviation file, plus the path list and two word list files:
  // 3 * 27 + 3 = 84. A leftover temporary file would raise the count.
  EXPECT_EQ(files.size(), 3u * 27u + 3u);
  EXPECT_EQ(files.at("DEUTSCH.PTH"), "DEWORT1\r\nDEWORT2\r\nDEWORT3\r\n");

  std::string abbreviations;
  for (const std::string& line : AbbreviationList::ForLanguage(Language::kGerman).FileLines())
    abbreviations += line + "\r\n";
  std::vector<LetterFileEntry> entries;
  for (const std::string& set : report_.wordSets) {
    EXPECT_EQ(files.at(set + "_.DAT"), abbreviations);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::vector<LetterFileEntry> file = ReadLetterFile(fs, set + letter + ".DAT");
      entries.insert(entries.end(), file.begin(), file.end());
    }
  }
  // The files must hold as many entries as the report claims, so none was lost or added on the way
  // into them.
  EXPECT_EQ(static_cast<long>(entries.size()), report_.forwardEntries + report_.reverseEntries);

  // Both ways, best clue first in reading order, accents in code page 437.
  std::vector<std::string> aal, reverse;
  // Entries were gathered set by set in the order of the path list, so the order found here is
  // that of the clue ranks: AAL gets Speisefisch from set 1, Fisch from set 2 and Torpedo from set
  // 3.
  for (const LetterFileEntry& entry : entries) {
    if (entry.line.starts_with("AAL=")) aal.push_back(entry.line + " in " + entry.file);
    if (entry.line.ends_with("=AAL")) reverse.push_back(entry.line + " in " + entry.file);
  }
  EXPECT_EQ(aal, (std::vector<std::string>{"AAL=Speisefisch in DEWORT1A.DAT",
                                           "AAL=Fisch in DEWORT2A.DAT",
                                           "AAL=Torpedo in DEWORT3A.DAT"}));
  EXPECT_EQ(reverse, (std::vector<std::string>{"Speisefisch=AAL in DEWORT1S.DAT",
                                               "Fisch=AAL in DEWORT2F.DAT",
                                               "Torpedo=AAL in DEWORT3T.DAT"}));
  const auto has = [&](const std::string& line) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LetterFileEntry& entry) { return entry.line == line; });
  };
  // \x81 is ü in code page 437: the solution word is in plain A..Z while the clue keeps its
  // accent. The reverse entry checked next keeps the usage label (geh.) in its key.
  EXPECT_TRUE(has("OEL=Fl\x81ssigkeit"));
  EXPECT_TRUE(has("frohlocken (geh.)=FREUEN"));
  EXPECT_TRUE(has("AEPFEL=Obst"));
}

TEST_F(BuildTest, WritesWordListFilesForEachPuzzleSize) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  ASSERT_EQ(Build(fs, GermanOptions()).status, BuildStatus::kDone);
  std::string weights;
  for (char letter = 'A'; letter <= 'Z'; ++letter) weights += std::string(1, letter) + "=1\r\n";
  // Both files hold the same nine words in alphabetical order, since the longest, STRASSE with
  // seven letters, fits either size; just the size line differs. A blank line separates the 26
  // letter weights from the words, and another ends the file.
  const std::string words =
      "AAL\r\nAEPFEL\r\nCAFE\r\nFREUEN\r\nHAUS\r\nHEIM\r\nKATZE\r\nOEL\r\nSTRASSE\r\n";
  const std::map<std::string, std::string> files = OutputFiles(fs);
  EXPECT_EQ(files.at("DE10X10.EBR"), "10x10\r\n1\r\n" + weights + "\r\n" + words + "\r\n");
  EXPECT_EQ(files.at("DE15X15.EBR"), "15x15\r\n1\r\n" + weights + "\r\n" + words + "\r\n");
  EXPECT_EQ(report_.wordListFiles.size(), 2u);
}

// The builds run on separate file systems, so the second cannot pick up anything from the first
// one's output. Both use report_, so leftovers in a reused report must not change the files
// either.
TEST_F(BuildTest, SameSourcesGiveTheSameBytes) {
  platform::MemoryFileSystem first, second;
  AddSources(first, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  AddSources(second, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  ASSERT_EQ(Build(first, GermanOptions()).status, BuildStatus::kDone);
  ASSERT_EQ(Build(second, GermanOptions()).status, BuildStatus::kDone);
  EXPECT_EQ(OutputFiles(first), OutputFiles(second));
}

// More entries for one letter than the sorter takes: the letter is cut into
// alphabetical ranges over two word sets, none over the limit.
TEST_F(BuildTest, KeepsEveryLetterFileWithinTheSorterLimit) {
  std::string words;
  // Each i gives a different word: its four lowest base-26 digits become letters, lowest first,
  // and 26^4 = 456976 is far above 9000. For i = 27 the digits are 1, 1, 0, 0 and the word is
  // SBBAA. The clue "Nummer 27" makes a reverse entry under N, so S and N both get 9000 entries,
  // over the limit of 8000.
  for (int i = 0; i < 9000; ++i) {
    std::string word = "S";
    for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('A' + n % 26);
    words += word + "=Nummer " + std::to_string(i) + "\n";
  }
  platform::MemoryFileSystem fs;
  // The thesaurus holds nothing but its encoding line, which is accepted; all words come from the
  // list.
  AddSources(fs, "UTF-8\n", words);
  const BuildResult result = Build(fs, GermanOptions());
  ASSERT_EQ(result.status, BuildStatus::kDone) << result.error;
  // Each word has one clue, so the clue ranks alone would need one set; the second comes from
  // cutting the 9000 entries.
  EXPECT_EQ(report_.wordSets.size(), 2u);
  EXPECT_LE(report_.largestFileEntries, 8000u);
  std::size_t letterS = 0, letterN = 0;
  for (const std::string& set : report_.wordSets) {
    const std::size_t s = ReadLetterFile(fs, set + "S.DAT").size();
    const std::size_t n = ReadLetterFile(fs, set + "N.DAT").size();
    EXPECT_LE(s, 8000u);
    EXPECT_LE(n, 8000u);
    letterS += s;
    letterN += n;
  }
  // The parts must add up: an entry at the cut that was written to both sets, or to neither, would
  // show here.
  EXPECT_EQ(letterS, 9000u);
  EXPECT_EQ(letterN, 9000u);
}

TEST_F(BuildTest, FaultySourceLeavesTheOutputDirectoryAsItWas) {
  const struct {
    const char* what;
    std::string thesaurus;
    std::string words;
    // Compared as a prefix, so a case can leave out the rest of the message, such as the length
    // limit.
    const char* error;
  } cases[] = {
      {"cut short", "UTF-8\nhaus|2\n-|Heim\n", "", "/src/th.dat:3: file ends before meaning line 2"},
      {"invalid UTF-8", "UTF-8\nhaus|1\n-|H\xE4user\n", "", "/src/th.dat:3: invalid UTF-8"},
      {"line of 100,000 bytes", "UTF-8\nhaus|1\n-|" + std::string(100000, 'x') + "\n", "",
       "/src/th.dat:3: line longer than"},
      {"count too small", "UTF-8\nhaus|1\n-|Heim\n-|Bau\n", "", "/src/th.dat:4: expected a headword line"},
      {"count too large", "UTF-8\nhaus|3\n-|Heim\nheim|1\n-|Haus\n", "",
       "/src/th.dat:4: expected meaning line 2 of 3"},
      {"list line without =", "UTF-8\n", "AAL=Fisch\nKatze\n", "/src/words.txt:2: expected WORD=clue"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryFileSystem fs;
    AddSources(fs, c.thesaurus, c.words);
    fs.AddFile(kOldFile, kOldContent);
    const BuildResult result = Build(fs, GermanOptions());
    EXPECT_EQ(result.status, BuildStatus::kBadInput);
    EXPECT_TRUE(result.error.starts_with(c.error)) << result.error;
    EXPECT_EQ(OutputFiles(fs), (std::map<std::string, std::string>{{"DEWORT1A.DAT", kOldContent}}));
  }
}

// /src exists but is empty, so the error is a missing file (DOS error 2) and not a missing
// directory (DOS error 3). The first source in the options is the one named.
TEST_F(BuildTest, MissingSourceIsNamed) {
  platform::MemoryFileSystem fs;
  fs.AddDirectory("/src");
  fs.AddDirectory("/out");
  const BuildResult result = Build(fs, GermanOptions());
  EXPECT_EQ(result.status, BuildStatus::kBadInput);
  EXPECT_EQ(result.error, "/src/th.dat: cannot open: file not found (DOS error 2)");
}

// Covers three steps at which writing can fail: creating the temporary file, filling it and
// renaming it. New content goes to a .COP file first, which is why the create error names
// DEWORT1A.COP and the rename error the final DEWORT1A.DAT.
TEST_F(BuildTest, FailedWritesLeaveTheOutputDirectoryAsItWas) {
  const struct {
    const char* what;
    int createError;
    int renameError;
    std::size_t spare;  // bytes free once sources and the old file are in
    const char* error;
  } cases[] = {
      {"directory not writable", platform::doserr::kAccessDenied, 0, SIZE_MAX,
       "cannot write /out/DEWORT1A.COP: access denied"},
      {"disk full halfway", 0, 0, 2000, "cannot write"},
      {"rename refused", 0, platform::doserr::kAccessDenied, SIZE_MAX,
       "cannot replace /out/DEWORT1A.DAT: access denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryFileSystem memory;
    AddSources(memory, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
    memory.AddFile(kOldFile, kOldContent);
    // SIZE_MAX marks a case without a disk limit. Otherwise the capacity counts what is already
    // stored, the sources and the old file (sizeof less 1 drops the closing NUL, leaving 13
    // bytes), and adds 2000 bytes, too few for the new files.
    if (c.spare != SIZE_MAX) {
      memory.SetCapacity(Fixture("thesaurus_de.dat").size() + Fixture("words.txt").size() +
                         sizeof kOldContent - 1 + c.spare);
    }
    // The wrapper adds the faults; the check of the directory reads the memory file system beneath
    // it directly.
    wordfile::testing::FaultyFileSystem fs(memory);
    fs.createError = c.createError;
    fs.renameError = c.renameError;
    const BuildResult result = Build(fs, GermanOptions());
    EXPECT_EQ(result.status, BuildStatus::kWriteFailed);
    EXPECT_TRUE(result.error.starts_with(c.error)) << result.error;
    EXPECT_EQ(OutputFiles(memory),
              (std::map<std::string, std::string>{{"DEWORT1A.DAT", kOldContent}}));
  }
}

// Output files that share a name or a temporary name would overwrite each
// other's new content.
TEST_F(BuildTest, PathListAndWordListOfTheSameNameBothComeOut) {
  // DEWORT1A.DAT is written by way of DEWORT1A.COP. Formed the same way, the temporary names of
  // DEUTSCH.PTH and DEUTSCH.EBR would both be DEUTSCH.COP, and the later content would overwrite
  // the earlier.
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  BuildOptions options = GermanOptions();
  options.pathList = "DEUTSCH";
  options.wordLists = {{10, 10, "DEUTSCH"}};
  ASSERT_EQ(Build(fs, options).status, BuildStatus::kDone);
  const std::map<std::string, std::string> files = OutputFiles(fs);
  EXPECT_EQ(files.at("DEUTSCH.PTH"), "DEWORT1\r\nDEWORT2\r\nDEWORT3\r\n");
  EXPECT_TRUE(files.at("DEUTSCH.EBR").starts_with("10x10\r\n")) << files.at("DEUTSCH.EBR");
}

// The user's own word set follows the generated ones in the path list.
TEST_F(BuildTest, PathListNamesFurtherWordSetsLast) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  BuildOptions options = GermanOptions();
  // Written as given, with its one backslash (doubled here for C++) and no set number added.
  options.pathListAlso = {"LEXICON\\LEXICON"};
  ASSERT_EQ(Build(fs, options).status, BuildStatus::kDone);
  EXPECT_EQ(OutputFiles(fs).at("DEUTSCH.PTH"),
            "DEWORT1\r\nDEWORT2\r\nDEWORT3\r\nLEXICON\\LEXICON\r\n");
}

// The sizes differ, but they play no part in the file name, so both lists would become DE.EBR. The
// fault lies in the options, hence kBadOptions and not kWriteFailed.
TEST_F(BuildTest, AWordListNamedTwiceIsRefusedBeforeAnythingIsWritten) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  fs.AddFile(kOldFile, kOldContent);
  BuildOptions options = GermanOptions();
  options.wordLists = {{10, 10, "DE"}, {15, 15, "DE"}};
  const BuildResult result = Build(fs, options);
  EXPECT_EQ(result.status, BuildStatus::kBadOptions);
  EXPECT_EQ(result.error, "word list DE.EBR named twice");
  EXPECT_EQ(OutputFiles(fs), (std::map<std::string, std::string>{{"DEWORT1A.DAT", kOldContent}}));
}

TEST_F(BuildTest, ARenameFailingPartWayNamesTheFilesAlreadyReplaced) {
  platform::MemoryFileSystem memory;
  AddSources(memory, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  memory.AddFile(kOldFile, kOldContent);
  wordfile::testing::FaultyFileSystem fs(memory);
  int renames = 0;
  // The hook runs ahead of a rename. Two renames succeed, then the third, for DEWORT1C.DAT, meets
  // the error set just before it. Files already renamed are not rolled back, so the report has to
  // name them.
  fs.beforeRename = [&] {
    if (++renames == 3) fs.renameError = platform::doserr::kAccessDenied;
  };
  const BuildResult result = Build(fs, GermanOptions());
  EXPECT_EQ(result.status, BuildStatus::kWriteFailed);
  EXPECT_EQ(result.error, "cannot replace /out/DEWORT1C.DAT: access denied (DOS error 5)");
  EXPECT_EQ(report_.replaced, (std::vector<std::string>{"/out/DEWORT1A.DAT", "/out/DEWORT1B.DAT"}));
  // The named files are new, nothing else changed, no temporary file stays.
  const std::map<std::string, std::string> files = OutputFiles(memory);
  EXPECT_EQ(files.size(), 2u);
  EXPECT_NE(files.at("DEWORT1A.DAT"), kOldContent);
  EXPECT_EQ(files.count("DEWORT1B.DAT"), 1u);
}

// x and A are single letters and "zwei Worte" is two words, so none is kept. Well-formed sources
// that yield nothing still count as bad input, and the message names both because neither is at
// fault alone.
TEST_F(BuildTest, SourcesWhoseWordsAreAllDroppedWriteNothing) {
  platform::MemoryFileSystem fs;
  AddSources(fs, "UTF-8\nx|1\n-|y\n", "A=Buchstabe\nzwei Worte=Text\n");
  fs.AddFile(kOldFile, kOldContent);
  const BuildResult result = Build(fs, GermanOptions());
  EXPECT_EQ(result.status, BuildStatus::kBadInput);
  EXPECT_EQ(result.error, "/src/th.dat, /src/words.txt: no word kept, every one was dropped");
  EXPECT_EQ(OutputFiles(fs), (std::map<std::string, std::string>{{"DEWORT1A.DAT", kOldContent}}));
}

TEST_F(BuildTest, MissingOutputDirectoryIsNamed) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  BuildOptions options = GermanOptions();
  options.outputDirectory = "/nowhere";
  const BuildResult result = Build(fs, options);
  EXPECT_EQ(result.status, BuildStatus::kWriteFailed);
  EXPECT_EQ(result.error, "cannot write /nowhere/DEWORT1A.COP: directory not found (DOS error 3)");
}

// This build yields sets 1 to 3, so set 4 with the same base name is out of date and must go, its
// abbreviation file included. OTHER1A.DAT has another base name and must stay.
TEST_F(BuildTest, RemovesWordSetsOfAnEarlierLargerBuild) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  fs.AddFile("/out/DEWORT4A.DAT", kOldContent);
  fs.AddFile("/out/DEWORT4_.DAT", "ugs.=umgangssprachlich\r\n");
  fs.AddFile("/out/OTHER1A.DAT", kOldContent);
  ASSERT_EQ(Build(fs, GermanOptions()).status, BuildStatus::kDone);
  const std::map<std::string, std::string> files = OutputFiles(fs);
  EXPECT_EQ(files.count("DEWORT4A.DAT") + files.count("DEWORT4_.DAT"), 0u);
  EXPECT_EQ(files.count("OTHER1A.DAT"), 1u);
}

TEST_F(BuildTest, ScoresOnlyWritesTheScoreFileAndLeavesTheWordSets) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  ASSERT_EQ(Build(fs, GermanOptions()).status, BuildStatus::kDone);
  const std::map<std::string, std::string> before = OutputFiles(fs);
  fs.AddFile("/src/freq.txt", "haus 100\n");
  fs.AddFile("/src/ban.txt", "# never\r\nHAUS\r\n");
  BuildOptions options = GermanOptions();
  options.scoreFile = "DEUTSCH";
  options.frequencyList = "/src/freq.txt";
  options.banList = "/src/ban.txt";
  options.scoresOnly = true;
  fs.AddFile(kOldFile, kOldContent);  // a word set file the build must not touch
  ASSERT_EQ(Build(fs, options).status, BuildStatus::kDone);
  std::map<std::string, std::string> after = OutputFiles(fs);
  const std::string scores = after["DEUTSCH.SCO"];
  after.erase("DEUTSCH.SCO");
  // The snapshot was taken before the marker went into DEWORT1A.DAT, so that one entry is changed
  // to match. Had the build rewritten the file, its real content would have replaced the marker.
  std::map<std::string, std::string> expected = before;
  expected["DEWORT1A.DAT"] = kOldContent;
  EXPECT_EQ(after, expected);
  // One line per kept word, banned words included: HAUS is in both lists and stays in the file
  // with score 0 despite its frequency of 100.
  EXPECT_EQ(std::count(scores.begin(), scores.end(), '\n'), report_.words);
  EXPECT_NE(scores.find("HAUS;0\r\n"), std::string::npos);
  EXPECT_EQ(report_.scoring.banned, 1);
}

TEST_F(BuildTest, AFaultyBanListIsNamedAndNothingIsWritten) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  fs.AddFile("/src/ban.txt", "SS\r\nnot one\r\n");
  BuildOptions options = GermanOptions();
  options.scoreFile = "DEUTSCH";
  options.banList = "/src/ban.txt";
  const BuildResult result = Build(fs, options);
  EXPECT_EQ(result.status, BuildStatus::kBadInput);
  EXPECT_EQ(result.error, "/src/ban.txt:2: not a word of letters A-Z");
  EXPECT_TRUE(OutputFiles(fs).empty());
}

TEST_F(BuildTest, StoppingWritesNothing) {
  platform::MemoryFileSystem fs;
  AddSources(fs, Fixture("thesaurus_de.dat"), Fixture("words.txt"));
  int calls = 0;
  const BuildResult result = BuildWordSets(
      fs, GermanOptions(),
      [&](const BuildProgress& progress) {
        // Calls in the earlier stages return true uncounted, since || then skips ++calls. In the
        // writing stage the first nine calls let the build go on and the tenth stops it, when
        // temporary files may already exist and have to be cleared away.
        return progress.stage != BuildProgress::Stage::kWriting || ++calls < 10;
      },
      report_);
  EXPECT_EQ(result.status, BuildStatus::kStopped);
  EXPECT_TRUE(OutputFiles(fs).empty());
}

// The names are empty, seven characters long, in small letters and with a hyphen. The file system
// holds no sources, so getting kBadOptions and not kBadInput also shows that names are checked
// before a source is opened.
TEST_F(BuildTest, RefusesBadNames) {
  platform::MemoryFileSystem fs;
  for (const char* base : {"", "DEWORTE", "de", "DE-1"}) {
    BuildOptions options = GermanOptions();
    options.baseName = base;
    EXPECT_EQ(Build(fs, options).status, BuildStatus::kBadOptions) << base;
  }
}

}  // namespace
}  // namespace wordsets
