/*
 * Drives ChooseDestination with queued keys and the files of a test bench. The answers are queued
 * before the call, since it asks its questions while it runs; where Exhausted is checked, it shows
 * that every queued key was asked for.
 */
#include "lattice/editor/destination.h"

#include <gtest/gtest.h>

#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

constexpr int kPrintPrompt = 185;

class Destination : public ::testing::Test {
 protected:
  editor::testing_support::EditorBench b;
  output::OutputChannel out{b.console, &b.printerPorts, 1};
};

TEST_F(Destination, FileGetsTheExtensionOfItsKind) {
  b.keys.PushText("druck.txt\r");
  EXPECT_EQ(ChooseDestination(b.editor, out, 'F', kPrintPrompt, ""), "DRUCK.RTF");
  EXPECT_NE(b.Cells(13, 3, 56).find(b.Message(kPrintPrompt)), std::string::npos);
  EXPECT_TRUE(out.toFile);
  out.OutText("x");
  EXPECT_FALSE(b.files.Exists("DRUCK.RTF"));  // replaced only when closed
  EXPECT_TRUE(out.CloseOutput());
  EXPECT_EQ(b.files.Content("DRUCK.RTF"), "x");
}

TEST_F(Destination, ExistingFileNeedsYes) {
  b.files.AddFile("A.RTF", "alt");
  b.files.AddFile("B.RTF", "alt");
  // The name a becomes A.RTF, which exists; N refuses it and brings the name question back, then J
  // lets B.RTF be replaced.
  b.keys.PushText("a\rNb\rJ");
  EXPECT_EQ(ChooseDestination(b.editor, out, 'F', kPrintPrompt, ""), "B.RTF");
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(Destination, AnSvgPageSetNeedsYesForAnyOfItsPages) {
  b.files.AddFile("NOUT-2.SVG", "page 2 of an earlier print");
  // NOUT.SVG itself does not exist: the page NOUT-2.SVG alone brings up the question, twice here
  // because N leads to the same name again.
  b.keys.PushText("nout\rNnout\rJ");
  EXPECT_EQ(ChooseDestination(b.editor, out, 'S', kPrintPrompt, ""), "NOUT.SVG");
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(Destination, PrnInAnyCaseIsThePrinter) {
  for (const char* name : {"PRN", "prn", "Prn"}) {
    b.keys.PushText(" ");  // the printer-ready key
    EXPECT_EQ(ChooseDestination(b.editor, out, 'L', 87, name), "PRN");
    EXPECT_FALSE(out.toFile);
  }
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_FALSE(b.files.Exists("PRN.RTL"));
}

TEST_F(Destination, EmptyAnswerCancels) {
  b.keys.PushText("   \r");
  EXPECT_EQ(ChooseDestination(b.editor, out, 'F', kPrintPrompt, ""), "");
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST_F(Destination, LongNamesAreCutToFiftyEightCharacters) {
  b.keys.PushText(std::string(70, 'N') + "\r");
  // The limit counts typed characters only: the extension comes on top, and 70 - 58 = 12 keys
  // beep.
  EXPECT_EQ(ChooseDestination(b.editor, out, 'F', kPrintPrompt, ""), std::string(58, 'N') + ".RTF");
  EXPECT_EQ(b.Bells(), 12);  // every character beyond the room
}

}  // namespace
}  // namespace editor
