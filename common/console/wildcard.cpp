#include "common/console/wildcard.h"

namespace console {

namespace {

// Whether the segment (no "*" in it) matches the text at `at`; the caller
// guarantees there are enough characters.
bool SegmentMatchesAt(std::string_view text, std::size_t at, std::string_view segment) {
  for (std::size_t i = 0; i < segment.size(); ++i)
    if (segment[i] != '?' && segment[i] != text[at + i]) return false;
  return true;
}

}  // namespace

bool WildcardMatch(std::string_view text, std::string_view pattern) {
  if (text.empty() || pattern.empty()) return false;

  // The part before the first "*" must match the start of the text.
  std::size_t star = pattern.find('*');
  std::string_view head = pattern.substr(0, star);
  if (head.size() > text.size() || !SegmentMatchesAt(text, 0, head)) return false;
  if (star == std::string_view::npos) return head.size() == text.size();

  std::size_t t = head.size();
  std::size_t p = star;
  for (;;) {
    // A wildcard swallows every "*" and "?" directly behind it.
    while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
    if (p == pattern.size()) return true;

    std::size_t next = pattern.find('*', p);
    std::string_view segment = pattern.substr(p, next - p);
    if (next == std::string_view::npos) {
      // The last segment must end the text.
      if (text.size() - t < segment.size()) return false;
      return SegmentMatchesAt(text, text.size() - segment.size(), segment);
    }
    // A middle segment goes to its first place from here on.
    std::size_t at = t;
    for (;; ++at) {
      if (text.size() - at < segment.size()) return false;
      if (SegmentMatchesAt(text, at, segment)) break;
    }
    t = at + segment.size();
    p = next;
  }
}

}  // namespace console
