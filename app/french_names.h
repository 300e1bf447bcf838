// Team names inside French sentences: a nation's name takes its article
// ("la France", "l'Italie", "le Danemark", "les Pays-Bas") and contracts with
// "de" and "à" ("du Danemark", "aux Pays-Bas"); a club whose name opens on an
// article contracts the same way ("du Mans FC", "au Havre AC"); any other
// name stays as it is ("de Brest", "d'Amiens SC"). Only while French is the
// language: the other catalogues translate the sentences as they were
// written before, names bare.
#pragma once

#include <string>

// How a name enters a sentence.
enum class NameForm : unsigned char {
    BARE,        // no article: "Malte", "de Malte", "à Malte"
    BARE_VOWEL,  // no article, "de" elided: "Israël", "d'Israël", "à Israël"
    MASCULINE,   // "le Danemark", "du Danemark", "au Danemark"
    FEMININE,    // "la France", "de la France", "à la France"
    ELIDED,      // "l'Italie", "de l'Italie", "à l'Italie"
    PLURAL,      // "les Pays-Bas", "des Pays-Bas", "aux Pays-Bas"
};

// What comes before the name.
enum class NameRole : unsigned char {
    PLAIN,  // subject or object: "la France"
    OF,     // after "de": "de la France", "du Danemark"
    TO,     // after "à": "à la France", "au Danemark"
};

// The form of a nation's name by its three-letter code; BARE for a code the
// table does not hold.
NameForm nationNameForm(const char* code);

// The name with its article in that role; `capital` raises the first letter
// (a sentence's subject). Always in French, whatever the language.
std::string frenchName(const std::string& name, NameForm form, NameRole role, bool capital = false);

// A team's name in that role, its preposition included: a national team (its
// senior, youth or women's side) by its nation's form, a club by the article
// its name opens on. When French is not the language, the bare name after a
// bare "de " or "à ", as the catalogues' keys were written; "" for no team.
std::string teamInSentence(int team, NameRole role, bool capital = false);
