#pragma once
// Small grids and word lists for the fill tests: a German letter table, a
// word list made from a few words, and grids written as rows of text.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/fill/fill_engine.h"
#include "lattice/words/words_test_support.h"

namespace fill::testing_support {

struct FillBench {
  explicit FillBench(std::initializer_list<std::string_view> words, int rows = 10,
                     int columns = 10)
      : context(grid, letters, list, random, display) {
    words::testing_support::UseGermanLetters(letters);
    SetWords(words);
    list.rows = rows;
    list.columns = columns;
    context.TakeSizeFromList();
  }

  void SetWords(std::initializer_list<std::string_view> words) {
    list.Clear();
    list.BeginEdit();
    for (std::string_view w : words) list.AddWord(w, false, 1, 40, letters);
    list.EndEdit(letters);
  }
  // Rows from row 1, each from column 1.
  void SetGrid(std::initializer_list<std::string_view> rows) {
    grid.Clear();
    int y = 1;
    for (std::string_view row : rows) {
      for (std::size_t x = 0; x < row.size(); ++x)
        grid.Set(static_cast<int>(x) + 1, y, static_cast<unsigned char>(row[x]));
      ++y;
    }
  }
  // Rows 1..rows of the puzzle size, trailing blanks dropped.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 1; y <= context.rows; ++y) {
      std::string row;
      for (int x = 1; x <= context.columns; ++x) row.push_back(static_cast<char>(grid.At(x, y)));
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  words::WordEntry* Entry(std::string_view word) const {
    for (words::WordEntry* e = list.First(); e != nullptr; e = e->next)
      if (e->Word() == word) return e;
    return nullptr;
  }

  config::LetterTable letters;
  words::WordList list;
  Grid grid;
  platform::Random random{1};
  FillDisplay display;
  FillContext context;
};

}  // namespace fill::testing_support
