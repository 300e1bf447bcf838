// Substitutions, mentality and captain.
//
// Placeholder until substitutions are built: nobody is substituted, the
// mentality stays as prepared and nobody wears the armband; the mentality
// names are already there.
#include "match/match_internal.h"

static const char* const MENTALITY_NAMES[5] = {"Ultra défensive", "Défensive", "Neutre", "Offensive",
                                               "Ultra offensive"};

const char* mentalityName(int mentality) {
    return MENTALITY_NAMES[std::clamp(mentality, 0, 4)];
}

void Match::substitute(int, int, int) {}

void Match::doSub(int, int, int, bool) {}

void Match::updatePending(float) {}

void Match::autoSubs(int) {}

void Match::setMentality(int, int, bool) {}

void Match::updateCaptain(int) {}
