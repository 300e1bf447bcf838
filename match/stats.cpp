// Match statistics, ratings and man of the match.
//
// Placeholder until the statistics are built: the per-player entries, the
// name labels, the touch and assist bookkeeping and the woodwork count work;
// touches count nothing yet, every player rates 6 and nobody is man of the
// match.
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

// The touch of the last toucher, and the assist bookkeeping: when the ball
// changes feet, the previous toucher becomes the possible assist if both play
// for the same side.
void Match::trackTouch() {
    statsTouch(lastTouch);
    if (lastTouch == lastToucher) return;
    const bool teamMates = validSlot(lastTouch) && validSlot(lastToucher) &&
                           players[lastTouch].team == players[lastToucher].team;
    assistFrom = teamMates ? lastToucher : -1;
    lastToucher = lastTouch;
}

// A shot on the woodwork counts once for the shooter's side.
void Match::statsWoodwork() {
    if (shootout || woodworkCounted || !validSlot(pendingShot)) return;
    woodwork[players[pendingShot].team] += 1;
    woodworkCounted = true;
}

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
