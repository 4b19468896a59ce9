/*
 * Tests how a raw thesaurus clue is refused, printed, ranked and finally handed out within one
 * puzzle. The selection tests write the word files as short lists of key and definition;
 * ChooseClue gathers the entries of the word, drops what is refused or does not fit, and returns
 * the clue with the lowest penalty, so the order of a list is part of its case. The refusal and
 * marker tables call their functions directly on single clues. The last test is the one with
 * state: its calls build on each other.
 */
#include "lattice/words/clue_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lattice/words/clue_markers.h"
#include "lattice/words/puzzle_clue_set.h"
#include "lattice/words/words_test_support.h"

namespace words {
namespace {

using testing_support::kAe;
using testing_support::kOe;
using testing_support::kUe;

// The byte is added as a character of its own because a hex escape takes in every hex digit after
// it: in "\xE1e" the e would become part of the number.
const std::string kSosse = std::string("So") + '\xE1' + 'e';
// Starting from a std::string makes + append the character; a literal plus a char would only move
// a pointer. The tables below write std::string(1, ...) for the same reason.
const std::string kAbhaengigkeit = std::string("Abh") + kAe + "ngigkeit";
const std::string kEuropaeische = std::string("Europ") + kAe + "ische";

using Entries = std::vector<std::pair<std::string, std::string>>;

// Reverse entries of a clue shared by a thesaurus group: `clue`=WORD for
// each of `words`.
Entries Shared(const std::string& clue, std::initializer_list<const char*> words) {
  // The size of the group matters: for a one-word clue, Penalty adds three points per bit of the
  // number of entries keyed by that clue, so five words cost 9 points and eight cost 12.
  Entries out;
  for (const char* w : words) out.emplace_back(clue, w);
  return out;
}

Entries Joined(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Choose(const std::string& word, const Entries& pairs, ClueRules rules) {
  std::vector<WordFileEntry> entries;
  // The own flag stays at its default, so no clue here takes the first place kept for the user's
  // dictionary. Position counts: each later definition of the same word costs ten points more.
  for (const auto& [key, definition] : pairs) entries.push_back({key, definition});
  // An empty string means that no clue passed. The German letter table serves the English cases
  // too, because the language in the rules changes only the wording of the abbreviation and symbol
  // markers.
  return ChooseClue(word, entries, rules, testing_support::ShippedGermanLetters());
}

TEST(ClueRules, RefuseVariantsStemsAndGarbledGlosses) {
  const config::LetterTable letters = testing_support::ShippedGermanLetters();
  struct Case {
    const char* word;
    std::string clue;
    ClueRefusal refusal;
  };
  // The kNone rows mark where a refusal has to stop: Eller for ERLE is a variant but Kanu for KAHN
  // is not, and a bracketed "(von)" is accepted for JE where brackets with slashes are garbled.
  // The two ZELT rows cover a group left open and one closed before it opens.
  const Case cases[] = {
      {"TABAK", "Tobak (veraltet)", ClueRefusal::kSpellingVariant},
      {"KAR", "Kaar", ClueRefusal::kSpellingVariant},
      {"TEIN", "Thein", ClueRefusal::kSpellingVariant},
      {"KETCHUP", "Ketschup", ClueRefusal::kSpellingVariant},
      {"MUSAK", "Muzak", ClueRefusal::kSpellingVariant},
      {"ERLE", "Eller", ClueRefusal::kSpellingVariant},
      {"KAHN", "Kanu", ClueRefusal::kNone},  // two letters apart, as long: a synonym
      {"BETEN", "seine Gebete verrichten", ClueRefusal::kGivesWordAway},
      {"HAUS", "Wohnhaus", ClueRefusal::kGivesWordAway},
      {"JE", "das (Kilo / Pfund / St" + std::string(1, kUe) + "ck) (zu)", ClueRefusal::kGarbled},
      {"GT", "SPINA (fachspr.)", ClueRefusal::kGarbled},
      {"ZELT", "Unterkunft (Camping", ClueRefusal::kGarbled},
      {"ZELT", "Unterkunft) (Camping", ClueRefusal::kGarbled},
      {"ABGASUNTERSUCHUNG", "AU", ClueRefusal::kNone},  // the word's own short form
      {"USA", "VSA (Abk" + std::string(1, kUe) + "rzung)", ClueRefusal::kGarbled},
      {"HAND", "Pfote (derb)", ClueRefusal::kOffensive},
      {"JE", "in " + kAbhaengigkeit + " (von)", ClueRefusal::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusalOf(c.word, c.clue, letters), c.refusal) << c.word << " " << c.clue;
}

TEST(ClueRules, ChooseTheClueASolverFindsTheWordBy) {
  // The cell decides what ClueFits lets through: the EAG expansion with its 16-letter
  // "Atomgemeinschaft" passes in the wide cell and fails in this one. The empty function leaves
  // familiarity out of the penalty.
  const ClueRules narrow{{12, 4}, ClueLanguage::kGerman, {}};
  const ClueRules wide{{16, 4}, ClueLanguage::kGerman, {}};
  const ClueRules english{{12, 4}, ClueLanguage::kEnglish, {}};
  // The list includes EAG and OPEC themselves, whose cases also hold this clue as a definition.
  // Gather compares raw texts, so the reverse entry adds no second candidate and the clue keeps
  // its forward place.
  const Entries laden = Shared("Laden (ugs., salopp)", {"EAG", "OAS", "FAO", "EWI", "OPEC", "UNHCR", "GMBH", "AG"});
  struct Case {
    const char* what;
    std::string word;
    Entries entries;
    ClueRules rules;
    std::string clue;
  };
  // Some cases turn on a few points. For AREA, Echo stands first but pays 8 for not naming AREA
  // back and 9 for serving five words, 17 in all, so Bereich wins with 10 for second place;
  // without the shared entries Echo would win with 8. For RAUPE, Larve pays 10 for its place and
  // gets 5 back because LARVE lists Raupe, which beats the 8 of Made. For NI, the atomic number
  // lets a plain "Ni" under NICKEL prove the symbol, where FE needs "(Symbol)".
  const Case cases[] = {
      {"a spelling variant is passed over", "TABAK",
       {{"TABAK", "Tobak (veraltet)"}, {"TABAK", "Stimulans"}, {"TABAK", "Genussmittel"}}, narrow,
       "Stimulans"},
      {"a spelling variant alone leaves the word unclued", "KAR", {{"KAR", "Kaar"}}, narrow, ""},
      {"a spelling variant with a sound", "KETCHUP",
       {{"KETCHUP", "Ketschup"}, {"KETCHUP", "Dip"}, {"KETCHUP", kSosse}}, narrow, "Dip"},
      {"the stem in the clue", "BETEN",
       {{"BETEN", "seine Gebete verrichten"}, {"BETEN", "Andacht halten"}}, narrow, "Andacht halten"},
      {"slashes in brackets; a bracketed preposition reads as text", "JE",
       {{"JE", "das (Kilo / Pfund / St" + std::string(1, kUe) + "ck) (zu)"}, {"JE", "in " + kAbhaengigkeit + " (von)"}},
       narrow, "in " + kAbhaengigkeit + " von"},
      {"an all-capital clue of another word", "GT",
       {{"GT", "SPINA (fachspr.)"}, {"GT", "Sekretionsleistung"}}, wide, ""},
      {"an abbreviation takes its expansion with the marker", "EAG",
       Joined({{"EAG", kEuropaeische + " Atomgemeinschaft"}, {"EAG", "EURATOM (Abk" + std::string(1, kUe) + "rzung)"},
               {"EAG", "Laden (ugs., salopp)"}}, laden),
       wide, "Abk.: " + kEuropaeische + " Atomgemeinschaft"},
      {"never the clue of another sense of its group, even when the expansion does not fit", "EAG",
       Joined({{"EAG", kEuropaeische + " Atomgemeinschaft"}, {"EAG", "Laden (ugs., salopp)"}}, laden),
       narrow, ""},
      {"a shared colloquial clue of a group ranks after the main sense", "OPEC",
       Joined({{"OPEC", "Organisation Erd" + std::string(1, kOe) + "l exportierender L" + std::string(1, kAe) + "nder"},
               {"OPEC", "Laden (ugs., salopp)"}}, laden),
       {{14, 4}, ClueLanguage::kGerman, {}},
       "Organisation Erd" + std::string(1, kOe) + "l exportierender L" + std::string(1, kAe) + "nder"},
      {"a clue of any bird ranks after the word's own", "GREIF",
       Joined({{"GREIF", "Piepmatz (ugs.)"}, {"GREIF", "Raubvogel"}, {"PIEPMATZ", "Penis"}},
              Shared("Piepmatz (ugs.)", {"AMSEL", "DROSSEL", "FINK", "MEISE", "SPATZ", "STAR"})),
       narrow, "Raubvogel"},
      {"a clue whose own entries name the word back ranks first", "RAUPE",
       {{"RAUPE", "Made"}, {"RAUPE", "Larve"}, {"RAUPE", "Engerling"}, {"MADE", "Larve"},
        {"LARVE", "Made"}, {"LARVE", "Raupe"}, {"ENGERLING", "Made"}},
       narrow, "Larve"},
      {"a word of another sense, shared by a group, ranks after a plain clue", "AREA",
       Joined({{"AREA", "Echo"}, {"AREA", "Bereich"}, {"ECHO", "Widerhall"}},
              Shared("Echo", {"BRETT", "NEWSGROUP", "NEWSGRUPPE", "WIDERHALL", "ERWIDERUNG"})),
       narrow, "Bereich"},
      {"a foreign-language clue only where no German one passes", "FAN",
       {{"FAN", "supporter (engl.)"}, {"FAN", "Anh" + std::string(1, kAe) + "nger"}}, narrow,
       "Anh" + std::string(1, kAe) + "nger"},
      {"a foreign-language clue where none other passes, without its label", "SOFTWARE",
       {{"SOFTWARE", "programs (engl.)"}}, narrow, "programs"},
      {"thesaurus labels other than colloquial are dropped", "SENKE",
       {{"SENKE", "Niederung (fachspr., geografisch)"}}, narrow, "Niederung"},
      {"a colloquial clue keeps its marker", "KOHLE", {{"KOHLE", "Knete (ugs., salopp)"}}, narrow,
       "Knete (ugs.)"},
      {"a symbol reads as its element's sign", "FE",
       {{"FE", "Eisen"}, {"FE", "Ferrum"}, {"EISEN", "Ferrum"}, {"EISEN", "Fe (Symbol)"}}, narrow,
       "Zeichen f" + std::string(1, kUe) + "r Eisen"},
      {"an English symbol, never its atomic number", "NI",
       {{"NI", "nickel"}, {"NI", "atomic number 28"}, {"NI", "metal"}, {"NICKEL", "Ni"}, {"NICKEL", "coin"}},
       english, "symbol for nickel"},
      {"an atomic number ranks last", "NICKEL",
       {{"NICKEL", "atomic number 28"}, {"NICKEL", "coin"}}, english, "coin"},
      {"an English abbreviation", "CIA",
       {{"CIA", "Central Intelligence Agency"}, {"CIA", "independent agency"}}, english,
       "Central Intelligence Agency (abbr.)"},
      {"the marker counts toward the cell's width", "EU",
       {{"EU", kEuropaeische + " Union"}}, {{11, 1}, ClueLanguage::kGerman, {}}, ""},
      {"a Latin genus name ranks last", "HAWK",
       {{"HAWK", "Accipiter"}, {"HAWK", "bird of prey"}, {"ACCIPITER", "bird genus"}}, english,
       "bird of prey"},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.word, c.entries, c.rules), c.clue) << c.what;
}

TEST(ClueRules, OwnDictionaryCluesWinOverShippedOnes) {
  const config::LetterTable letters = testing_support::ShippedGermanLetters();
  // Larve has the better place and names RAUPE back, which gives it -5, but an own clue is set to
  // -1000. It must still pass RefusalOf and fit the cell, hence the width of 20 for its 18
  // letters.
  const std::vector<WordFileEntry> entries = {
      {"RAUPE", "Larve"}, {"RAUPE", "Schmetterlingskind", true}, {"LARVE", "Raupe"}};
  EXPECT_EQ(ChooseClue("RAUPE", entries, {{20, 4}}, letters), "Schmetterlingskind");
}

TEST(ClueRules, FamiliarWordsRankFirst) {
  // The function sees folded words, so it compares with capitals. Inkretion pays (100 - 10) / 4 =
  // 22 points and 1 for length, 23 in all; Botenstoff pays 10 for second place, 2 and 1, so 13.
  // Without familiarity Inkretion would win by 1 to 11.
  const ClueRules rules{{16, 4}, ClueLanguage::kGerman, [](std::string_view w) {
                          return w == "INKRETION" ? 10 : 90;
                        }};
  EXPECT_EQ(Choose("HORMON", {{"HORMON", "Inkretion"}, {"HORMON", "Botenstoff"}}, rules), "Botenstoff");
}

TEST(ClueMarkers, PrintedAsAPuzzlePageWritesThem) {
  struct Case {
    std::string clue, printed;
    int distance;
    bool foreign;
  };
  // The distance is taken from the raw clue because printing loses it: "Laden (ugs., salopp)"
  // prints like a purely colloquial clue but counts two steps, 12 points in the ranking instead of
  // 6.
  const Case cases[] = {
      {"Laden (ugs., salopp)", "Laden (ugs.)", 2, false},
      {"Piepmatz (ugs.)", "Piepmatz (ugs.)", 1, false},
      {"Tobak (veraltet)", "Tobak", 2, false},
      {"SPINA (fachspr.)", "SPINA", 2, false},
      {"Amt (Jargon, historisch)", "Amt", 2, false},
      {"in Abh" + std::string(1, kAe) + "ngigkeit (von)", "in Abh" + std::string(1, kAe) + "ngigkeit von", 0, false},
      {"Berufst" + std::string(1, kAe) + "tige(r)", "Berufst" + std::string(1, kAe) + "tige", 0, false},
      {"Organization of the Petroleum Exporting Countries (engl.)",
       "Organization of the Petroleum Exporting Countries", 2, true},
      {"Ulna (fachspr., lat.)", "Ulna", 2, true},
      {"Stadt", "Stadt", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintedClue(c.clue), c.printed) << c.clue;
    EXPECT_EQ(LabelDistance(c.clue), c.distance) << c.clue;
    EXPECT_EQ(MarkedForeign(c.clue), c.foreign) << c.clue;
  }
  EXPECT_EQ(AbbreviationClue("Vereinte Nationen", ClueLanguage::kGerman), "Abk.: Vereinte Nationen");
  EXPECT_EQ(AbbreviationClue("United Nations", ClueLanguage::kEnglish), "United Nations (abbr.)");
  EXPECT_EQ(SymbolClue("Nickel", ClueLanguage::kGerman), "Zeichen f" + std::string(1, kUe) + "r Nickel");
  EXPECT_EQ(SymbolClue("nickel", ClueLanguage::kEnglish), "symbol for nickel");
}

TEST(PuzzleClueSet, NoClueTwiceAndNoWordsCluingEachOther) {
  const config::LetterTable letters = testing_support::ShippedGermanLetters();
  // One set serves all the steps below, so moving or removing a call changes what later ones may
  // take.
  PuzzleClueSet set(letters);
  EXPECT_EQ(set.Take("ALOHA", {"ciao", "Gru" + std::string(1, '\xE1')}), "ciao");
  // ALOHA already has "ciao", so "aloha" here would let two words clue each other.
  EXPECT_EQ(set.Take("CIAO", {"aloha", "Ade"}), "Ade") << "a circular pair";
  EXPECT_EQ(set.Take("TSCHAU", {"Ade", "Tsch" + std::string(1, kUe) + "s"}),
            "Tsch" + std::string(1, kUe) + "s") << "a clue twice";
  // When each candidate is already used, Take returns an empty string.
  EXPECT_EQ(set.Take("SERVUS", {"tsch" + std::string(1, kUe) + "s"}), "")
      << "the same clue in other letter case";
  set.Keep("HALLO", "Gru" + std::string(1, '\xE1'));
  // The kept clue ends in a sharp s, and "Gruss" still counts as the same clue, so spellings are
  // compared after conversion.
  EXPECT_FALSE(set.Allows("MOIN", "Gruss"));
  // SERVUS got no clue above, so this forms no circular pair.
  EXPECT_TRUE(set.Allows("MOIN", "Servus"));
  EXPECT_EQ(set.Take("AB", {"Nr. 1"}), "Nr. 1");
  EXPECT_EQ(set.Take("BA", {"Nr. 1", "Nr. 2"}), "Nr. 2") << "numbers tell clues apart";
}

}  // namespace
}  // namespace words
