#include "common/wordfile/folds.h"

namespace wordfile {

namespace {

// Targets of the codes 128..167 (Ç ü é â ä à å ç ê ë è ï î ì Ä Å É æ Æ ô ö ò
// û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ á í ó ú ñ Ñ ª º).
constexpr std::string_view kAccentedTargets = "CUEAAAACEEEIIIAAEAAOOOUUYOUCLYPFAIOUNNAO";

constexpr FoldTable MakeSortFoldTable() {
  FoldTable table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  for (std::size_t i = 0; i < kAccentedTargets.size(); ++i)
    table[128 + i] = static_cast<unsigned char>(kAccentedTargets[i]);
  table[kSharpS] = 'S';
  return table;
}

constexpr FoldTable kSortFoldTable = MakeSortFoldTable();

constexpr unsigned char kSmallUUmlaut = 129, kCapitalUUmlaut = 154;
constexpr unsigned char kSmallAUmlaut = 132, kCapitalAUmlaut = 142;
constexpr unsigned char kSmallOUmlaut = 148, kCapitalOUmlaut = 153;

}  // namespace

const FoldTable& SortFoldTable() { return kSortFoldTable; }

std::string SortFoldText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == kSharpS) {
      out += "SS";
    } else {
      out.push_back(static_cast<char>(kSortFoldTable[c]));
    }
  }
  return out;
}

std::string ExpandingFoldText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (static_cast<unsigned char>(ch)) {
      case kSmallUUmlaut:
      case kCapitalUUmlaut: out += "UE"; break;
      case kSmallAUmlaut:
      case kCapitalAUmlaut: out += "AE"; break;
      case kSmallOUmlaut:
      case kCapitalOUmlaut: out += "OE"; break;
      case kSharpS: out += "SS"; break;
      default: out.push_back(static_cast<char>(SortFold(static_cast<unsigned char>(ch))));
    }
  }
  return out;
}

}  // namespace wordfile
