/*
 * Gathers clues for each folded solution word and keeps the best few. Both Add overloads take the
 * same path: RecordFor folds the word and finds its record, Accept converts and checks a clue, and
 * Merge ranks the new candidates together with those the record already holds. A word's clues can
 * therefore come from several headwords and lists. Finish hands the result over and empties the
 * maps, so it belongs after the last Add.
 */
#include "tools/wordsets/dictionary.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "common/wordfile/folds.h"
#include "tools/wordsets/source_text.h"
#include "tools/wordsets/thesaurus_term.h"
#include "tools/wordsets/word_forms.h"

namespace wordsets {

Dictionary::Dictionary(const AbbreviationList& abbreviations, Options options)
    : abbreviations_(abbreviations), options_(options) {}

Dictionary::Options Dictionary::OptionsFor(Language language) {
  Options options;
  options.wordListedInMeanings = language == Language::kGerman;
  options.meaningsByFrequency = language == Language::kEnglish;
  return options;
}

// Creates the record on first sight, even if every clue is refused later; Finish counts such an
// empty record in wordsWithoutClue. The pointer stays valid while other words are added, since an
// unordered_map does not move its elements. word is set only on success.
Dictionary::Record* Dictionary::RecordFor(std::string_view sourceWord, std::string& word) {
  std::optional<std::string> folded = FoldWord(sourceWord);
  if (!folded) {
    ++counts_.notSingleWord;
    return nullptr;
  }
  // Both limits are inclusive and apply to the folded word, so straße counts as the seven letters
  // of STRASSE.
  if (folded->size() < options_.minWordLength || folded->size() > options_.maxWordLength) {
    ++counts_.badLength;
    return nullptr;
  }
  word = std::move(*folded);
  return &words_[word];
}

// The check runs on the spelled-out text, since that is what gets stored. clue may have been
// overwritten when this returns false, so callers use it only after true.
bool Dictionary::Accept(std::string_view utf8Clue, const std::string& word, std::string& clue) {
  const std::optional<std::string> converted = ClueToCp437(utf8Clue);
  if (!converted) {
    ++counts_.clueFaults[static_cast<int>(ClueFault::kNotCp437)];
    return false;
  }
  clue = abbreviations_.SpellOut(*converted);
  const ClueFault fault = CheckClue(clue, word, abbreviations_);
  if (fault != ClueFault::kNone) {
    ++counts_.clueFaults[static_cast<int>(fault)];
    return false;
  }
  return true;
}

// Old clues go in front of new ones and the sort is stable, so equal ranks keep their order of
// arrival. A clue cut off here could not have come back, because later calls only add competitors.
void Dictionary::Merge(Record& record, std::vector<Candidate> candidates) {
  std::vector<Candidate>& all = record.clues;
  all.insert(all.end(), std::make_move_iterator(candidates.begin()),
             std::make_move_iterator(candidates.end()));
  // Listed clues always lead; by frequency, a meaning's best clue of any
  // kind comes next.
  const auto outerKind = [&](const Candidate& c) {
    return options_.meaningsByFrequency && c.kind != kListed ? kMainForm : c.kind;
  };
  // Round goes before meaning, which gives the best clue of meaning 0, the best of meaning 1, then
  // the second of meaning 0. Without frequency order the kind is compared ahead of both, so within
  // a tier a synonym of meaning 1 beats a similar term of meaning 0.
  std::stable_sort(all.begin(), all.end(), [&](const Candidate& a, const Candidate& b) {
    return std::make_tuple(a.tier, outerKind(a), a.round, a.meaning) <
           std::make_tuple(b.tier, outerKind(b), b.round, b.meaning);
  });
  std::unordered_set<std::string> seen;
  std::vector<Candidate> kept;
  for (Candidate& candidate : all) {
    if (!seen.insert(candidate.folded).second) {
      ++counts_.duplicateClues;
    } else if (kept.size() == options_.maxClues) {
      ++counts_.cluesBeyondMax;
    } else {
      kept.push_back(std::move(candidate));
    }
  }
  all = std::move(kept);
}

void Dictionary::Add(const ThesaurusEntry& entry) {
  ++counts_.headwords;
  std::string word;
  Record* record = RecordFor(entry.headword, word);

  std::vector<std::vector<ThesaurusTerm>> meanings(entry.meanings.size());
  std::vector<std::vector<bool>> isWord(entry.meanings.size());
  for (std::size_t m = 0; m < entry.meanings.size(); ++m) {
    for (const std::string& raw : entry.meanings[m].terms) {
      meanings[m].push_back(ParseThesaurusTerm(raw));
      const std::optional<std::string> folded = FoldWord(meanings[m].back().bare);
      if (folded) {
        // Terms count as occurrences even when the headword is refused, which is why the return
        // for a missing record comes after this loop.
        ++occurrences_[*folded];
        forms_[*folded] |= static_cast<std::uint8_t>(
            FormShape(meanings[m].back().bare) |
            (HasRestrictingMarker(meanings[m].back().text) ? kMarkedForm : kPlainForm));
      }
      isWord[m].push_back(record != nullptr && folded == word);
    }
  }
  if (record == nullptr) return;

  std::vector<Candidate> candidates;
  for (std::size_t m = 0; m < meanings.size(); ++m) {
    // How the word itself stands in the line: a line where it is only a
    // broader term lists narrower terms of it (and its other broader terms
    // are its synonyms). Lines where it stands plain come first, then lines
    // where it is not found as such ("(bald) gehen"), then lines where it
    // stands only with a usage marker, a lesser sense of it.
    bool wordIsBroader = false, wordIsMember = false, wordIsPlain = false;
    for (std::size_t t = 0; t < meanings[m].size(); ++t) {
      if (!isWord[m][t]) continue;
      const ThesaurusTerm& term = meanings[m][t];
      (term.relation == Relation::kBroader ? wordIsBroader : wordIsMember) = true;
      if (!term.usageMarked) wordIsPlain = true;
    }
    const bool narrowerLine = options_.wordListedInMeanings && wordIsBroader && !wordIsMember;
    const bool wordFound = wordIsMember || wordIsBroader;
    // 0 is plain, 1 not found, 2 found only with a marker; without listed headwords it is always
    // 0.
    const std::uint8_t tier =
        !options_.wordListedInMeanings || wordIsPlain ? 0 : (wordFound ? 2 : 1);

    std::vector<Candidate> line;
    for (std::size_t t = 0; t < meanings[m].size(); ++t) {
      const ThesaurusTerm& term = meanings[m][t];
      // Counted before any drop, so that kept, faulty, repeated and surplus clues add up to
      // termsRead.
      ++counts_.termsRead;
      if (term.relation == Relation::kAntonym) {
        ++counts_.clueFaults[static_cast<int>(ClueFault::kAntonym)];
        continue;
      }
      const Kind synonymKind =
          term.mainForm ? kMainForm : (term.usageMarked ? kMarkedSynonym : kSynonym);
      Kind kind = synonymKind;
      switch (term.relation) {
        case Relation::kSynonym: kind = narrowerLine ? kNarrower : synonymKind; break;
        case Relation::kBroader: kind = narrowerLine ? synonymKind : kBroader; break;
        case Relation::kSimilar: kind = kSimilar; break;
        case Relation::kNarrower: kind = kNarrower; break;
        case Relation::kAntonym: break;
      }
      std::string clue;
      if (!Accept(term.text, word, clue)) continue;
      std::string folded = wordfile::SortFoldText(clue);
      // Markers left aside, fewer words and then fewer letters make the
      // better clue.
      const auto words =
          static_cast<std::uint32_t>(std::count(term.bare.begin(), term.bare.end(), ' ') + 1);
      // Skips UTF-8 continuation bytes: Öl is three bytes but two letters. Spaces are counted too.
      const auto letters = static_cast<std::uint32_t>(
          std::count_if(term.bare.begin(), term.bare.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
      // Meaning numbers go on from earlier headwords of the same word: after one with two meanings
      // the next starts at 2. The round is filled in below, once the line is sorted.
      line.push_back({std::move(clue), std::move(folded), tier, kind, 0,
                      record->meanings + static_cast<std::uint32_t>(m), words, letters});
    }
    std::stable_sort(line.begin(), line.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.kind, a.words, a.letters) < std::tie(b.kind, b.words, b.letters);
    });
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Two synonyms and a similar term get rounds 0, 1, 0, but 0, 1, 2 by frequency, where all
      // kinds share one sequence.
      const bool sameKind = i > 0 && (options_.meaningsByFrequency || line[i - 1].kind == line[i].kind);
      line[i].round = sameKind ? line[i - 1].round + 1 : 0;
    }
    candidates.insert(candidates.end(), std::make_move_iterator(line.begin()),
                      std::make_move_iterator(line.end()));
  }
  record->meanings += static_cast<std::uint32_t>(meanings.size());
  Merge(*record, std::move(candidates));
}

void Dictionary::Add(const WordListLine& line) {
  ++counts_.listLines;
  std::string word;
  Record* record = RecordFor(line.word, word);
  if (record == nullptr) return;
  ++occurrences_[word];
  forms_[word] |= static_cast<std::uint8_t>(FormShape(line.word) | kPlainForm);
  ++counts_.termsRead;
  std::string clue;
  if (!Accept(line.clue, word, clue)) return;
  std::string folded = wordfile::SortFoldText(clue);
  std::vector<Candidate> candidates;
  // The running list number serves as the meaning and the round stays 0, so Merge keeps list
  // order. words and letters matter only when a thesaurus line is sorted.
  candidates.push_back({std::move(clue), std::move(folded), 0, kListed, record->listed++, 0, 0, 0});
  Merge(*record, std::move(candidates));
}

std::vector<WordClues> Dictionary::Finish() {
  std::vector<WordClues> result;
  result.reserve(words_.size());
  for (auto& [word, record] : words_) {
    if (record.clues.empty()) {
      ++counts_.wordsWithoutClue;
      continue;
    }
    WordClues entry{word, {}, 0, 0};
    for (Candidate& candidate : record.clues) entry.clues.push_back(std::move(candidate.clue));
    // A headword that neither a meaning line nor a list names is missing here and keeps 0.
    const auto found = occurrences_.find(word);
    if (found != occurrences_.end()) entry.occurrences = found->second;
    if (const auto shape = forms_.find(word); shape != forms_.end()) entry.forms = shape->second;
    result.push_back(std::move(entry));
  }
  words_.clear();
  occurrences_.clear();
  forms_.clear();
  std::sort(result.begin(), result.end(),
            [](const WordClues& a, const WordClues& b) { return a.word < b.word; });
  return result;
}

}  // namespace wordsets
