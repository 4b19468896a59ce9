/*
 * Turns a file pattern into a wildcard and writes the matching names in columns, page by page.
 * ListFiles packs names into lines; ListingWriter places each line, counts it and pauses when a
 * page is full. In fill mode every page starts at the window corner and the last is padded with
 * empty lines; otherwise the listing runs on from the cursor.
 */
#include "common/console/file_listing.h"

#include "common/console/keys.h"
#include "common/console/text.h"

namespace console {

namespace {

constexpr std::size_t kNameWidth = 15;
constexpr int kPageLines = 24;

// Writes the listing's lines and pauses after every full page.
class ListingWriter {
 public:
  ListingWriter(Console& c, bool fill, int width, ListingWindow window)
      : c_(c), fill_(fill), width_(width), window_(window) {}

  void Line(std::string_view text, bool pauseAtPageEnd = true) {
    if (fill_ && lines_ == 0) c_.screen.GotoXY(window_.column, window_.row);
    WriteLine(c_, Fit(text, -width_));
    // A new line starts at the left edge of the screen, so a window further right needs the cursor
    // moved back to its column.
    if (window_.column > 1) c_.screen.GotoXY(window_.column, c_.screen.CursorRow());
    // Without the pause lines_ stays at 24, which is what ends the loop in FillPage.
    if (++lines_ < kPageLines || !pauseAtPageEnd) return;
    lines_ = 0;
    PressKeyPause(c_);
    if (!fill_) {
      // Go on below the listing so far, over the press-a-key text.
      c_.screen.GotoXY(window_.column, platform::kScreenRows);
      c_.screen.ClearToEndOfLine();
    }
  }

  // The rest of the page with empty lines, without a pause at its end.
  void FillPage() {
    while (lines_ > 0 && lines_ < kPageLines) Line("", false);
  }

 private:
  Console& c_;
  bool fill_;
  int width_;
  ListingWindow window_;
  int lines_ = 0;
};

}  // namespace

std::string ListingPattern(std::string_view pattern) {
  const std::size_t separator = pattern.find_last_of("\\/:");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  // Searching from nameStart keeps dots in the directory out of it: ..\X has no extension and
  // becomes ..\X*.
  const std::size_t dot = pattern.find('.', nameStart);
  if (dot == std::string_view::npos) return std::string(pattern) + '*';
  return std::string(pattern.substr(0, nameStart)) + '*' + std::string(pattern.substr(dot));
}

void ListFiles(Console& c, platform::FileSystem& fs, int mode, int width,
               std::string_view pattern, ListingWindow window) {
  const bool noExtensions = mode >= listing::kNoExtensions;
  // The remainder strips the added 100: mode 103 gives 3, fill mode without extensions.
  const bool fill = mode % listing::kNoExtensions == listing::kListAndFill;
  const std::string listed = ListingPattern(pattern);

  ListingWriter out(c, fill, width, window);
  out.Line(listed);
  out.Line("");
  std::string line;
  for (const platform::DirEntry& entry : fs.List(listed)) {
    line += Fit(noExtensions ? WithoutExtension(entry.name) : entry.name,
                -static_cast<int>(kNameWidth));
    // The line goes out once another column would not fit. At width 79, 60 + 15 still fits but 75
    // + 15 does not, so a line holds five names.
    if (static_cast<std::size_t>(width) < line.size() + kNameWidth) {
      out.Line(line);
      line.clear();
    }
  }
  // Written even when no names are left over, so a listing always ends with this line.
  out.Line(line + std::string(kNameWidth, ' '));
  if (fill) out.FillPage();
}

}  // namespace console
