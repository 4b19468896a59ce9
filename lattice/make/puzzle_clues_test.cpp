// The clues of a made puzzle as a whole: none twice, no two words cluing
// each other, even where the word files offer the same clue for many words.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lattice/make/arrow_puzzle.h"
#include "lattice/make/make_test_support.h"
#include "platform/clock.h"

namespace make {
namespace {

// Every word of the small set gets a clue shared by all its words first
// and its own one after; the words AB and BA clue each other first.
std::vector<std::string> CollidingClues() {
  std::vector<std::string> lines = {"AB=ba", "BA=ab"};
  for (const std::string& line : testing_support::SmallWordSetLines()) {
    const std::string word = line.substr(0, line.find('='));
    lines.push_back(word + "=Zeichen");
    lines.push_back(line);
  }
  return lines;
}

std::string Upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

TEST(PuzzleClues, NoPuzzleHoldsAClueTwiceOrACircularPair) {
  const config::LetterTable letters = config::CapitalLetterTable();
  ArrowWords words(letters, words::ClueCell{8, 4}, false);
  for (const std::string& line : CollidingClues()) words.Add(line);
  words.Build();
  const std::pair<int, int> sizes[] = {{5, 7}, {8, 8}, {7, 12}};
  for (const auto& [rows, columns] : sizes)
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      puzzle::Puzzle p{letters};
      platform::VirtualClock clock;
      fill::ArrowFillProgress progress;
      MakeOptions o;
      o.rows = rows;
      o.columns = columns;
      o.seed = seed;
      ASSERT_EQ(MakeArrowPuzzle(p, words, clock, o, progress).outcome, MakeOutcome::kMade);
      std::set<std::string> clues;
      std::set<std::pair<std::string, std::string>> pairs;
      for (const puzzle::EntryList* list : {&p.across, &p.down})
        for (const puzzle::ClueEntry& e : *list) {
          EXPECT_TRUE(clues.insert(e.definition).second)
              << e.definition << " twice, " << rows << "x" << columns << " seed " << seed;
          pairs.insert({e.word, e.definition});
        }
      for (const auto& [word, clue] : pairs)
        for (const auto& [other, otherClue] : pairs)
          EXPECT_FALSE(Upper(clue) == other && Upper(otherClue) == word)
              << word << " and " << other << " clue each other";
    }
}

}  // namespace
}  // namespace make
