#pragma once
// The list of word sets: the word set menu with its command language, path
// list files (".PTH", one word set per line), the display of the
// abbreviation lists, and the loading of the word sets at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/words/word_store.h"

namespace words {

namespace msg {
constexpr int kNothingFound = 35;
constexpr int kFileExists = 45;
constexpr int kFileNamePrompt = 87;
constexpr int kWordSetMenuTitle = 89;
constexpr int kWordSetMenuCommands = 90;
constexpr int kWriteError = 98;
constexpr int kCreateError = 100;
constexpr int kAbbreviationsOff = 109;
constexpr int kAbbreviationLetterPrompt = 110;
constexpr int kAbbreviationLetterEnd = 111;
constexpr int kReadError = 167;
constexpr int kLeaveChangedWordSets = 214;
}  // namespace msg

enum class AddWordSetResult { kRefused = 0, kAdded = 1, kAbbreviationsFailed = 2 };

// The word set menu. Interactive: until an empty line; otherwise the one
// command in `command`.
void WordSetMenu(WordStore& store, bool interactive, std::string_view command = {});

// Adds a word set in the next slot and loads its abbreviations.
AddWordSetResult AddWordSet(WordStore& store, std::string_view spec);

// Loads the word sets of a path list: asked for (interactive), or the
// configured one without dialogue (start-up).
void LoadPathList(WordStore& store, bool interactive);
void SavePathList(WordStore& store);

// Main menu A: the abbreviations of one initial letter (or all) of every
// word set.
void ShowAbbreviations(WordStore& store);

// The word sets at start-up: the configured path list when the command line
// named no word set, else the abbreviations of word set 1 and then each
// further word set named (`specs` by slot). The error flag tells whether
// start-up may go on.
void LoadWordSetsAtStartUp(WordStore& store, const std::vector<std::string>& specs);

}  // namespace words
