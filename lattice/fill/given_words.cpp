/*
 * Reads the slots of the grid, spells out those already full of letters, and sorts their words
 * into unlisted and repeated ones.
 */
#include "lattice/fill/given_words.h"

#include <algorithm>
#include <map>

#include "lattice/fill/slot_fill.h"

namespace fill {

GivenWords FindGivenWords(const FillContext& f) {
  const SlotPattern p = ExtractSlots(f.grid, f.letters, f.rows, f.columns);
  GivenWords given;
  std::map<std::string, int> seen;
  auto add = [](std::vector<std::string>& to, const std::string& word) {
    if (std::find(to.begin(), to.end(), word) == to.end()) to.push_back(word);
  };
  for (const Slot& slot : p.slots) {
    if (!p.Complete(slot)) continue;
    std::string word;
    for (int cell : slot.cells) word.push_back(static_cast<char>(p.fixed[static_cast<std::size_t>(cell)]));
    if (f.list.Find(word) == nullptr) add(given.notInList, word);
    // Testing for exactly 2 adds the word at its second slot and not again at a third. A word can
    // land in both lists.
    if (++seen[word] == 2 && f.list.einmal) add(given.twice, word);
  }
  return given;
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
  return text;
}

}  // namespace fill
