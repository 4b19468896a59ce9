/*
 * Splits a file name into directory, base and extension, and puts a new extension in place.
 * WithoutFileExtension holds the cutting rule; the other functions compare its length with the
 * name or build on its result.
 */
#include "lattice/puzzle/file_names.h"

#include <algorithm>
#include <cctype>

namespace puzzle {
namespace {

// Whether the file part of the name has the extension `upper` (in any case).
bool HasExtension(std::string_view name, std::string_view upper) {
  // The extension starts at the first dot of the file part, so "X.A.PUZ" has ".A.PUZ" and does not
  // count as ".PUZ".
  const std::size_t baseLength = WithoutFileExtension(name).size();
  const std::string_view extension = name.substr(baseLength);
  return std::equal(extension.begin(), extension.end(), upper.begin(), upper.end(),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::string WithoutFileExtension(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/:");
  const std::size_t filePart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = name.find('.', filePart);
  // Without a dot, find gives npos and substr keeps the whole name.
  return std::string(name.substr(0, dot));
}

bool HasBaseName(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/:");
  const std::size_t filePart = slash == std::string_view::npos ? 0 : slash + 1;
  return WithoutFileExtension(name).size() > filePart;
}

std::string SetExtension(std::string_view name, char kind) {
  // Tested before the cut, because afterwards the old extension is gone.
  if (kind == 'L' && (HasExtension(name, ".IPUZ") || HasExtension(name, ".PUZ")))
    return std::string(name);
  std::string result = WithoutFileExtension(name);
  switch (kind) {
    case 'D': return result + ".RTD";
    case 'E': return result + ".EBR";
    case 'F': return result + ".RTF";
    case 'L': return result + ".RTL";
    case 'P': return result + ".PDF";
    case 'S': return result + ".SVG";
    default: return result;
  }
}

}  // namespace puzzle
