/*
 * Parses option values by taking them apart from the front: TakeNumber consumes digits, and its
 * callers check what follows.
 */
#include "tools/wordsets/arguments.h"

#include <charconv>

namespace wordsets {

namespace {

// Parses the digits at the front of `text` into value and drops them.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
  // from_chars would accept a minus sign for a signed type, so the first character must be a
  // digit.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

bool ParseCount(std::string_view text, std::size_t& value) {
  return TakeNumber(text, value) && text.empty();
}

bool ParseWordList(std::string_view text, WordListSpec& spec) {
  int rows = 0, columns = 0;
  if (!TakeNumber(text, rows) || !text.starts_with('x')) return false;
  text.remove_prefix(1);
  if (!TakeNumber(text, columns) || !text.starts_with(':')) return false;
  // Set only once both numbers and separators have been accepted; the name may still be empty
  // here.
  spec = {rows, columns, std::string(text.substr(1))};
  return true;
}

}  // namespace wordsets
