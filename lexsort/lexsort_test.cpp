/*
 * Runs the whole sorter in memory and compares its terminal output and the word file afterwards.
 * Run() hands RunLexsort a scripted terminal and a file system that can be told to fail; this one
 * wraps the memory file system, which the tests fill and read directly. Output is collected in
 * code page 437 and converted to UTF-8 before it is compared. Files and faults last through a
 * test, so a second Run() in the same test sees what the first one left behind.
 */
#include "lexsort/lexsort.h"

#include <gtest/gtest.h>

#include "common/wordfile/testing/faulty_file_system.h"
#include "platform/file_replacement.h"
#include "platform/cp437.h"
#include "platform/memory_file_system.h"

namespace lexsort {
namespace {

// Typed lines are not echoed into the output, so in the expected texts a prompt is followed on the
// same line by whatever the program writes next.
class ScriptTerminal : public Terminal {
 public:
  explicit ScriptTerminal(std::vector<std::string> typed) : typed_(std::move(typed)) {}
  void Write(std::string_view cp437) override { output.append(cp437); }
  bool ReadLine(std::string& line) override {
    // Running out of lines stands for the end of input and returns false; a scripted "" is a line
    // that was read and is empty. The sorter takes a different branch for each.
    if (next_ == typed_.size()) return false;
    line = platform::Utf8ToCp437(typed_[next_++]);
    return true;
  }
  std::string output;

 private:
  std::vector<std::string> typed_;
  std::size_t next_ = 0;
};

// Texts below are written in UTF-8 and compared with the output converted.
const std::string kBanner =
    "LEXSORT   2.14   26-VIII-1997\n"
    "Trie un fichier de mots croisés alphabétiquement (syntaxe: \"mot=définition\")\n"
    "Nombre max. d'entrées:       8000\n"
    "Longueur max. d'une entrée:  160\n"
    "Mémoire disponible:          500000\n"
    "Chaque ligne avec une syntaxe fausse est détruite (j'affiche \"***\").\n"
    "Pour chaque ligne dans un ordre faux, un \"+\" est affiché.\n";
const std::string kCompacting =
    "J'encode fichier de sortie (pas de codage avec \"LEXSORT fichier N\").\n";

struct Result {
  int status;
  std::string output;  // UTF-8
};

class LexsortTest : public ::testing::Test {
 protected:
  Result Run(std::vector<std::string> arguments, std::vector<std::string> typed = {}) {
    ScriptTerminal terminal(std::move(typed));
    // The sorter works through the faulty wrapper, and 500000 is the free memory figure that
    // kBanner expects.
    Invocation invocation{faulty, terminal, std::move(arguments), 500000};
    int status = RunLexsort(invocation);
    return {status, platform::Cp437ToUtf8(terminal.output)};
  }
  std::string File(const std::string& name) { return memory.Content(name).value_or("<none>"); }
  // The output after the banner, from "Je lis de" on.
  static std::string AfterBanner(const Result& r) {
    std::size_t at = r.output.find("Je lis de ");
    // When no file was read, the whole output is returned, so a failed comparison shows what
    // happened instead.
    return at == std::string::npos ? r.output : r.output.substr(at);
  }
  // The copy file this process writes for letter file L.
  static std::string Copy(char letter) {
    return platform::TemporaryNameFor(std::string("LEXICON") + letter + ".COP");
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\r\n";
    return all;
  }

  platform::MemoryFileSystem memory;
  // Must stay below `memory`: members are built in the order of declaration, and this one is built
  // from it.
  wordfile::testing::FaultyFileSystem faulty{memory};
};

TEST_F(LexsortTest, SortsAndCompactsALetterFile) {
  // "=z" has no key of its own and takes A from the line before. Both A entries have to pass B=x,
  // which gives the two "+", and the second A loses its key again on writing.
  memory.AddFile("LEXICONA.DAT", "B=x\r\nA=y\r\n=z\r\n");
  Result r = Run({"a"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, kBanner +
                          "Je lis de LEXICONA.DAT \n"
                          "Nombre de lignes lues:       3\n"
                          "Mémoire disponible:          500000\n"
                          "Je trie ++\n" +
                          kCompacting +
                          "J'écris dans " + Copy('A') + " \n" +
                          "Je renomme " + Copy('A') + " en LEXICONA.DAT.\n");
  EXPECT_EQ(File("LEXICONA.DAT"), "A=y\r\n=z\r\nB=x\r\n");
  // The pattern covers the process's copy file names; after the rename none may remain.
  EXPECT_TRUE(memory.List("LEXICONA.*.COP").empty());
}

TEST_F(LexsortTest, EveryLineFaultIsShownAndTheLineDropped) {
  const std::string key(158, 'K');
  // The key has 158 characters, so "=ab" makes 161 and is one too long, while "=c" completed with
  // the key makes exactly 160 and is kept. "=ddddd" would make 164. "=first" has no line before it
  // to take a key from. Four entries remain: A, the long key, B and C.
  memory.AddFile("LEXICONA.DAT", Lines({"=first", "A=1", "", "junk", key + "=ab", "=c",
                                        "=ddddd", "B=2", "C=\x82t\x82"}));
  // With "N" the keys are written in full, and the two "+" come from B and C, which each pass the
  // long key.
  Result r = Run({"a", "N"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(AfterBanner(r),
            "Je lis de LEXICONA.DAT  *** ligne mal codée\n"
            "=first\n"
            " *** ligne vide\n"
            " *** pas de \"=\"\n"
            "junk\n"
            " *** ligne trop longue\n" +
                key + "=ab\n" +
                " *** ligne codée trop longue\n" + key + "=ddddd\n" +
                "\n"
                "Nombre de lignes lues:       4\n"
                "Mémoire disponible:          500000\n"
                "Je trie ++\n"
                "J'écris dans " + Copy('A') + " \n" +
                "Je renomme " + Copy('A') + " en LEXICONA.DAT.\n");
  // The dropped 161-character line still lent its key to the line after it.
  EXPECT_EQ(File("LEXICONA.DAT"), Lines({"A=1", "B=2", "C=\x82t\x82", key + "=c"}));
}

TEST_F(LexsortTest, AFileInOrderIsLeftAloneOnlyWithoutCompaction) {
  // The accented and plain spellings of ETE compare equal, as do MASSE and its form with a sharp
  // s, so the definitions decide: a before b, x before y. The literal is split after \xE1 because
  // the following E would be read as another hex digit.
  const std::string sorted = Lines({"ETE=a", "\x90T\x90=b", "MASSE=x", "MA\xE1" "E=y"});
  memory.AddFile("LEXICONE.DAT", sorted);
  // The first letter of the second argument decides, in either case, so "non" works like "N".
  Result r = Run({"e", "non"});
  EXPECT_EQ(AfterBanner(r),
            "Je lis de LEXICONE.DAT \n"
            "Nombre de lignes lues:       4\n"
            "Mémoire disponible:          500000\n"
            "Je trie \n"
            "Tout est correct. Rien modifié.\n");
  EXPECT_EQ(File("LEXICONE.DAT"), sorted);
  EXPECT_TRUE(memory.List("LEXICONE.*.COP").empty());

  // Compaction forces a rewrite even without an exchange. The bytes stay the same because keys
  // that differ only in spelling are still written out, not shortened to "=".
  Result compacted = Run({"e"});
  EXPECT_NE(compacted.output.find(kCompacting), std::string::npos);
  EXPECT_EQ(File("LEXICONE.DAT"), sorted);  // rewritten, to the same bytes
}

TEST_F(LexsortTest, CompactLinesComeOutInFullWithN) {
  memory.AddFile("LEXICONA.DAT", "A=x\r\n=y\r\n");
  Result r = Run({"A", "n"});
  // The entries are in order, but completing "=y" to "A=y" counts as a change, so the file is
  // written even with no exchange.
  EXPECT_EQ(r.output.find("Tout est correct"), std::string::npos);
  EXPECT_EQ(File("LEXICONA.DAT"), "A=x\r\nA=y\r\n");
}

TEST_F(LexsortTest, EqualKeysKeepTheirInputOrder) {
  // The four keys fold to ETE. The definition "a" therefore comes first, and the three entries
  // with "x" differ in spelling alone and stay in the order they were read.
  memory.AddFile("LEXICONE.DAT", Lines({"\x90t\x90=x", "ETE=x", "\x82t\x82=x", "Ete=a"}));
  Run({"e"});
  EXPECT_EQ(File("LEXICONE.DAT"), Lines({"Ete=a", "\x90t\x90=x", "ETE=x", "\x82t\x82=x"}));
}

TEST_F(LexsortTest, ShowsAtMost201ExchangesThenDots) {
  // The values stand on both sides of the limit: 201 exchanges are shown in full, 202 is the first
  // count to get the dots, and 5000 shows no more than 202 does.
  for (int wrong : {201, 202, 5000}) {
    std::vector<std::string> lines{"Z=z"};
    // The six-digit definitions rise, so the A lines are in order among themselves and each has to
    // pass only Z=z: one exchange per line.
    for (int i = 0; i < wrong; ++i) lines.push_back("A=" + std::to_string(100000 + i));
    memory.AddFile("LEXICONA.DAT", Lines(lines));
    Result r = Run({"a"});
    std::string expected = "Je trie " + std::string(201, '+') + (wrong > 201 ? "..." : "") + "\n";
    EXPECT_NE(r.output.find(expected), std::string::npos) << wrong;
  }
}

TEST_F(LexsortTest, ADotForEveryHundredLines) {
  std::vector<std::string> lines;
  for (int i = 0; i < 250; ++i) lines.push_back("K" + std::to_string(1000 + i) + "=d");
  lines.push_back("");  // read and counted, not written
  memory.AddFile("LEXICONK.DAT", Lines(lines));
  Result r = Run({"k"});
  // 251 lines are read and 250 written; both counts pass 100 and 200 and stop short of 300, hence
  // two dots each.
  EXPECT_NE(r.output.find("Je lis de LEXICONK.DAT .. *** ligne vide\n\n"), std::string::npos);
  EXPECT_NE(r.output.find("J'écris dans " + Copy('K') + " ..\n"), std::string::npos);
}

TEST_F(LexsortTest, NamesAreAskedForUntilOneOpens) {
  // The small letters are on purpose: the shaped name LEXICONB.DAT must open this file.
  memory.AddFile("lexiconb.dat", "B=b\r\n");
  // The argument is tried once and not again; after it fails, the four typed names follow. Refused
  // names and names not found both lead back to the prompt.
  Result r = Run({"q"}, {"words", "C:LEXICONA", "c", "b.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find(kBanner +
                          "LEXICONQ.DAT pas trouvé!\n"
                          "Nom du fichier (.DAT):       WORDS.DAT pas permis!\n"
                          "Nom du fichier (.DAT):       C:LEXICONA.DAT pas permis!\n"
                          "Nom du fichier (.DAT):       LEXICONC.DAT pas trouvé!\n"
                          "Nom du fichier (.DAT):       Je lis de LEXICONB.DAT \n"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(File("LEXICONB.DAT"), "B=b\r\n");
}

TEST_F(LexsortTest, AnEmptyNameOrTheEndOfInputEnds) {
  memory.AddFile("LEXICONA.DAT", "B=x\r\nA=y\r\n");
  // An empty line first, then the end of input without a line; both end the program with status 0.
  for (std::vector<std::string> typed : {std::vector<std::string>{""}, std::vector<std::string>{}}) {
    Result r = Run({}, typed);
    EXPECT_EQ(r.status, 0);
    // The prompt is 29 characters long, plain ASCII, so its length is the same in bytes. The
    // banner's size is in UTF-8 bytes, like the converted output.
    EXPECT_EQ(r.output.substr(kBanner.size(), 29), "Nom du fichier (.DAT):       ");
    EXPECT_EQ(r.output.find("Je lis"), std::string::npos);
  }
  EXPECT_EQ(File("LEXICONA.DAT"), "B=x\r\nA=y\r\n");
}

TEST_F(LexsortTest, EightThousandEntriesFitOneMoreOverflows) {
  std::vector<std::string> lines;
  // Keys run down from K18000 to K10001, so the input is in fully reversed order and the smallest
  // key must end up first.
  for (int i = 8000; i > 0; --i) lines.push_back("K" + std::to_string(10000 + i) + "=d");
  lines.push_back("");  // faults take no slot
  memory.AddFile("LEXICONK.DAT", Lines(lines));
  Result fits = Run({"k"});
  EXPECT_NE(fits.output.find("Nombre de lignes lues:       8000\n"), std::string::npos);
  std::string sorted = File("LEXICONK.DAT");
  EXPECT_EQ(sorted.substr(0, 9), "K10001=d\r");

  // The sorted file already fills the table, and this line is entry 8001. It belongs at the front,
  // so any rewrite would show in the comparison below.
  memory.AddFile("LEXICONK.DAT", sorted + "A=one more\r\n");
  Result overflow = Run({"k"});
  EXPECT_EQ(overflow.status, 0);
  // Skips the rest of the reading line with its progress dots and compares what follows: the
  // overflow text and nothing after it.
  EXPECT_EQ(AfterBanner(overflow).substr(AfterBanner(overflow).find('\n') + 1),
            "Trop de lignes en entrée. Pas assez de mémoire.\n");
  EXPECT_EQ(File("LEXICONK.DAT"), sorted + "A=one more\r\n");
  EXPECT_TRUE(memory.List("LEXICONK.*.COP").empty());
}

// The failure paths: the word file keeps its old content, or gets the new
// one whole, on every one of them.
class LexsortFailureTest : public LexsortTest {
 protected:
  // Ten bytes before and after, with two different keys, so compaction shortens nothing and the
  // two contents differ in order alone.
  static constexpr const char* kOld = "B=x\r\nA=y\r\n";
  static constexpr const char* kNew = "A=y\r\nB=x\r\n";
  void SetUp() override { memory.AddFile("LEXICONA.DAT", kOld); }
};

TEST_F(LexsortFailureTest, CopyFileCannotBeCreated) {
  faulty.createError = platform::doserr::kAccessDenied;
  Result r = Run({"a"});
  EXPECT_EQ(r.status, 0);
  // The message names LEXICONA.COP without the process's own part, unlike the messages that come
  // after the copy file exists. The status stays 0.
  EXPECT_NE(r.output.find(kCompacting + "LEXICONA.COP pas créable! Protection d'écriture?\n"),
            std::string::npos);
  EXPECT_EQ(File("LEXICONA.DAT"), kOld);
}

TEST_F(LexsortFailureTest, ClosingFails) {
  struct Case {
    // A pointer to member lets the table choose which fault field of the file system a case sets.
    int wordfile::testing::FaultyFileSystem::*fault;
    std::string report;
  };
  for (const Case& c : {Case{&wordfile::testing::FaultyFileSystem::inputCloseError,
                             "Erreur de fermeture: LEXICONA.DAT\n"},
                        Case{&wordfile::testing::FaultyFileSystem::outputCloseError,
                             "J'écris dans " + Copy('A') + " \nErreur de fermeture: " +
                                 Copy('A') + "\n"},
                        Case{&wordfile::testing::FaultyFileSystem::syncError,
                             "Erreur de fermeture: " + Copy('A') + "\n"}}) {
    // The file system outlives each turn of the loop, so the previous case's fault has to be
    // cleared first.
    faulty.inputCloseError = faulty.outputCloseError = faulty.syncError = 0;
    faulty.*c.fault = platform::doserr::kWriteFault;
    Result r = Run({"a"});
    EXPECT_EQ(r.status, 0);
    // A failed close of the word file is reported at once, yet the copy is still written and then
    // discarded. A failed sync is reported as a failed close of the copy.
    EXPECT_NE(r.output.find(c.report), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Je renomme"), std::string::npos);
    EXPECT_EQ(File("LEXICONA.DAT"), kOld);
    EXPECT_TRUE(memory.List("LEXICONA.*.COP").empty());
  }
}

TEST_F(LexsortFailureTest, ReadErrorEndsWithItsCode) {
  faulty.readFails = true;
  Result r = Run({"a"});
  // A read error ends the run before sorting, so no copy file has been started.
  EXPECT_EQ(r.status, platform::doserr::kReadFault);
  EXPECT_NE(r.output.find("Je lis de LEXICONA.DAT \nErreur d'entrée/sortie 30: LEXICONA.DAT\n"),
            std::string::npos);
  EXPECT_EQ(File("LEXICONA.DAT"), kOld);
  EXPECT_TRUE(memory.List("LEXICONA.*.COP").empty());
}

TEST_F(LexsortFailureTest, DiskFullEndsWithItsCode) {
  // The word file takes 10 of the 15 bytes; the copy needs 10 more and finds 5.
  memory.SetCapacity(std::string(kOld).size() + 5);
  Result r = Run({"a"});
  EXPECT_EQ(r.status, platform::doserr::kDiskFull);
  EXPECT_NE(r.output.find("Erreur d'entrée/sortie 101: " + Copy('A') + "\n"), std::string::npos);
  EXPECT_EQ(File("LEXICONA.DAT"), kOld);
}

TEST_F(LexsortFailureTest, RenameFailsAndEndsWithItsCode) {
  // Any rename error but a sharing violation ends the run without discarding the copy, so the
  // sorted entries remain beside the old file.
  faulty.renameError = platform::doserr::kAccessDenied;
  Result r = Run({"a"});
  EXPECT_EQ(r.status, platform::doserr::kAccessDenied);
  EXPECT_NE(r.output.find("Erreur d'entrée/sortie 5: LEXICONA.DAT\n"), std::string::npos);
  EXPECT_EQ(File("LEXICONA.DAT"), kOld);
  EXPECT_EQ(File(Copy('A')), kNew);  // the sorted data is not lost either
}

// lexsort has no one to ask whether to wait: another program's lock ends it
// at once with its code, the word file as it was and the sorted copy kept.
TEST_F(LexsortFailureTest, ALockedWordFileEndsWithItsCodeInsteadOfWaiting) {
  memory.SetLocked("LEXICONA.DAT", true);
  Result r = Run({"a"});
  // A lock violation is a different code from the sharing violation that means a replaced file, so
  // it is passed on as exit status 33 and starts no second pass.
  EXPECT_EQ(r.status, platform::doserr::kLockViolation);
  EXPECT_NE(r.output.find("Erreur d'entrée/sortie 33: LEXICONA.DAT\n"), std::string::npos)
      << r.output;
  EXPECT_EQ(File("LEXICONA.DAT"), kOld);
  EXPECT_EQ(File(Copy('A')), kNew);
}

// Another program's version that came in between is not overwritten: it is
// read and sorted again; a file deleted meanwhile stays deleted.
TEST_F(LexsortFailureTest, AWordFileReplacedMeanwhileIsSortedAgain) {
  // The leading line end closes the "J'écris dans" line, since the message comes after the copy
  // has been written.
  const std::string changed =
      "\nLEXICONA.DAT a été modifié entre-temps par un autre programme; je recommence.\n";
  bool once = true;
  // The change falls between reading and replacing, so the file no longer matches the stamp taken
  // when it was read. Without `once` the file would change again in every pass until the limit of
  // passes ends the run.
  faulty.beforeRename = [&] {
    if (once) memory.AddFile("LEXICONA.DAT", "C=z\r\nB=x\r\n");
    once = false;
  };
  Result r = Run({"a"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("Je trie +\n" + kCompacting + "J'écris dans " + Copy('A') + " " +
                          changed + "Je lis de LEXICONA.DAT \n"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("Je renomme " + Copy('A') + " en LEXICONA.DAT.\n"), std::string::npos);
  // The second pass sorts the new version: B passes C, and nothing of the old A=y comes back.
  EXPECT_EQ(File("LEXICONA.DAT"), "B=x\r\nC=z\r\n");

  memory.AddFile("LEXICONA.DAT", kOld);
  // After the deletion the pass counts as lost as well. Opening the file again then fails, and the
  // run ends with status 0 without creating it anew.
  faulty.beforeRename = [&] { memory.Remove("LEXICONA.DAT"); };
  r = Run({"a"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find(changed + "LEXICONA.DAT pas trouvé!\n"), std::string::npos) << r.output;
  EXPECT_FALSE(memory.Exists("LEXICONA.DAT"));
  EXPECT_TRUE(memory.List("LEXICONA.*.COP").empty());
}

}  // namespace
}  // namespace lexsort
