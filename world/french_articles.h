// Names inside French sentences: a name takes its article ("la France",
// "l'Olympique de Marseille", "le Stade des Peupliers", "la Coupe du monde")
// and contracts it with "de" and "à" ("du Danemark", "au Chaudron", "de
// l'Angola", "aux Pays-Bas"); a name without one stays as it is ("de Brest",
// "à Anfield", "d'Amiens SC"). The grammar alone, in French whatever the
// language: the callers that compose a text for another catalogue keep the
// bare name their catalogue keys were written with.
#pragma once

#include <string>

struct Team;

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
// (a sentence's subject).
std::string frenchName(const std::string& name, NameForm form, NameRole role, bool capital = false);

// A club's, ground's or competition's name in that role, by the word it
// opens on:
//   - an article written in the name contracts, and a subject keeps it as
//     written: "Le Havre AC", "du Havre AC", "au Chaudron";
//   - a noun takes its article: "l'Olympique de Marseille", "le Stade des
//     Peupliers", "la Coupe du monde 1982", "les Girondins";
//   - an abbreviation takes the article of what it stands for: "le FC
//     Nantes", "l'AS Monaco", "la JS Kabylie";
//   - any other name stays bare: "de Brest", "à Anfield", "d'Amiens SC".
std::string nameInSentence(const std::string& name, NameRole role, bool capital = false);

// A ground's name in that role: nameInSentence in French ("au Chaudron", "à
// Anfield", "du Stade des Peupliers"); for another language, the name after
// the bare "au " or "du " its catalogue keys were written with.
std::string groundInSentence(const std::string& ground, NameRole role, bool french);

// A team's name in that role: a national side (its senior, youth or women's
// team) by its nation's form ("de la France", "des Pays-Bas U21"), a club by
// nameInSentence ("d'Aston Villa", "du FC Nantes", "de l'Olympique de
// Marseille"). For another language, the bare name after the bare "de " or
// "à " its catalogue keys were written with.
std::string teamNameInSentence(const Team& team, NameRole role, bool french, bool capital = false);
