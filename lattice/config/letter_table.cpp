/*
 * Fills a LetterTable from a definition file and converts text with it. ParseLetterTable has
 * ParseDefinitions collect the values in the order of kFields, stores them and calls Derive, which
 * turns the strings into arrays indexed by character code. The conversions look only at those
 * arrays, so a changed value has no effect until Derive runs again. LoadLetterTable adds the file
 * name, the screen reports and the start-up result.
 */
#include "lattice/config/letter_table.h"

#include <algorithm>

#include "common/console/text.h"
#include "lattice/config/definition_file.h"

namespace config {

namespace {

// The member pointer lets one loop clear, name or store the values without spelling out each
// field.
struct TableField {
  std::string_view key;
  std::string LetterTable::*value;
  std::size_t capacity;
};

// The row order ties keys to values: ParseLetterTable takes values[k] as the value of row k. A row
// added here is also cleared and parsed, and its value becomes required.
constexpr std::array<TableField, 9> kFields = {{
    {"ALLOWED", &LetterTable::allowed, kValueCapacity},
    {"UPCASEIN", &LetterTable::upcaseIn, kValueCapacity},
    {"UPCASEOUT", &LetterTable::upcaseOut, kValueCapacity},
    {"TOASCIIIN", &LetterTable::toAsciiIn, kValueCapacity},
    {"TOASCIIOUT", &LetterTable::toAsciiOut, kValueCapacity},
    {"TOALLOWEDIN", &LetterTable::toAllowedIn, kValueCapacity},
    {"TOALLOWEDOUT", &LetterTable::toAllowedOut, kValueCapacity},
    {"DESCRIPTION", &LetterTable::description, kTableDescriptionCapacity},
    {"CODETABLE", &LetterTable::codeTable, kCodeTableCapacity},
}};

using Form = LetterTable::Form;

// Forms of the characters of `in`, paired by position with `out`.
std::array<Form, 256> BuildForms(std::string_view in, std::string_view out) {
  std::array<Form, 256> forms{};
  const std::size_t paired = std::min(in.size(), out.size());
  for (std::size_t k = 0; k < paired; ++k) {
    // char may be signed, so without the cast the codes from 128 up could become negative indexes.
    Form& f = forms[static_cast<unsigned char>(in[k])];
    if (f.first >= 0) continue;  // the first position wins
    f.first = console::UpperAscii(static_cast<unsigned char>(out[k]));
    // With "xxy" and "aeo", x gets the form A, E and y the form O. If OUT is only "a", a single
    // position is paired and x gets A alone. A repeat further on, not directly behind, adds
    // nothing.
    if (k + 1 < paired && in[k + 1] == in[k]) {
      f.second = console::UpperAscii(static_cast<unsigned char>(out[k + 1]));
    }
  }
  return forms;
}

// The first position of a character in `from` gives the character at that
// position of `to`; every other character maps to itself.
std::array<unsigned char, 256> BuildMapping(std::string_view from, std::string_view to) {
  std::array<unsigned char, 256> map{};
  std::array<bool, 256> seen{};
  for (int ch = 0; ch < 256; ++ch) map[ch] = static_cast<unsigned char>(ch);
  const std::size_t paired = std::min(from.size(), to.size());
  for (std::size_t k = 0; k < paired; ++k) {
    const unsigned char ch = from[k];
    // The map starts as the identity, so an entry alone cannot show whether its character was
    // already listed; `seen` can. From "aa" to "BC" maps a to B.
    if (seen[ch]) continue;
    seen[ch] = true;
    map[ch] = static_cast<unsigned char>(to[k]);
  }
  return map;
}

// n counts characters of the text, not of the result: with x in the form A, E, the text "xb" and n
// = 2 give "AEB" with expansions and "AB" without.
std::string Convert(const std::array<Form, 256>& forms, std::string_view text, std::size_t n,
                    bool expansions) {
  std::string result;
  n = std::min(n, text.size());
  for (std::size_t i = 0; i < n && result.size() < kValueCapacity; ++i) {
    const unsigned char ch = text[i];
    const Form& f = forms[ch];
    if (f.first < 0) {
      result.push_back(static_cast<char>(console::UpperAscii(ch)));
      continue;
    }
    result.push_back(static_cast<char>(f.first));
    // A two-letter form that meets the limit at its second letter keeps only the first.
    if (expansions && f.second >= 0 && result.size() < kValueCapacity) {
      result.push_back(static_cast<char>(f.second));
    }
  }
  return result;
}

}  // namespace

void LetterTable::Clear() {
  for (const TableField& f : kFields) (this->*f.value).clear();
  // With the values empty this leaves no letters, and both case mappings give each character back
  // unchanged.
  Derive();
}

void LetterTable::Derive() {
  letter.fill(false);
  for (const char ch : allowed) letter[static_cast<unsigned char>(ch)] = true;
  letterOrBlank = letter;
  letterOrBlank[' '] = true;
  // Counts the flags and not the length of `allowed`, so a letter given twice counts once: "ABA"
  // gives 2.
  allowedCount = static_cast<std::uint16_t>(std::count(letter.begin(), letter.end(), true));
  upper_ = BuildMapping(upcaseIn, upcaseOut);
  // The same pair read backwards. When several characters share one capital, the first listed
  // comes back: "ab" with "CC" lower-cases C to a.
  lower_ = BuildMapping(upcaseOut, upcaseIn);
  ascii_ = BuildForms(toAsciiIn, toAsciiOut);
  toAllowed_ = BuildForms(toAllowedIn, toAllowedOut);
}

bool LetterTable::AllLetters(std::string_view text) const {
  // all_of is true for an empty range, so the empty text has to be ruled out first.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [this](char ch) { return IsLetter(ch); });
}

std::string LetterTable::UpperCase(std::string_view text) const {
  std::string result(text);
  for (char& ch : result) ch = static_cast<char>(UpperCase(static_cast<unsigned char>(ch)));
  return result;
}

std::string LetterTable::LowerCase(std::string_view text) const {
  std::string result(text);
  for (char& ch : result) ch = static_cast<char>(LowerCase(static_cast<unsigned char>(ch)));
  return result;
}

std::string LetterTable::ToAscii(std::string_view text, std::size_t n, bool expansions) const {
  return Convert(ascii_, text, n, expansions);
}

std::string LetterTable::ToAllowed(std::string_view text, std::size_t n, bool expansions) const {
  return Convert(toAllowed_, text, n, expansions);
}

std::vector<std::string_view> LetterTableKeys() {
  std::vector<std::string_view> keys;
  for (const TableField& f : kFields) keys.push_back(f.key);
  return keys;
}

void ParseLetterTable(const std::vector<std::string>& lines, LetterTable& table, Reports& reports,
                      std::uint16_t& errorFlag) {
  table.Clear();
  std::array<std::string, kFields.size()> values;
  ParseDefinitions(lines, LetterTableKeys(), values, reports, errorFlag);
  for (std::size_t k = 0; k < kFields.size(); ++k) {
    // Cut without a report: a description of 70 characters keeps its first 63. No capacity is 0,
    // so the cut cannot empty a value, and the check below finds just those that were missing or
    // given empty.
    values[k].resize(std::min(values[k].size(), kFields[k].capacity));
    if (values[k].empty()) errorFlag |= kErrorTableIncomplete;
    table.*kFields[k].value = std::move(values[k]);
  }
  table.Derive();
}

std::string LetterTableFileName(std::string_view configDirectory, std::string_view letterConvert) {
  return std::string(configDirectory) + std::string(letterConvert) + ".LCT";
}

int LoadLetterTable(console::Console& c, platform::FileSystem& fs,
                    std::string_view configDirectory, std::string_view letterConvert,
                    LetterTable& table, bool startUp, std::uint16_t& errorFlag) {
  table.Clear();
  const std::string name = LetterTableFileName(configDirectory, letterConvert);
  const auto parse = [&](const std::vector<std::string>& lines, Reports& reports,
                         std::uint16_t& error) { ParseLetterTable(lines, table, reports, error); };
  // errorFlag holds the open error here and not bits, so returning now keeps it from being tested
  // as kErrorTableIncomplete.
  if (!LoadDefinitionFile(c, fs, name, parse, errorFlag)) return startUp ? kExitNoLetterTable : 0;
  // Outside start-up an incomplete table still gives 0; the caller learns of it only from
  // errorFlag.
  if ((errorFlag & kErrorTableIncomplete) != 0 && startUp) {
    console::WriteLine(c, name + " = 0!");
    return kExitNoLetterTable;
  }
  return 0;
}

LetterTable CapitalLetterTable() {
  LetterTable t;
  t.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  t.upcaseIn = "abcdefghijklmnopqrstuvwxyz";
  t.upcaseOut = t.allowed;
  // The fields were set directly, so the arrays must be built here. The ASCII and word-file pairs
  // stay empty, which leaves ToAscii and ToAllowed with plain ASCII upper-casing.
  t.Derive();
  return t;
}

}  // namespace config
