/*
 * Wraps changes of the word list in console output. PrepareEdit and FinishEdit bracket an edit
 * with the memory figure and split and join the list's chains; between them words and weights are
 * passed to the list, and a refusal becomes a message with the offending text. The reporting calls
 * return true when the list took the change.
 */
#include "lattice/words/word_list_edit.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"

namespace words {
namespace {

void ShowFreeMemory(WordStore& store, const WordList& list) {
  console::Console& c = store.env.console;
  if (c.screen.CursorColumn() > 1) console::EndLine(c);  // after the dots of a load
  console::ShowMessage(c, msg::kFreeMemory);
  console::WriteLine(c, std::to_string(FreeMemory(store, list)));
}

void Report(console::Console& c, int message, std::string_view text, bool beep) {
  if (beep) console::Beep(c);
  console::ShowMessage(c, message);
  console::WriteLine(c, text);
}

}  // namespace

std::uint32_t FreeMemory(const WordStore& store, const WordList& list) {
  const std::size_t used = list.MemoryUsed();
  const std::uint32_t total = store.env.system.freeMemory;
  // Both values are unsigned, so the difference is taken only when it is positive: 500 used of 300
  // gives 0, not a huge number.
  return used >= total ? 0 : static_cast<std::uint32_t>(total - used);
}

void PrepareEdit(WordStore& store, WordList& list) {
  ShowFreeMemory(store, list);
  list.BeginEdit();
}

// The figure and the pause come while the list is still in chains; First and Count can be relied
// on only after this returns.
void FinishEdit(WordStore& store, WordList& list) {
  ShowFreeMemory(store, list);
  console::BeepAndWait(store.env.console);
  list.EndEdit(store.env.letters);
}

bool ReportAddResult(WordStore& store, AddResult result, std::string_view word) {
  console::Console& c = store.env.console;
  switch (result) {
    case AddResult::kAdded:
    case AddResult::kRemoved:
      return true;
    case AddResult::kRefused:
      Report(c, msg::kRefused, word, true);
      return false;
    case AddResult::kDuplicate:
      // A duplicate is reported without a beep, unlike a refusal.
      Report(c, msg::kDuplicateWord, word, false);
      return false;
    case AddResult::kNothingRemoved:
      Report(c, msg::kNoneRemoved, word, true);
      return false;
  }
  return false;
}

void ReportRefused(WordStore& store, std::string_view text) {
  Report(store.env.console, msg::kRefused, text, true);
}

bool AddWordReported(WordStore& store, WordList& list, std::string_view word, bool remove,
                     int minimum, int maximum) {
  return ReportAddResult(store, list.AddWord(word, remove, minimum, maximum, store.env.letters),
                         word);
}

bool SetLetterWeightsReported(WordStore& store, WordList& list, std::string_view line) {
  if (list.SetLetterWeights(line, store.env.letters)) return true;
  ReportRefused(store, line);
  return false;
}

}  // namespace words
