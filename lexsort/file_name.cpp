/*
 * Shapes a typed name into a word file name and judges the result; the check compares capitals, so
 * shaping must come first.
 */
#include "lexsort/file_name.h"

#include "common/wordfile/word_file_names.h"

namespace lexsort {

std::string ShapeFileName(std::string_view given) {
  // Without a '.', find gives npos and substr keeps the whole text.
  std::string name(given.substr(0, given.find('.')));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    return wordfile::WordFileName("", name[0]);
  }
  return name + ".DAT";
}

bool IsPermittedName(std::string_view shaped) {
  return shaped.substr(0, wordfile::kLexiconBaseName.size()) == wordfile::kLexiconBaseName;
}

}  // namespace lexsort
