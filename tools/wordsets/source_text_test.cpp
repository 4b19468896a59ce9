/*
 * Table-driven tests run the three text functions on literals and compare whole results. The two
 * conversions are each tested from both sides, once for what they must convert and once for what
 * they must answer with nullopt. SCOPED_TRACE names the source string, because the rows of a table
 * share one EXPECT line.
 */
#include "tools/wordsets/source_text.h"

#include <gtest/gtest.h>

namespace wordsets {
namespace {

TEST(FoldWordTest, FoldsToWordSyntax) {
  const struct {
    const char* source;
    const char* word;
  } cases[] = {
      {"Haus", "HAUS"},           {"Straße", "STRASSE"},   {"Öl", "OEL"},
      {"Übermut", "UEBERMUT"},    {"Ära", "AERA"},         {"café", "CAFE"},
      {"Œuvre", "OEUVRE"},        {"naïve", "NAIVE"},      {"E-Mail", "EMAIL"},
      {"o'clock", "OCLOCK"},      {"Łódź", "LODZ"},        {"señor", "SENOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(FoldWord(c.source), std::optional<std::string>(c.word));
  }
}

TEST(FoldWordTest, RefusesWhatNoWordHolds) {
  // "" and "-" are refused as well: hyphens vanish, so no letter would be left to make a word.
  for (const char* source : {"ice cream", "1-hitter", "usw.", "Δ", "", "-", "U2", "a&b"}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(FoldWord(source), std::nullopt);
  }
}

TEST(ClueToCp437Test, KeepsAccentsAndFoldsWhatTheCodePageLacks) {
  // Expected clues are code page 437 bytes: ä takes two bytes in UTF-8 but the single byte 84
  // here.
  const struct {
    const char* source;
    const char* clue;
  } cases[] = {
      {"Gebäude", "Geb\x84ude"},
      {"süß", "s\x81\xE1"},
      {"Élan", "\x90lan"},
      {"œuvre", "oeuvre"},
      {"Ãbc", "Abc"},                   // Ã is missing: accent dropped
      {"„Zitat“ – kurz…", "\"Zitat\" - kurz..."},
      {"  zwei   Leer\tstellen ", "zwei Leer stellen"},
      {"5 €", "5 EUR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(ClueToCp437(c.source), std::optional<std::string>(c.clue));
  }
}

TEST(ClueToCp437Test, RefusesCharactersItCannotShow) {
  // A capital delta, a control character, and the section sign, which the
  // code page shows only as a control byte.
  for (const char* source : {"Δ-Wert", "a\x01z", "\xC2\xA7 5"}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(ClueToCp437(source), std::nullopt);
  }
}

TEST(FindInvalidUtf8Test, FindsTheFirstBadByte) {
  // The literal is split because a hex escape takes in every hex digit after it, and e is one.
  EXPECT_EQ(FindInvalidUtf8("Stra\xC3\x9F" "e"), std::string_view::npos);
  EXPECT_EQ(FindInvalidUtf8("ab\xFF"), 2u);
  EXPECT_EQ(FindInvalidUtf8("abc\xC3"), 3u);      // cut inside a character
  EXPECT_EQ(FindInvalidUtf8("\xC0\xAF"), 0u);     // overlong form
}

}  // namespace
}  // namespace wordsets
