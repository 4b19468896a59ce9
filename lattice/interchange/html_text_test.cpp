/*
 * Checks the HTML reader against tables of inputs and expected texts, then its running time on
 * large texts of unclosed markup, and last that escaped plain text is read back unchanged. The
 * first table holds ordinary clue texts, the second the edges: open comments and tags, nested
 * openers and references at the length limit. A failure prints the input it came from.
 */
#include "lattice/interchange/html_text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace interchange {
namespace {

TEST(PlainTextOfHtml, ReferencesBecomeCharactersAndTagsAreDropped) {
  struct Case {
    std::string_view html;
    std::string_view text;
  };
  const Case cases[] = {
      {"Geb&auml;ck <b>fett</b>", "Geb\u00e4ck fett"},
      {"&lt;i&gt; &amp; &quot;x&quot; &apos;y&apos;", "<i> & \"x\" 'y'"},
      {"&Auml;&szlig;&yuml;&nbsp;&copy;", "\u00c4\u00df\u00ff \u00a9"},
      {"&#228;&#xE4;&#Xe4; &#8364;&euro;&ndash;&hellip;",
       "\u00e4\u00e4\u00e4 \u20ac\u20ac\u2013\u2026"},
      {"<i>Ein</i> <B>Tier</B><!-- note -->", "Ein Tier"},
      {"Zeile<br/>zwei<br>drei <br />vier", "Zeile zwei drei vier"},
      {"<p>Absatz</p><p>zwei</p>", "Absatz zwei"},
      {"<a href=\"x?a=1&amp;b=2\">Link</a>", "Link"},
      // What is neither a reference nor a tag stays.
      {"a < b, c > d, &unknown; &#xZZ; &#0; &#1114112; & AT&T",
       "a < b, c > d, &unknown; &#xZZ; &#0; &#1114112; & AT&T"},
      {"offen <b", "offen <b"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, PlainTextOfHtml(c.html)) << c.html;
}

// Markup that is left open, or closed only far away, and its neighbours.
TEST(PlainTextOfHtml, OpenMarkupStaysAsItIs) {
  struct Case {
    std::string_view html;
    std::string_view text;
  };
  // Two rules decide many of these cases. A comment's closer is searched after its "<!--", so
  // "<!-->x" stays while "<!-->x-->y" leaves "y". A reference may have ten characters between "&"
  // and ";": "&#x0010FFFF;" has ten and is read, "&#x00010FFFF;" has eleven and stays.
  const Case cases[] = {
      {"<!-- offen", "<!-- offen"},
      {"<!-- a > b", "<!-- a > b"},
      {"<!-->x", "<!-->x"},
      {"<!-->x-->y", "y"},
      {"<!--<!-- a -->b", "b"},
      {"<!-- a <!-- b -->c", "c"},
      {"<!<!-- a -->b", "b"},
      {"<!x>y", "y"},
      {"<br<br>x", "x"},
      {"<x<y<z", "<x<y<z"},
      {"</", "</"},
      {"<", "<"},
      {"a<!--b<i>c</i>", "a<!--bc"},
      {"a<i>b<!--c", "ab<!--c"},
      {"a<br>&", "a &"},
      {"&&&amp;", "&&&"},
      {"&amp", "&amp"},
      {"&;", "&;"},
      {"&#x10FFFF;", "\U0010ffff"},
      {"&#x110000;", "&#x110000;"},
      {"&#x0010FFFF;", "\U0010ffff"},
      {"&#x00010FFFF;", "&#x00010FFFF;"},
      {"&#0000228;", "\u00e4"},
      {"&#00000228;", "\u00e4"},
      {"&#0000000228;", "&#0000000228;"},
      {"&amp <b>x</b>;", "&amp x;"},
      {"&x<b>;", "&x;"},
      {"<b title='&amp;'>&lt;", "<"},
      {"a<p>b</p>", "a b"},
      {"<p> a</p> <br>b", " a b"},
      {"<!--x--><br>", ""},
      {"&#228<b>", "&#228"},
      {"<<<b>>>", "<<>>"},
      {"<!----->a", "a"},
      {"<!-- x --!>a-->b", "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, PlainTextOfHtml(c.html)) << c.html;
}

// Markup never closed, repeated through a few megabytes, is read in one
// pass: searching the rest of the text for each opener's closer would take
// minutes of CPU here, the pass a fraction of a second.
TEST(PlainTextOfHtml, UnclosedMarkupIsReadInLinearTime) {
  constexpr std::size_t kTextSize = 4 * 1024 * 1024;
  constexpr double kCpuSecondsAllowed = 10;
  // The units leave different searches without a result: the end of a comment, the end of a tag,
  // the ";" of a reference, and mixtures of these.
  for (std::string_view unit : {"<!--", "<x", "&", "&#x", "<!--<b&x", "<!-- -- > &amp"}) {
    std::string html;
    while (html.size() < kTextSize) html += unit;
    // The clock measures processor time, so waiting for other programs does not count against the
    // limit.
    const std::clock_t start = std::clock();
    const std::string text = PlainTextOfHtml(html);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuSeconds, kCpuSecondsAllowed) << unit;
    // Nothing in these units is ever closed, so the text must come back byte for byte.
    if (unit.find("amp") == std::string_view::npos) EXPECT_EQ(html, text) << unit;
  }
}

TEST(HtmlOfPlainText, ComesBackThroughPlainTextOfHtml) {
  // The second text holds markup and references as plain characters; they must not be taken for
  // HTML on the way back.
  for (std::string_view text : {"Tom & Jerry", "a<b>c</b> &amp; &#228; <!-- x -->", "plain"})
    EXPECT_EQ(text, PlainTextOfHtml(HtmlOfPlainText(text))) << text;
  // The "<" before "3" is written as a reference although the reader would leave it alone: the
  // writer does not look at what follows.
  EXPECT_EQ("Tom &amp; Jerry &lt;3 &gt;", HtmlOfPlainText("Tom & Jerry <3 >"));
}

}  // namespace
}  // namespace interchange
