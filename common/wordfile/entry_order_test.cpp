#include "common/wordfile/entry_order.h"

#include <gtest/gtest.h>

#include <random>

#include "common/wordfile/folds.h"

namespace wordfile {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

struct OrderCase {
  std::string a;
  std::string b;
  int expected;  // sign of compare(a, b)
};

TEST(EntryOrder, Table) {
  const OrderCase cases[] = {
      {"AB=z", "ABC=a", -1},            // a key that is a prefix sorts first
      {"ETE=a", "\x90T\x90=b", -1},      // ÉTÉ folds to ETE: definitions decide
      {"\x90T\x90=x", "ETE=x", 0},       // differ only in accents
      {"Chat=x", "CHAT=x", 0},
      {"STRASSE=x", "STRA\xE1" "E=x", 0},  // ß as SS
      {"MASSE=y", "MA\xE1" "E=x", 1},
      {"MAS=x", "MA\xE1=x", -1},          // MAS before MASS
      {"A=b", "A=", 1},
      {"A B=x", "A=x", 1},               // the separator is below a blank
      {"A\x01=x", "A=x", 1},
      {std::string("A\0=x", 4), "A=x", 1},   // and below even code 0
      {"\xFF=x", "Z=x", 1},              // codes compare unsigned
      {"A=\x80", "A=D", -1},             // Ç folds to C
      {"MA\xE1" "A=x", "MASZ=x", -1},      // SSA before SZ
      {"\xE1=x", "T=x", -1},
      {"\xE1=x", "S=x", 1},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(Sign(CompareEntryLines(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(CompareEntryLines(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
  }
}

// Comparing on the fly must give the order of the folded texts themselves.
TEST(EntryOrder, AgreesWithComparingTheFoldedTexts) {
  const std::string alphabet = "sSz\xE1\x82" "eE=";
  std::mt19937 random(3);
  auto text = [&] {
    std::string t;
    for (int n = random() % 6; n > 0; --n) t.push_back(alphabet[random() % alphabet.size()]);
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string a = text(), b = text();
    int expected = Sign(SortFoldText(a).compare(SortFoldText(b)));
    ASSERT_EQ(Sign(CompareEntries(a, "", b, "")), expected) << a << " vs " << b;
  }
}

TEST(EntryOrder, SplitsAtTheFirstEquals) {
  EXPECT_EQ(CompareEntryLines("A=b=c", "A=b"), 1);
  EXPECT_EQ(CompareEntries("A", "b=c", "A", "b"), 1);
  EXPECT_EQ(CompareEntryLines("ABC", "ABC="), 0);  // no '=': all key
}

}  // namespace
}  // namespace wordfile
