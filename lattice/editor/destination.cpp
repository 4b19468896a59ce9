/*
 * Opens an output on the printer or on a file, repeating until one of them is open or the user
 * answers with nothing. A preset name skips the first question only, because every further pass
 * starts with the name cleared. The order inside a pass matters: capitals, printer test,
 * extension, overwrite question, open.
 */
#include "lattice/editor/destination.h"

#include "common/console/keys.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/output/page_output.h"

namespace editor {
namespace {

constexpr int kFileExists = 45;
constexpr int kPrinterReady = 88;
constexpr int kWriteError = 98;

}  // namespace

std::string ChooseDestination(editor::Editor& e, output::OutputChannel& out, char kind, int promptMessage,
                              std::string_view preset) {
  console::Console& c = e.console();
  std::string name(preset);
  for (;; name.clear()) {
    if (name.empty()) {
      editor::ShowBoxMessage(e, promptMessage);
      editor::EditInMessageBox(e, name, kDestinationNameLength);
      if (name.empty()) {
        editor::CloseMessageBox(e);
        return {};
      }
    }
    name = console::UpperAscii(name);
    // Compared before SetExtension: with an extension added, the name would no longer equal
    // kPrinterName and a file would be opened instead.
    if (name == kPrinterName) {
      editor::ShowBoxMessage(e, kPrinterReady);
      console::BeepAndReadKey(c);
      out.OpenPrinter();
      return name;
    }
    name = puzzle::SetExtension(name, kind);
    // An SVG print replaces the pages NAME-2.SVG... of an earlier one too.
    if (e.app.files.Exists(name) || (kind == 'S' && !output::SvgPagesOnDisk(e.app.files, name).empty())) {
      c.messageText = name;
      editor::ShowBoxMessage(e, kFileExists);
      if (!console::AskYesNo(c)) continue;
    }
    int error = 0;
    if (out.OpenFile(e.app.files, name, &error)) return name;
    // Nothing can be written there; the old file, if any, is untouched.
    editor::ShowBoxMessage(e, kWriteError);
    console::BeepAndWait(c);
  }
}

}  // namespace editor
