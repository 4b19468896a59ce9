/*
 * Tests the word list from single edits up to the menu. Most tests run on a bench with a scripted
 * keyboard, a screen that can be read back and a file system in memory; the kill test alone saves
 * to the real disk. Keys are pushed before the call that reads them, including the one for a
 * closing pause. Messages appear on the bench screen as "#" and their number, which is why the
 * tests look for texts such as "#36". List contents are compared after the edit has been closed.
 */
#include "lattice/words/word_list.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "lattice/words/word_list_file.h"
#include "lattice/words/word_list_menu.h"
#include "lattice/words/words_test_support.h"
#include "platform/file_replacement.h"
#include "platform/random.h"
#include "platform/real_file_system.h"

namespace words {
namespace {

using testing_support::WordsBench;

// Copies the words in the order of the chain, so a comparison checks the sorting as well as the
// contents.
std::vector<std::string> Words(const WordList& list) {
  std::vector<std::string> words;
  for (const WordEntry* e = list.First(); e != nullptr; e = e->next) words.emplace_back(e->Word());
  return words;
}

// A bare list with fixed bounds of 2 to 40 letters, for tests that need neither word files nor
// menu.
struct ListBench : WordsBench {
  WordList list;
  AddResult Add(std::string_view word, bool remove = false) {
    return list.AddWord(word, remove, 2, 40, letters);
  }
};

TEST(WordList, InsertsInOrderRefusesAndFindsDuplicates) {
  ListBench b;
  b.list.BeginEdit();
  for (const char* w : {"BAUM", "AST", "BAD", "ZOO", "BAUMHAUS", "AAL"}) {
    EXPECT_EQ(b.Add(w), AddResult::kAdded) << w;
  }
  EXPECT_EQ(b.Add("BAD"), AddResult::kDuplicate);
  // Refused in turn for being too short, for a digit, for a small letter and for 41 letters
  // against a maximum of 40. AddWord does not upper-case, so its callers have to do that first, as
  // TypeWords does.
  EXPECT_EQ(b.Add("A"), AddResult::kRefused);
  EXPECT_EQ(b.Add("AB1"), AddResult::kRefused);
  EXPECT_EQ(b.Add("Ab"), AddResult::kRefused);
  EXPECT_EQ(b.Add(std::string(41, 'A')), AddResult::kRefused);
  b.list.EndEdit(b.letters);
  EXPECT_EQ(Words(b.list), (std::vector<std::string>{"AAL", "AST", "BAD", "BAUM", "BAUMHAUS", "ZOO"}));
  EXPECT_EQ(b.list.Count(), 6);
  EXPECT_EQ(b.list.FirstOf('B')->Word(), "BAD");
  EXPECT_EQ(b.list.FirstOf('C'), nullptr);
  // A later edit keeps the list and the index.
  b.list.BeginEdit();
  // BACH sorts before BAD, so the entry for B has to move to the new word; an index kept from the
  // first edit would still give BAD.
  EXPECT_EQ(b.Add("BACH"), AddResult::kAdded);
  b.list.EndEdit(b.letters);
  EXPECT_EQ(b.list.FirstOf('B')->Word(), "BACH");
  EXPECT_EQ(b.list.Count(), 7);
}

TEST(WordList, FindsAWordByItsWholeText) {
  ListBench b;
  b.list.BeginEdit();
  for (const char* w : {"AAL", "BAD", "BAUM", "ZOO"}) b.Add(w);
  b.list.EndEdit(b.letters);
  ASSERT_NE(b.list.Find("BAUM"), nullptr);
  EXPECT_EQ(b.list.Find("BAUM")->Word(), "BAUM");
  EXPECT_EQ(b.list.Find("ZOO"), b.list.FirstOf('Z'));
  // Near misses: a beginning of a word, a word with a letter too many, a letter without words, a
  // beginning of the only Z word, and the empty text.
  for (const char* missing : {"BAU", "BAUMS", "CAD", "ZO", ""})
    EXPECT_EQ(b.list.Find(missing), nullptr) << missing;
}

TEST(WordList, RemovalPatterns) {
  ListBench b;
  b.list.BeginEdit();
  for (const char* w : {"ABER", "ABT", "ACH", "BAD", "BAB"}) b.Add(w);
  // Takes ABER and ABT. The plain "AB" after it has to match a whole word and finds none. "?A?"
  // wants three letters with A in the middle, so ACH stays.
  EXPECT_EQ(b.Add("AB*", true), AddResult::kRemoved);
  EXPECT_EQ(b.Add("AB", true), AddResult::kNothingRemoved);
  EXPECT_EQ(b.Add("?A?", true), AddResult::kRemoved);  // BAD and BAB, over every chain
  b.list.EndEdit(b.letters);
  EXPECT_EQ(Words(b.list), (std::vector<std::string>{"ACH"}));
  b.list.BeginEdit();
  EXPECT_EQ(b.Add("*", true), AddResult::kRemoved);
  b.list.EndEdit(b.letters);
  EXPECT_TRUE(b.list.Empty());
  EXPECT_EQ(b.list.Ready(), msg::kEmptyWordList);
}

TEST(WordList, LetterWeightLines) {
  ListBench b;
  EXPECT_TRUE(b.list.SetLetterWeights("A-C=3", b.letters));
  EXPECT_TRUE(b.list.SetLetterWeights(" x = 26 ", b.letters));  // upper-cased; 26 letters
  // In turn: a range backwards, no number, a weight above the 26 letters, an empty weight, no
  // letter, a digit as letter, an open range, and text after the number.
  for (const char* refused : {"C-A=3", "A=x", "A=27", "A=", "=3", "1=2", "A-=2", "A=3x"}) {
    EXPECT_FALSE(b.list.SetLetterWeights(refused, b.letters)) << refused;
  }
  EXPECT_EQ(b.list.weights['A'], 3);
  EXPECT_EQ(b.list.weights['B'], 3);
  EXPECT_EQ(b.list.weights['C'], 3);
  // D was named in no line and keeps the starting weight 1.
  EXPECT_EQ(b.list.weights['D'], 1);
  EXPECT_EQ(b.list.weights['X'], 26);
}

TEST(WordList, ClearedEntriesAreReused) {
  ListBench b;
  b.list.BeginEdit();
  // The last two letters count i in base 26, so the 100 words differ. The second round has words
  // of the same number and length under another letter, so memory use may only stay equal if the
  // cleared entries are taken again.
  for (int i = 0; i < 100; ++i) b.Add("W" + std::string(1, 'A' + i % 26) + std::string(1, 'A' + i / 26));
  b.list.EndEdit(b.letters);
  const std::size_t used = b.list.MemoryUsed();
  b.list.Clear();
  b.list.BeginEdit();
  for (int i = 0; i < 100; ++i) b.Add("V" + std::string(1, 'A' + i % 26) + std::string(1, 'A' + i / 26));
  b.list.EndEdit(b.letters);
  EXPECT_EQ(b.list.MemoryUsed(), used);
}

// Two word sets; the build reads every letter.
struct BuildBench : WordsBench {
  BuildBench() {
    // Cases for the key filter: AAL stands twice in a row, ABENDLAENDISCH has 14 letters and is
    // too long for a 10x10 puzzle, BA1 holds a digit, and BAUM comes again in the second set.
    AddWordSet("ONE/LATTICE", {{"A", "AAL=Fisch\r\nAAL=schlangenartig\r\nAB=weg\r\n"
                                     "ABENDLAENDISCH=x\r\nAbend=y\r\n"},
                               {"B", "BAUM=Pflanze\r\nBA1=z\r\nBaum am See=LINDE\r\nBAUMHAUS=x\r\n"}});
    AddWordSet("TWO/LATTICE", {{"B", "BAUM=Holz\r\n"}});
    FillLetters("ONE/LATTICE");
    FillLetters("TWO/LATTICE");
    UseWordSet("ONE/");
    UseWordSet("TWO/");
  }
  WordList list;
};

TEST(BuildFromWordFiles, KeysOfTheRightLengthEachOnce) {
  BuildBench b;
  b.h.keyboard.PushText(" ");  // the pause after the edit
  BuildFromWordFiles(b.store, b.list);
  // 10 x 10: 2 to 10 letters; "Abend" and "Baum am See" prepared in mode 4.
  EXPECT_EQ(Words(b.list), (std::vector<std::string>{"AAL", "AB", "ABEND", "BAUM", "BAUMHAUS"}));
  const std::string screen = b.Screen();
  // The one report comes from the second set. "Baum am See" also gives BAUM, but BA1 between them
  // was skipped and left lastAdded at BAUM, so it is dropped silently; then BAUMHAUS replaces
  // lastAdded and the later BAUM reaches the list as a duplicate.
  std::size_t first = screen.find("#36\nBAUM");
  EXPECT_NE(first, std::string::npos) << screen;
  EXPECT_EQ(screen.find("#36\nBAUM", first + 1), std::string::npos);
  EXPECT_EQ(screen.find("#36\nAAL"), std::string::npos);
}

TEST(TypeWords, AddAndRemoveLines) {
  BuildBench b;
  // Three H words go in, X is refused, "-h*" takes the three out again, "-zz" finds nothing and
  // MAUS stays. The empty line ends the typing and the blank answers the pause after the edit. The
  // list starts empty, so no key goes to the question about clearing.
  b.h.keyboard.PushText("haus\rhund\rhut\rx\r-h*\r-zz\rmaus\r\r ");
  TypeWords(b.store, b.list);
  EXPECT_EQ(Words(b.list), (std::vector<std::string>{"MAUS"}));
  const std::string screen = b.Screen();
  EXPECT_NE(screen.find("#33\nX"), std::string::npos);   // one letter is too short
  EXPECT_NE(screen.find("#35\nZZ"), std::string::npos);  // nothing to remove
}

TEST(WordListFile, SaveAndLoadBack) {
  BuildBench b;
  b.h.keyboard.PushText(" ");
  BuildFromWordFiles(b.store, b.list);
  // Size, flag and one weight differ from those of a new list, so a load that left something at
  // its starting value would show below.
  b.list.rows = 12;
  b.list.columns = 15;
  b.list.einmal = false;
  b.list.SetLetterWeights("E=5", b.letters);
  b.h.keyboard.PushText("grid1\r");
  SaveWordList(b.store, b.list);
  const std::optional<std::string> saved = b.fs.Content("GRID1.EBR");
  ASSERT_TRUE(saved);
  // 16 characters: 7 for the size line, 3 for the flag, 5 for "A=1" with its line end, and the B
  // of the next line.
  EXPECT_EQ(saved->substr(0, 16), "12x15\r\nN\r\nA=1\r\nB");
  EXPECT_NE(saved->find("E=5\r\n"), std::string::npos);
  EXPECT_NE(saved->find("Z=1\r\n\r\nAAL\r\nAB\r\nABEND\r\nBAUM\r\nBAUMHAUS\r\n\r\n"), std::string::npos);
  EXPECT_EQ(b.settings.ipFile, "GRID1");
  EXPECT_TRUE(b.settings.configChanged);

  WordList loaded;
  // The typed extension gives way to .EBR, and the name is upper-cased.
  b.h.keyboard.PushText("grid1.xyz\r ");
  LoadWordList(b.store, loaded, false);
  EXPECT_EQ(Words(loaded), Words(b.list));
  EXPECT_EQ(loaded.rows, 12);
  EXPECT_EQ(loaded.columns, 15);
  EXPECT_FALSE(loaded.einmal);
  for (char ch = 'A'; ch <= 'Z'; ++ch) EXPECT_EQ(loaded.weights[ch], b.list.weights[ch]) << ch;
  EXPECT_EQ(loaded.lastFile, "GRID1.EBR");
  EXPECT_EQ(loaded.Ready(), 0);
}

TEST(WordListFile, AFailedSaveLeavesTheOldFile) {
  BuildBench b;
  b.h.keyboard.PushText(" ");
  BuildFromWordFiles(b.store, b.list);
  const std::string old = "10x10\r\n1\r\nA=1\r\n\r\nALT\r\n\r\n";
  b.fs.AddFile("GRID1.EBR", old);
  // Room for 30 more bytes. The 26 weight lines alone need 130, so the save runs out of space
  // while the new file is being written.
  b.fs.SetCapacity(b.fs.UsedBytes() + 30);
  b.h.keyboard.PushText("grid1\rJ ");  // yes, replace; the key after the report
  SaveWordList(b.store, b.list);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_EQ(b.fs.Content("GRID1.EBR"), old);
  // The half-written replacement has to be gone too, not only the old file kept.
  EXPECT_FALSE(b.fs.Exists(platform::ReplacementNameFor("GRID1.EBR")));
}

// A save of a 30,000-word list killed by SIGKILL at random moments, in a
// child process on the real disk: every time the file holds the old or the
// new list, complete.
TEST(WordListFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewList) {
  // The process id in the name keeps test runs at the same time out of each other's directory.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("word_list_kill_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string name = (dir / "BIG.EBR").string();
  ListBench b;
  platform::RealFileSystem disk{platform::DosPathMapper()};
  WordStore store{Env{b.h.console, disk, b.settings, b.letters, b.exclusions, b.errorFlag,
                      b.abbreviationsOff, b.baseName, b.configDirectory, b.system}};
  WordList list;
  list.BeginEdit();
  for (int i = 0; i < 30000; ++i) {
    std::string word;
    // The digits of i in base 26, lowest first: 27 gives BBAA, and with the E added BBAAE. Four
    // letters allow 456,976 words, so the 30,000 differ.
    for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('A' + n % 26);
    list.AddWord(word + "E", false, 2, 40, b.letters);
  }
  list.EndEdit(b.letters);
  // With a file name already in the list, the save gets by with the one key J that is pushed
  // below.
  list.lastFile = name;
  std::string fresh;
  for (const std::string& line : WordListFileLines(list, b.letters)) fresh += line + "\r\n";
  const std::string old = "10x10\r\n1\r\nA=1\r\n\r\nALT\r\n\r\n";
  // Read in binary, so that the line ends are compared byte for byte.
  const auto content = [&] {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto save = [&] {
    b.h.keyboard.PushText("J");  // replace the file
    SaveWordList(store, list);
  };

  // One save undisturbed sets the span of the moments to kill at.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << old;
  auto start = std::chrono::steady_clock::now();
  save();
  const auto span = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(content(), fresh);

  // The fixed start value repeats the series of chosen delays; where a kill really falls still
  // depends on the machine.
  platform::Random random(15);
  // Counted for the test report only. How the rounds divide depends on timing, so no number is
  // expected.
  int olds = 0, news = 0;
  for (int round = 0; round < 25; ++round) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << old;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child works on its own copy of the bench, so its key presses do not touch the parent's
      // keyboard. It leaves by _exit, which skips the exit handlers and buffers inherited from the
      // test program.
      save();
      ::_exit(0);
    }
    // From 0 up to just under three times the span, 150 giving one and a half. Some kills thus
    // fall inside the save and others after it has ended.
    const auto moment = span * random.Below(300) / 100;
    // Waits in a busy loop because a sleep could overshoot a short moment.
    for (start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < moment;) {
    }
    ::kill(child, SIGKILL);
    // The file may be read only once the child is gone. Until this wait a child that ended early
    // still holds its process id, so the kill above cannot hit another process.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = content();
    EXPECT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size() << " bytes";
    (now == old ? olds : news) += 1;
  }
  std::filesystem::remove_all(dir);
  RecordProperty("old", olds);
  RecordProperty("new", news);
}

TEST(WordListFile, SmallPuzzlesAreWrittenSoThatTheyLoad) {
  BuildBench b;
  b.h.keyboard.PushText(" ");
  BuildFromWordFiles(b.store, b.list);
  b.list.rows = 9;
  // The reader refuses a size such as "4x4" with single digits, so 9 has to be written as 09.
  EXPECT_EQ(WordListFileLines(b.list, b.letters)[0], "09x10");
}

TEST(WordListFile, FaultsStopTheLoad) {
  // `words` is what the list holds after the stop: words read before the fault stay, later ones
  // are not read. `shown` has to appear on the screen along with message 43.
  struct Case {
    const char* content;
    std::vector<std::string> words;
    const char* shown;
  } cases[] = {
      {"12-15\r\n1\r\n\r\nHAUS\r\n\r\n", {}, "12-15"},
      {"12x15\r\nviele\r\n\r\nHAUS\r\n\r\n", {}, "viele"},
      {"12x15\r\n1\r\nA=99\r\n\r\nHAUS\r\n\r\n", {}, "A=99"},
      {"12x15\r\n1\r\n\r\nHAUS\r\nH4US\r\nMAUS\r\n\r\n", {"HAUS"}, "H4US"},
      {"12x15\r\n1\r\n\r\nhaus\r\nmaus\r\n", {"HAUS", "MAUS"}, "#43"},  // no final empty line
      {"12x15\r\n1\r\n\r\nHAUS\r\nHAUS\r\nMAUS\r\n\r\n", {"HAUS"}, "#36\nHAUS"},
  };
  for (const Case& c : cases) {
    BuildBench b;
    b.fs.AddFile("BAD.EBR", c.content);
    WordList list;
    b.h.keyboard.PushText("bad\r  ");
    LoadWordList(b.store, list, false);
    EXPECT_EQ(Words(list), c.words) << c.content;
    const std::string screen = b.Screen();
    EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
    EXPECT_NE(screen.find("#43"), std::string::npos) << screen;
  }
}

// The reader without a console, as lattice-fill uses it: the fault and
// the line it stopped at.
TEST(WordListFile, ReadingTellsTheFaultAndItsLine) {
  const struct Case {
    const char* content;
    WordListFault fault;
    long lineNumber;
    const char* line;
  } cases[] = {
      {"12x15\r\nN\r\nA-C=2\r\n\r\nhaus\r\n\r\njunk\r\n", WordListFault::kNone, 6, ""},
      {"4x4\r\n1\r\n\r\nAB\r\n\r\n", WordListFault::kSize, 1, "4x4"},
      {"04x04\r\neinmalig\r\n", WordListFault::kEinmal, 2, "einmalig"},
      {"04x04\r\n1\r\nC-A=1\r\n", WordListFault::kWeight, 3, "C-A=1"},
      {"04x04\r\n1\r\n\r\nAB\r\nab\r\n", WordListFault::kWord, 5, "AB"},
      {"04x04\r\n1\r\n\r\nAB\r\n", WordListFault::kIncomplete, 4, ""},
  };
  for (const Case& k : cases) {
    BuildBench b;
    b.fs.AddFile("L.EBR", k.content);
    int error = 0;
    auto file = b.fs.OpenRead("L.EBR", &error);
    WordList list;
    list.BeginEdit();
    const WordListReading r = ReadWordListLines(*file, b.letters, list);
    list.EndEdit(b.letters);
    EXPECT_EQ(r.fault, k.fault) << k.content;
    EXPECT_EQ(r.lineNumber, k.lineNumber) << k.content;
    EXPECT_EQ(r.line, k.line) << k.content;
    EXPECT_EQ(b.Screen(), "") << "nothing shown";
  }
}

TEST(WordListMenu, AutomaticLoadOfTheConfiguredFile) {
  BuildBench b;
  b.fs.AddFile("AUTO.EBR", "10x12\r\n1\r\n\r\nHAUS\r\n\r\n");
  b.settings.ipFile = "AUTO";
  WordList list;
  // A single key, for the pause after the load. If the menu were entered as well, it would want
  // another one.
  b.h.keyboard.PushText(" ");
  WordListMenu(b.store, list, true);
  EXPECT_EQ(Words(list), (std::vector<std::string>{"HAUS"}));
  EXPECT_EQ(list.columns, 12);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
}

// The free memory after a load begins a row of its own after the load's
// dots, so that it fits in the row and does not wrap.
TEST(WordListMenu, TheFreeMemoryAfterALoadStartsARow) {
  BuildBench b;
  std::string file = "10x12\r\n1\r\n\r\n";
  for (char first = 'A'; first <= 'J'; ++first)
    for (char second = 'A'; second <= 'Z'; ++second)
      file += std::string("HAUS") + first + second + "\r\n";
  b.fs.AddFile("AUTO.EBR", file + "\r\n");
  b.settings.ipFile = "AUTO";
  WordList list;
  b.h.keyboard.PushText(" ");
  WordListMenu(b.store, list, true);
  ASSERT_EQ(list.Count(), 260);
  const std::string screen = b.h.NonEmptyRows();
  EXPECT_NE(screen.find("\n..\n#34"), std::string::npos) << screen;
}

TEST(WordListMenu, StatisticsShowSizeWeightsAndWordsByLength) {
  BuildBench b;
  b.h.keyboard.PushText(" ");
  BuildFromWordFiles(b.store, b.list);
  b.h.keyboard.PushText("ZV");
  WordListMenu(b.store, b.list, false);
  // The statistics page ended with a pause; the menu redrew the screen.
  b.h.screen.ClearScreen();
  b.h.keyboard.PushText(" ");
  ShowStatistics(b.store, b.list);
  const std::string screen = b.Screen();
  EXPECT_NE(screen.find("#125\n10x10#124\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("A= 1  B= 1  "), std::string::npos);
  EXPECT_NE(screen.find(" 1=A   1=B  "), std::string::npos);
  // The columns for 2, 3, 4, 5 and 8 letters need 3+4+5+6+9 = 27 positions and so share one group;
  // with one word in each, a single row shows all five.
  EXPECT_NE(screen.find("#32\n(5):\nAB AAL BAUM ABEND BAUMHAUS\n"), std::string::npos)
      << screen;
}

}  // namespace
}  // namespace words
