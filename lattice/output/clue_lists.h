#pragma once
// The across and down clue lists printed after the grid of the numbered
// layout (by cell number) and the coordinate layout (by row and column).
#include <string>
#include <string_view>

#include "lattice/output/print_job.h"

namespace output {

void PrintClueLists(PrintJob& job);

// Writes text at the current column of a list line, breaking the line at
// most once. Without `anySpace` a break needs two spaces that fit (so a
// number is never left alone at a line end).
class ListWriter {
 public:
  // Writes to `out`; without a channel it only counts the lines.
  ListWriter(PrintJob& job, OutputChannel* out);
  void WriteWrapped(std::string_view prefix, std::string_view text, bool anySpace);
  void Write(std::string_view text);
  void NewLine();
  int Width() const { return width_; }
  bool Counting() const { return out_ == nullptr; }

  int column = 0;  // characters written on the current list line
  int lines = 0;   // lines ended

 private:
  OutputChannel* out_;
  int width_;
};

}  // namespace output
