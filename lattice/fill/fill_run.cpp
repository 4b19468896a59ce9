/*
 * Repeats attempts at filling a grid and keeps the score to beat. A FillRun must be constructed
 * while the context still holds the starting grid, because the constructor copies and scores it
 * and Run then overwrites it. An attempt resets the grid to the mask, lays the next first word
 * that fits, lets GrowWord add crossings and scores the result. The word cursor and the start cell
 * outlive an attempt, so the next one carries on from there. Grid, use counters and abort flag are
 * shared with the engine through the context.
 */
#include "lattice/fill/fill_run.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "lattice/fill/grid_check.h"

namespace fill {
namespace {

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// A number wider than `width` comes back whole. The length is compared as an int first, since the
// unsigned subtraction would wrap for such a number.
std::string RightAligned(std::int32_t n, int width) {
  std::string text = std::to_string(n);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Also true for an empty text, so callers test the length as well.
bool AllBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}

}  // namespace

void ClearUseCounters(words::WordList& list) {
  for (words::WordEntry* e = list.First(); e != nullptr; e = e->next) e->use = 0;
}

FillPlan AutomaticPlan(FillPlan plan) {
  plan.automatic = true;
  plan.startRow = plan.startColumn = 1;
  // AdvanceStartCell alternates between across and down and moves the cell on the change back to
  // across, so the run starts with across.
  plan.direction = DirectionChoice::kAcross;
  plan.minLength = 0;
  plan.startLetter = 'A';
  return plan;
}

FillRun::FillRun(FillContext& f) : f_(f) {
  f_.depth = 0;
  f_.abort = false;
  // The starting grid counts as the best so far; an attempt has to exceed its score, not just
  // equal it.
  initialScore_ = bestScore_ = GridScore(f_);
  starting_ = best_ = f_.grid;
  f_.display.Status(status::kInitialScore,
                    f_.display.FetchPanelMessage(msg::kInitialScoreLabel) +
                        std::to_string(initialScore_));
  f_.crossingCursor = nullptr;
  f_.searchToggle = f_.random.Below(2);
}

// Row 3, column 12 going across shows as "03/12 -".
void FillRun::ShowStartCell(Direction d) {
  f_.display.Status(status::kStartCell, TwoDigits(plan_.startRow) + "/" +
                                            TwoDigits(plan_.startColumn) + " " +
                                            (d == Direction::kAcross ? "-" : "|"));
}

// In automatic mode the start cell moves on once every word was tried more
// than twice as first word since it last moved.
void FillRun::AdvanceStartCell(bool force) {
  if (!force && wordsTried_ <= 2 * f_.list.Count()) return;
  wordsTried_ = 0;
  plan_.direction = plan_.direction == DirectionChoice::kAcross ? DirectionChoice::kDown
                                                                 : DirectionChoice::kAcross;
  // Both directions get their turn before the cell moves: with ten columns, row 1, column 10 down
  // is followed by row 2, column 1 across. After the last cell comes the first again.
  if (plan_.direction != DirectionChoice::kAcross) return;
  if (++plan_.startColumn > f_.columns) {
    plan_.startColumn = 1;
    if (++plan_.startRow > f_.rows) plan_.startRow = 1;
  }
}

// Takes first words from the first-word cursor until one fits the slot at
// the start cell; false when none fits anywhere (the run cannot go on).
bool FillRun::LayFirstWord(Direction& d, int& slotRow, int& slotColumn,
                           words::WordEntry*& first) {
  const int count = f_.list.Count();
  // The run open to a first word at the start cell. When it is no longer than one cell the other
  // direction is taken, and `d` is changed with it so that the caller grows the word the right
  // way.
  auto slot = [&] {
    CellRunResult run =
        CellRun(f_, plan_.startRow, plan_.startColumn, d, false, f_.patternMode, false);
    if (run.text.size() <= 1) {
      d = Other(d);
      run = CellRun(f_, plan_.startRow, plan_.startColumn, d, false, f_.patternMode, false);
    }
    return run;
  };
  CellRunResult run = slot();
  for (;;) {
    if (plan_.automatic) ShowStartCell(d);
    // The cursor wraps at the end of the list and is not reset between attempts, so each attempt
    // goes on with the following word.
    words::WordEntry* w = firstCursor_ != nullptr ? firstCursor_ : f_.list.First();
    firstCursor_ = w->next;
    ++wordsTried_;
    ++triedAtCell_;
    const int length = static_cast<int>(run.text.size());
    const bool fits = run.position > 0 && w->length <= length &&
                      (!f_.patternMode || w->length == length) &&
                      (plan_.minLength <= 0 || w->length >= plan_.minLength);
    if (fits) {
      slotRow = plan_.startRow;
      slotColumn = plan_.startColumn;
      // Only pattern mode extends the run backwards; position 3 there means starting two cells
      // earlier. Otherwise the position is 1 and the word starts at the start cell itself.
      Step(d, -(run.position - 1), slotRow, slotColumn);
      first = w;
      advancesWithoutFit_ = 0;
      return true;
    }
    if (triedAtCell_ < count) continue;
    // Every word was tried at this cell. The user may stop a long search.
    HandleKey(f_);
    if (f_.abort) return false;
    triedAtCell_ = 0;
    // One advance is counted per pass over the list, but the cell or direction changes only after
    // more than two passes, that is on the third. Three passes for two directions make 6 per cell,
    // so the limit is about one round of the grid: 600 passes at 10 by 10.
    if (plan_.automatic) {
      // A list none of whose words fits any start cell would cycle for ever.
      if (++advancesWithoutFit_ > 6 * f_.rows * f_.columns) return false;
      AdvanceStartCell(false);
      d = plan_.direction == DirectionChoice::kAcross ? Direction::kAcross : Direction::kDown;
    } else {
      // Shown once: when no word fits an empty puzzle either, the run ends.
      if (noticeShown_) return false;
      noticeShown_ = true;
      plan_.startRow = plan_.startColumn = 1;
      f_.display.Notice(msg::kNoFirstWordFits);
      plan_.direction = DirectionChoice::kRandom;
      plan_.minLength = 0;
      // The emptied mask also serves the attempts that follow. The random direction set above
      // takes effect with the next attempt; this one goes on across.
      mask_.Clear();
      f_.patternMode = false;
      f_.grid = mask_;
      d = Direction::kAcross;
      f_.display.GridReplaced();
    }
    run = slot();
  }
}

// Fills areas still empty: from a random letter, the longest word of the
// list that touches nothing is grown from the start of each blank run.
void FillRun::CompletionPass() {
  for (Direction d : {Direction::kAcross, Direction::kDown}) {
    for (int y = 1; y <= f_.rows; ++y) {
      for (int x = 1; x <= f_.columns; ++x) {
        if (f_.abort) return;
        if (f_.grid.At(x, y) != kBlank) continue;
        const CellRunResult run = CellRun(f_, y, x, d, false, true, false);
        const int length = static_cast<int>(run.text.size());
        if (length < 2 || !AllBlank(run.text)) continue;
        const char letter = static_cast<char>('A' + f_.random.Below(26));
        words::WordEntry* chosen = nullptr;
        for (words::WordEntry* w = f_.list.First(); w != nullptr; w = w->next) {
          if (w->text[0] != letter || (f_.list.einmal && w->use != 0)) continue;
          // The word will start at the first cell of the run and must reach the present one: at
          // position 4 in a run of 6, lengths 4 to 6 qualify. Among equally long words the first
          // in the list stays.
          if (w->length < run.position || w->length > length) continue;
          if (chosen == nullptr || w->length > chosen->length) chosen = w;
        }
        if (chosen == nullptr) continue;
        int row = y, column = x;
        Step(d, -(run.position - 1), row, column);
        // A letter anywhere in the crossing run of a cell, even beyond some blanks, rules the word
        // out.
        bool free = true;
        for (int i = 0; i < chosen->length && free; ++i) {
          int r = row, c = column;
          Step(d, i, r, c);
          const CellRunResult across = CellRun(f_, r, c, Other(d), false, true, false);
          free = across.text.size() < 2 || AllBlank(across.text);
        }
        if (free) GrowWord(f_, row, column, d, *chosen);
      }
    }
  }
}

void FillRun::Run(const FillPlan& plan) {
  plan_ = plan;
  const int limit = plan_.attemptLimit < 1 ? kNoAttemptLimit : plan_.attemptLimit;
  const int count = f_.list.Count();
  if (count == 0) {
    exhausted_ = true;
    return;
  }
  // The start letter only sets where the search begins; after the end of the list, words with
  // earlier letters get their turn too. The cast keeps character codes above 127 from comparing as
  // negative.
  firstCursor_ = f_.list.First();
  while (firstCursor_ != nullptr &&
         static_cast<unsigned char>(firstCursor_->text[0]) < plan_.startLetter)
    firstCursor_ = firstCursor_->next;

  mask_.Clear();
  f_.patternMode = false;
  // Only the blocks of the starting grid are kept, not its letters. A grid without any leaves
  // pattern mode off and is filled like an ordinary one.
  if (plan_.pattern) {
    for (int y = 1; y <= f_.rows; ++y)
      for (int x = 1; x <= f_.columns; ++x)
        if (!f_.letters.IsLetterOrBlank(starting_.At(x, y))) {
          mask_.Set(x, y, kBlock);
          f_.patternMode = true;
        }
  }
  const bool checked = f_.variant == Variant::kB && !f_.patternMode;

  // In automatic mode a better score raises bestScore_ with it, so only the limit, an abort or
  // exhaustion ends the loop. Otherwise bestScore_ stays at the initial score and the first
  // attempt above it is the last.
  do {
    ++attempts_;
    f_.grid = mask_;
    f_.display.GridReplaced();
    // A grid that fails the final check is thrown away and grown anew from the next first word,
    // without counting as another attempt.
    for (;;) {
      ClearUseCounters(f_.list);
      triedAtCell_ = 0;
      Direction d = Direction::kAcross;
      if (plan_.direction == DirectionChoice::kDown) d = Direction::kDown;
      if (plan_.direction == DirectionChoice::kRandom)
        d = f_.random.Below(count) % 2 == 1 ? Direction::kAcross : Direction::kDown;
      int slotRow = 1, slotColumn = 1;
      words::WordEntry* first = nullptr;
      if (!LayFirstWord(d, slotRow, slotColumn, first)) {
        // LayFirstWord also returns false on an abort, which must not be reported as a list
        // without a fitting word.
        exhausted_ = !f_.abort;
        score_ = 0;
        f_.grid = mask_;
        break;
      }
      GrowWord(f_, slotRow, slotColumn, d, *first);
      if (checked && plan_.completion && !f_.abort) CompletionPass();
      // Scored before the abort test, so an attempt cut short while growing keeps its score and
      // can still become the best grid.
      score_ = GridScore(f_);
      if (f_.abort || !checked || FinalCheck(f_)) break;
      score_ = 0;
      f_.grid = mask_;
      f_.display.GridReplaced();
    }
    f_.display.Status(status::kAttempt,
                      std::to_string(attempts_) + f_.display.FetchPanelMessage(msg::kAttemptLabel));
    f_.display.Status(status::kScore, RightAligned(score_, 17));
    if (exhausted_) break;
    if (plan_.automatic) {
      if (score_ > bestScore_) {
        best_ = f_.grid;
        bestScore_ = score_;
        bestFound_ = true;
        f_.display.Status(status::kBestScore, f_.display.FetchPanelMessage(msg::kBestScoreLabel) +
                                                  std::to_string(score_));
      }
      AdvanceStartCell(false);
    }
    HandleKey(f_);
  } while (!f_.abort && attempts_ < limit && score_ <= bestScore_);
}

}  // namespace fill
