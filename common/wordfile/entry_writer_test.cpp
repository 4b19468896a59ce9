/*
 * Checks EntryWriter by the exact bytes it leaves in a file in memory, by reading them back
 * through EntryReader, and by filling up a small disk. WriteAll does the writing for the first
 * two.
 */
#include "common/wordfile/entry_writer.h"

#include <gtest/gtest.h>

#include "common/wordfile/entry_reader.h"
#include "platform/memory_file_system.h"

namespace wordfile {
namespace {

using namespace std::string_literals;

std::string WriteAll(const std::vector<std::string>& lines, bool compact) {
  platform::MemoryFileSystem fs;
  int error = 0;
  auto file = fs.Create("OUT.DAT", &error);
  {
    EntryWriter writer(*file, compact);
    for (const std::string& line : lines) EXPECT_EQ(writer.Write(line), 0);
    EXPECT_EQ(writer.Flush(), 0);
  }
  file->Close();
  return *fs.Content("OUT.DAT");
}

// The same lines with the two outputs expected of them, with and without key elision.
struct WriteCase {
  std::string name;
  std::vector<std::string> lines;
  std::string compact;
  std::string full;
};

TEST(EntryWriter, Table) {
  const WriteCase cases[] = {
      {"equal keys elided", {"A=x", "A=y", "B=z", "B=z"},
       "A=x\r\n=y\r\nB=z\r\n=z\r\n", "A=x\r\nA=y\r\nB=z\r\nB=z\r\n"},
      {"keys differing in case are written in full", {"Chat=x", "CHAT=y"},
       "Chat=x\r\nCHAT=y\r\n", "Chat=x\r\nCHAT=y\r\n"},
      {"a line without = is written as it is and clears the key",
       {"A=x", "junk", "A=y"}, "A=x\r\njunk\r\nA=y\r\n", "A=x\r\njunk\r\nA=y\r\n"},
      {"only the first = splits", {"A=b=c", "A=d"}, "A=b=c\r\n=d\r\n", "A=b=c\r\nA=d\r\n"},
      {"bytes 128-255 and NUL compare exactly",
       {"\x82t\0=1"s, "\x82t\0=2"s, "\x90t=3"},
       "\x82t\0=1\r\n=2\r\n\x90t=3\r\n"s,
       "\x82t\0=1\r\n\x82t\0=2\r\n\x90t=3\r\n"s},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(WriteAll(c.lines, true), c.compact) << c.name;
    EXPECT_EQ(WriteAll(c.lines, false), c.full) << c.name;
  }
}

// Whatever the writer elides, the reader must restore, so the expanded text is compared and not
// the raw line.
TEST(EntryWriter, WhatIsWrittenReadsBackTheSame) {
  std::vector<std::string> lines;
  // i / 3 gives three lines in a row the same key: K0=d0, K0=d1 and K0=d2 are stored as K0=d0, =d1
  // and =d2.
  for (int i = 0; i < 5000; ++i) lines.push_back("K" + std::to_string(i / 3) + "=d" + std::to_string(i));
  platform::MemoryFileSystem fs;
  fs.AddFile("X.DAT", WriteAll(lines, true));
  int error = 0;
  auto reader = EntryReader::Open(fs, "X.DAT", &error);
  ASSERT_NE(reader, nullptr);
  EntryLine line;
  std::vector<std::string> back;
  while (reader->Read(line)) back.push_back(line.text);
  EXPECT_EQ(back, lines);
}

TEST(EntryWriter, AWriteErrorSticks) {
  platform::MemoryFileSystem fs;
  // Far less than the writer's 64 KB buffer, so the full disk shows only when the buffer is first
  // handed over, after some 6,000 of these short lines. Until then Write returns 0.
  fs.SetCapacity(100);
  int error = 0;
  auto file = fs.Create("OUT.DAT", &error);
  EntryWriter writer(*file);
  int result = 0;
  for (int i = 0; i < 10000 && result == 0; ++i) result = writer.Write("KEY" + std::to_string(i) + "=d");
  if (result == 0) result = writer.Flush();
  EXPECT_EQ(result, platform::doserr::kDiskFull);
  // One short line would fit in the emptied buffer, but the kept error is returned before anything
  // is added.
  EXPECT_EQ(writer.Write("Z=z"), platform::doserr::kDiskFull);
  EXPECT_EQ(writer.Error(), platform::doserr::kDiskFull);
}

}  // namespace
}  // namespace wordfile
