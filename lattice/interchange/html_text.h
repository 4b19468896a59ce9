#pragma once
// The texts of .ipuz files (clues, title, author) may hold HTML: character
// references and a few tags for bold, italics and line breaks. Lattice's
// texts are plain.
#include <string>
#include <string_view>

namespace interchange {

// The UTF-8 text with its character references written as their
// characters (the named ones of HTML's Latin-1 set and common typographic
// ones, decimal and hexadecimal ones) and its tags and comments dropped; a
// line break or paragraph between words becomes a blank, and a no-break
// space a plain one. A reference not known here and a "<" that opens no tag
// stay as they are.
std::string PlainTextOfHtml(std::string_view html);

// The text with "&", "<" and ">" written as references, so that
// PlainTextOfHtml gives it back as it was.
std::string HtmlOfPlainText(std::string_view text);

}  // namespace interchange
