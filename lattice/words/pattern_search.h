#pragma once
// Searches of the word files by pattern: the word search (W) and the
// definition search (B) with their dialogue, the clue lookup (S) that
// proposes definitions for a word, and FindWordForPattern, which returns the
// first word of the word files fitting a grid pattern.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "lattice/words/word_store.h"

namespace words {

enum class SearchMode { kWord, kDefinition, kClue };

// Messages of the searches.
namespace msg {
constexpr int kDefinitionSearchTitle = 70;
constexpr int kWordSearchTitle = 71;
constexpr int kSearchHelp = 72;
constexpr int kDefinitionPrompt = 115;
constexpr int kWordPrompt = 116;
constexpr int kWordLengthLabel = 117;
constexpr int kWithExclusions = 118;
constexpr int kInvalidWordPattern = 119;
constexpr int kLengthLabel = 120;
constexpr int kDefinitionHeading = 121;
constexpr int kWordHeading = 122;
constexpr int kSearchEnded = 123;
}  // namespace msg

inline constexpr int kSearchLineLength = 55;
inline constexpr std::size_t kClueCapacity = 120;
inline constexpr std::size_t kFoundCapacity = 130;

// The dialogue of the word search (kWord) or the definition search
// (kDefinition), repeated until an empty pattern is typed.
void PatternSearch(WordStore& store, SearchMode mode);
// One pass of that dialogue; false when the pattern typed was empty.
bool PatternSearchOnce(WordStore& store, SearchMode mode);

// The clue lookup: up to three definitions of `word` from the word files,
// in store.clueResults (emptied first). A "*" is written for each one found.
const std::array<std::string, 3>& LookUpClues(WordStore& store, std::string_view word);

enum class FindResult { kNotFound, kFound, kAborted };

// The first word of the word files whose prepared key fits `pattern` (grid
// letters, blanks for open cells), is long enough and is not in
// `exclusionList` (ascending order). With allowShorter, trailing blanks may
// stay open. On success the pattern is replaced by the word found. Failed
// patterns are remembered and not searched again until the word sets change.
FindResult FindWordForPattern(WordStore& store, std::span<const std::string> exclusionList,
                              std::string& pattern, bool allowShorter, int minimumLength);

// Empties the no-match cache and forgets the last failed pattern.
void ForgetFailedPatterns(WordStore& store);

// Whether `text` is in a list held in ascending order.
bool InExclusionList(std::span<const std::string> list, std::string_view text);

}  // namespace words
