#include "lattice/editor/print_command.h"

#include <algorithm>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/destination.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/output/arrow_layout.h"
#include "lattice/output/page_output.h"
#include "lattice/output/print_job.h"
#include "lattice/puzzle/file_names.h"

namespace editor {
namespace {

using output::Layout;
using output::OutputChannel;
using output::PageFormat;
using output::PrintOptions;

constexpr int kPrinting = 63;
constexpr int kLayoutQuestion = 86;
constexpr int kWriteError = 98;
constexpr int kColumnLetters = 176;
constexpr int kRowLetters = 177;
constexpr int kCountBlocks = 178;
constexpr int kWithLengths = 179;
constexpr int kOnePerLine = 180;
constexpr int kDoubleLines = 181;
constexpr int kDrawBlocks = 182;
constexpr int kPrintPrompt = 185;
constexpr int kWithSolution = 187;
constexpr int kWithTitle = 211;
constexpr int kPrinterQuestion = 217;
constexpr int kNoDefinitionsYet = 234;
constexpr int kNumberedKeyLetter = 13;
constexpr int kArrowKeyLetter = 14;
constexpr int kCoordinateKeyLetter = 15;
constexpr int kSolutionWordPrompt = 208;
constexpr int kSolutionWordDoesNotFit = 209;
constexpr int kSolutionWordLong = 210;
constexpr int kSolutionWordCapacity = 130;
constexpr std::size_t kLongSolutionWord = 15;

// A yes/no question of the print into `answer`; false when Esc or the
// abort letter cancels the print.
bool Ask(editor::Editor& e, int message, bool* answer) {
  editor::ShowBoxMessage(e, message);
  const int reply = console::AskYesNoOrAbort(e.console());
  *answer = reply == 1;
  return reply >= 0;
}

// The layout of the key pressed; any other key beeps and the question
// stays. False for Esc or the abort letter (unless that is a layout's).
bool ChooseLayout(editor::Editor& e, Layout* layout) {
  console::Console& c = e.console();
  editor::ShowBoxMessage(e, kLayoutQuestion);
  for (;;) {
    const unsigned char key = console::ReadAnswerLetter(c);
    if (key == console::KeyLetter(c, kNumberedKeyLetter)) {
      *layout = Layout::kNumbered;
    } else if (key == console::KeyLetter(c, kArrowKeyLetter)) {
      *layout = Layout::kArrow;
    } else if (key == console::KeyLetter(c, kCoordinateKeyLetter)) {
      *layout = Layout::kCoordinate;
    } else if (console::IsAbortKey(c, key)) {
      return false;
    } else {
      console::Beep(c);
      continue;
    }
    return true;
  }
}

// Before any word has its definition a layout prints a grid without
// numbers or clues: asks whether to print all the same.
bool ConfirmWithoutDefinitions(editor::Editor& e) {
  const auto defined = [](const puzzle::ClueEntry& entry) { return !entry.definition.empty(); };
  const editor::EditorState& s = e.puzzle;
  if (std::any_of(s.across.begin(), s.across.end(), defined) ||
      std::any_of(s.down.begin(), s.down.end(), defined))
    return true;
  bool yes = false;
  return Ask(e, kNoDefinitionsYet, &yes) && yes;
}

// The questions of the layout; false when one of them cancels the print.
bool AskOptions(editor::Editor& e, PrintOptions& o) {
  if (!Ask(e, kWithSolution, &o.withSolution) || !Ask(e, kDoubleLines, &o.doubleLines) ||
      !Ask(e, kWithTitle, &o.withTitle))
    return false;
  if (o.layout == Layout::kCoordinate)
    return Ask(e, kColumnLetters, &o.columnLetters) && Ask(e, kRowLetters, &o.rowLetters) &&
           Ask(e, kDrawBlocks, &o.drawBlocks) &&
           (o.drawBlocks || Ask(e, kCountBlocks, &o.countBlocks));
  if (o.layout == Layout::kNumbered)
    return Ask(e, kWithLengths, &o.withLengths) && Ask(e, kOnePerLine, &o.onePerLine);
  return true;
}

// Asks the solution word in the message box until one fits (or none is
// given); fills options.solutionWord and options.solutionPositions.
void AskSolutionWord(editor::Editor& e, int rows, int columns, PrintOptions& options) {
  console::Console& c = e.console();
  e.app.random.Seed(static_cast<std::uint64_t>(c.clock.NowMilliseconds()));
  for (;;) {
    std::string word;
    editor::ShowBoxMessage(e, kSolutionWordPrompt);
    editor::EditInMessageBox(e, word, kSolutionWordCapacity);
    word = e.app.letters.UpperCase(word);
    options.solutionWord = word;
    if (word.empty()) return;
    if (!output::PlaceSolutionWord(e.puzzle, rows, columns, word, e.app.random,
                           options.solutionPositions)) {
      editor::ShowBoxMessage(e, kSolutionWordDoesNotFit);
      console::BeepAndReadKey(c);
      continue;
    }
    if (word.size() > kLongSolutionWord) {
      editor::ShowBoxMessage(e, kSolutionWordLong);
      if (console::AskYesNo(c)) continue;
    }
    return;
  }
}

// A page printer writes a file: the first question, the printer question,
// names it (the puzzle's name with the format's extension) where a
// character printer names its port; No asks for another name (or PRN).
// The name chosen, `out` opened on it; empty when the print is cancelled.
std::string ChoosePageFile(editor::Editor& e, OutputChannel& out, char kind) {
  const std::string& grid = e.puzzle.fileName;
  std::string proposal = grid.empty() ? "" : puzzle::SetExtension(grid, kind);
  if (!proposal.empty()) {
    e.console().messageText = e.app.settings.printer + ", " + proposal;
    editor::ShowBoxMessage(e, kPrinterQuestion);
    const int reply = console::AskYesNoOrAbort(e.console());
    if (reply < 0) {
      editor::CloseMessageBox(e);
      return {};
    }
    if (reply == 0) proposal.clear();
  }
  return ChooseDestination(e, out, kind, kPrintPrompt, proposal);
}

// Where a print to a file went, behind the finished progress ("Printing
// 100 %: NAME.PDF"): its name, and for SVG the last page beside it; then a
// key.
void ReportPrintedFile(editor::Editor& e, const std::string& name, PageFormat format) {
  std::string where = name;
  if (format == PageFormat::kSvg) {
    const std::vector<std::string> more = output::SvgPagesOnDisk(e.app.files, name);
    if (!more.empty()) where += (more.size() == 1 ? ", " : " ... ") + more.back();
  }
  console::Console& c = e.console();
  const std::string printing = console::FetchMessage(c, kPrinting) ? c.messageText : "";
  editor::ShowBoxText(e, printing + " 100 %: " + where);
  console::ReadKey(c);
}

}  // namespace

bool ConfirmPrinter(lattice::LatticeState& app, const std::function<void(int)>& show) {
  if (app.printerQuestionAsked) return true;
  app.printerQuestionAsked = true;
  app.console.messageText = app.settings.printer + ", " + output::PortName(app.settings.printerPort);
  show(kPrinterQuestion);
  return console::AskYesNoOrAbort(app.console) == 1;
}

void PrintPuzzle(editor::Editor& e) {
  editor::EditorState& s = e.puzzle;
  console::Console& c = e.console();
  const PageFormat format = output::PageFormatOf(e.app.printer);
  const char kind = format == PageFormat::kPdf ? 'P' : format == PageFormat::kSvg ? 'S' : 'F';
  OutputChannel out(c, e.app.printerPorts, e.app.settings.printerPort);
  std::string name;
  if (format != PageFormat::kCharacters) {
    name = ChoosePageFile(e, out, kind);
    if (name.empty()) return;
  }
  PrintOptions o;
  // A file opened above is dropped unwritten when the print is cancelled.
  if ((format == PageFormat::kCharacters &&
       !ConfirmPrinter(e.app, [&](int n) { editor::ShowBoxMessage(e, n); })) ||
      !ChooseLayout(e, &o.layout) || !ConfirmWithoutDefinitions(e) || !AskOptions(e, o)) {
    editor::CloseMessageBox(e);
    return;
  }
  s.MarkExtentStale();
  editor::UpdateExtent(s);
  if (o.layout == Layout::kArrow) AskSolutionWord(e, s.usedRows, output::PrintedColumns(s, s.usedRows), o);

  if (name.empty()) name = ChooseDestination(e, out, kind, kPrintPrompt, "");
  if (name.empty()) return;
  editor::OrderEntriesAndReport(e);
  o.title = s.fileName.empty() && out.toFile ? name : s.fileName;

  editor::ShowBoxMessage(e, kPrinting);
  const int column = c.screen.CursorColumn();
  const int row = c.screen.CursorRow();
  output::PrintReport report;
  report.progress = [&](int percent) {
    c.screen.GotoXY(column + 1, row);
    console::Write(c, output::NumberText(percent, 4) + " %");
    c.screen.GotoXY(column, row);
  };
  report.warning = [&](std::string_view text) {
    editor::ShowBoxText(e, text);
    console::BeepAndWait(c);
  };
  const output::PrintTexts texts = output::FetchPrintTexts(c);
  bool written = true;
  if (format == PageFormat::kCharacters) {
    output::PrintPuzzleStream(s, e.app.printer, o, texts, report, out);
  } else {
    output::StreamCapture capture(c);
    output::PrintPuzzleStream(s, e.app.printer, o, texts, report, capture.channel);
    written = output::DeliverPages(c, e.app.files, format, capture.Bytes(), out, name);
  }
  if (written)
    written = out.CloseOutput();
  else
    out.DiscardOutput();
  if (!written) {
    editor::ShowBoxMessage(e, kWriteError);
    console::BeepAndWait(c);
  } else if (out.toFile) {
    ReportPrintedFile(e, name, format);
  }
  editor::CloseMessageBox(e);
}

}  // namespace editor
