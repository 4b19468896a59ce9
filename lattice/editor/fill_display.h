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

 private:
  bool Due();

  Editor& e_;
  puzzle::Grid shown_;        // the cells as the screen shows them
  std::uint64_t last_ = 0;    // when the screen was last brought up to date
  bool dirty_ = false;
};

// Clears a status line of the side panel (column 63 to the end).
void ClearStatus(Editor& e, int line);

}  // namespace editor
