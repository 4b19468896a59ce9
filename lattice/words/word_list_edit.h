#pragma once
// Changes of the word list as the word list menu and its files make them:
// each edit is framed by the free memory before and after, and every
// refused word or weight is reported.
#include <cstdint>
#include <string_view>

#include "lattice/words/word_list.h"
#include "lattice/words/word_store.h"

namespace words {

namespace msg {
constexpr int kRefused = 33;
constexpr int kFreeMemory = 34;
constexpr int kNoneRemoved = 35;
constexpr int kDuplicateWord = 36;
}  // namespace msg

// The free memory figure: what the system had at start less the entries.
std::uint32_t FreeMemory(const WordStore& store, const WordList& list);

// Message 34 and the free memory, and the list split into its chains.
void PrepareEdit(WordStore& store, WordList& list);
// Message 34 and the free memory, a beep and a pause a key ends, and the
// chains joined into the list.
void FinishEdit(WordStore& store, WordList& list);

// AddWord with its reports (messages 33, 36, 35); true when the word was
// added or words were removed.
bool AddWordReported(WordStore& store, WordList& list, std::string_view word, bool remove,
                     int minimum, int maximum);
// The report of what AddWord did with `word`; true when it was added or
// words were removed.
bool ReportAddResult(WordStore& store, AddResult result, std::string_view word);
// Message 33 with the refused word or weight line.
void ReportRefused(WordStore& store, std::string_view text);
// SetLetterWeights with message 33 for a refused line.
bool SetLetterWeightsReported(WordStore& store, WordList& list, std::string_view line);

}  // namespace words
