#include "lattice/words/key_preparation.h"

namespace words {

void PrepareKey(int mode, std::string_view key, const CharForms& forms, std::string& out) {
  out.clear();
  switch (mode) {
    case 1:
      out.assign(key.substr(0, kMaxText));
      return;
    case 2:
      out.assign(key.substr(0, kMaxText));
      for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      }
      return;
    default:
      AppendForm(forms.ascii, key, out);
      if (mode == 4 && out.size() > 1) {
        const std::size_t cut = out.find_first_of(" /:-,'", 1);
        if (cut != std::string::npos) out.resize(cut);
      }
      return;
  }
}

std::string AsciiForm(std::string_view text, const CharForms& forms) {
  std::string out;
  AppendForm(forms.ascii, text, out);
  return out;
}

std::string AllowedForm(std::string_view text, const CharForms& forms) {
  std::string out;
  AppendForm(forms.allowed, text, out);
  return out;
}

}  // namespace words
