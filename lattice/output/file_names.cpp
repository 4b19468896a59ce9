/*
 * Gives a file name the extension that belongs to a kind letter, after cutting off the old one.
 */
#include "lattice/output/file_names.h"

namespace output {

std::string WithoutFileExtension(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/:");
  const std::size_t filePart = slash == std::string_view::npos ? 0 : slash + 1;
  // The search starts behind the last separator, so dots in directories survive: "A.B/C.D.E"
  // becomes "A.B/C".
  const std::size_t dot = name.find('.', filePart);
  return std::string(name.substr(0, dot));
}

std::string SetExtension(std::string_view name, char kind) {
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

}  // namespace output
