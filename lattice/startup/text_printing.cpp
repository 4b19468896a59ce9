/*
 * Asks for a file name, prints that file and repeats until a pass succeeds or the name is left
 * empty. Lines go through an OutputChannel whose line count decides where form feeds fall. A
 * character printer receives them directly; for other page formats the same output is first
 * captured and then delivered as finished pages. Errors are shown where they occur and travel
 * upwards as false, which brings the name prompt back.
 */
#include "lattice/startup/text_printing.h"

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/output/output_channel.h"
#include "lattice/output/page_output.h"
#include "lattice/editor/print_command.h"

namespace lattice {
namespace {

using output::OutputChannel;

// Numbers of messages fetched from the message file, down to kPageLabel; they must match the
// numbering there.
constexpr int kNotFound = 35;
constexpr int kFileNamePrompt = 87;
constexpr int kPrinterReady = 88;
constexpr int kWriteError = 98;
constexpr int kCloseError = 99;
constexpr int kReadError = 167;
constexpr int kPageLabel = 216;
constexpr int kNameLength = 80;
constexpr int kListingWidth = 79;

// Sends the file's lines with a form feed after every full page; false
// after a read, printer or close error (said on the screen).
bool SendTextFile(lattice::LatticeState& app, platform::InputFile& file, OutputChannel& out) {
  console::Console& c = app.console;
  const config::PrinterDefinition& p = app.printer;
  const int pageLength = p.Constant(config::kPageLength);
  bool ok = true;
  out.OutText(p.init);
  out.OutText(p.font12cpi);
  out.OutText(p.cpi12);
  console::ShowMessage(c, kPageLabel);
  platform::LineReader reader(file);
  std::string line;
  for (int page = 1, shownPage = 0;;) {
    // A failed reader is let through to ReadLine below, so that the error is reported instead of
    // passing for the end of the file.
    if (reader.AtEnd() && !reader.Failed()) break;
    // Runs after the end check, so a file that ends exactly with a full page does not announce a
    // further, empty one.
    if (page != shownPage) {
      console::Write(c, std::to_string(page) + ", ");
      shownPage = page;
    }
    if (!reader.ReadLine(line)) {
      if (!reader.Failed()) break;
      console::ShowMessage(c, kReadError);
      ok = false;
      break;
    }
    out.OutText(line);
    out.OutNewLine();
    if (!out.outputOk) {
      console::ShowMessage(c, kWriteError);
      ok = false;
      break;
    }
    if (pageLength > 0 && out.lineCount >= pageLength) {
      out.OutText(p.formFeed);
      out.lineCount = 0;
      ++page;
    }
  }
  if (file.Close() != 0) {
    console::ShowMessage(c, kCloseError);
    ok = false;
  }
  // Reached after errors too, because the loop is left by break. The count is 0 for an empty file
  // or right after a full page, and then no blank page is ejected.
  out.OutText(p.cpi10);
  if (out.lineCount != 0) out.OutText(p.formFeed);
  out.OutText(p.end);
  return ok;
}

// One pass: a name, the file printed. False when it has to be done again.
bool PrintOneFile(lattice::LatticeState& app) {
  console::Console& c = app.console;
  c.screen.ClearScreen();
  console::ListFiles(c, app.files, console::listing::kList, kListingWidth, "*.*");
  console::EndLine(c);
  if (console::FetchMessage(c, kFileNamePrompt)) console::Write(c, c.messageText);
  std::string name = console::ReadLine(c, kNameLength);
  // An empty name counts as done, which is how the user leaves the command after a failed pass.
  if (name.empty()) return true;
  // A dot anywhere in the name suppresses the default: "letter" becomes LETTER.TXT, "letter.doc"
  // becomes LETTER.DOC.
  if (name.find('.') == std::string::npos) name += ".TXT";
  name = console::UpperAscii(name);
  int error = 0;
  std::unique_ptr<platform::InputFile> file = app.files.OpenRead(name, &error);
  if (!file) {
    console::ShowMessage(c, kNotFound);
    console::Write(c, name);
    return false;
  }
  OutputChannel out(c, app.printerPorts, app.settings.printerPort);
  out.OpenPrinter();
  console::ShowMessage(c, kPrinterReady);
  console::BeepAndReadKey(c);
  const output::PageFormat format = output::PageFormatOf(app.printer);
  if (format == output::PageFormat::kCharacters) {
    const bool ok = SendTextFile(app, *file, out);
    // CloseOutput stands first so that it also runs when sending has failed.
    return out.CloseOutput() && ok;
  }
  output::StreamCapture capture(c);
  // The printer commands and text land in the capture here; the port gets its data from
  // DeliverPages.
  const bool ok = SendTextFile(app, *file, capture.channel);
  if (!DeliverPages(c, app.files, format, capture.Bytes(), out, "") || !out.CloseOutput()) {
    console::ShowMessage(c, kWriteError);
    return false;
  }
  return ok;
}

}  // namespace

// Does nothing unless ConfirmPrinter agrees. The pause follows each pass, even one ended by an
// empty name, so scripted keys must include one for it.
void PrintTextFile(LatticeState& app) {
  console::Console& c = app.console;
  if (!editor::ConfirmPrinter(app, [&](int n) { console::ShowMessage(c, n); })) return;
  for (bool done = false; !done;) {
    done = PrintOneFile(app);
    console::PressKeyPause(c);
  }
}

}  // namespace lattice
