// Team names inside French sentences: a nation's name takes its article
// ("la France", "l'Italie", "le Danemark", "les Pays-Bas") and contracts with
// "de" and "à" ("du Danemark", "aux Pays-Bas"); a club's name by the article
// or the word it opens on ("du Mans FC", "l'Olympique de Marseille", "du FC
// Nantes"; world/french_articles.h); any other name stays as it is ("de
// Brest", "d'Amiens SC"). Only while French is the language: the other
// catalogues translate the sentences as they were written before, names bare.
#pragma once

#include <string>

#include "world/french_articles.h"

// A team's name in that role, its preposition included: a national team (its
// senior, youth or women's side) by its nation's form, a club by the article
// or the word its name opens on. When French is not the language, the bare name after a
// bare "de " or "à ", as the catalogues' keys were written; "" for no team.
std::string teamInSentence(int team, NameRole role, bool capital = false);
// A ground's name in that role for a sentence of the current language
// ("au Chaudron" in French; see groundInSentence).
std::string groundInSentence(const std::string& ground, NameRole role);
