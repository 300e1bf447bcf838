// Substitutions, mentality and captain.
//
// Placeholder until substitutions are built: nobody is substituted and nobody
// wears the armband; the mentality and its names are already there.
#include "match/match_internal.h"
#include "world/world.h"

static const char* const MENTALITY_NAMES[5] = {"Ultra défensive", "Défensive", "Neutre", "Offensive",
                                               "Ultra offensive"};

const char* mentalityName(int mentality) {
    return MENTALITY_NAMES[std::clamp(mentality, 0, 4)];
}

void Match::substitute(int, int, int) {}

void Match::doSub(int, int, int, bool) {}

void Match::updatePending(float) {}

void Match::autoSubs(int) {}

// What the commentator says of a side's new mentality, after the team's name.
static const char* const MENTALITY_ANNOUNCEMENTS[5] = {
    " ferme le jeu et passe en ultra défensive.",
    " recule d'un cran : consigne défensive.",
    " revient à une organisation équilibrée.",
    " se projette vers l'avant : consigne offensive.",
    " met le paquet, tout le monde à l'attaque !",
};

void Match::setMentality(int side, int value, bool announce) {
    side &= 1;
    value = std::clamp(value, 0, 4);
    if (value == mentality[side]) return;
    mentality[side] = value;
    applyMentality(side);
    if (!announce) return;
    say(g_world.teams[teamIndex(side)].name + MENTALITY_ANNOUNCEMENTS[value], 3.0f, false);
}

void Match::updateCaptain(int) {}
