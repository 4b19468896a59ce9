/*
 * Looks up abbreviations in per-letter lists and rewrites texts with them. The text functions go
 * from dot to dot: CandidateBefore finds the letters in front, KnownCandidate picks the list by
 * the first letter's ASCII form and compares the exact spelling, and the caller then replaces or
 * trims in place. Since the text changes during the scan, each function keeps its search position
 * valid after an edit.
 */
#include "lattice/words/abbreviations.h"

#include <algorithm>

#include "common/wordfile/abbreviation_line.h"

namespace words {

void AbbreviationLists::Clear() {
  for (auto& list : byLetter) list.clear();
}

bool AbbreviationLists::Empty() const {
  return std::all_of(byLetter.begin(), byLetter.end(), [](const auto& l) { return l.empty(); });
}

// Compares the key exactly, case and final dot included, and returns the first match. The pointer
// refers into the list and lasts only until that list changes.
const Abbreviation* AbbreviationLists::Find(char letter, std::string_view key) const {
  // Keeps the index below within the 26 lists.
  if (letter < 'A' || letter > 'Z') return nullptr;
  for (const Abbreviation& a : byLetter[letter - 'A']) {
    if (a.key == key) return &a;
  }
  return nullptr;
}

AbbreviationLine ParseAbbreviationLine(std::string_view line) {
  AbbreviationLine result;
  wordfile::AbbreviationLine parsed;
  switch (wordfile::ParseAbbreviationLine(line, parsed)) {
    case wordfile::AbbreviationLineFault::kNone: break;
    case wordfile::AbbreviationLineFault::kAbbreviationTooLong:
      result.fault = AbbreviationLine::Fault::kKeyTooLong;
      break;
    case wordfile::AbbreviationLineFault::kExpansionTooLong:
      result.fault = AbbreviationLine::Fault::kExpansionTooLong;
      break;
    // Malformed lines return with key and expansion empty; the two length faults go on and carry
    // over what was parsed.
    default: result.fault = AbbreviationLine::Fault::kMalformed; return result;
  }
  result.key = std::move(parsed.abbreviation);
  result.expansion = std::move(parsed.expansion);
  return result;
}

bool MayHoldAbbreviations(std::string_view text) {
  const std::size_t dot = text.find('.');
  return dot != std::string_view::npos && dot != 0;
}

bool CandidateBefore(std::string_view text, std::size_t dot, const CharForms& forms,
                     Candidate& candidate) {
  // Walks back from the dot over letters: "1ST." gives start 1 and dot 3, because the digit stops
  // the run, and "BEST." gives start 0, so ST is not found inside it.
  std::size_t start = dot;
  while (start > 0 && forms.asciiLetter[static_cast<unsigned char>(text[start - 1])]) --start;
  // No letter before the dot; the caller's candidate stays unchanged.
  if (start == dot) return false;
  candidate = {start, dot};
  return true;
}

namespace {

const Abbreviation* KnownCandidate(std::string_view text, const Candidate& c,
                                   const AbbreviationLists& lists, const CharForms& forms) {
  const char letter = static_cast<char>(forms.ascii[static_cast<unsigned char>(text[c.start])].chars[0]);
  return lists.Find(letter, text.substr(c.start, c.dot - c.start + 1));
}

}  // namespace

bool ExpandAbbreviations(std::string& text, const AbbreviationLists& lists, const CharForms& forms) {
  if (!MayHoldAbbreviations(text)) return false;
  bool expanded = false;
  std::size_t from = 0;
  for (std::size_t dot = text.find('.', from); dot != std::string::npos; dot = text.find('.', from)) {
    Candidate c;
    const Abbreviation* known = nullptr;
    if (CandidateBefore(text, dot, forms, c)) known = KnownCandidate(text, c, lists, forms);
    if (known == nullptr) {
      from = dot + 1;
      continue;
    }
    // "ST.EVE" with ST. for SAINT becomes "SAINTEVE": three characters are replaced, and the
    // search resumes at 5.
    text.replace(c.start, c.dot - c.start + 1, known->expansion);
    if (text.size() > kMaxText) text.resize(kMaxText);
    expanded = true;
    // Resuming behind the expansion keeps its own dots from being expanded again, so the loop
    // ends. The minimum matters when the cut above has shortened the expansion.
    from = std::min(c.start + known->expansion.size(), text.size());
  }
  return expanded;
}

void ShortenAbbreviatedWords(std::string& text, const AbbreviationLists& lists,
                             const CharForms& forms) {
  if (!MayHoldAbbreviations(text)) return;
  for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
    Candidate c;
    if (!CandidateBefore(text, dot, forms, c) || KnownCandidate(text, c, lists, forms) == nullptr)
      continue;
    std::size_t end = dot + 1;
    while (end < text.size() && forms.asciiLetter[static_cast<unsigned char>(text[end])]) ++end;
    // "fam.ilier" loses "ilier", but "fam.il." stays whole because another dot ends the letters.
    if (end < text.size() && text[end] == '.') continue;
    // Erases behind the dot only, so dot remains a valid place to search on from.
    text.erase(dot + 1, end - dot - 1);
  }
}

}  // namespace words
