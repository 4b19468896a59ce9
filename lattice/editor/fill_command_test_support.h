#pragma once
// The editor bench with a word list of a few words, and a record of the
// message box text at every key read, for the tests of the fill commands.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/editor/editor_test_support.h"

namespace editor::testing_support {

struct CommandBench : EditorBench {
  CommandBench(std::initializer_list<std::string_view> words, int size) {
    words::WordList& list = state.wordList;
    list.BeginEdit();
    for (std::string_view w : words) list.AddWord(w, false, 2, 40, state.letters);
    list.EndEdit(state.letters);
    list.rows = list.columns = size;
    keys.SetBeforeRead([this] { shown.push_back(console.messageText); });
  }
  // What the box said when the n-th key was read, as "word + message m".
  std::string Report(std::string_view word, int m) { return std::string(word) + Message(m); }
  std::string Row(int y, int size) const {
    std::string row;
    for (int x = 1; x <= size; ++x) row.push_back(static_cast<char>(puzzle.working.At(x, y)));
    return row;
  }

  std::vector<std::string> shown;
};

}  // namespace editor::testing_support
