/*
 * Appends a competition to the season, stamped with its year and marked registered, and returns
 * its index.
 */
#include <utility>

#include "career/career.h"

int addComp(Season& season, Competition comp) {
    comp.startYear = season.year;
    comp.registered = true;
    season.competitions.push_back(std::move(comp));
    return (int)season.competitions.size() - 1;
}

int addCompPublic(Season& season, Competition comp) {
    return addComp(season, std::move(comp));
}
