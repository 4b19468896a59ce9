#pragma once
// The exclusion strings: texts that hide every entry line containing one of
// them from all searches of the word files. Newest first, no two equal,
// each at most 40 characters. Kept in files of their own (".EXP").
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "platform/files.h"

namespace config {

inline constexpr std::size_t kExclusionCapacity = 40;

struct ExclusionStrings {
  std::vector<std::string> texts;  // newest first

  bool Empty() const { return texts.empty(); }
  bool Contains(std::string_view text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Puts a non-empty text not yet listed at the head (cut to 40
  // characters); false when nothing was added.
  bool Add(std::string_view text) {
    text = text.substr(0, kExclusionCapacity);
    if (text.empty() || Contains(text)) return false;
    texts.insert(texts.begin(), std::string(text));
    return true;
  }
  // Adds the texts as Add would one after the other (the last new one ends
  // at the head), in time near-linear in their number: a file of a few
  // hundred thousand lines loads at once. The number added.
  std::size_t AddAll(const std::vector<std::string>& candidates);
  // Removes every string equal to the text; the number removed.
  std::size_t Remove(std::string_view text) { return std::erase(texts, text); }
  // Whether a line contains any of the strings.
  bool Hides(std::string_view line) const {
    for (const std::string& t : texts) {
      if (line.find(t) != std::string_view::npos) return true;
    }
    return false;
  }
};

// Options menu R: writes the strings to a ".EXP" file the user names;
// clears `changed` when all went well.
void SaveExclusionStrings(console::Console& c, platform::FileSystem& fs,
                          const ExclusionStrings& strings, bool& changed);
// Options menu F: adds the lines of a ".EXP" file the user names; sets
// `changed` when all went well.
void LoadExclusionStrings(console::Console& c, platform::FileSystem& fs, ExclusionStrings& strings,
                          bool& changed);

}  // namespace config
