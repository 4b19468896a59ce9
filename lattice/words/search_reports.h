#pragma once
// Two console texts about the word store: the search settings line and the
// report of a fault in the open word file.
#include "lattice/words/word_store.h"

namespace words {

namespace msg {
constexpr int kSearchKeyLabel = 113;
constexpr int kWithExclusionStrings = 114;
constexpr int kWordFileReportBase = 165;
}  // namespace msg

// Message 113, the key preparation mode, message 114 when exclusion strings
// are set, and the end of the line.
void ShowSearchSettings(WordStore& store);

// " *** " and message 165 + k with the open word file's name as parameter.
void WordFileReport(WordStore& store, int k);

}  // namespace words
