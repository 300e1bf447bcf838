// Anger, scuffles and brawls.
//
// Placeholder until fights are built: tempers never rise and no fight starts;
// the referee's severity is read and a side below seven players loses 3-0.
#include "club/referees.h"
#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

float Match::refSeverity() const {
    if (setup.refSeverity >= 0) return static_cast<float>(setup.refSeverity);
    if (setup.referee >= 0 && setup.referee < NUM_REFEREES) return static_cast<float>(REFEREES[setup.referee].severity);
    return 60.0f;
}

void Match::addAnger(int, float) {}

void Match::escalate(int, int, bool) {}

void Match::startFight(int, int) {}

bool Match::updateFight(float) {
    return false;
}

void Match::endFight() {}

// A side left with fewer than seven players on the pitch loses the match on
// the spot: its goals become 0, the opponents' at least 3. The events stay as
// they happened; only the score is the awarded one.
void Match::checkAbandon() {
    if (abandoned || over || phase == Finished || setup.drill != 0 || shootout) return;
    for (int side = 0; side < 2; ++side) {
        const int left = teamPlayersCount(side);
        if (left >= 7) continue;
        abandoned = true;
        abandonedSide = side;
        score[side] = 0;
        score[1 - side] = std::max(score[1 - side], 3);
        const Team& team = g_world.teams[teamIndex(side)];
        say(fmt("L'arbitre arrête le match : %s n'a plus que %d joueurs sur le terrain. Défaite 3-0 sur tapis vert !",
                team.name.c_str(), left),
            5.0f, true);
        finishMatch();
        setBanner("MATCH ARRÊTÉ", team.shortName + fmt(" à %d : défaite 3-0 sur tapis vert", left), bannerTime);
        return;
    }
}
