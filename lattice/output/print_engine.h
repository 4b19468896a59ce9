#pragma once
// The positioned-text engine of the print command: text of three pitches
// and fine vertical positions collected per band (one grid row, three text
// lines high) and sent to the printer in one pass, plus the border lines,
// the paper advance and the section breaks every layout shares.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/printer_definition.h"
#include "lattice/output/output_channel.h"

namespace output {

// x in horizontal units, y in vertical units from the top of the band.
struct TextItem {
  int x = 0;
  int y = 0;
  int pitch = 0;  // 10, 12 or 20 characters per inch
  int width = 0;  // units the printed text takes
  std::string text;
};

enum class BorderKind { kTop, kSeparator, kBottom };

class PrintEngine {
 public:
  PrintEngine(OutputChannel& out, const config::PrinterDefinition& printer, int basePitch)
      : out(out), printer(printer), basePitch_(basePitch) {}

  OutputChannel& out;
  const config::PrinterDefinition& printer;

  int Constant(config::PrinterConstant n) const { return printer.Constant(n); }
  int LineUnits() const { return Constant(config::kLineUnits); }
  int CharacterUnits() const { return Constant(config::kCharacterUnits); }
  // A printer without fine line feed: every advance is one line feed.
  bool LineFeedMode() const {
    return LineUnits() == 1 && Constant(config::kCountPosition) == 0;
  }

  // The cell origin that PlaceFigure works from.
  int originX = 0;
  int originY = 0;

  // Inserts an item in (y, x) order. At a place already taken the first
  // item stays, unless it is a placeholder of spaces of the same length,
  // pitch and width: that one takes the new text.
  void AddItem(int x, int y, int pitch, int width, std::string_view text);
  // One item per piece of a figure, at the cell origin plus the piece's
  // offsets. A figure that claims more than it holds keeps its whole pieces.
  // A piece that would reach past `right` is cut there, at one character per
  // character unit (as a printer in line-feed mode prints every character).
  void PlaceFigure(std::string_view figure, int right = std::numeric_limits<int>::max());
  // Prints the band's items and moves the paper to the end of the band.
  void FlushBand();
  void ClearBand();
  const std::vector<TextItem>& Items() const { return items_; }

  // Moves the paper n vertical units on (nothing for n <= 0).
  void AdvancePaper(int n);
  // The pitch string of 10, 12 or 20 CPI; nothing for any other pitch.
  void SendPitch(int pitch);

  // A border line over `columns` cells of `segment` characters, indented
  // by three spaces when `indent`; ended with CR (and LF in line-feed mode).
  void BorderLine(BorderKind kind, bool doubleLines, int columns, int segment, bool indent);
  // A form feed when the page cannot hold `linesNeeded`, else two new lines.
  void NewSection(int linesNeeded);
  void FormFeed();

 private:
  int basePitch_;
  std::vector<TextItem> items_;
};

}  // namespace output
