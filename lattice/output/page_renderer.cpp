#include "lattice/output/page_renderer.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace output {
namespace {

// A4 with half-inch margins, six lines per inch.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 36;
constexpr double kPrintableHeight = kPageHeight - 2 * kMargin;
constexpr double kLine = 12;
constexpr double kFeedUnit = 72.0 / 600;
constexpr int kDefaultPitch = 10;
// The characters of a monospaced face stand 0.6 of its size apart.
constexpr double kAdvancePerSize = 0.6;
constexpr double kRuleWidth = 0.6;
constexpr double kDoubleRuleWidth = 0.4;
constexpr double kDoubleRuleGap = 1.0;
constexpr double kArrowLength = 3.5;
// How far a run of the narrow face may grow past the places of its
// characters before it is squeezed: into the margins of a clue cell.
constexpr double kNarrowSpread = 1.1;
// Grids are scaled up to the paper's width at most this much.
constexpr double kLargestGridScale = 2;
// The faces of ESC p.
constexpr int kMonospaced = 0;
constexpr int kNarrow = 1;
constexpr std::size_t kLongestCommand = 200;
constexpr int kTabStop = 8;
// Numbers of a command beyond this are refused with their command.
constexpr double kLargestNumber = 100000;
// The highest glyph, in tenths of a point.
constexpr double kLargestGlyph = 1000;

constexpr unsigned char kEsc = 27;

// The arms of the box characters 179..218: up, down, left, right; 1 single,
// 2 double.
constexpr unsigned char kBoxArms[40][4] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // 179-183
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // 184-188
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // 189-193
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // 194-198
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // 199-203
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // 204-208
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // 209-213
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // 214-218
};

class StreamReader {
 public:
  explicit StreamReader(std::string_view stream) : stream_(stream) {}

  std::vector<Page> Read() {
    pages_.emplace_back();
    while (at_ < stream_.size()) Byte(static_cast<unsigned char>(stream_[at_++]));
    if (pages_.size() > 1 && pages_.back().marks.empty()) pages_.pop_back();
    return std::move(pages_);
  }

 private:
  double Advance() const { return 72.0 / pitch_; }

  // A new page, begun by a form feed or by the paper's end.
  void NewPage(bool atPaperEnd) {
    pages_.emplace_back();
    x_ = 0;
    y_ = 0;
    beganAtPaperEnd_ = atPaperEnd;
  }

  // A form feed on a page that the paper's end has just begun is done
  // already: a page length that fills the paper leaves no blank page.
  void FormFeed() {
    if (beganAtPaperEnd_ && pages_.back().marks.empty())
      beganAtPaperEnd_ = false;
    else
      NewPage(false);
  }

  void MoveDown(double distance) {
    if (!pages_.back().text.empty() && pages_.back().text.back() != '\n')
      pages_.back().text += '\n';
    y_ += distance;
    if (y_ + kLine > kPrintableHeight) NewPage(true);
  }

  void Add(PageMark mark) { pages_.back().marks.push_back(std::move(mark)); }

  void Rectangle(double x, double y, double w, double h, double gray) {
    PageMark mark{PageMark::Kind::kRectangle, {x, y, w, h}};
    mark.gray = gray;
    Add(std::move(mark));
  }

  void Line(double x1, double y1, double x2, double y2, double width) {
    Add({PageMark::Kind::kLines, {x1, y1, x2, y2}, width});
  }

  // A box character as lines from the cell's centre to its edges (arms up,
  // down, left, right; 1 single, 2 double). A double arm is two lines
  // kDoubleRuleGap either side of the centre line. Where arms meet, each
  // line begins on the line it meets, so that double corners close and no
  // line runs into the gap of a double line.
  void Box(const unsigned char* arms) {
    const double g = kDoubleRuleGap;
    const double w = Advance();
    for (int i = 0; i < 4; ++i) {
      if (arms[i] == 0) continue;
      const bool vertical = i < 2;
      const double sign = i % 2 == 0 ? -1 : 1;  // up and left go back
      const double centre = vertical ? y_ + kLine / 2 : x_ + w / 2;
      const double across = vertical ? x_ + w / 2 : y_ + kLine / 2;
      const double end = vertical ? (sign < 0 ? y_ : y_ + kLine) : (sign < 0 ? x_ : x_ + w);
      // The arms across this one: before (left or up) and after it.
      const int before = arms[vertical ? 2 : 0];
      const int after = arms[vertical ? 3 : 1];
      const auto line = [&](double at, double start, double width) {
        if (vertical)
          Line(at, centre + sign * start, at, end, width);
        else
          Line(centre + sign * start, at, end, at, width);
      };
      if (arms[i] == 1) {
        // Through the centre when the opposite arm goes on; else from the
        // near line of a double crossing (a junction) or the far one (a corner).
        double start = 0;
        if (arms[i ^ 1] == 0 && std::max(before, after) == 2) start = before != 0 && after != 0 ? g : -g;
        line(across, start, kRuleWidth);
        continue;
      }
      for (int side : {-1, 1}) {
        const int same = side < 0 ? before : after;
        const int other = side < 0 ? after : before;
        const double start = same == 2 ? g : same == 0 && other == 2 ? -g : 0;
        line(across + side * g, start, kDoubleRuleWidth);
      }
    }
  }

  void Character(unsigned char ch) {
    const double w = Advance();
    const double cx = x_ + w / 2;
    const double cy = y_ + kLine / 2;
    if (ch >= 179 && ch <= 218) {
      Box(kBoxArms[ch - 179]);
    } else if (ch >= 176 && ch <= 178) {
      Rectangle(x_, y_, w, kLine, 0.25 * (ch - 175));
    } else if (ch == 219) {
      Rectangle(x_, y_, w, kLine, 1);
    } else if (ch == 220) {
      Rectangle(x_, cy, w, kLine / 2, 1);
    } else if (ch == 221) {
      Rectangle(x_, y_, w / 2, kLine, 1);
    } else if (ch == 222) {
      Rectangle(cx, y_, w / 2, kLine, 1);
    } else if (ch == 223) {
      Rectangle(x_, y_, w, kLine / 2, 1);
    } else if (face_ == kNarrow) {
      NarrowCharacter(ch);
    } else if (ch != ' ' && ch != 255) {
      PageMark mark{PageMark::Kind::kGlyph, {x_, y_ - rise_}, glyphHeight_};
      mark.width = Advance() / kAdvancePerSize;
      mark.glyph = platform::ToUnicode(ch);
      platform::AppendUtf8(pages_.back().text, mark.glyph);
      Add(std::move(mark));
    } else if (!pages_.back().text.empty() && pages_.back().text.back() != '\n') {
      pages_.back().text += ' ';
    }
    x_ += w;
  }

  // A character of the narrow face joins the run it follows on the line.
  void NarrowCharacter(unsigned char ch) {
    const char32_t glyph = ch == 255 ? U' ' : platform::ToUnicode(ch);
    std::string& text = pages_.back().text;
    if (glyph != U' ')
      platform::AppendUtf8(text, glyph);
    else if (!text.empty() && text.back() != '\n')
      text += ' ';
    std::vector<PageMark>& marks = pages_.back().marks;
    const double y = y_ - rise_;
    if (marks.empty() || marks.back().kind != PageMark::Kind::kText ||
        marks.back().points[1] != y || marks.back().size != glyphHeight_ ||
        std::fabs(marks.back().points[0] + marks.back().width - x_) > 1e-6)
      Add({PageMark::Kind::kText, {x_, y}, glyphHeight_});
    marks.back().width += Advance();
    platform::AppendUtf8(marks.back().text, glyph);
  }

  void Byte(unsigned char ch) {
    switch (ch) {
      case 0: case 7: break;
      case '\r': x_ = 0; break;
      case '\n': MoveDown(kLine); break;
      case '\f': FormFeed(); break;
      case '\b': x_ = std::max(0.0, x_ - Advance()); break;
      case '\t': {
        const double stop = kTabStop * Advance();
        x_ = (static_cast<int>(x_ / stop + 1e-9) + 1) * stop;
        break;
      }
      case kEsc: Command(); break;
      default: Character(ch); break;
    }
  }

  // ESC, a letter or a word, numbers, ';'. A command without its ';' soon
  // after is skipped as far as its letter.
  void Command() {
    const std::size_t end = stream_.find(';', at_);
    if (end == std::string_view::npos || end - at_ > kLongestCommand || end == at_) {
      if (at_ < stream_.size()) ++at_;
      return;
    }
    std::string_view body = stream_.substr(at_, end - at_);
    at_ = end + 1;
    if (body == "PDF" || body == "SVG") return;
    const char letter = body[0];
    std::vector<double> n;
    body.remove_prefix(1);
    while (!body.empty()) {
      const std::size_t comma = body.find(',');
      std::string number(body.substr(0, comma));
      char* stop = nullptr;
      const double value = std::strtod(number.c_str(), &stop);
      if (number.empty() || *stop != '\0' || !std::isfinite(value) ||
          std::fabs(value) > kLargestNumber)
        return;
      n.push_back(value);
      body.remove_prefix(comma == std::string_view::npos ? body.size() : comma + 1);
    }
    const double cw = Advance() / 100;
    const double lh = kLine / 100;
    switch (letter) {
      case 'p':
        if (!n.empty() && n.size() <= 4 && n[0] >= 1 && n[0] <= 100 &&
            (n.size() < 2 || (n[1] >= 1 && n[1] <= kLargestGlyph)) &&
            (n.size() < 3 || std::fabs(n[2]) <= 100) &&
            (n.size() < 4 || n[3] == kMonospaced || n[3] == kNarrow)) {
          pitch_ = static_cast<int>(n[0]);
          glyphHeight_ = n.size() >= 2 ? n[1] / 10 : 120.0 / pitch_;
          rise_ = n.size() >= 3 ? n[2] * lh : 0;
          face_ = n.size() == 4 ? static_cast<int>(n[3]) : kMonospaced;
        }
        break;
      case 'v':
        if (n.size() == 1 && n[0] > 0) MoveDown(n[0] * kFeedUnit);
        break;
      case 'r':
        if (n.size() == 4 || n.size() == 5)
          Rectangle(x_ + n[0] * cw, y_ + n[1] * lh, n[2] * cw, n[3] * lh,
                    n.size() == 5 ? std::clamp(n[4], 0.0, 100.0) / 100 : 1);
        break;
      case 'l':
        if (n.size() >= 4 && n.size() % 2 == 0) {
          PageMark mark{PageMark::Kind::kLines, {}, kRuleWidth};
          for (std::size_t i = 0; i < n.size(); i += 2) {
            mark.points.push_back(x_ + n[i] * cw);
            mark.points.push_back(y_ + n[i + 1] * lh);
          }
          Add(std::move(mark));
        }
        break;
      case 'o':
        if (n.size() == 3 && n[2] > 0)
          Add({PageMark::Kind::kCircle, {x_ + n[0] * cw, y_ + n[1] * lh}, n[2] * lh});
        break;
      case 'a':
        if (n.size() == 3) {
          PageMark mark{PageMark::Kind::kArrowHead, {x_ + n[0] * cw, y_ + n[1] * lh},
                        kArrowLength};
          mark.direction = static_cast<int>(std::clamp(n[2], 0.0, 3.0));
          Add(std::move(mark));
        }
        break;
      default:
        break;
    }
  }

  std::string_view stream_;
  std::size_t at_ = 0;
  std::vector<Page> pages_;
  double x_ = 0;
  double y_ = 0;
  int pitch_ = kDefaultPitch;
  bool beganAtPaperEnd_ = false;
  double glyphHeight_ = 120.0 / kDefaultPitch;  // font size in points
  double rise_ = 0;                             // points above the line
  int face_ = kMonospaced;
};

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The typefaces of the page.
struct Faces {
  std::string monospaced = PageFontFamily();
  std::string narrow = NarrowFontFamily();
};

// A run of the narrow face around the middle of the places its characters
// take (leading and trailing spaces left out), squeezed to kNarrowSpread
// times the run's width when it is wider.
void DrawText(cairo_t* cr, const PageMark& m, const Faces& faces) {
  const std::size_t first = m.text.find_first_not_of(' ');
  if (first == std::string::npos) return;
  const std::size_t last = m.text.find_last_not_of(' ');
  const std::string text = m.text.substr(first, last - first + 1);
  // The run's characters are one byte each in the stream, but not in UTF-8.
  const auto places = [&](std::size_t bytes) {
    double n = 0;
    for (std::size_t i = 0; i < bytes; ++i)
      if ((static_cast<unsigned char>(m.text[i]) & 0xC0) != 0x80) ++n;
    return n;
  };
  const double advance = m.width / std::max(places(m.text.size()), 1.0);
  const double centre = m.points[0] + advance * (places(first) + places(last + 1)) / 2;
  cairo_save(cr);
  cairo_select_font_face(cr, faces.narrow.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, m.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double room = m.width * kNarrowSpread;
  const double squeeze = extents.x_advance > room ? room / extents.x_advance : 1;
  cairo_matrix_t font;
  cairo_matrix_init_scale(&font, m.size * squeeze, m.size);
  cairo_set_font_matrix(cr, &font);
  cairo_move_to(cr, centre - extents.x_advance * squeeze / 2,
                m.points[1] + kLine / 2 + 0.365 * m.size);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

void DrawMark(cairo_t* cr, const PageMark& m, const Faces& faces) {
  switch (m.kind) {
    case PageMark::Kind::kText:
      DrawText(cr, m, faces);
      break;
    case PageMark::Kind::kCircle:
      cairo_set_line_width(cr, kRuleWidth);
      cairo_new_sub_path(cr);
      cairo_arc(cr, m.points[0], m.points[1], m.size, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    case PageMark::Kind::kGlyph: {
      std::string utf8;
      platform::AppendUtf8(utf8, m.glyph);
      cairo_matrix_t font;
      cairo_matrix_init_scale(&font, m.width, m.size);
      cairo_set_font_matrix(cr, &font);
      // The glyph's capitals centred on the middle of the line.
      cairo_move_to(cr, m.points[0], m.points[1] + kLine / 2 + 0.365 * m.size);
      cairo_show_text(cr, utf8.c_str());
      break;
    }
    case PageMark::Kind::kLines:
      cairo_set_line_width(cr, m.size);
      cairo_move_to(cr, m.points[0], m.points[1]);
      for (std::size_t i = 2; i + 1 < m.points.size(); i += 2)
        cairo_line_to(cr, m.points[i], m.points[i + 1]);
      cairo_stroke(cr);
      break;
    case PageMark::Kind::kRectangle:
      cairo_set_source_rgb(cr, 1 - m.gray, 1 - m.gray, 1 - m.gray);
      cairo_rectangle(cr, m.points[0], m.points[1], m.points[2], m.points[3]);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      break;
    case PageMark::Kind::kArrowHead: {
      const double x = m.points[0];
      const double y = m.points[1];
      const double l = m.size;
      static constexpr double kDx[4] = {1, 0, -1, 0};
      static constexpr double kDy[4] = {0, 1, 0, -1};
      const double dx = kDx[m.direction];
      const double dy = kDy[m.direction];
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - dx * l - dy * l / 2, y - dy * l + dx * l / 2);
      cairo_line_to(cr, x - dx * l + dy * l / 2, y - dy * l - dx * l / 2);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    }
  }
}

// The part of a page a mark covers: from its top to its bottom, and how far
// right it reaches.
struct Extent {
  double top = 0;
  double bottom = 0;
  double right = 0;
};

Extent ExtentOf(const PageMark& m) {
  const double x = m.points[0];
  const double y = m.points[1];
  switch (m.kind) {
    case PageMark::Kind::kGlyph:
      return {y, y + kLine, x + kAdvancePerSize * m.width};
    case PageMark::Kind::kText:
      return {y, y + kLine, x + m.width};
    case PageMark::Kind::kCircle:
      return {y - m.size, y + m.size, x + m.size};
    case PageMark::Kind::kRectangle:
      return {std::min(y, y + m.points[3]), std::max(y, y + m.points[3]),
              std::max(x, x + m.points[2])};
    case PageMark::Kind::kArrowHead:
      return {y - m.size, y + m.size, x + m.size};
    case PageMark::Kind::kLines:
      break;
  }
  Extent e{y, y, x};
  for (std::size_t i = 2; i + 1 < m.points.size(); i += 2) {
    e.top = std::min(e.top, m.points[i + 1]);
    e.bottom = std::max(e.bottom, m.points[i + 1]);
    e.right = std::max(e.right, m.points[i]);
  }
  return e;
}

// The strips of a page: runs of marks with no empty line between them (the
// grid; a paragraph of a list), from the top; each with the indexes of its
// marks.
struct Strip {
  Extent extent;
  std::vector<std::size_t> marks;
  bool ruled = false;  // holds lines: a grid or boxes
  double scale = 1;
};

// A strip wider than the paper is scaled down to its width. The ruled
// strips share one scale that gives the widest of them the paper's width,
// up to kLargestGridScale and as far as the page's height allows: the
// stream filled the page at the strips' own sizes.
void ScaleStrips(std::vector<Strip>& strips) {
  double ruledRight = 0;
  double ruledHeight = 0;
  double otherGrowth = 0;  // height the other strips gain (negative: give up)
  for (Strip& s : strips) {
    const Extent& e = s.extent;
    s.scale = e.right > kPrintableWidth ? kPrintableWidth / e.right : 1;
    if (s.ruled) {
      ruledRight = std::max(ruledRight, e.right);
      ruledHeight += e.bottom - e.top;
    } else {
      otherGrowth += (e.bottom - e.top) * (s.scale - 1);
    }
  }
  if (ruledRight <= 0 || ruledHeight <= 0) return;
  const double bottom = strips.back().extent.bottom;
  const double byHeight = (kPrintableHeight - bottom - otherGrowth + ruledHeight) / ruledHeight;
  const double byWidth = kPrintableWidth / ruledRight;
  const double scale =
      std::max(std::min({byWidth, byHeight, kLargestGridScale}), std::min(byWidth, 1.0));
  for (Strip& s : strips)
    if (s.ruled) s.scale = scale;
}

std::vector<Strip> StripsOf(const Page& page) {
  std::vector<Extent> extents;
  for (const PageMark& m : page.marks) extents.push_back(ExtentOf(m));
  std::vector<std::size_t> order(extents.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return extents[a].top < extents[b].top;
  });
  std::vector<Strip> strips;
  for (const std::size_t i : order) {
    const Extent& e = extents[i];
    if (strips.empty() || e.top > strips.back().extent.bottom + kLine - 1e-6) {
      strips.push_back({e, {}});
    } else {
      Extent& s = strips.back().extent;
      s.bottom = std::max(s.bottom, e.bottom);
      s.right = std::max(s.right, e.right);
    }
    strips.back().marks.push_back(i);
    strips.back().ruled = strips.back().ruled || page.marks[i].kind == PageMark::Kind::kLines;
  }
  // Each strip's marks in the order of the stream: later ones over earlier.
  for (Strip& s : strips) std::sort(s.marks.begin(), s.marks.end());
  ScaleStrips(strips);
  return strips;
}

// Draws a page strip by strip, each at its scale; the strips below one move
// by the height it gave up or gained. Strips without lines keep their size
// unless they are too wide, so that the lists under a wide grid stay as
// large as on any page.
void DrawPage(cairo_t* cr, const Page& page, const Faces& faces) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, faces.monospaced.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_translate(cr, kMargin, kMargin);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  double saved = 0;  // height given up by the strips above
  for (const Strip& strip : StripsOf(page)) {
    const Extent& e = strip.extent;
    const double scale = strip.scale;
    cairo_save(cr);
    cairo_translate(cr, 0, e.top - saved);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -e.top);
    for (const std::size_t i : strip.marks) DrawMark(cr, page.marks[i], faces);
    cairo_restore(cr);
    saved += (e.bottom - e.top) * (1 - scale);
  }
  cairo_restore(cr);
}

bool Finish(cairo_surface_t* surface, cairo_t* cr, std::string& error) {
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

// The page's text as the document's description, for readers and search.
void InsertDescription(std::string& svg, std::string_view text) {
  const std::size_t root = svg.find("<svg");
  const std::size_t end = root == std::string::npos ? root : svg.find('>', root);
  if (end == std::string::npos) return;
  std::string desc = "\n<desc>";
  for (char ch : text) {
    switch (ch) {
      case '&': desc += "&amp;"; break;
      case '<': desc += "&lt;"; break;
      case '>': desc += "&gt;"; break;
      default: desc += ch; break;
    }
  }
  svg.insert(end + 1, desc + "</desc>");
}

}  // namespace

PageFormat PageFormatOf(const config::PrinterDefinition& printer) {
  std::string_view init = printer.init;
  if (init.starts_with("\x1bPDF;")) return PageFormat::kPdf;
  if (init.starts_with("\x1bSVG;")) return PageFormat::kSvg;
  return PageFormat::kCharacters;
}

std::vector<Page> ReadPageStream(std::string_view stream) { return StreamReader(stream).Read(); }

std::vector<double> MarkScales(const Page& page) {
  std::vector<double> scales(page.marks.size(), 1);
  for (const Strip& strip : StripsOf(page))
    for (const std::size_t i : strip.marks) scales[i] = strip.scale;
  return scales;
}

void ReleasePageRendererCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

std::string PageFontFamily() {
  const char* family = std::getenv("LATTICE_PDF_FONT");
  return family != nullptr && *family != '\0' ? family : "DejaVu Sans Mono";
}

std::string NarrowFontFamily() {
  const char* family = std::getenv("LATTICE_PDF_NARROW_FONT");
  return family != nullptr && *family != '\0' ? family : "DejaVu Sans Condensed";
}

bool RenderPdf(const std::vector<Page>& pages, std::string& pdf, std::string& error) {
  pdf.clear();
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(AppendToString, &pdf, kPageWidth, kPageHeight);
  // No creation date: the same pages give the same bytes.
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_t* cr = cairo_create(surface);
  const Faces faces;
  for (const Page& page : pages) {
    DrawPage(cr, page, faces);
    cairo_show_page(cr);
  }
  return Finish(surface, cr, error);
}

bool RenderSvg(const std::vector<Page>& pages, std::vector<std::string>& svgs,
               std::string& error) {
  svgs.assign(pages.size(), {});
  const Faces faces;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(AppendToString, &svgs[i], kPageWidth, kPageHeight);
    cairo_t* cr = cairo_create(surface);
    DrawPage(cr, pages[i], faces);
    if (!Finish(surface, cr, error)) return false;
    InsertDescription(svgs[i], pages[i].text);
  }
  return true;
}

}  // namespace output
