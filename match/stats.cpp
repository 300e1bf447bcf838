// Match statistics, ratings and man of the match.
//
// Placeholder until the statistics are built: the per-player entries and the
// name labels work; nothing is counted yet, every player rates 6 and nobody is
// man of the match.
#include "match/match_internal.h"
#include "world/world.h"

PStat& Match::ps(int slot) {
    static PStat scratch;   // for a slot without a squad player: written, never read
    const MPlayer* p = validSlot(slot) ? &players[slot] : nullptr;
    if (!p || !squadPlayer(slot)) return scratch = PStat();
    PStat& s = stats[p->team][p->squadIndex];
    s.isKeeper = p->isKeeper;
    s.isDefender = p->line == 1;
    return s;
}

void Match::statsTouch(int) {}

void Match::trackTouch() {}

void Match::statsWoodwork() {}

void Match::statsGoal(int) {}

float Match::playerRating(int, int) const {
    return 6.0f;
}

int Match::manOfMatch(int& side) const {
    side = -1;
    return -1;
}

std::string Match::playerTag(int slot) const {
    const Player* p = squadPlayer(slot);
    if (!p) return "?";
    return p->name + " (" + g_world.teams[teamIndex(players[slot].team)].shortName + ")";
}
