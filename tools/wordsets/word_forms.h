#pragma once
// How a word is written where it stands in a source: in lower case, with a
// capital, all in capitals, with or without a usage marker that restricts it
// to a field, a region or a past time. The word scores read these bits.
#include <cstdint>
#include <string_view>

namespace wordsets {

// How a word is written where it stands (bits, or-ed over its forms).
enum FormBits : std::uint8_t {
  kLowerForm = 1,    // "haus", "run"
  kCapitalForm = 2,  // "Haus", "Paris", "Tm"
  kCapsForm = 4,     // "SS", "NATO"
  kMarkedForm = 8,   // with a technical, regional or dated usage marker
  kPlainForm = 16,   // without such a marker
};

// The shape bits of a UTF-8 word form (kLowerForm, kCapitalForm or kCapsForm).
std::uint8_t FormShape(std::string_view utf8);
// Whether a thesaurus term carries a technical, regional or dated marker.
bool HasRestrictingMarker(std::string_view utf8Term);

}  // namespace wordsets
