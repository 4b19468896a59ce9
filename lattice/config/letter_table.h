#pragma once
// The letter conversion table: which characters are letters of a grid, how
// characters are upper- and lower-cased, and how they are written in plain
// ASCII and in the alphabet of the word files. Everything in lattice that
// decides what a letter is goes through it. Read from configuration
// directory + LETTERCONVERT value + ".LCT" (a definition file, see
// definition_file.h). Error flag convention: see config_file.h.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/reports.h"
#include "platform/files.h"

namespace config {

// Start-up ends with this code when the table is missing or incomplete.
inline constexpr int kExitNoLetterTable = 32;
// Error flag bit set when one of the nine values is missing or empty.
inline constexpr std::uint16_t kErrorTableIncomplete = 32;

inline constexpr std::size_t kTableDescriptionCapacity = 63;
inline constexpr std::size_t kCodeTableCapacity = 15;

// An IN value and its OUT value pair by position; IN characters beyond the
// length of OUT count as not listed. In the TOASCII and TOALLOWED pairs a
// character given twice in a row has a two-letter form.
struct LetterTable {
  LetterTable() { Derive(); }

  std::string allowed;       // ALLOWED: the letters
  std::string upcaseIn;      // UPCASEIN: characters with an upper-case form
  std::string upcaseOut;     // UPCASEOUT
  std::string toAsciiIn;     // TOASCIIIN: characters with a plain ASCII form
  std::string toAsciiOut;    // TOASCIIOUT
  std::string toAllowedIn;   // TOALLOWEDIN: characters mapped onto the word files' alphabet
  std::string toAllowedOut;  // TOALLOWEDOUT
  std::string description;   // DESCRIPTION, at most 63 characters
  std::string codeTable;     // CODETABLE: code page number as text, at most 15

  // Built from the values by Derive(); call it after changing them.
  std::array<bool, 256> letter{};
  std::array<bool, 256> letterOrBlank{};
  std::uint16_t allowedCount = 0;

  // Empties the nine values and the derived tables.
  void Clear();
  void Derive();

  bool IsLetter(unsigned char ch) const { return letter[ch]; }
  // A letter or the blank.
  bool IsLetterOrBlank(unsigned char ch) const { return letterOrBlank[ch]; }
  // Not empty and every character a letter.
  bool AllLetters(std::string_view text) const;

  // The input conversion: UPCASEIN to UPCASEOUT (first position wins);
  // characters not listed stay as they are.
  unsigned char UpperCase(unsigned char ch) const { return upper_[ch]; }
  std::string UpperCase(std::string_view text) const;
  // The inverse: UPCASEOUT to UPCASEIN.
  unsigned char LowerCase(unsigned char ch) const { return lower_[ch]; }
  std::string LowerCase(std::string_view text) const;

  // The first n characters of the text in their ASCII form (TOASCIIIN to
  // TOASCIIOUT, ASCII upper-cased; characters not listed only ASCII
  // upper-cased). With expansions a character listed twice in a row gives
  // two characters. The result is cut at 255 characters.
  std::string ToAscii(std::string_view text, std::size_t n, bool expansions) const;
  std::string ToAscii(std::string_view text, bool expansions) const {
    return ToAscii(text, text.size(), expansions);
  }
  // The same with TOALLOWEDIN and TOALLOWEDOUT.
  std::string ToAllowed(std::string_view text, std::size_t n, bool expansions) const;
  std::string ToAllowed(std::string_view text, bool expansions) const {
    return ToAllowed(text, text.size(), expansions);
  }

  // One character's form in a conversion pair: first and, for a two-letter
  // form, second character; -1 = none.
  struct Form {
    std::int16_t first = -1;
    std::int16_t second = -1;
  };

 private:
  std::array<unsigned char, 256> upper_{};
  std::array<unsigned char, 256> lower_{};
  std::array<Form, 256> ascii_{};
  std::array<Form, 256> toAllowed_{};
};

// The nine keys.
std::vector<std::string_view> LetterTableKeys();

// Clears the table, fills it from the lines of a table file and derives the
// flags. Reports (beeps, messages 96 and 97) go to `reports`; errorFlag gets
// kErrorValueTooLong for an over-long value and kErrorTableIncomplete when
// a value is missing or empty.
void ParseLetterTable(const std::vector<std::string>& lines, LetterTable& table, Reports& reports,
                      std::uint16_t& errorFlag);

std::string LetterTableFileName(std::string_view configDirectory, std::string_view letterConvert);

// The letters A..Z of the shipped tables, small letters read as capitals:
// for the command-line tools, which run without a configuration.
LetterTable CapitalLetterTable();

// Loads the table named `letterConvert`. errorFlag becomes 0, or the open
// error (the values then stay empty), or gets the bits above and the close
// error added (ORed). A missing file is reported (name and " ???"); in
// start-up mode the result is then kExitNoLetterTable, and an incomplete
// table is reported (name and " = 0!") with the same result.
int LoadLetterTable(console::Console& c, platform::FileSystem& fs,
                    std::string_view configDirectory, std::string_view letterConvert,
                    LetterTable& table, bool startUp, std::uint16_t& errorFlag);

}  // namespace config
