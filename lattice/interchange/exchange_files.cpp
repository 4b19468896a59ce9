/*
 * Collects an open file in memory up to a size limit and hands the bytes to the .puz or .ipuz
 * reader; the writer is picked the same way. A false result leaves its reason in the fault text. A
 * puzzle read this way can then be moved into the working one.
 */
#include "lattice/interchange/exchange_files.h"

#include <utility>

#include "lattice/interchange/ipuz_format.h"
#include "lattice/interchange/puz_format.h"

namespace interchange {

bool ReadExchangeFile(platform::InputFile& file, Format format, const config::LetterTable& letters,
                      ImportedPuzzle& out, Simplifications& notes, std::string& fault) {
  std::string bytes;
  char buffer[65536];
  long count = 0;
  // The size is tested before the read, so the text passes the limit by one buffer at most; a
  // negative count ends the loop too and is told apart below.
  while (bytes.size() <= kLargestFile && (count = file.Read(buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(count));
  if (count < 0) {
    fault = "cannot be read";
    return false;
  }
  if (bytes.size() > kLargestFile) {
    fault = "longer than " + std::to_string(kLargestFile / (1024 * 1024)) + " MiB";
    return false;
  }
  return format == Format::kPuz ? ReadPuz(bytes, letters, out, notes, fault)
                                : ReadIpuz(bytes, letters, out, notes, fault);
}

bool ExchangeFileBytes(Format format, const puzzle::Puzzle& s, const PuzzleInfo& info,
                       std::string& bytes, Simplifications& notes, std::string& fault) {
  return format == Format::kPuz ? WritePuz(s, info, bytes, notes, fault)
                                : WriteIpuz(s, info, bytes, notes, fault);
}

std::string TitleOfName(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/:");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

void AdoptPuzzle(ImportedPuzzle& p, puzzle::Puzzle& s) {
  puzzle::ClearGrid(s);
  s.working = p.grid;
  s.across = std::move(p.across);
  s.down = std::move(p.down);
  // The grid was assigned whole, so the extent must be marked stale before it is worked out again.
  s.MarkExtentStale();
  puzzle::UpdateExtent(s);
}

}  // namespace interchange
