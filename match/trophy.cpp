// Trophy presentation.
//
// Placeholder until the presentation is built: it never starts; a side's
// captain is its armband wearer, else its first slot.
#include "match/match_internal.h"

void Match::startTrophy(int, int, int, const std::string&) {}

void Match::updateTrophy(float) {}

void Match::endTrophy() {}

void Match::trBegin(int) {}

int Match::trCaptain(int side) const {
    return captain[side & 1] >= 0 ? captain[side & 1] : (side & 1) * 11;
}

bool Match::trTeamDone(int) const {
    return true;
}

std::string trArticle(const std::string& name) {
    return name;
}
