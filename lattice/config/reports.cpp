/*
 * Plays back the reports collected during a load, in stored order, through the console's bell,
 * screen and messages.
 */
#include "lattice/config/reports.h"

#include "common/console/messages.h"

namespace config {

void ShowReports(console::Console& c, const Reports& reports) {
  for (const Report& r : reports) {
    switch (r.kind) {
      case Report::Kind::kBeep:
        console::Beep(c);
        break;
      case Report::Kind::kText:
        // Without a line end, the next report continues on the same line.
        c.screen.WriteGlyphs(r.text);
        break;
      case Report::Kind::kLine:
        c.screen.WriteGlyphs(r.text);
        console::EndLine(c);
        break;
      case Report::Kind::kMessage:
        console::ShowMessage(c, r.message);
        break;
    }
  }
}

}  // namespace config
