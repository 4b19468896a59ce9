/*
 * Writes two console texts from the store's own state: the search settings and a fault in the open
 * word file.
 */
#include "lattice/words/search_reports.h"

#include "common/console/messages.h"
#include "lattice/config/settings.h"

namespace words {

void ShowSearchSettings(WordStore& store) {
  console::Console& c = store.env.console;
  console::ShowMessage(c, msg::kSearchKeyLabel);
  console::Write(c, std::string(1, config::Option(store.env.settings, 1)));
  if (!store.env.exclusions.Empty()) console::ShowMessage(c, msg::kWithExclusionStrings);
  console::EndLine(c);
}

void WordFileReport(WordStore& store, int k) {
  console::Console& c = store.env.console;
  // Set before ShowMessage, which takes the name from here; k = 2 shows message 167.
  c.messageText = store.OpenFileName();
  console::Write(c, " *** ");
  console::ShowMessage(c, msg::kWordFileReportBase + k);
}

}  // namespace words
