/*
 * Builds word file and copy file names purely from text; no disk is touched.
 */
#include "common/wordfile/word_file_names.h"

namespace wordfile {

namespace {

std::string NameWith(std::string_view prefix, char letter, std::string_view baseName,
                     std::string_view extension) {
  std::string name;
  // The 1 is for the letter.
  name.reserve(prefix.size() + baseName.size() + 1 + extension.size());
  name.append(prefix).append(baseName);
  name.push_back(letter == kAbbreviationMarker ? '_' : letter);
  name.append(extension);
  return name;
}

}  // namespace

std::string WordFileName(std::string_view prefix, char letter, std::string_view baseName) {
  return NameWith(prefix, letter, baseName, ".DAT");
}

std::string CopyFileName(std::string_view prefix, char letter, std::string_view baseName) {
  return NameWith(prefix, letter, baseName, ".COP");
}

std::string CopyFileNameFor(std::string_view wordFileName) {
  // The colon counts as a separator for names such as C:LEXICONA.DAT.
  std::size_t start = wordFileName.find_last_of("\\/:");
  start = start == std::string_view::npos ? 0 : start + 1;
  // Searching from the last component skips dots in directories: in ..\d.x\LEXICONB.DAT it starts
  // at 7 and finds the dot at 15. Without a dot, substr takes the whole name.
  std::size_t dot = wordFileName.find('.', start);
  std::string name(wordFileName.substr(0, dot));
  name += ".COP";
  return name;
}

}  // namespace wordfile
