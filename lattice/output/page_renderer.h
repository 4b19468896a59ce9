#pragma once
// Pages from the byte stream of a page printer definition (PDF.PRT,
// SVG.PRT): the stream a character printer would get, read the way such a
// printer reads it, and drawn with cairo as PDF or SVG pages.
//
// The stream: printable bytes are code page 437 characters, each as wide
// as the current pitch; the box characters 179-218 are drawn as lines and
// 176-178, 219-223 as shaded or filled areas. CR returns to the left
// margin, LF moves one line (1/6 inch) down, FF starts a new page, a line
// below the bottom margin does too (A4 holds 64 lines; an FF right after
// that adds no blank page). ESC starts a command of a letter, decimal
// numbers separated by commas, and ';':
//   ESC PDF;  ESC SVG;       the job's page format (first in INIT)
//   ESC p n[,h[,r[,f]]];     pitch: n characters per inch, h tenths of a
//                            point high (120/n points when not given: the
//                            characters of a pitch keep their shape),
//                            raised by r hundredths of a line, in face f:
//                            0 monospaced, 1 narrow sans (see below)
//   ESC v n;                 move the paper n/600 inch down
//   ESC r x,y,w,h[,g];       a rectangle, g per cent black (100)
//   ESC l x1,y1,x2,y2,...;   a line through the points
//   ESC a x,y,d;             an arrow head with its tip at x,y pointing
//                            right (0), down (1), left (2) or up (3)
//   ESC o x,y,r;             a circle around x,y, r hundredths of a line
// Figures are placed from the current position: x in hundredths of a
// character of the current pitch, y in hundredths of a line from the top of
// the current line. An unknown or broken command is skipped.
//
// In the narrow face a run of characters on a line (spaces included) is
// set as one text, proportionally spaced, around the middle of the places
// its characters take, and squeezed when it is much wider than they are.
//
// A page is drawn in strips, the runs of lines between empty lines. The
// strips that hold lines (grids, boxes) are scaled together so that the
// widest of them takes the paper's width, as far as the page's height
// allows and at most twice their size; other strips are scaled down only
// when they are wider than the paper.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/printer_definition.h"

namespace output {

enum class PageFormat { kCharacters, kPdf, kSvg };

// The format a printer definition asks for: kPdf or kSvg when its INIT
// starts with ESC "PDF;" or ESC "SVG;", else characters for a printer.
PageFormat PageFormatOf(const config::PrinterDefinition& printer);

// A4 with half-inch margins.
inline constexpr double kPrintableWidth = 595.276 - 2 * 36;

// One drawing on a page, in points from the top left of the printable area.
struct PageMark {
  // kText: a run of the narrow face; kCircle: centre and radius (size).
  enum class Kind { kGlyph, kLines, kRectangle, kArrowHead, kText, kCircle };
  Kind kind = Kind::kGlyph;
  std::vector<double> points;  // x, y pairs; a rectangle: x, y, w, h
  double size = 0;             // font size, line width, arrow length, radius
  double width = 0;            // glyph: horizontal font size (its shape at size);
                               // text: the width its characters take
  double gray = 1;             // share of black of a rectangle
  char32_t glyph = 0;
  int direction = 0;           // arrow head
  std::string text{};          // text: its characters in UTF-8
};

struct Page {
  std::vector<PageMark> marks;
  std::string text;  // the page's characters in UTF-8, a line break per line feed
};

// The pages of a stream; a last page without marks is dropped.
std::vector<Page> ReadPageStream(std::string_view stream);

// The scale each mark of the page is drawn at (see the strips above).
std::vector<double> MarkScales(const Page& page);

// The pages as one PDF document; false (and a message in `error`) when
// cairo fails.
bool RenderPdf(const std::vector<Page>& pages, std::string& pdf, std::string& error);
// One SVG document per page; its <desc> holds the page's text.
bool RenderSvg(const std::vector<Page>& pages, std::vector<std::string>& svgs, std::string& error);

// Releases what cairo and fontconfig keep for the whole run (font caches),
// for leak checks at the end of a program; the renderer works again after.
void ReleasePageRendererCaches();

// The font family of the printed characters: LATTICE_PDF_FONT, else
// "DejaVu Sans Mono" (fontconfig substitutes another monospaced font when
// it is not installed).
std::string PageFontFamily();
// The family of the narrow face: LATTICE_PDF_NARROW_FONT, else "DejaVu Sans
// Condensed".
std::string NarrowFontFamily();

}  // namespace output
