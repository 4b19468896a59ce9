// Runs the lexsort program itself in a scratch directory: what the user sees
// on the terminal (UTF-8) and the bytes of the rewritten word file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kBanner =
    "LEXSORT   2.14   26-VIII-1997\n"
    "Trie un fichier de mots croisés alphabétiquement (syntaxe: \"mot=définition\")\n"
    "Nombre max. d'entrées:       8000\n"
    "Longueur max. d'une entrée:  160\n"
    "Mémoire disponible:          123456\n"
    "Chaque ligne avec une syntaxe fausse est détruite (j'affiche \"***\").\n"
    "Pour chaque ligne dans un ordre faux, un \"+\" est affiché.\n";

class LexsortProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lexsort-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // Runs lexsort with the arguments (shell words) and typed input; returns
  // the exit status and fills output, where the process number in the
  // names of copy files reads "$$". `before` is a shell command run just
  // before, in the process that becomes lexsort ($$ is its number).
  int Run(const std::string& arguments, const std::string& typed = "",
          const std::string& before = ":") {
    Put("typed.txt", typed);
    std::string command = "cd '" + dir_.string() + "' && LATTICE_FREE_MEMORY=123456 sh -c '" +
                          before + "; exec \"$0\" \"$@\"' '" + LEXSORT_BINARY + "' " +
                          arguments + " < typed.txt > output.txt 2>&1";
    int status = std::system(command.c_str());
    output = std::regex_replace(Get("output.txt"), std::regex("\\.[0-9]+\\.COP"), ".$$$$.COP");
    fs::remove(dir_ / "typed.txt");
    fs::remove(dir_ / "output.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string output;
};

TEST_F(LexsortProcessTest, SortsARealLetterFileFoundWithoutRegardToCase) {
  // Code page 437 bytes, LF-only and CR-only line ends, a NUL byte, a line of
  // 100,000 characters and no line end after the last line.
  Put("lexicona.dat", "Chat=f\x82lin\r\nABC=a\r\n=b\r\nAB=z\n\x90T\x90=b\rETE=a\r\n"
                      "A" + std::string(100000, 'x') + "\r\n"
                      "Ann\0e=y\r\n"s
                      "\x01\x82\xE1\xFF\xB0\r\n"
                      "\xE0=\xFF");
  EXPECT_EQ(Run("a"), 0);
  EXPECT_EQ(output, kBanner +
                        "Je lis de LEXICONA.DAT  *** ligne trop longue\n"
                        "A" + std::string(254, 'x') + "\n"
                        " *** pas de \"=\"\n"
                        "A" + std::string(254, 'x') + "\n"
                        " *** pas de \"=\"\n"
                        "☺éß\u00A0░\n"
                        "\n"
                        "Nombre de lignes lues:       8\n"
                        "Mémoire disponible:          123456\n"
                        "Je trie +++++++++\n"
                        "J'encode fichier de sortie (pas de codage avec \"LEXSORT fichier N\").\n"
                        "J'écris dans LEXICONA.$$.COP \n"
                        "Je renomme LEXICONA.$$.COP en LEXICONA.DAT.\n");
  EXPECT_EQ(Get("lexicona.dat"),
            "AB=z\r\nABC=a\r\n=b\r\nAnn\0e=y\r\nChat=f\x82lin\r\nETE=a\r\n\x90T\x90=b\r\n\xE0=\xFF\r\n"s);
  EXPECT_EQ(Names(), (std::vector<std::string>{"lexicona.dat"}));  // it keeps its case
}

TEST_F(LexsortProcessTest, AsksForTheNameOnStandardInput) {
  Put("LEXICONB.DAT", "B=2\r\nB=1\r\n");
  EXPECT_EQ(Run("", "words\nb.txt\n"), 0);
  const std::string expected = kBanner +
                               "Nom du fichier (.DAT):       WORDS.DAT pas permis!\n"
                               "Nom du fichier (.DAT):       Je lis de LEXICONB.DAT \n";
  EXPECT_EQ(output.substr(0, expected.size()), expected);
  EXPECT_EQ(Get("LEXICONB.DAT"), "B=1\r\n=2\r\n");
}

TEST_F(LexsortProcessTest, ACopyFileThatCannotBeCreatedLeavesTheFile) {
  Put("LEXICONA.DAT", "B=2\r\nA=1\r\n");
  EXPECT_EQ(Run("a", "", "mkdir LEXICONA.$$.COP"), 0);  // where the copy must go
  EXPECT_NE(output.find("J'encode fichier de sortie (pas de codage avec \"LEXSORT fichier N\").\n"
                        "LEXICONA.COP pas créable! Protection d'écriture?\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(Get("LEXICONA.DAT"), "B=2\r\nA=1\r\n");
}

}  // namespace
