#include "tools/wordsets/word_forms.h"

#include <algorithm>
#include <iterator>

namespace wordsets {
namespace {

// The usage markers of a term that restrict it to a field, a region or a
// past time (OpenThesaurus).
constexpr std::string_view kRestrictingMarkers[] = {
    "(fachspr.)", "(veraltet)",  "(veraltend)", "(regional)",    "(schweiz.)",
    "(österr.)",  "(Amtsdeutsch)", "(selten)",  "(landschaftlich)", "(archaic)",
    "(obsolete)", "(dialect)",
};

bool IsUpperByte(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= 'A' && c <= 'Z') return true;
  // Latin-1 capitals in UTF-8: C3 80 .. C3 9E (Ä Ö Ü among them).
  return c == 0xC3 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9E;
}

bool IsLowerByte(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= 'a' && c <= 'z') return true;
  return c == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x9F;
}

}  // namespace

std::uint8_t FormShape(std::string_view utf8) {
  std::size_t upper = 0, lower = 0;
  bool firstUpper = false, seenLetter = false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const bool u = IsUpperByte(utf8, i), l = !u && IsLowerByte(utf8, i);
    if (!u && !l) continue;
    if (!seenLetter) firstUpper = u;
    seenLetter = true;
    (u ? upper : lower) += 1;
  }
  if (!seenLetter) return 0;
  if (!firstUpper) return kLowerForm;
  return lower == 0 && upper >= 2 ? kCapsForm : kCapitalForm;
}

bool HasRestrictingMarker(std::string_view utf8Term) {
  return std::any_of(std::begin(kRestrictingMarkers), std::end(kRestrictingMarkers),
                     [&](std::string_view m) { return utf8Term.find(m) != std::string_view::npos; });
}

}  // namespace wordsets
