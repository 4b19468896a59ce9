/*
 * Turns a typed word set name into a directory prefix and a base name that file names can be built
 * from by plain appending. A trailing separator decides at once; otherwise the disk is asked, so
 * the result for the same text depends on which files exist.
 */
#include "lattice/words/word_set_spec.h"

#include "common/console/text.h"

namespace words {
namespace {

constexpr std::string_view kSeparators = "\\/:";

bool EndsInSeparator(std::string_view text) {
  return !text.empty() && kSeparators.find(text.back()) != std::string_view::npos;
}

bool Opens(platform::FileSystem& fs, const std::string& name) {
  int error = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &error);
  if (!file) return false;
  file->Close();
  return true;
}

}  // namespace

WordSetName SplitWordSetSpec(platform::FileSystem& fs, std::string_view spec,
                             std::string_view programBaseName, std::string_view extraLetters) {
  WordSetName result;
  result.baseName = std::string(programBaseName.substr(0, kBaseNameCapacity));
  if (EndsInSeparator(spec)) {
    result.directory = std::string(spec);
  } else if (Opens(fs, std::string(spec) + "_.DAT")) {
    // In "C:\LEX\WORDS" the last separator is at index 6, so the name starts at 7 and the
    // directory keeps its "\". Without a separator nameStart is 0 and the directory stays empty.
    const std::size_t last = spec.find_last_of(kSeparators);
    const std::size_t nameStart = last == std::string_view::npos ? 0 : last + 1;
    result.baseName = console::WithoutExtension(spec.substr(nameStart)).substr(0, kBaseNameCapacity);
    result.directory = console::Trim(spec.substr(0, nameStart));
  } else {
    result.directory = std::string(spec);
  }
  if (!result.directory.empty() && !EndsInSeparator(result.directory)) {
    result.directory = console::MakeDirectoryPrefix(result.directory, extraLetters);
  }
  result.directory.resize(std::min(result.directory.size(), kDirectoryCapacity));
  return result;
}

}  // namespace words
