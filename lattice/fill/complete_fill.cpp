/*
 * Fills the open slots of a grid by a backtracking search that ends with a fill, a proof that none
 * exists, or a stop. Setup gives open slots a bit set of candidate words and cells a set of
 * letters. Run then loops: ChooseSlot and ChooseWord pick, Decide commits, Propagate carries the
 * consequences through the crossings, and Backtrack refutes a decision that leaves some slot
 * without words. Changes below a decision go to the trail first, so that Undo can restore them. A
 * restart drops the decisions but keeps what was refuted as conflicts.
 */
#include "lattice/fill/complete_fill.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "lattice/fill/given_words.h"
#include "lattice/fill/slot_fill.h"

namespace fill {
namespace {

using LetterSet = std::bitset<256>;

// Learned conflicts are kept up to these sizes: memory stays bounded.
constexpr std::size_t kMaxConflictDecisions = 24;
// Counted in (slot, word) pairs: 4,194,304, or 32 MB at 8 bytes a pair. Refutations beyond it are
// forgotten, which costs pruning but never a fill.
constexpr std::size_t kMaxConflictLiterals = std::size_t{1} << 22;
// A chosen word is the next best one with this chance (1 in n), so that
// restarts explore other branches.
constexpr int kSkipChance = 4;
constexpr int kMaxSkips = 3;

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ... (i from 1): the restart limits, in
// units of CompleteFillOptions::restartConflicts. Every limit is eventually
// exceeded, so the search stays complete.
long Luby(long i) {
  // For i = 5, k becomes 3 (7 >= 5) and i drops by 3 to 2; then k = 2 and i drops by 1 to 1, which
  // gives 1. For i = 7 the first pass already matches and returns 4.
  for (;;) {
    int k = 1;
    while ((long{1} << k) - 1 < i) ++k;
    if ((long{1} << k) - 1 == i) return long{1} << (k - 1);
    i -= (long{1} << (k - 1)) - 1;
  }
}

class Search {
 public:
  Search(FillContext& f, platform::Clock& clock, const CompleteFillOptions& options)
      : f_(f), clock_(clock), options_(options), start_(clock.NowMilliseconds()) {}

  CompleteFillResult Run();

 private:
  struct TrailEntry {
    enum Kind : std::uint8_t { kDomain, kCell, kAssigned } kind;
    int index;
    int old;             // count or assigned word
    std::size_t offset;  // into savedBlocks_ or savedMasks_
  };
  // The three sizes are those of the trail and its two stores before the decision; Undo cuts back
  // to them.
  struct Decision {
    int slot, word;
    std::size_t trail, blocks, masks;
  };
  // A word refuted while `depth` decisions stood.
  struct Refutation {
    std::size_t depth;
    int slot, word;
  };
  // Learned at a restart: when every (slot, word) of `when` holds, the
  // slot `slot` cannot take `word`. Watched on one literal not yet holding.
  struct Conflict {
    std::vector<std::pair<int, int>> when;
    int slot, word;
    std::size_t watch;
  };

  bool Setup();
  std::uint64_t* Domain(int s) { return domains_.data() + domainOffset_[static_cast<std::size_t>(s)]; }
  std::size_t Blocks(int s) const { return classOf_[static_cast<std::size_t>(s)]->blocks; }
  void SaveDomain(int s);
  void SaveCell(int c);
  void SaveAssigned(int s);
  void Undo(const Decision& d);
  void Enqueue(int s);
  int Recount(int s);
  bool Fail(int s);
  bool Remove(int s, int word);
  bool Propagate();
  LetterSet Supports(int s, int position, const LetterSet& mask);
  bool Restrict(int s, int position, const LetterSet& removed, const LetterSet& kept);
  int ChooseSlot();
  int ChooseWord(int s);
  bool Decide(int s, int w);
  bool Backtrack();
  bool Restart();
  void Learn();
  bool Watch(int conflict);
  int Unheld(const Conflict& c);
  bool Triggered(int s, int w);
  bool Assigned(int s, int w);
  bool StopRequested(CompleteFillResult& r);
  void ShowProgress(bool force);
  std::size_t BytesUsed() const;
  void WriteWords(bool all);

  FillContext& f_;
  platform::Clock& clock_;
  const CompleteFillOptions& options_;
  std::uint64_t start_;
  std::uint64_t lastProgress_ = 0;
  std::string labels_[3];

  SlotPattern pattern_;
  std::unique_ptr<CandidateIndex> index_;
  std::vector<const LengthClass*> classOf_;
  // In 64-bit blocks. Slots complete in the grid get no blocks, so Domain must not be used for
  // them.
  std::vector<std::size_t> domainOffset_;
  std::vector<std::uint64_t> domains_;
  // count_ equals the bits set in the slot's domain. assigned_ is a word index within the length
  // class, or -1; indices of different lengths do not compare.
  std::vector<int> count_, assigned_;
  std::vector<bool> active_;  // a slot to fill (not complete in the grid)
  std::vector<std::vector<int>> sameLength_;
  std::vector<LetterSet> cellMask_;
  // Starts at 1 per slot and only grows, through restarts too, so slots that often failed are
  // tried early.
  std::vector<double> failures_;
  LetterSet allLetters_;

  std::vector<TrailEntry> trail_;
  std::vector<std::uint64_t> savedBlocks_;
  std::vector<LetterSet> savedMasks_;
  // A stamp equal to epoch_ means the slot or cell has been saved since the last decision or undo.
  // epoch_ starts at 1, so the zero stamps count as unsaved.
  std::vector<std::uint64_t> slotStamp_, cellStamp_;
  std::uint64_t epoch_ = 1;
  std::vector<Decision> stack_;
  std::vector<int> queue_;
  std::vector<bool> queued_;
  std::vector<std::uint64_t> scratch_;

  CompleteFillResult result_;
  long conflictsSinceRestart_ = 0;
  long restartLimit_ = 0;
  std::vector<Refutation> refutations_;
  std::vector<Conflict> conflicts_;
  std::vector<std::vector<int>> watchers_;  // conflicts watched per slot
  std::size_t conflictLiterals_ = 0;
  std::size_t peak_ = 0;
};

bool Search::Setup() {
  pattern_ = ExtractSlots(f_.grid, f_.letters, f_.rows, f_.columns);
  index_ = std::make_unique<CandidateIndex>(f_.list, pattern_, f_.scores, f_.minScore);
  const auto slots = pattern_.slots.size();
  result_.slots = static_cast<int>(slots);
  classOf_.assign(slots, nullptr);
  domainOffset_.assign(slots, 0);
  count_.assign(slots, 0);
  assigned_.assign(slots, -1);
  active_.assign(slots, false);
  sameLength_.assign(slots, {});
  failures_.assign(slots, 1.0);
  slotStamp_.assign(slots, 0);
  queued_.assign(slots, false);
  watchers_.assign(slots, {});
  restartLimit_ = options_.restartConflicts;
  cellStamp_.assign(pattern_.fixed.size(), 0);
  for (int c = 0; c < index_->LetterCount(); ++c) allLetters_.set(static_cast<std::size_t>(c));
  cellMask_.assign(pattern_.fixed.size(), allLetters_);
  for (std::size_t c = 0; c < pattern_.fixed.size(); ++c)
    if (pattern_.fixed[c] != 0) {
      cellMask_[c].reset();
      cellMask_[c].set(static_cast<std::size_t>(index_->LetterId(pattern_.fixed[c])));
    }

  // An empty class stands in for lengths without words: its slots start
  // with no candidate.
  static const LengthClass kNoWords;
  std::size_t offset = 0;
  for (std::size_t s = 0; s < slots; ++s) {
    const Slot& slot = pattern_.slots[s];
    const LengthClass* c = index_->Class(slot.length());
    classOf_[s] = c != nullptr ? c : &kNoWords;
    active_[s] = !pattern_.Complete(slot);
    domainOffset_[s] = offset;
    if (active_[s]) offset += classOf_[s]->blocks;
  }
  domains_.assign(offset, 0);
  // A false return with this flag ends as stopped; without it, it means a slot lost its last word
  // and no fill exists.
  if (BytesUsed() > options_.memoryBudgetBytes) {
    result_.memoryExhausted = true;
    return false;
  }
  for (std::size_t s = 0; s < slots; ++s) {
    // Also built for complete slots, whose word must be taken from the open ones below. kNoWords
    // is left out because slots of different lengths share it.
    for (std::size_t t = 0; t < slots; ++t)
      if (t != s && active_[t] && classOf_[t] == classOf_[s] && classOf_[s] != &kNoWords)
        sameLength_[s].push_back(static_cast<int>(t));
    if (!active_[s]) continue;
    const LengthClass& c = *classOf_[s];
    std::uint64_t* d = Domain(static_cast<int>(s));
    for (int w = 0; w < c.Count(); ++w) d[w / 64] |= std::uint64_t{1} << (w % 64);
    const Slot& slot = pattern_.slots[s];
    for (int i = 0; i < slot.length(); ++i) {
      const unsigned char ch = pattern_.fixed[static_cast<std::size_t>(slot.cells[static_cast<std::size_t>(i)])];
      if (ch == 0) continue;
      const std::uint64_t* m = index_->Matching(c, i, index_->LetterId(ch));
      for (std::size_t b = 0; b < c.blocks; ++b) d[b] &= m[b];
    }
    // A count of 0 is not rejected here: the slot is queued all the same and Propagate fails on
    // it.
    count_[s] = Recount(static_cast<int>(s));
    Enqueue(static_cast<int>(s));
  }
  // With the einmal flag a word standing complete in the grid is used up.
  if (f_.list.einmal)
    for (std::size_t s = 0; s < slots; ++s) {
      if (active_[s]) continue;
      std::string word;
      for (int cell : pattern_.slots[s].cells) word.push_back(static_cast<char>(pattern_.fixed[static_cast<std::size_t>(cell)]));
      const LengthClass& c = *classOf_[s];
      for (int w = 0; w < c.Count(); ++w)
        if (c.words[static_cast<std::size_t>(w)]->Word() == word)
          for (int t : sameLength_[s])
            if (!Remove(t, w)) return false;
    }
  return true;
}

// Must run before the domain changes. One copy per epoch is enough, since Undo needs the state at
// its start; before the first decision there is nothing to go back to, so changes made then last
// for the whole search.
void Search::SaveDomain(int s) {
  if (stack_.empty() || slotStamp_[static_cast<std::size_t>(s)] == epoch_) return;
  slotStamp_[static_cast<std::size_t>(s)] = epoch_;
  trail_.push_back({TrailEntry::kDomain, s, count_[static_cast<std::size_t>(s)], savedBlocks_.size()});
  savedBlocks_.insert(savedBlocks_.end(), Domain(s), Domain(s) + Blocks(s));
}

void Search::SaveCell(int c) {
  if (stack_.empty() || cellStamp_[static_cast<std::size_t>(c)] == epoch_) return;
  cellStamp_[static_cast<std::size_t>(c)] = epoch_;
  trail_.push_back({TrailEntry::kCell, c, 0, savedMasks_.size()});
  savedMasks_.push_back(cellMask_[static_cast<std::size_t>(c)]);
}

void Search::SaveAssigned(int s) {
  if (stack_.empty()) return;
  trail_.push_back({TrailEntry::kAssigned, s, assigned_[static_cast<std::size_t>(s)], 0});
}

void Search::Undo(const Decision& d) {
  // Newest first: a slot saved several times ends with its oldest copy, the state at the decision.
  while (trail_.size() > d.trail) {
    const TrailEntry& t = trail_.back();
    const auto i = static_cast<std::size_t>(t.index);
    switch (t.kind) {
      case TrailEntry::kDomain:
        std::copy_n(savedBlocks_.begin() + static_cast<std::ptrdiff_t>(t.offset), Blocks(t.index),
                    Domain(t.index));
        count_[i] = t.old;
        break;
      case TrailEntry::kCell:
        cellMask_[i] = savedMasks_[t.offset];
        break;
      case TrailEntry::kAssigned:
        assigned_[i] = t.old;
        break;
    }
    trail_.pop_back();
  }
  savedBlocks_.resize(d.blocks);
  savedMasks_.resize(d.masks);
  // The stamps refer to copies just dropped; without a new epoch the next change would go unsaved.
  ++epoch_;
}

void Search::Enqueue(int s) {
  if (queued_[static_cast<std::size_t>(s)]) return;
  queued_[static_cast<std::size_t>(s)] = true;
  queue_.push_back(s);
}

int Search::Recount(int s) {
  int n = 0;
  const std::uint64_t* d = Domain(s);
  for (std::size_t b = 0; b < Blocks(s); ++b) n += std::popcount(d[b]);
  return n;
}

// A slot without candidates: it counts for the slot choice from now on.
bool Search::Fail(int s) {
  failures_[static_cast<std::size_t>(s)] += 1.0;
  // The queue is given up together with its flags; a flag left set would make Enqueue pass over
  // that slot for good.
  for (int q : queue_) queued_[static_cast<std::size_t>(q)] = false;
  queue_.clear();
  return false;
}

bool Search::Remove(int s, int word) {
  std::uint64_t* d = Domain(s);
  const std::uint64_t bit = std::uint64_t{1} << (word % 64);
  if ((d[word / 64] & bit) == 0) return true;
  SaveDomain(s);
  d[word / 64] &= ~bit;
  if (--count_[static_cast<std::size_t>(s)] == 0) return Fail(s);
  Enqueue(s);
  return true;
}

// Letters that the candidates of slot s still have at the position. Few candidates are read one by
// one; from twice as many words as blocks on, each letter of the mask is tested against the domain
// instead.
LetterSet Search::Supports(int s, int position, const LetterSet& mask) {
  const LengthClass& c = *classOf_[static_cast<std::size_t>(s)];
  const std::uint64_t* d = Domain(s);
  LetterSet support;
  if (static_cast<std::size_t>(count_[static_cast<std::size_t>(s)]) < 2 * c.blocks) {
    for (std::size_t b = 0; b < c.blocks; ++b)
      for (std::uint64_t bits = d[b]; bits != 0; bits &= bits - 1) {
        const int w = static_cast<int>(b * 64) + std::countr_zero(bits);
        support.set(c.LetterOf(w, position));
        // Nothing further can turn up: Propagate restricts the crossing slot whenever it cuts a
        // mask, so candidates have no letter outside it.
        if (support == mask) return support;
      }
    return support;
  }
  for (std::size_t l = 0; l < static_cast<std::size_t>(index_->LetterCount()); ++l) {
    if (!mask.test(l)) continue;
    const std::uint64_t* m = index_->Matching(c, position, static_cast<int>(l));
    for (std::size_t b = 0; b < c.blocks; ++b)
      if ((d[b] & m[b]) != 0) {
        support.set(l);
        break;
      }
  }
  return support;
}

// Keeps the candidates of slot s whose letter at `position` is in `kept`.
bool Search::Restrict(int s, int position, const LetterSet& removed, const LetterSet& kept) {
  const LengthClass& c = *classOf_[static_cast<std::size_t>(s)];
  SaveDomain(s);
  std::uint64_t* d = Domain(s);
  const auto letters = static_cast<std::size_t>(index_->LetterCount());
  // Both ways give the same words, as each candidate's letter is in one of the two sets; the
  // smaller set needs fewer passes. With 3 letters removed and 20 kept, three masks are cleared
  // instead of 20 joined.
  if (removed.count() <= kept.count()) {
    for (std::size_t l = 0; l < letters; ++l) {
      if (!removed.test(l)) continue;
      const std::uint64_t* m = index_->Matching(c, position, static_cast<int>(l));
      for (std::size_t b = 0; b < c.blocks; ++b) d[b] &= ~m[b];
    }
  } else {
    scratch_.assign(c.blocks, 0);
    for (std::size_t l = 0; l < letters; ++l) {
      if (!kept.test(l)) continue;
      const std::uint64_t* m = index_->Matching(c, position, static_cast<int>(l));
      for (std::size_t b = 0; b < c.blocks; ++b) scratch_[b] |= m[b];
    }
    for (std::size_t b = 0; b < c.blocks; ++b) d[b] &= scratch_[b];
  }
  const int n = Recount(s);
  if (n == count_[static_cast<std::size_t>(s)]) return true;
  count_[static_cast<std::size_t>(s)] = n;
  if (n == 0) return Fail(s);
  Enqueue(s);
  return true;
}

// Brings every crossing cell down to the letters both its slots allow and
// every slot down to the words its cells allow.
bool Search::Propagate() {
  // By index, because the body appends to queue_ and may move its storage. The loop ends when no
  // change has queued another slot.
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    const int a = queue_[next];
    // Cleared before the work, so that a change to this slot while it is handled queues it again.
    queued_[static_cast<std::size_t>(a)] = false;
    const auto ai = static_cast<std::size_t>(a);
    if (count_[ai] == 0) return Fail(a);
    // A single word left counts as taken, whether decided or forced. Other slots of the length
    // lose it under the einmal flag, and the conflicts watching it are told.
    if (count_[ai] == 1 && assigned_[ai] < 0) {
      const std::uint64_t* d = Domain(a);
      std::size_t b = 0;
      while (d[b] == 0) ++b;
      const int w = static_cast<int>(b * 64) + std::countr_zero(d[b]);
      SaveAssigned(a);
      assigned_[ai] = w;
      if (f_.list.einmal)
        for (int t : sameLength_[ai])
          if (!Remove(t, w)) return false;
      if (!Triggered(a, w)) return false;
    }
    for (const SlotCrossing& x : pattern_.slots[ai].crossings) {
      if (!active_[static_cast<std::size_t>(x.slot)]) continue;
      const auto cell = static_cast<std::size_t>(pattern_.slots[ai].cells[static_cast<std::size_t>(x.position)]);
      const LetterSet support = Supports(a, x.position, cellMask_[cell]);
      // An unchanged mask has nothing to tell the crossing slot. Otherwise, with {A, E, R} in the
      // cell and {A, E} supported, R goes from the mask and the crossing words with R there go
      // too.
      if (support == cellMask_[cell]) continue;
      const LetterSet removed = cellMask_[cell] & ~support;
      SaveCell(static_cast<int>(cell));
      cellMask_[cell] = support;
      if (!Restrict(x.slot, x.otherPosition, removed, support)) return false;
    }
  }
  queue_.clear();
  return true;
}

// The open slot with the fewest candidates for its failures; ties drawn.
int Search::ChooseSlot() {
  int best = -1;
  double bestScore = 0;
  int ties = 0;
  for (std::size_t s = 0; s < count_.size(); ++s) {
    if (!active_[s] || assigned_[s] >= 0) continue;
    // 12 candidates with no failure score 12; 30 with two failures score 30 / 3 = 10 and go first.
    const double score = count_[s] / failures_[s];
    if (best < 0 || score < bestScore) {
      best = static_cast<int>(s);
      bestScore = score;
      // Starts the draw among equals: the second takes over with chance 1 in 2, the third with 1
      // in 3, which leaves all of them equally likely.
      ties = 1;
    } else if (score == bestScore && f_.random.Below(++ties) == 0) {
      best = static_cast<int>(s);
    }
  }
  return best;
}

// The best candidate in index order, now and then one of the next few.
int Search::ChooseWord(int s) {
  // No skip has chance 3/4, three have 1/64. With 2 skips the third candidate is taken; if the
  // slot has fewer, the last one.
  int skips = 0;
  while (skips < kMaxSkips && f_.random.Below(kSkipChance) == 0) ++skips;
  const std::uint64_t* d = Domain(s);
  int chosen = -1;
  for (std::size_t b = 0; b < Blocks(s); ++b)
    for (std::uint64_t bits = d[b]; bits != 0; bits &= bits - 1) {
      chosen = static_cast<int>(b * 64) + std::countr_zero(bits);
      if (skips-- == 0) return chosen;
    }
  return chosen;
}

bool Search::Decide(int s, int w) {
  ++result_.decisions;
  // The sizes are taken before any change, and the push must precede SaveDomain, which saves
  // nothing while the stack is empty.
  stack_.push_back({s, w, trail_.size(), savedBlocks_.size(), savedMasks_.size()});
  ++epoch_;
  SaveDomain(s);
  std::uint64_t* d = Domain(s);
  std::fill_n(d, Blocks(s), 0);
  d[w / 64] = std::uint64_t{1} << (w % 64);
  count_[static_cast<std::size_t>(s)] = 1;
  Enqueue(s);
  return Propagate();
}

// Takes back decisions until one can be refuted without a conflict; false
// when the refutations reach the top: no fill exists.
bool Search::Backtrack() {
  for (;;) {
    ++result_.backtracks;
    ++conflictsSinceRestart_;
    if (stack_.empty()) return false;
    // With three decisions standing, the third is undone and its word removed under the second; if
    // that fails too, the second goes the same way.
    const Decision d = stack_.back();
    stack_.pop_back();
    Undo(d);
    // These were proved with the decision just taken back and need not hold without it.
    while (!refutations_.empty() && refutations_.back().depth > stack_.size())
      refutations_.pop_back();
    if (!stack_.empty()) refutations_.push_back({stack_.size(), d.slot, d.word});
    // Without a decision before it the refutation holds for good: it is
    // not saved, so restarts keep it.
    if (Remove(d.slot, d.word) && Propagate()) return true;
  }
}

bool Search::Assigned(int s, int w) { return assigned_[static_cast<std::size_t>(s)] == w; }

// The first literal of the conflict that does not hold, or -1.
int Search::Unheld(const Conflict& c) {
  for (std::size_t i = 0; i < c.when.size(); ++i)
    if (!Assigned(c.when[i].first, c.when[i].second)) return static_cast<int>(i);
  return -1;
}

// Watches a new conflict; when all its literals hold already, its word is
// ruled out.
bool Search::Watch(int id) {
  Conflict& c = conflicts_[static_cast<std::size_t>(id)];
  const int i = Unheld(c);
  // `when` is never empty, since Backtrack records refutations only with a decision left.
  c.watch = i < 0 ? 0 : static_cast<std::size_t>(i);
  watchers_[static_cast<std::size_t>(c.when[c.watch].first)].push_back(id);
  return i >= 0 || Remove(c.slot, c.word);
}

// Slot s has taken word w: the conflicts watching that literal move on to
// one that does not hold, or (all holding) rule out their word and stay.
bool Search::Triggered(int s, int w) {
  // This list does not grow during the loop: the slots of a conflict are distinct, so a watch
  // moves to another slot's list. Undo leaves watches alone: when all literals hold, the one
  // watched was assigned last and is taken back no later than the others.
  std::vector<int>& list = watchers_[static_cast<std::size_t>(s)];
  for (std::size_t k = 0; k < list.size();) {
    const int id = list[k];
    Conflict& c = conflicts_[static_cast<std::size_t>(id)];
    if (c.when[c.watch].second != w) {
      ++k;
      continue;
    }
    if (const int i = Unheld(c); i >= 0) {
      c.watch = static_cast<std::size_t>(i);
      watchers_[static_cast<std::size_t>(c.when[c.watch].first)].push_back(id);
      // The last id takes place k, so k stays to look at it next.
      list[k] = list.back();
      list.pop_back();
      continue;
    }
    ++k;
    if (!Remove(c.slot, c.word)) return false;
  }
  return true;
}

// Each refutation of the current branch becomes a conflict: the decisions
// above it exclude its word.
void Search::Learn() {
  // With decisions (4, 7) and (9, 2) standing, a refutation of word 3 in slot 5 at depth 2
  // becomes: slot 4 = 7 and slot 9 = 2 exclude 3 from slot 5.
  for (const Refutation& r : refutations_) {
    if (r.depth > kMaxConflictDecisions || conflictLiterals_ + r.depth > kMaxConflictLiterals)
      continue;
    Conflict c{{}, r.slot, r.word, 0};
    for (std::size_t i = 0; i < r.depth; ++i) c.when.emplace_back(stack_[i].slot, stack_[i].word);
    conflictLiterals_ += r.depth;
    conflicts_.push_back(std::move(c));
  }
  refutations_.clear();
}

// Back to the top with what was learned; false when that proves there is
// no fill.
bool Search::Restart() {
  if (stack_.empty()) return true;
  const std::size_t learned = conflicts_.size();
  // Learn reads the decisions, so it comes before they are dropped; the stack is emptied before
  // Watch, so that words it removes stay removed.
  Learn();
  Undo(stack_.front());
  stack_.clear();
  ++result_.restarts;
  conflictsSinceRestart_ = 0;
  // With a unit of 100 conflicts the limits run 100, 100, 200, 100: after the second restart
  // Luby(3) = 2.
  restartLimit_ = options_.restartConflicts * Luby(result_.restarts + 1);
  for (std::size_t id = learned; id < conflicts_.size(); ++id)
    if (!Watch(static_cast<int>(id))) return false;
  return Propagate();
}

bool Search::StopRequested(CompleteFillResult& r) {
  const std::uint64_t now = clock_.NowMilliseconds();
  // A time limit of 0 means none. The checks run between decisions, so propagation under way is
  // finished first.
  if (options_.timeLimitMilliseconds != 0 && now - start_ >= options_.timeLimitMilliseconds)
    return true;
  peak_ = std::max(peak_, BytesUsed());
  if (BytesUsed() > options_.memoryBudgetBytes) {
    r.memoryExhausted = true;
    return true;
  }
  if (f_.display.AbortRequested()) {
    f_.abort = true;
    return true;
  }
  return false;
}

void Search::ShowProgress(bool force) {
  const std::uint64_t now = clock_.NowMilliseconds();
  if (!force && now - lastProgress_ < options_.progressMilliseconds) return;
  lastProgress_ = now;
  int filled = 0;
  // Slots complete from the start count as filled, so a full grid shows all its slots.
  // result_.filled is set here alone, which is why Run forces a last call.
  for (std::size_t s = 0; s < assigned_.size(); ++s)
    if (!active_[s] || assigned_[s] >= 0) ++filled;
  result_.filled = filled;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(now - start_) / 1000.0);
  f_.display.Status(20, labels_[0] + std::to_string(filled) + "/" + std::to_string(result_.slots));
  f_.display.Status(21, labels_[1] + std::to_string(result_.backtracks));
  f_.display.Status(22, labels_[2] + seconds);
}

std::size_t Search::BytesUsed() const {
  // Capacities, not sizes: vectors keep their storage after Undo, so the figure does not fall with
  // it.
  return (index_ ? index_->MemoryUsed() : 0) + domains_.capacity() * 8 +
         conflicts_.capacity() * sizeof(Conflict) + conflictLiterals_ * sizeof(std::pair<int, int>) +
         savedBlocks_.capacity() * 8 + savedMasks_.capacity() * sizeof(LetterSet) +
         trail_.capacity() * sizeof(TrailEntry) + cellMask_.capacity() * sizeof(LetterSet);
}

// The words of the filled slots (or of every slot) into the grid.
void Search::WriteWords(bool all) {
  for (std::size_t s = 0; s < assigned_.size(); ++s) {
    // With `all`, each active slot must be assigned, as -1 would be looked up as a word. A cell of
    // two filled slots is written twice with the same letter, which Propagate has ensured.
    if (!active_[s] || (!all && assigned_[s] < 0)) continue;
    const LengthClass& c = *classOf_[s];
    const Slot& slot = pattern_.slots[s];
    for (int i = 0; i < slot.length(); ++i) {
      const int cell = slot.cells[static_cast<std::size_t>(i)];
      const unsigned char ch = index_->LetterOfId(c.LetterOf(assigned_[s], i));
      f_.grid.Set(pattern_.cellX[static_cast<std::size_t>(cell)],
                  pattern_.cellY[static_cast<std::size_t>(cell)], ch);
      f_.display.CellChanged(pattern_.cellX[static_cast<std::size_t>(cell)],
                             pattern_.cellY[static_cast<std::size_t>(cell)], ch);
    }
  }
}

CompleteFillResult Search::Run() {
  labels_[0] = f_.display.FetchPanelMessage(msg::kCompleteSlotsLabel);
  labels_[1] = f_.display.FetchPanelMessage(msg::kCompleteBacktracksLabel);
  labels_[2] = f_.display.FetchPanelMessage(msg::kCompleteSecondsLabel);
  auto finish = [&](CompleteOutcome outcome) {
    result_.outcome = outcome;
    // Without a fill the grid stays as it was; after a stop it gets the words assigned so far.
    if (outcome != CompleteOutcome::kNoFill) WriteWords(outcome == CompleteOutcome::kFilled);
    ShowProgress(true);
    result_.milliseconds = clock_.NowMilliseconds() - start_;
    result_.peakBytes = std::max(peak_, BytesUsed());
    return result_;
  };
  if (!Setup()) return finish(result_.memoryExhausted ? CompleteOutcome::kStopped
                                                      : CompleteOutcome::kNoFill);
  // No decision stands yet, so a failure here is already the proof.
  if (!Propagate()) return finish(CompleteOutcome::kNoFill);
  ShowProgress(true);
  for (;;) {
    if (StopRequested(result_)) return finish(CompleteOutcome::kStopped);
    ShowProgress(false);
    if (conflictsSinceRestart_ >= restartLimit_ && !Restart())
      return finish(CompleteOutcome::kNoFill);
    const int s = ChooseSlot();
    if (s < 0) return finish(CompleteOutcome::kFilled);
    if (!Decide(s, ChooseWord(s)) && !Backtrack()) return finish(CompleteOutcome::kNoFill);
  }
}

}  // namespace

CompleteFillResult RunCompleteFill(FillContext& f, platform::Clock& clock,
                                   const CompleteFillOptions& options) {
  const GivenWords given = FindGivenWords(f);
  CompleteFillResult result;
  // With an entry in given.twice no search runs: the result keeps its defaults apart from the two
  // lists copied below.
  if (given.twice.empty()) {
    Search search(f, clock, options);
    result = search.Run();
  }
  result.givenNotInList = given.notInList;
  result.givenTwice = given.twice;
  return result;
}

}  // namespace fill
