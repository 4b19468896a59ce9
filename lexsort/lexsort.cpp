#include "lexsort/lexsort.h"

#include <algorithm>
#include <memory>

#include "common/wordfile/entry_reader.h"
#include "common/wordfile/rewrite.h"
#include "common/wordfile/word_file_names.h"
#include "lexsort/file_name.h"
#include "lexsort/read_entries.h"
#include "lexsort/sort_entries.h"
#include "lexsort/texts.h"
#include "lexsort/write_entries.h"

namespace lexsort {

namespace {

constexpr std::size_t kMaxTypedName = 80;
constexpr std::uint64_t kShownExchanges = 201;

void ShowFigure(Terminal& terminal, std::string_view label, std::uint64_t figure) {
  terminal.Write(label);
  terminal.WriteLine(std::to_string(figure));
}

void ShowBanner(const Invocation& invocation) {
  for (std::string_view line : text::kBanner) invocation.terminal.WriteLine(line);
  ShowFigure(invocation.terminal, text::kMaxEntries, kMaxEntries);
  ShowFigure(invocation.terminal, text::kMaxLength, kMaxEntryLength);
  ShowFigure(invocation.terminal, text::kFreeMemory, invocation.freeMemory);
  for (std::string_view line : text::kBannerNotes) invocation.terminal.WriteLine(line);
}

// A disk failure the program cannot go on from: one line, and the DOS code
// becomes the exit status.
int FatalError(Terminal& terminal, int error, std::string_view name) {
  terminal.WriteLine(std::string(text::kFatalError) + std::to_string(error) + ": " +
                     std::string(name));
  return error;
}

// Takes the name from the command line once, then asks for it, until a
// permitted word file opens. nullptr when the user gives no name.
std::unique_ptr<wordfile::EntryReader> OpenWordFile(Invocation& invocation, std::string& name) {
  Terminal& terminal = invocation.terminal;
  bool useArgument = !invocation.arguments.empty();
  for (;;) {
    std::string given;
    if (useArgument) {
      given = invocation.arguments[0];
      useArgument = false;
    } else {
      terminal.Write(text::kNamePrompt);
      if (!terminal.ReadLine(given)) {
        terminal.Write("\n");
        return nullptr;
      }
      given.resize(std::min(given.size(), kMaxTypedName));
    }
    if (given.empty()) return nullptr;
    name = ShapeFileName(given);
    if (!IsPermittedName(name)) {
      terminal.WriteLine(name + std::string(text::kNotPermitted));
      continue;
    }
    int error = 0;
    if (auto reader = wordfile::EntryReader::Open(invocation.files, name, &error)) return reader;
    terminal.WriteLine(name + std::string(text::kNotFound));
  }
}

bool CompactionWanted(const Invocation& invocation) {
  if (invocation.arguments.size() < 2 || invocation.arguments[1].empty()) return true;
  char first = invocation.arguments[1][0];
  return first != 'N' && first != 'n';
}

void ShowExchanges(Terminal& terminal, std::uint64_t exchanges) {
  terminal.Write(text::kSorting);
  terminal.Write(std::string(std::min(exchanges, kShownExchanges), '+'));
  if (exchanges > kShownExchanges) terminal.Write(text::kMoreExchanges);
  terminal.Write("\n");
}

// How a pass over the file ended: the exit status, or lost to another
// program that replaced the file after it was read.
struct Pass {
  int status = 0;
  bool lost = false;
};

// Another program's version that came in between is sorted again; a file
// that keeps changing is given up after this many passes.
constexpr int kPasses = 20;

// Writes the table to the copy file and renames it over the word file,
// unless the word file is no longer the version `read`; the copy file is
// dropped again when the word file could not be closed properly.
Pass WriteAndReplace(Invocation& invocation, const std::string& name, const EntryTable& table,
                     bool compact, bool inputCloseFailed, const platform::FileStamp& read) {
  Terminal& terminal = invocation.terminal;
  int error = 0;
  auto rewrite = wordfile::WordFileRewrite::Begin(invocation.files, name, compact, &error);
  if (!rewrite) {
    terminal.WriteLine(wordfile::CopyFileNameFor(name) + std::string(text::kCannotCreate));
    return {};
  }
  const std::string& copyName = rewrite->CopyFileName();
  terminal.Write(text::kWriting);
  terminal.Write(copyName);
  terminal.Write(" ");
  error = WriteEntries(table, rewrite->Writer(), terminal);
  terminal.Write("\n");
  if (error != 0) return {FatalError(terminal, error, copyName)};
  bool copyCloseFailed = rewrite->Close() != 0;
  if (copyCloseFailed) terminal.WriteLine(std::string(text::kCloseError) + copyName);
  if (copyCloseFailed || inputCloseFailed) {
    rewrite->Discard();
    return {};
  }
  error = rewrite->Replace(read);
  if (error == platform::doserr::kSharingViolation) {
    rewrite->Discard();
    return {0, true};
  }
  if (error != 0) return {FatalError(terminal, error, name)};
  terminal.WriteLine(std::string(text::kRenaming) + copyName + std::string(text::kRenamingTo) +
                     name + ".");
  return {};
}

// Reads, sorts and writes the file once.
Pass SortFile(Invocation& invocation, const std::string& name, wordfile::EntryReader& reader,
              bool compact) {
  Terminal& terminal = invocation.terminal;
  terminal.Write(text::kReading);
  terminal.Write(name);
  terminal.Write(" ");
  EntryTable table;
  ReadOutcome read = ReadEntries(reader, compact, terminal, table);
  terminal.Write("\n");
  if (read.failed) return {FatalError(terminal, platform::doserr::kReadFault, name)};
  bool inputCloseFailed = reader.Close() != 0;
  if (inputCloseFailed) terminal.WriteLine(std::string(text::kCloseError) + name);
  if (read.overflow) {
    terminal.WriteLine(text::kOverflow);
    return {};
  }
  ShowFigure(terminal, text::kLinesRead, table.size());
  ShowFigure(terminal, text::kFreeMemory, invocation.freeMemory);

  std::uint64_t exchanges = SortEntries(table);
  ShowExchanges(terminal, exchanges);
  bool changed = read.changed || exchanges > 0;
  if (compact) {
    changed = true;
    terminal.WriteLine(text::kCompacting);
  }
  if (!changed) {
    terminal.WriteLine(text::kNothingChanged);
    return {};
  }
  return WriteAndReplace(invocation, name, table, compact, inputCloseFailed, reader.Stamp());
}

}  // namespace

int RunLexsort(Invocation& invocation) {
  Terminal& terminal = invocation.terminal;
  ShowBanner(invocation);

  std::string name;
  std::unique_ptr<wordfile::EntryReader> reader = OpenWordFile(invocation, name);
  if (!reader) return 0;
  const bool compact = CompactionWanted(invocation);
  for (int pass = 1;; ++pass) {
    const Pass done = SortFile(invocation, name, *reader, compact);
    if (!done.lost) return done.status;
    terminal.WriteLine(name + std::string(text::kChangedMeanwhile));
    if (pass == kPasses) return 0;
    int error = 0;
    reader = wordfile::EntryReader::Open(invocation.files, name, &error);
    if (!reader) {
      terminal.WriteLine(name + std::string(text::kNotFound));
      return 0;
    }
  }
}

}  // namespace lexsort
