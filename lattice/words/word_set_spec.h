#pragma once
// A word set specification as the user or the command line gives it: a
// directory ("C:\LEX\", "wordsets/de/"), or a directory and a base name
// ("C:\LEX\WORDS" when C:\LEX\WORDS_.DAT exists).
#include <string>
#include <string_view>

#include "platform/files.h"

namespace words {

inline constexpr std::size_t kDirectoryCapacity = 130;
inline constexpr std::size_t kBaseNameCapacity = 7;

struct WordSetName {
  std::string directory;  // empty, or ending in a separator or ":"
  std::string baseName;   // at most 7 characters
  bool operator==(const WordSetName&) const = default;
};

// Splits a word set name as the user gives it. One ending in a separator is
// a directory of word sets named after the program; otherwise name + "_.DAT"
// is probed: if it opens, the name gives directory and base name, else the
// whole name is the directory. "\" and "/" both separate directories. A directory of one
// letter for names becomes a drive ("C" -> "C:"); any other gets "\".
// `extraLetters` are the letter table's UPCASEIN characters.
WordSetName SplitWordSetSpec(platform::FileSystem& fs, std::string_view spec,
                             std::string_view programBaseName, std::string_view extraLetters);

}  // namespace words
