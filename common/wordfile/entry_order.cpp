#include "common/wordfile/entry_order.h"

#include "common/wordfile/folds.h"

namespace wordfile {

namespace {

// Walks a text through the sort fold one folded character at a time, ß
// giving two, without building the folded copy.
class FoldedCursor {
 public:
  explicit FoldedCursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  unsigned char Current() const {
    auto c = static_cast<unsigned char>(text_[pos_]);
    return c == kSharpS ? 'S' : SortFold(c);
  }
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

int CompareFoldedTexts(std::string_view a, std::string_view b) {
  FoldedCursor x(a), y(b);
  while (!x.AtEnd() && !y.AtEnd()) {
    if (x.Current() != y.Current()) return x.Current() < y.Current() ? -1 : 1;
    x.Advance();
    y.Advance();
  }
  if (x.AtEnd() && y.AtEnd()) return 0;
  return x.AtEnd() ? -1 : 1;
}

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

FoldedEntry FoldEntryLine(std::string_view line) {
  std::string_view key, definition;
  SplitLine(line, key, definition);
  return {SortFoldText(key), SortFoldText(definition)};
}

int CompareFolded(const FoldedEntry& a, const FoldedEntry& b) {
  // std::string compares through char_traits<char>::compare, which orders
  // bytes as unsigned char.
  int byKey = a.key.compare(b.key);
  if (byKey != 0) return byKey < 0 ? -1 : 1;
  int byDefinition = a.definition.compare(b.definition);
  return byDefinition < 0 ? -1 : (byDefinition > 0 ? 1 : 0);
}

}  // namespace wordfile
