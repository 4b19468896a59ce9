/*
 * Builds small message files in memory, loads them through the real loader and checks what reaches
 * the rows, attributes, cursor and text buffer of a headless console. Load registers the content
 * under one name and replaces the console; Show adds the step of rendering message 40. Tests that
 * need c.messageText or a prefilled screen set it between loading and showing, since loading
 * through the fixture starts with a new console. Most cases use the lattice figures, and the
 * lexedit ones cover the limits and colours that differ.
 */
#include "common/console/messages.h"

#include <gtest/gtest.h>

#include "common/console/headless_console_test_support.h"

namespace console {
namespace {

using testing_support::FakeFiles;
using testing_support::HeadlessConsole;
using testing_support::Message;

constexpr std::uint8_t kWhite = 0x0F;
constexpr std::uint8_t kLightBlue = 0x09;
constexpr std::uint8_t kBlue = 0x01;

class MessageFileTest : public testing::Test {
 protected:
  int Load(const std::string& content, Figures figures = LatticeFigures()) {
    // A fresh console for each load, so a test that loads several times finds its output from row
    // 1 again.
    h = std::make_unique<HeadlessConsole>(figures);
    files.Add("T.HLP", content);
    return LoadMessageFile(h->console, files, "T.HLP", "");
  }
  // Loads the one message 40 and shows it on a clear screen.
  void Show(const std::string& text, Figures figures = LatticeFigures()) {
    // A failed ASSERT leaves only this helper, not the test that called it. It also needs a void
    // function, which is why Load returns its code instead of asserting.
    ASSERT_EQ(Load(Message(40, text), figures), 0);
    ShowMessage(h->console, 40);
  }

  // Gives the tests that call LoadMessageFile directly a console without going through Load.
  std::unique_ptr<HeadlessConsole> h = std::make_unique<HeadlessConsole>();
  FakeFiles files;
};

TEST_F(MessageFileTest, MissingFileWritesNameAndReturnsErrorCode) {
  EXPECT_EQ(LoadMessageFile(h->console, files, "C:\\CW\\NOPE.HLP", "C:\\"),
            platform::doserr::kFileNotFound);
  EXPECT_EQ(h->Row(1), "C:\\CW\\NOPE.HLP ???");
  EXPECT_EQ(files.opened, std::vector<std::string>{"C:\\CW\\NOPE.HLP"});  // no search along PATH
}

TEST_F(MessageFileTest, NameWithoutDirectoryIsLookedForAlongPath) {
  files.Add("C:\\BIN\\LEXEDIT.HLP", Message(40, "Hi\r"));
  // The bare name is tried first, the list is upper-cased and the empty entry between the two
  // semicolons is skipped.
  EXPECT_EQ(LoadMessageFile(h->console, files, "LEXEDIT.HLP", "c:\\dos;;c:\\bin"), 0);
  EXPECT_EQ(files.opened, (std::vector<std::string>{"LEXEDIT.HLP", "C:\\DOS\\LEXEDIT.HLP",
                                                    "C:\\BIN\\LEXEDIT.HLP"}));
  ShowMessage(h->console, 40);
  EXPECT_EQ(h->Row(1), "Hi");
}

TEST_F(MessageFileTest, FullNameFromPathIsReported) {
  files.Add("D:\\X\\E.HLP", "");
  // The directory already ends in a backslash, so none is added. The empty file does open, hence
  // result 2 and the full name in the report.
  EXPECT_EQ(LoadMessageFile(h->console, files, "E.HLP", "D:\\X\\"), 2);
  EXPECT_EQ(h->Row(1), "......! D:\\X\\E.HLP");
}

TEST_F(MessageFileTest, FileMustBeSmallerThanTheLoadBuffer) {
  const std::string head = Message(40, "Hi\r");
  // The blanks stand behind the last carriage return and are never shown, so only the size
  // matters: 13999 bytes load and 14000 do not. For lexedit the limit lies between 7999 and 8000.
  EXPECT_EQ(Load(head + std::string(13999 - head.size(), ' ')), 0);
  EXPECT_EQ(Load(head + std::string(14000 - head.size(), ' ')), 2);
  EXPECT_EQ(h->Row(1), "......! T.HLP");
  EXPECT_EQ(Load(head + std::string(7999 - head.size(), ' '), LexeditFigures()), 0);
  EXPECT_EQ(Load(head + std::string(8000 - head.size(), ' '), LexeditFigures()), 2);
  EXPECT_EQ(Load(""), 2);
}

TEST_F(MessageFileTest, MarkerAsLastByteIsReportedAsBadNumber) {
  // The last byte is a marker with no number behind it. It is reported, yet it also ends message
  // 40 properly.
  EXPECT_EQ(Load(Message(40, "Hi\r") + "\xFE"), 1);
  EXPECT_EQ(h->Row(1), "? ---> T.HLP");
  ShowMessage(h->console, 40);  // the valid messages are there all the same
  EXPECT_EQ(h->Row(2), "Hi");
}

TEST_F(MessageFileTest, NumbersOutsideTheProgramsRange) {
  // lattice takes every number up to the last one the file format has.
  EXPECT_EQ(Load("title\r\n" + Message(31, "x\r") + Message(30, "y\r") + Message(253, "z\r")), 1);
  // One report each for 31 and 30. The title before the first marker belongs to no message and
  // causes none, so z lands in row 3.
  EXPECT_EQ(h->Row(1), "? ---> T.HLP");
  EXPECT_EQ(h->Row(2), "? ---> T.HLP");
  ShowMessage(h->console, 253);
  EXPECT_EQ(h->Row(3), "z");

  // 28 and 143 are both accepted and 144 is the first number above the range.
  EXPECT_EQ(Load(Message(28, "a\r") + Message(143, "b\r"), LexeditFigures()), 0);
  EXPECT_EQ(Load(Message(144, "a\r"), LexeditFigures()), 1);
}

TEST_F(MessageFileTest, LastOccurrenceWins) {
  ASSERT_EQ(Load(Message(40, "old\r") + Message(40, "new\r")), 0);
  ShowMessage(h->console, 40);
  EXPECT_EQ(h->Row(1), "new");
  EXPECT_EQ(h->Row(2), "");
}

TEST_F(MessageFileTest, LinesEndWithCarriageReturnAndTextAfterTheLastIsDropped) {
  // The first carriage return writes an empty row, and "tail" has none behind it, so the cursor
  // waits at the start of row 4.
  Show("\r\nOne\r\nTwo\r\ntail");
  EXPECT_EQ(h->Row(1), "");
  EXPECT_EQ(h->Row(2), "One");
  EXPECT_EQ(h->Row(3), "Two");
  EXPECT_EQ(h->Row(4), "");
  EXPECT_EQ(h->screen.CursorRow(), 4);
  EXPECT_EQ(h->screen.CursorColumn(), 1);
}

TEST_F(MessageFileTest, MissingMessageShowsItsNumberAsCharacter) {
  ShowMessage(h->console, 65);
  EXPECT_EQ(h->Row(1), "A?");
  EXPECT_EQ(h->screen.CursorRow(), 2);
  h->console.messageText = "keep";
  // A failed fetch also writes its report, 66 as "B", but leaves the text buffer alone.
  EXPECT_FALSE(FetchMessage(h->console, 66));
  EXPECT_EQ(h->Row(2), "B?");
  EXPECT_EQ(h->console.messageText, "keep");
}

TEST_F(MessageFileTest, QuotesToggleColourAcrossLines) {
  Show("Say \"HI\" now\rA \"B\rC\" D\r");
  EXPECT_EQ(h->Row(1), "Say HI now");
  EXPECT_EQ(h->Attr(1, 1), kWhite);
  // Quote marks take up no column, so H stands in column 5 directly behind "Say ".
  EXPECT_EQ(h->Attr(5, 1), kBlue);
  EXPECT_EQ(h->Attr(6, 1), kBlue);
  EXPECT_EQ(h->Attr(8, 1), kWhite);
  EXPECT_EQ(h->Row(2), "A B");
  EXPECT_EQ(h->Attr(3, 2), kBlue);
  EXPECT_EQ(h->Row(3), "C D");
  EXPECT_EQ(h->Attr(1, 3), kBlue);  // carried over from the line before
  EXPECT_EQ(h->Attr(3, 3), kWhite);
}

TEST_F(MessageFileTest, QuotedColourOfLexedit) {
  // The same quotation is light blue with the lexedit figures and blue with the lattice ones.
  Show("\"Q\"\r", LexeditFigures());
  EXPECT_EQ(h->Attr(1, 1), kLightBlue);
}

TEST_F(MessageFileTest, InitialLetters) {
  // While the mode is on, A and 9 are coloured; the lines starting with a dash or a blank are not.
  // The literals are split because A and B would otherwise be read as hex digits.
  Show("x\r\xF4" "Abc\r- dash\r 1\r9 z\r\xF5" "Bc\r");
  EXPECT_EQ(h->Attr(1, 1), kWhite);  // before the mode
  EXPECT_EQ(h->Attr(1, 2), kLightBlue);
  EXPECT_EQ(h->Attr(2, 2), kWhite);
  EXPECT_EQ(h->Attr(1, 3), kWhite);
  EXPECT_EQ(h->Attr(2, 4), kWhite);
  EXPECT_EQ(h->Attr(1, 5), kLightBlue);
  EXPECT_EQ(h->Attr(1, 6), kWhite);
  EXPECT_EQ(h->Row(2), "Abc");
}

TEST_F(MessageFileTest, InitialLetterModeCountsForTheLineInProgress) {
  Show("Ab\xF4" "c\r");
  // The mode is looked at when the line is written, so switching it on behind "Ab" still colours
  // the A.
  EXPECT_EQ(h->Attr(1, 1), kLightBlue);
}

TEST_F(MessageFileTest, FieldModePlacesAndPadsLines) {
  ASSERT_EQ(Load(Message(40, "\xFAHello\r\"Q\"x\rA\r")), 0);
  // Filling the screen with # makes the padding blanks visible and shows which cells stay
  // untouched.
  h->screen.Write(std::string(80 * 24, '#'));
  // Column 63, row 9, width 18: the field fills columns 63 to 80. The checks start at column 61,
  // so two # remain in front of it.
  h->console.messageText = std::string{63, 9, 18};
  ShowMessage(h->console, 40);
  EXPECT_EQ(h->screen.RowText(9).substr(60), "##Hello             ");
  EXPECT_EQ(h->screen.RowText(10).substr(60), "##Qx                ");
  EXPECT_EQ(h->screen.RowText(11).substr(60), "##A                 ");
  EXPECT_EQ(h->screen.RowText(12).substr(60), std::string(20, '#'));
}

TEST_F(MessageFileTest, FieldModePadsBehindInitialLetter) {
  ASSERT_EQ(Load(Message(40, "\xF4\xFA" "Ab\r")), 0);
  h->screen.Write(std::string(80 * 24, '#'));
  h->console.messageText = std::string{1, 2, 5};
  ShowMessage(h->console, 40);
  // A is written alone and "b" padded to four, which fills columns 1 to 5 and leaves the # in
  // column 6.
  EXPECT_EQ(h->screen.RowText(2).substr(0, 6), "Ab   #");
  EXPECT_EQ(h->Attr(1, 2), kLightBlue);
}

TEST_F(MessageFileTest, ParameterTextIsInserted) {
  ASSERT_EQ(Load(Message(40, "Open \xF9 now\r")), 0);
  h->console.messageText = "FILE.TXT";
  ShowMessage(h->console, 40);
  EXPECT_EQ(h->Row(1), "Open FILE.TXT now");
}

TEST_F(MessageFileTest, LineIsCutAt255Characters) {
  ASSERT_EQ(Load(Message(40, "\xF9\xF9\r")), 0);
  h->console.messageText = std::string(200, 'x');
  ShowMessage(h->console, 40);
  // The two insertions make 400 characters, cut to 255: three full rows of 80 and 15 more in row
  // 4.
  EXPECT_EQ(h->Row(4), std::string(255 - 240, 'x'));
  EXPECT_EQ(h->Row(5), "");
}

TEST_F(MessageFileTest, PromptLineLeavesCursorBehindIt) {
  Show("Name:\xFC\rnext\r");
  EXPECT_EQ(h->Row(1), "Name:next");
}

TEST_F(MessageFileTest, BlinkingLine) {
  Show("Hot\xFB\xFC\r!\r");
  // Blinking adds 128 to the attribute, so white 0x0F becomes 0x8F.
  EXPECT_EQ(h->Attr(1, 1), 0x8F);
  EXPECT_EQ(h->Attr(4, 1), kWhite);  // normal colour again behind it
  EXPECT_EQ(h->Row(1), "Hot!");
}

TEST_F(MessageFileTest, BlinkWithInitialLetterAndQuotes) {
  Show("\xF4" "A \"q\"\xFB\r");
  // The blink bit joins each colour of the line: 0x09 gives 0x89 for the initial letter, 0x0F
  // gives 0x8F and 0x01 gives 0x81 for the quotation.
  EXPECT_EQ(h->Attr(1, 1), 0x89);
  EXPECT_EQ(h->Attr(2, 1), 0x8F);
  EXPECT_EQ(h->Attr(3, 1), 0x81);
  EXPECT_EQ(h->screen.TextColor(), 15);
}

class PageWaitTest : public MessageFileTest {
 protected:
  void ShowPaged(std::string_view keys, Figures figures = LatticeFigures()) {
    // The quotation is left open on the first page so that the colour after an abort can be
    // checked.
    ASSERT_EQ(Load(Message(40, "P1 \"q\r\xF8P2\r"), figures), 0);
    h->keyboard.PushText(keys);
    ShowMessage(h->console, 40);
  }
};

TEST_F(PageWaitTest, GoesOnOnAClearScreen) {
  ShowPaged("x");
  EXPECT_EQ(h->Row(1), "P2");
  // The pause text is gone as well, since the screen is cleared once the key has been read.
  EXPECT_EQ(h->Row(25), "");
  EXPECT_EQ(h->console.lastLetter, 'X');
  EXPECT_EQ(h->screen.BellCount(), 1);
}

TEST_F(PageWaitTest, AbortLetterAndEscEndTheMessage) {
  for (const char* key : {"a", "\x1B"}) {
    ShowPaged(key);
    EXPECT_EQ(h->Row(1), "P1 q");
    EXPECT_EQ(h->Row(25), "Taste dr\x81" "cken...");
    EXPECT_EQ(h->console.lastLetter, 'A');
    EXPECT_EQ(h->screen.TextColor(), 15);  // the quoted colour is ended
  }
}

TEST_F(PageWaitTest, LexeditKeepsTheColourAfterAbort) {
  ShowPaged("\x1B", LexeditFigures());
  // The quoted colour, 9 for lexedit, stays in force because these figures do not restore it at
  // the end.
  EXPECT_EQ(h->screen.TextColor(), 9);
}

TEST_F(MessageFileTest, FetchTakesTheFirstLine) {
  struct Case {
    std::string text;
    std::string fetched;
  };
  // In turn: the blank is added once 252 is removed, an empty first line still counts as fetched,
  // mode bytes vanish while quotes and blink stay, and the parameter takes the old buffer text
  // before it is replaced.
  for (const Case& c : std::vector<Case>{{"Name:\xFC\rrest\r", "Name: "},
                                         {"Sure?\r", "Sure? "},
                                         {"\r\nText\r", ""},
                                         {"\xF4\xFA" "A\"b\"\xFB\r", "A\"b\"\xFB"},
                                         {"[\xF9]\r", "[old]"}}) {
    ASSERT_EQ(Load(Message(40, c.text)), 0);
    h->console.messageText = "old";
    EXPECT_TRUE(FetchMessage(h->console, 40));
    EXPECT_EQ(h->console.messageText, c.fetched);
    EXPECT_EQ(h->Row(1), "");  // nothing shown
  }
}

TEST_F(MessageFileTest, FetchWithoutLineEndLeavesTheBuffer) {
  // Message 40 reaches the marker of message 41 before any carriage return, so it has no complete
  // first line.
  ASSERT_EQ(Load(Message(40, "no end") + Message(41, "x\r")), 0);
  h->console.messageText = "old";
  EXPECT_FALSE(FetchMessage(h->console, 40));
  EXPECT_EQ(h->console.messageText, "old");
  ShowMessage(h->console, -41);  // the negative form fetches
  EXPECT_EQ(h->console.messageText, "x");
}

}  // namespace
}  // namespace console
