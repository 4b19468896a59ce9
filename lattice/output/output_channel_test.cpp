/*
 * Tests the output channel against an in-memory file system and printer ports. File tests compare
 * the old content before and after closing, and look for leftover temporary files. Printer tests
 * read back the bytes a port received. Error tests also count bells, since one failure must beep
 * only once however much output follows.
 */
#include "lattice/output/output_channel.h"

#include <gtest/gtest.h>

#include "common/console/headless_console_test_support.h"
#include "platform/memory_file_system.h"

namespace output {
namespace {

// The shared channel is set to port 3, so printer tests look for their bytes there.
class Channel : public ::testing::Test {
 protected:
  int Bells() const { return h.screen.BellCount(); }

  console::testing_support::HeadlessConsole h;
  platform::MemoryFileSystem fs;
  platform::MemoryPrinterPorts ports;
  OutputChannel out{h.console, &ports, 3};
};

TEST_F(Channel, FileIsReplacedWhenClosed) {
  fs.AddFile("OLD.RTF", "old content");
  int error = -1;
  ASSERT_TRUE(out.OpenFile(fs, "OLD.RTF", &error));
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(out.toFile);
  out.OutText("Titel");
  out.OutNewLine();
  out.OutNumber(42, 4);
  // Wider than its field, so all digits appear right after "  42", which gives "  4212345" in the
  // file.
  out.OutNumber(12345, 2);
  out.OutNewLine();
  EXPECT_EQ(out.lineCount, 2);
  EXPECT_EQ(fs.Content("OLD.RTF"), "old content");  // nothing replaced yet
  EXPECT_TRUE(out.CloseOutput());
  EXPECT_EQ(fs.Content("OLD.RTF"), "Titel\r\n  4212345\r\n");
  EXPECT_FALSE(fs.Exists(platform::ReplacementNameFor("OLD.RTF")));
  EXPECT_EQ(Bells(), 0);
}

TEST_F(Channel, WriteErrorKeepsTheOldFile) {
  fs.AddFile("OLD.RTF", "old content");
  fs.SetCapacity(100);
  int error = 0;
  ASSERT_TRUE(out.OpenFile(fs, "OLD.RTF", &error));
  // More than one 4096-byte buffer, so the write fails inside the loop, before closing. The
  // remaining characters and "more" are then dropped without another bell.
  for (int i = 0; i < 5000; ++i) out.OutChar('x');
  out.OutText("more");
  EXPECT_FALSE(out.CloseOutput());
  EXPECT_FALSE(out.outputOk);
  EXPECT_EQ(Bells(), 1);
  EXPECT_EQ(fs.Content("OLD.RTF"), "old content");
  EXPECT_FALSE(fs.Exists(platform::ReplacementNameFor("OLD.RTF")));
}

TEST_F(Channel, FileThatCannotBeCreated) {
  int error = 0;
  EXPECT_FALSE(out.OpenFile(fs, "NODIR/X.RTF", &error));
  EXPECT_NE(error, 0);
  EXPECT_FALSE(out.outputOk);
  out.OutText("dropped");
  EXPECT_FALSE(out.CloseOutput());
  EXPECT_FALSE(fs.Exists("NODIR/X.RTF"));
}

TEST_F(Channel, DiscardedFileLeavesNothing) {
  {
    // Never closed: leaving the scope runs the destructor, which has to discard the unfinished
    // file.
    OutputChannel scoped(h.console, &ports, 1);
    int error = 0;
    ASSERT_TRUE(scoped.OpenFile(fs, "NEW.RTL", &error));
    scoped.OutText("abc");
  }
  EXPECT_FALSE(fs.Exists("NEW.RTL"));
  EXPECT_FALSE(fs.Exists(platform::ReplacementNameFor("NEW.RTL")));
}

TEST_F(Channel, PrinterGetsBytesOnItsPort) {
  out.OpenPrinter();
  EXPECT_FALSE(out.toFile);
  out.OutText("AB");
  out.OutNewLine();
  EXPECT_TRUE(out.CloseOutput());
  EXPECT_EQ(ports.Received(3), "AB\r\n");
  EXPECT_EQ(ports.Received(1), "");
}

TEST_F(Channel, PrinterTimeOutDropsTheRest) {
  // Port 3 accepts two bytes, so 'C' fails and neither the rest of this text nor "GH" is sent.
  ports.TimeOutAfter(3, 2);
  out.OpenPrinter();
  out.OutText("ABCDEF");
  out.OutText("GH");
  EXPECT_FALSE(out.outputOk);
  EXPECT_EQ(Bells(), 1);
  EXPECT_EQ(ports.Received(3), "AB");

  // A channel without ports fails on its first character, as does one whose port number is outside
  // 1 to 4.
  OutputChannel none(h.console, nullptr, 1);
  none.OpenPrinter();
  none.OutChar('x');
  EXPECT_FALSE(none.outputOk);
  OutputChannel badPort(h.console, &ports, 7);
  badPort.OpenPrinter();
  badPort.OutChar('x');
  EXPECT_FALSE(badPort.outputOk);
}

TEST_F(Channel, ColumnLabels) {
  out.OpenPrinter();
  // The values sit on both sides of each change of the first letter. Every label takes two
  // characters, and 60 gives "bH" because 59 = 2 * 26 + 7.
  for (int n : {1, 26, 27, 52, 53, 60}) out.OutColumnLabel(n);
  EXPECT_EQ(ports.Received(3), " A ZaAaZbAbH");
}

TEST(PortName, ConfiguredPorts) {
  EXPECT_EQ(PortName(1), "LPT1");
  EXPECT_EQ(PortName(2), "LPT2");
  EXPECT_EQ(PortName(3), "COM1");
  EXPECT_EQ(PortName(4), "COM2");
  // The numbers just outside the valid range must give the placeholder.
  EXPECT_EQ(PortName(0), "???");
  EXPECT_EQ(PortName(5), "???");
}

}  // namespace
}  // namespace output
