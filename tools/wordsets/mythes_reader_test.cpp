/*
 * Runs the thesaurus reader and the word list reader over small files held in memory. Two helpers
 * read a whole file until the reader returns false and hand back what was read together with the
 * recorded error. A test can thus check both the results and the place where reading stopped. The
 * fault tables pair each content with the line number and a part of the message that the error
 * must have.
 */
#include "tools/wordsets/mythes_reader.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"
#include "tools/wordsets/word_list_reader.h"

namespace wordsets {
namespace {

struct ThesaurusRead {
  std::vector<ThesaurusEntry> entries;
  std::optional<SourceError> error;
};

ThesaurusRead ReadThesaurus(const std::string& content) {
  platform::MemoryFileSystem fs;
  fs.AddFile("th.dat", content);
  int error = 0;
  auto file = fs.OpenRead("th.dat", &error);
  SourceLines lines(*file, "th.dat");
  MythesReader reader(lines);
  ThesaurusRead read;
  // One entry serves all calls, so terms left over from an earlier headword would show up in the
  // results.
  ThesaurusEntry entry;
  while (reader.Next(entry)) read.entries.push_back(entry);
  read.error = lines.Error();
  return read;
}

TEST(MythesReaderTest, ReadsHeadwordsWithTheirMeanings) {
  const ThesaurusRead read = ReadThesaurus(
      "UTF-8\r\nhaus|2\r\n-|Haus|Heim\r\n-|Familie|Sippe|\r\n\r\ncat|1\n(noun)|feline (generic term)");
  ASSERT_FALSE(read.error) << read.error->Text();
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].headword, "haus");
  EXPECT_EQ(read.entries[0].line, 2);
  ASSERT_EQ(read.entries[0].meanings.size(), 2u);
  EXPECT_EQ(read.entries[0].meanings[1].terms, (std::vector<std::string>{"Familie", "Sippe"}));
  EXPECT_EQ(read.entries[1].meanings[0].partOfSpeech, "(noun)");
  EXPECT_EQ(read.entries[1].meanings[0].terms, (std::vector<std::string>{"feline (generic term)"}));
}

TEST(MythesReaderTest, NamesTheLineOfEveryFault) {
  const std::string longLine = "-|" + std::string(100000, 'x');
  const struct {
    const char* what;
    std::string content;
    long line;
    const char* message;
  } cases[] = {
      {"no encoding line", "", 0, "no encoding line"},
      {"other encoding", "ISO8859-1\nhaus|1\n-|Heim\n", 1, "not supported"},
      {"cut short", "UTF-8\nhaus|3\n-|Heim\n-|Bau\n", 4, "file ends before meaning line 3 of 3"},
      {"count too large", "UTF-8\nhaus|2\n-|Heim\nheim|1\n-|Haus\n", 4, "expected meaning line 2 of 2"},
      {"count too small", "UTF-8\nhaus|1\n-|Heim\n-|Bau\nheim|1\n-|Haus\n", 4, "expected a headword line"},
      {"count not a number", "UTF-8\nhaus|zwei\n-|Heim\n", 2, "expected a headword line"},
      {"invalid UTF-8", "UTF-8\nhaus|1\n-|H\xE4user\n", 3, "invalid UTF-8 at byte 4"},
      {"line of 100,000 bytes", "UTF-8\nhaus|1\n" + longLine + "\n", 3, "longer than 32768 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ThesaurusRead read = ReadThesaurus(c.content);
    // Must stop the test on failure, since the lines below dereference the error.
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->file, "th.dat");
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_NE(read.error->message.find(c.message), std::string::npos) << read.error->message;
  }
}

TEST(MythesReaderTest, ErrorTextNamesFileAndLine) {
  const ThesaurusRead read = ReadThesaurus("UTF-8\nhaus|2\n-|Heim\n");
  ASSERT_TRUE(read.error);
  // The 3 is the last line read, the 2 in brackets the line of the headword.
  EXPECT_EQ(read.error->Text(),
            "th.dat:3: file ends before meaning line 2 of 2 of \"haus\" (line 2)");
}

struct ListRead {
  std::vector<WordListLine> lines;
  std::optional<SourceError> error;
};

ListRead ReadList(const std::string& content) {
  platform::MemoryFileSystem fs;
  fs.AddFile("words.txt", content);
  int error = 0;
  auto file = fs.OpenRead("words.txt", &error);
  SourceLines lines(*file, "words.txt");
  WordListReader reader(lines);
  ListRead read;
  WordListLine line;
  while (reader.Next(line)) read.lines.push_back(line);
  read.error = lines.Error();
  return read;
}

TEST(WordListReaderTest, ReadsWordClueLines) {
  const ListRead read = ReadList("\xEF\xBB\xBFKatze = Stubentiger\r\n\r\n  \r\nAAL=Fisch=Tier");
  ASSERT_FALSE(read.error) << read.error->Text();
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(read.lines[0].word, "Katze");
  EXPECT_EQ(read.lines[0].clue, "Stubentiger");
  EXPECT_EQ(read.lines[1].line, 4);
  EXPECT_EQ(read.lines[1].clue, "Fisch=Tier");  // refused later, as a clue
}

TEST(WordListReaderTest, NamesTheLineOfEveryFault) {
  // In the last case \xC3 opens a two-byte character that the end of the line cuts off.
  const struct {
    const char* content;
    long line;
    const char* message;
  } cases[] = {
      {"AAL=Fisch\nKatze\n", 2, "no \"=\""},
      {"=Fisch\n", 1, "empty word"},
      {"AAL=\n", 1, "empty clue"},
      {"AAL=Fisch\nOEL=\xC3\n", 2, "invalid UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    const ListRead read = ReadList(c.content);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_NE(read.error->message.find(c.message), std::string::npos) << read.error->message;
  }
}

}  // namespace
}  // namespace wordsets
