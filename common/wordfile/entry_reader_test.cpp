/*
 * Checks EntryReader on files held in memory. ReadAll turns a file's content into a list of Seen
 * records, which the table compares with the expected ones. Separate tests cover a missing file, a
 * failing read and the splitting done by EntryLine itself.
 */
#include "common/wordfile/entry_reader.h"

#include <gtest/gtest.h>

#include "common/wordfile/testing/faulty_file_system.h"
#include "platform/memory_file_system.h"

namespace wordfile {
namespace {

using namespace std::string_literals;

// The part of an EntryLine that the table checks; raw is left out. The defaults let a row for an
// ordinary line give just text and position.
struct Seen {
  std::string text;
  std::size_t equals;
  bool compact = false;
  bool cut = false;
  bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print the lines in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{" << s.text << ", " << s.equals << (s.compact ? ", compact" : "")
             << (s.cut ? ", cut" : "") << "}";
}

std::vector<Seen> ReadAll(const std::string& content) {
  platform::MemoryFileSystem fs;
  fs.AddFile("LEXICONA.DAT", content);
  // Starts at -1 so that the check for 0 proves Open sets it on success too.
  int error = -1;
  // The name is in lower case while the file was added in upper case, so each row also relies on
  // the file system ignoring case.
  auto reader = EntryReader::Open(fs, "lexicona.dat", &error);
  EXPECT_EQ(error, 0);
  std::vector<Seen> seen;
  // EXPECT_EQ does not end the function, so a null reader has to be caught before the loop.
  if (!reader) return seen;
  EntryLine line;
  while (reader->Read(line)) seen.push_back({line.text, line.equals, line.compact, line.cut});
  // Read returns false both at the end and on an error; this makes sure the loop stopped at the
  // end.
  EXPECT_FALSE(reader->Failed());
  return seen;
}

struct ReadCase {
  std::string name;
  std::string content;
  std::vector<Seen> expected;
};

TEST(EntryReader, Table) {
  // With its '=' this key fills 201 of the 255 characters, which leaves 54 of the 100 in the
  // compact line's definition.
  const std::string longKey(200, 'K');
  const ReadCase cases[] = {
      {"remembered key, cleared by an empty line",
       "A=x\r\n=y\r\n\r\n=z\r\n",
       {{"A=x", 2}, {"A=y", 2, true}, {"", 0}, {"=z", 1, true}}},
      {"a line without = clears the key",
       "AB=x\r\nno equals\r\n=y\r\n",
       {{"AB=x", 3}, {"no equals", 0}, {"=y", 1, true}}},
      {"first line compact", "=def\r\n", {{"=def", 1, true}}},
      {"LF-only, CR-only and a missing last line end",
       "A=1\nB=2\r=3\r\nC=4",
       {{"A=1", 2}, {"B=2", 2}, {"B=3", 2, true}, {"C=4", 2}}},
      {"a line end after the last line adds no line", "A=1\r\n", {{"A=1", 2}}},
      {"an empty last line is a line", "A=1\r\n\r\n", {{"A=1", 2}, {"", 0}}},
      {"nothing", "", {}},
      {"the first = splits; later ones belong to the definition",
       "A=b=c\r\n=d=e\r\n",
       {{"A=b=c", 2}, {"A=d=e", 2, true}}},
      {"NUL bytes and codes 128-255 are characters like any other",
       "\x82t\0\x82=\xff\0\xfe\r\n=\x80\r\n"s,
       {{"\x82t\0\x82=\xff\0\xfe"s, 5}, {"\x82t\0\x82=\x80"s, 5, true}}},
      {"a line over 255 characters keeps 255, the rest skipped",
       "K=" + std::string(100000, 'd') + "\r\nB=c\r\n",
       {{"K=" + std::string(253, 'd'), 2, false, true}, {"B=c", 2}}},
      {"an = beyond the 255th character is not seen",
       std::string(300, 'k') + "=d\r\n=x\r\n",
       {{std::string(255, 'k'), 0, false, true}, {"=x", 1, true}}},
      {"an expanded compact line is cut to 255",
       longKey + "=x\r\n=" + std::string(100, 'd') + "\r\n",
       {{longKey + "=x", 201}, {longKey + "=" + std::string(54, 'd'), 201, true}}},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadAll(c.content), c.expected) << c.name;
  }
}

// A missing file is reported by Open, a read error only later: Open succeeds, Read returns false
// as at the end of a file, and Failed tells the two apart.
TEST(EntryReader, MissingFileAndReadFailure) {
  platform::MemoryFileSystem memory;
  int error = 0;
  EXPECT_EQ(EntryReader::Open(memory, "LEXICONQ.DAT", &error), nullptr);
  EXPECT_EQ(error, platform::doserr::kFileNotFound);

  memory.AddFile("LEXICONA.DAT", "A=x\r\n");
  testing::FaultyFileSystem faulty(memory);
  faulty.readFails = true;
  auto reader = EntryReader::Open(faulty, "LEXICONA.DAT", &error);
  // ASSERT rather than EXPECT, since the next lines use the reader.
  ASSERT_NE(reader, nullptr);
  EntryLine line;
  EXPECT_FALSE(reader->Read(line));
  EXPECT_TRUE(reader->Failed());
}

TEST(EntryReader, KeyAndDefinition) {
  // The values follow the field order raw, text, equals, compact, cut. The '=' is the third
  // character, so the key is the first two.
  EntryLine line{"=y", "AB=y", 3, true, false};
  EXPECT_EQ(line.Key(), "AB");
  EXPECT_EQ(line.Definition(), "y");
  EntryLine plain{"none", "none", 0, false, false};
  EXPECT_EQ(plain.Key(), "none");
  EXPECT_EQ(plain.Definition(), "");
}

}  // namespace
}  // namespace wordfile
