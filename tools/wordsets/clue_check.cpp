/*
 * Tests a clue against a solution word and returns the first fault found, ending with
 * GivesWordAway, which folds the clue to capitals and compares it word by word with the solution.
 */
#include "tools/wordsets/clue_check.h"

#include "common/wordfile/folds.h"

namespace wordsets {

namespace {

bool FoldsToLetter(char c) {
  const unsigned char folded = wordfile::SortFold(static_cast<unsigned char>(c));
  return folded >= 'A' && folded <= 'Z';
}

}  // namespace

bool GivesWordAway(std::string_view clue, std::string_view word) {
  const std::string folded = wordfile::ExpandingFoldText(clue);
  std::string run;
  const auto givesAway = [&] {
    if (run.empty()) return false;
    if (word.size() <= 2) return run == word;
    // Holds when the folded clue is one unbroken run: AAL is 3 of 3 characters, whereas EMAIL from
    // E-MAIL is 5 of 6.
    const bool wholeClue = run.size() == folded.size();
    return run.find(word) != std::string::npos ||
           ((run.size() >= kMinContainedRun || (wholeClue && run.size() >= 3)) &&
            word.find(run) != std::string_view::npos);
  };
  for (char c : folded) {
    if (c >= 'A' && c <= 'Z') {
      run.push_back(c);
    } else if (c != '-' && c != '\'') {
      if (givesAway()) return true;
      run.clear();
    }
  }
  // No separator need follow the last run, so it is tested here.
  return givesAway();
}

ClueFault CheckClue(std::string_view clue, std::string_view word,
                    const AbbreviationList& abbreviations) {
  if (clue.find("...") != std::string_view::npos) return ClueFault::kPlaceholder;
  if (clue.empty() || !FoldsToLetter(clue.front())) return ClueFault::kNotLetterStart;
  if (clue.find('=') != std::string_view::npos) return ClueFault::kEqualsSign;
  if (clue.size() > kMaxClueLength) return ClueFault::kTooLong;
  // The 1 is for the equals sign: 40 + 1 + 120 = 161 is one too many.
  if (word.size() + 1 + clue.size() > kMaxEntryLineLength) return ClueFault::kEntryTooLong;
  for (std::string_view used : AbbreviationsIn(clue))
    if (!abbreviations.Knows(used)) return ClueFault::kUnknownAbbreviation;
  if (GivesWordAway(clue, word)) return ClueFault::kContainsAnswer;
  return ClueFault::kNone;
}

}  // namespace wordsets
