#include "lexedit/word_search.h"

#include <gtest/gtest.h>

#include <map>

#include "lexedit/lexedit_fixture.h"

namespace lexedit {
namespace {

constexpr char kEAcute = '\x82';  // é
constexpr char kUUml = '\x81';     // ü

TEST(PrepareWordKey, Modes) {
  struct Case {
    char mode;
    std::string key;
    std::string prepared;
  } cases[] = {
      {'1', "Haus", "Haus"},
      {'2', std::string("gr") + kUUml + "n", std::string("GR") + kUUml + "N"},
      {'3', std::string("gr") + kUUml + "sse", "GRUESSE"},
      {'3', "St. Pauli", "ST. PAULI"},
      {'4', std::string("f") + kEAcute + "lin domestique", "FELIN"},
      {'4', "Rock-'n'-Roll", "ROCK"},
      {'4', "-minus", "-MINUS"},  // not cut at the first character
      {'4', "a/b:c", "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareWordKey(c.mode, c.key), c.prepared) << c.key;
}

class WordSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }

  // Every letter file, empty unless given, so that no file is missing.
  void AddLetterFiles(const std::map<char, std::string>& files) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto it = files.find(letter);
      lex.files.AddFile(std::string("LEXICON") + letter + ".DAT",
                        it == files.end() ? "" : it->second);
    }
  }

  testing::HeadlessLexedit lex;
};

TEST_F(WordSearchTest, MaskFixesLengthAndLetterFile) {
  lex.files.AddFile("LEXICONC.DAT", std::string("CHAT=f") + kEAcute + "lin\r\nCHATS=y\r\nCLAN=x\r\n");
  lex.keys.PushText("c?a?\r");
  lex.keys.PushText("  ");  // after each entry found
  lex.keys.PushText(" ");   // after the end of the search
  lex.keys.PushText("\r");  // an empty mask leaves
  SearchWords(lex.state);
  EXPECT_TRUE(lex.keys.Exhausted());
  // Only LEXICONC.DAT is read: every other letter file is missing.
  EXPECT_EQ(lex.Screen(),
            "#71\n#72\n#39\n");  // the screen cleared for the next mask
}

}  // namespace
}  // namespace lexedit
