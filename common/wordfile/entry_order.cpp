/*
 * Orders entries without building folded copies. CompareEntryLines splits lines into views for
 * CompareEntries, which turns to the definitions only when the keys fold alike. Both parts go
 * through CompareFoldedTexts, which hands over to a pair of FoldedCursors where ß meets a
 * different byte.
 */
#include "common/wordfile/entry_order.h"

#include <algorithm>

#include "common/wordfile/folds.h"

namespace wordfile {

namespace {

// Walks a text through the sort fold one folded character at a time, ß
// giving two, without building the folded copy.
class FoldedCursor {
 public:
  explicit FoldedCursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  // Must not be called at the end. Both halves of ß read as 'S', so secondHalf_ matters to Advance
  // alone.
  unsigned char Current() const {
    auto c = static_cast<unsigned char>(text_[pos_]);
    return c == kSharpS ? 'S' : SortFold(c);
  }
  // The first step on a ß only marks its second half; the position moves on with the next one.
  void Advance() {
    if (static_cast<unsigned char>(text_[pos_]) == kSharpS && !secondHalf_) {
      secondHalf_ = true;
      return;
    }
    secondHalf_ = false;
    ++pos_;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool secondHalf_ = false;
};

int CompareFoldedCursors(FoldedCursor x, FoldedCursor y) {
  while (!x.AtEnd() && !y.AtEnd()) {
    if (x.Current() != y.Current()) return x.Current() < y.Current() ? -1 : 1;
    x.Advance();
    y.Advance();
  }
  if (x.AtEnd() && y.AtEnd()) return 0;
  // In MAS against MAß the ß still has its second S when the other text ends, so MAS sorts first.
  return x.AtEnd() ? -1 : 1;
}

int CompareFoldedTexts(std::string_view a, std::string_view b) {
  // One character for one as long as no ß stands against another character;
  // from there on the cursors, which write ß as two.
  const FoldTable& fold = SortFoldTable();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    // This also passes ß against ß: both stand for two characters, so the texts stay in step.
    if (x == y) continue;
    // The table folds ß to a single S, so it cannot decide here. For MAßA and MASZ the cursors
    // start at the third character and compare S with S, then S with Z.
    if (x == kSharpS || y == kSharpS)
      return CompareFoldedCursors(FoldedCursor(a.substr(i)), FoldedCursor(b.substr(i)));
    if (fold[x] != fold[y]) return fold[x] < fold[y] ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Key and definition are views into `line` and live no longer than its text.
void SplitLine(std::string_view line, std::string_view& key, std::string_view& definition) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    key = line;
    definition = {};
  } else {
    key = line.substr(0, equals);
    definition = line.substr(equals + 1);
  }
}

}  // namespace

int CompareEntries(std::string_view keyA, std::string_view definitionA,
                   std::string_view keyB, std::string_view definitionB) {
  int byKey = CompareFoldedTexts(keyA, keyB);
  return byKey != 0 ? byKey : CompareFoldedTexts(definitionA, definitionB);
}

int CompareEntryLines(std::string_view a, std::string_view b) {
  std::string_view keyA, definitionA, keyB, definitionB;
  SplitLine(a, keyA, definitionA);
  SplitLine(b, keyB, definitionB);
  return CompareEntries(keyA, definitionA, keyB, definitionB);
}

}  // namespace wordfile
