#pragma once
// The fill engine's display in the grid editor: words drawn in the grid
// window at most 20 times a second, status lines in the side panel, the
// abort key confirmed in the message box.
#include <cstdint>

#include "lattice/editor/editor_context.h"
#include "lattice/fill/fill_engine.h"

namespace editor {

// Message 195 in the message box, answered yes or no; the box is closed.
bool ConfirmAbort(Editor& e);

class EditorFillDisplay : public fill::FillDisplay {
 public:
  explicit EditorFillDisplay(Editor& e);
  ~EditorFillDisplay() override { Flush(); }

  void CellChanged(int x, int y, unsigned char ch) override;
  void Status(int line, std::string_view text) override;
  std::string FetchPanelMessage(int n) override;
  void Notice(int n) override;
  void GridReplaced() override;
  bool AbortRequested() override;

  // Draws the cells that changed since they were last drawn.
  void Flush();
  // Ends the run, as the abort key does but without a question, once
  // `milliseconds` have passed from now.
  void StopAfter(std::uint64_t milliseconds);

 private:
  bool Due();

  Editor& e_;
  puzzle::Grid shown_;        // the cells as the screen shows them
  std::uint64_t last_ = 0;      // when the screen was last brought up to date
  std::uint64_t deadline_ = 0;  // 0: no time limit
  bool dirty_ = false;
};

// The keys that stop a long run (message 238) on a free line of the side
// panel for as long as the run lasts.
class StopKeysHint {
 public:
  explicit StopKeysHint(Editor& e);
  ~StopKeysHint();
  StopKeysHint(const StopKeysHint&) = delete;
  StopKeysHint& operator=(const StopKeysHint&) = delete;

 private:
  Editor& e_;
};

// Clears a status line of the side panel (column 63 to the end).
void ClearStatus(Editor& e, int line);

}  // namespace editor
