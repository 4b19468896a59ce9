#include "lattice/interchange/html_text.h"

#include <gtest/gtest.h>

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

TEST(HtmlOfPlainText, ComesBackThroughPlainTextOfHtml) {
  for (std::string_view text : {"Tom & Jerry", "a<b>c</b> &amp; &#228; <!-- x -->", "plain"})
    EXPECT_EQ(text, PlainTextOfHtml(HtmlOfPlainText(text))) << text;
  EXPECT_EQ("Tom &amp; Jerry &lt;3 &gt;", HtmlOfPlainText("Tom & Jerry <3 >"));
}

}  // namespace
}  // namespace interchange
