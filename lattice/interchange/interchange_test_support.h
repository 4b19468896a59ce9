#pragma once
// A puzzle for the format tests: grid rows and entries on the letters A..Z.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "lattice/puzzle/puzzle.h"

namespace interchange::testing_support {

class PuzzleTest : public ::testing::Test {
 protected:
  void Rows(std::initializer_list<std::string_view> rows) {
    int y = 1;
    for (std::string_view row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i)
        s.working.Set(static_cast<int>(i) + 1, y, static_cast<unsigned char>(row[i]));
      ++y;
    }
    s.MarkExtentStale();
    puzzle::UpdateExtent(s);
  }
  // The rows of a grid up to its last non-blank cell, "/" after each.
  static std::string RowsOf(const puzzle::Grid& g) {
    std::string text;
    for (int y = 1; y <= puzzle::kGridRows; ++y) {
      std::string row;
      for (int x = 1; x <= puzzle::kGridColumns; ++x) row += static_cast<char>(g.At(x, y));
      row.erase(row.find_last_not_of(' ') + 1);
      text += row + "/";
    }
    return text.erase(text.find_last_not_of('/') + 1) + "/";
  }

  config::LetterTable letters = config::CapitalLetterTable();
  puzzle::Puzzle s{letters};
};

}  // namespace interchange::testing_support
