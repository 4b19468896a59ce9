// lexedit: the dictionary manager. Its menu is not built yet; until then it
// says so and ends with the code of a start-up failure.
#include <cstdio>

int main() {
  std::puts("LEXEDIT   2.14   26-VIII-1997");
  std::puts("Le gestionnaire des fichiers de mots n'est pas encore disponible.");
  return 2;
}
