#pragma once
// Collects solution words and their clues from the sources, best clue first.
// Clues of a WORD=clue list come first, in list order. Thesaurus clues rank
// by kind: true synonyms (the main form of a group first, then plain ones,
// then ones with a usage marker), then similar terms, broader terms and
// narrower terms; within a kind short clues (fewer words, then fewer
// letters) first. The best clue of each meaning comes before the
// second-best of any, meanings in the order of the source. Where meanings
// come in no order of frequency (German), all true synonyms come before all
// similar terms and so on; where they are ordered by frequency (English),
// the order of the meanings counts first and the kinds order the clues of
// one meaning. Where a thesaurus lists the headword in its own meanings,
// meanings in which it stands plain come first; those in which it carries a
// usage marker ("Aal (ugs.)" in the line of "Torpedo") count only after all
// others. Antonyms and clues that fail CheckClue are dropped.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/wordsets/abbreviations.h"
#include "tools/wordsets/clue_check.h"
#include "tools/wordsets/mythes_reader.h"
#include "tools/wordsets/word_list_reader.h"

namespace wordsets {

struct WordClues {
  std::string word;                // A..Z
  std::vector<std::string> clues;  // code page 437, best first, at least one
  std::uint32_t occurrences = 0;   // how often the word stands in the sources
  std::uint8_t forms = 0;          // FormBits: how the sources write it
};

struct DictionaryCounts {
  long headwords = 0;          // thesaurus headwords read
  long listLines = 0;          // WORD=clue lines read
  long notSingleWord = 0;      // headwords or list words that are no word
  long badLength = 0;          // words shorter or longer than allowed
  long wordsWithoutClue = 0;   // distinct words left without any clue
  long termsRead = 0;          // clue candidates examined
  std::array<long, kClueFaultCount> clueFaults{};  // candidates dropped, by fault
  long duplicateClues = 0;     // the same clue (folded) again for a word
  long cluesBeyondMax = 0;     // good clues past the maximum per word
};

class Dictionary {
 public:
  struct Options {
    std::size_t maxClues = 3;
    std::size_t minWordLength = 2;
    std::size_t maxWordLength = 40;
    // How the thesaurus is made. OpenThesaurus (German) lists the headword
    // in its own meaning lines, in no particular order of meanings; WordNet
    // (English) leaves the headword out and gives the meanings of each part
    // of speech most frequent first.
    bool wordListedInMeanings = true;
    bool meaningsByFrequency = false;
  };

  // The way the thesaurus of a language is made.
  static Options OptionsFor(Language language);

  Dictionary(const AbbreviationList& abbreviations, Options options);

  void Add(const ThesaurusEntry& entry);
  void Add(const WordListLine& line);

  // The words that kept at least one clue, in ascending order. Completes
  // the counts.
  std::vector<WordClues> Finish();
  const DictionaryCounts& Counts() const { return counts_; }

 private:
  // Kinds of clue, best first.
  enum Kind : std::uint8_t {
    kListed,
    kMainForm,
    kSynonym,
    kMarkedSynonym,
    kSimilar,
    kBroader,
    kNarrower,
  };
  struct Candidate {
    std::string clue;    // code page 437
    std::string folded;  // sort-folded, to find the same clue twice
    std::uint8_t tier;   // 0 best: how plainly the word stands in the meaning
    Kind kind;
    std::uint32_t round;     // its place among the good clues of its kind and meaning
    std::uint32_t meaning;
    std::uint32_t words;     // words of the clue, markers left aside
    std::uint32_t letters;   // characters of the clue, markers left aside
  };
  struct Record {
    std::vector<Candidate> clues;  // best first, at most maxClues
    std::uint32_t meanings = 0;    // meanings merged in so far
    std::uint32_t listed = 0;      // list clues merged in so far
  };

  // The record of a source word, or nullptr (counted) when it is no word.
  Record* RecordFor(std::string_view sourceWord, std::string& word);
  // Checks a candidate; false (counted) when dropped.
  bool Accept(std::string_view utf8Clue, const std::string& word, std::string& clue);
  // Merges candidates into a record: best first, each clue once, at most
  // maxClues.
  void Merge(Record& record, std::vector<Candidate> candidates);

  const AbbreviationList& abbreviations_;
  Options options_;
  std::unordered_map<std::string, Record> words_;
  std::unordered_map<std::string, std::uint32_t> occurrences_;
  std::unordered_map<std::string, std::uint8_t> forms_;
  DictionaryCounts counts_;
};

}  // namespace wordsets
