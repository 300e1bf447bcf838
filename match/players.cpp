// Positioning and team shape.
//
// Placeholder until the team shape is built: formationTarget is the slot's
// bare formation spot (the keeper a metre off his line); the players do not
// move in open play, mentality and tactics change nothing, and no attack is
// ever under way.
#include "match/match_internal.h"

void Match::updatePlayers(float) {}

void Match::formationTarget(int slot, V2& out) const {
    if (!validSlot(slot)) return;
    const MPlayer& p = players[slot];
    const int side = p.team & 1;
    if (p.slot <= 0 || p.slot > 10) {
        const float line = ownGoal(side).y;
        out = {34.0f, line == 0 ? 1.0f : PITCH_LENGTH - 1.0f};
        return;
    }
    const FormationSlot& f = FORMATIONS[std::clamp(formation[side], 0, NUM_FORMATIONS - 1)].slots[p.slot - 1];
    out = fromTeamFrame(side, f.y, f.x);
}

void Match::applyMentality(int) {}

void Match::aiTactics() {}

void Match::markAttackers(int, V2, float) {}

bool Match::attackOngoing() const {
    return false;
}
