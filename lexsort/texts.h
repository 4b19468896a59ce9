/*
 * Holds the French messages the sorter shows, as constants with no logic. Accents are written as
 * byte escapes, so the source file's own encoding does not matter. Several texts are fragments
 * with a space at one end or both, leaving room for a name before or after them.
 */
#pragma once
// The sorter's own texts, in code page 437.
#include <string_view>

namespace lexsort::text {

// A hex escape swallows every hex digit after it, so the string is closed between \x82 and the f
// of "finition"; the s after \x82 in "crois\x82s" is no hex digit and needs no such split.
constexpr std::string_view kBanner[] = {
    "LEXSORT   2.14   26-VIII-1997",
    "Trie un fichier de mots crois\x82s alphab\x82tiquement (syntaxe: \"mot=d\x82" "finition\")",
};
// The labels here, kNamePrompt and kLinesRead are padded to 29 characters, so the values after
// them line up.
constexpr std::string_view kMaxEntries = "Nombre max. d'entr\x82" "es:       ";
constexpr std::string_view kMaxLength = "Longueur max. d'une entr\x82" "e:  ";
constexpr std::string_view kFreeMemory = "M\x82moire disponible:          ";
constexpr std::string_view kBannerNotes[] = {
    "Chaque ligne avec une syntaxe fausse est d\x82truite (j'affiche \"***\").",
    "Pour chaque ligne dans un ordre faux, un \"+\" est affich\x82.",
};

constexpr std::string_view kNamePrompt = "Nom du fichier (.DAT):       ";
constexpr std::string_view kNotPermitted = " pas permis!";
constexpr std::string_view kNotFound = " pas trouv\x82!";

constexpr std::string_view kReading = "Je lis de ";
constexpr std::string_view kEmptyLine = " *** ligne vide";
// ReadEntries tests line.raw for this one and line.text for kCompactTooLong.
constexpr std::string_view kLineTooLong = " *** ligne trop longue";
constexpr std::string_view kNoEquals = " *** pas de \"=\"";
constexpr std::string_view kCompactTooLong = " *** ligne cod\x82" "e trop longue";
constexpr std::string_view kNoKey = " *** ligne mal cod\x82" "e";
constexpr std::string_view kCloseError = "Erreur de fermeture: ";
constexpr std::string_view kOverflow = "Trop de lignes en entr\x82" "e. Pas assez de m\x82moire.";
constexpr std::string_view kLinesRead = "Nombre de lignes lues:       ";

constexpr std::string_view kSorting = "Je trie ";
constexpr std::string_view kMoreExchanges = "...";
constexpr std::string_view kCompacting =
    "J'encode fichier de sortie (pas de codage avec \"LEXSORT fichier N\").";
constexpr std::string_view kNothingChanged = "Tout est correct. Rien modifi\x82.";
constexpr std::string_view kCannotCreate = " pas cr\x82" "able! Protection d'\x82" "criture?";
constexpr std::string_view kWriting = "J'\x82" "cris dans ";
constexpr std::string_view kRenaming = "Je renomme ";
constexpr std::string_view kRenamingTo = " en ";
constexpr std::string_view kChangedMeanwhile =
    " a \x82t\x82 modifi\x82 entre-temps par un autre programme; je recommence.";

// The one-line report of a failed disk operation that ends the program.
constexpr std::string_view kFatalError = "Erreur d'entr\x82" "e/sortie ";

}  // namespace lexsort::text
