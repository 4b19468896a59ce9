/*
 * Gathers clue entries from a word store or from single lines and sifts them into the word list a
 * fill draws on. Read drops the earlier entries and ends in Build, while lines passed to Add need
 * a Build call of their own. Build takes a word only when CluesOf finds it a clue, so ClueOf has
 * an answer for each listed word.
 */
#include "lattice/make/arrow_words.h"

#include <algorithm>
#include <vector>

namespace make {
namespace {

// The arrow print splits a clue into at most this many lines.
constexpr int kArrowClueLines = 4;

}  // namespace

words::ClueCell ArrowClueCell(const config::PrinterDefinition& printer) {
  return words::ClueCell{printer.Constant(config::kClueWidth), kArrowClueLines};
}

bool ArrowWords::Read(words::WordStore& store) {
  entries_ = words::ClueEntries();
  list_.Clear();
  if (!entries_.Read(store)) return false;
  Build();
  return true;
}

void ArrowWords::Build() {
  entries_.Finish();
  std::vector<std::string> vulgar;
  if (!keepVulgar_) vulgar = words::VulgarWords(entries_, letters_);
  std::sort(vulgar.begin(), vulgar.end());
  list_.Clear();
  vulgar_ = unclued_ = belowMinimum_ = 0;
  list_.BeginEdit();
  for (const std::string_view w : entries_.Words()) {
    if (w.size() < 2 || w.size() > static_cast<std::size_t>(words::kMaxWordLength) ||
        !letters_.AllLetters(w))
      continue;
    // The first reason that applies is the one counted: a word both below the minimum and vulgar
    // raises belowMinimum_ alone.
    if (scores_ && !scores_->Passes(w, minScore_)) {
      ++belowMinimum_;
    } else if (std::binary_search(vulgar.begin(), vulgar.end(), w)) {
      ++vulgar_;
    } else if (CluesOf(w).empty()) {
      ++unclued_;
    } else {
      list_.AddWord(w, false, 2, words::kMaxWordLength, letters_);
    }
  }
  list_.EndEdit(letters_);
}

std::vector<std::string> ArrowWords::CluesOf(std::string_view word) const {
  return words::RankClues(
      word, [&](std::string_view w) { return entries_.Of(w); }, rules_, letters_);
}

std::string ArrowWords::ClueOf(std::string_view word) const {
  std::vector<std::string> clues = CluesOf(word);
  return clues.empty() ? std::string() : std::move(clues.front());
}

}  // namespace make
