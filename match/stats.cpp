// Match statistics, ratings and man of the match.
//
// Team counters are kept by the parts of the match that see the event; this
// file counts touches (passes completed or intercepted, shots saved or
// blocked), rates every player from 3 to 10 and names the man of the match.
#include "match/match_internal.h"
#include "world/pair_codes.h"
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

// Whether the ball, as it flies now, would cross the goal line `side` attacks
// between the posts and under the bar.
static bool headingOnTarget(const Match& m, int side) {
    const float v = m.ballVel.y;
    if (std::fabs(v) <= 0.01f) return false;
    const float t = (m.goalCenter(side).y - m.ballPos.y) / v;
    if (t < 0) return false;
    const float x = m.ballPos.x + m.ballVel.x * t;
    const float z = m.ballZ + m.ballVz * t - 4.905f * t * t;
    return std::fabs(x - 34.0f) <= 3.66f && z < 2.44f;
}

void Match::statsTouch(int slot) {
    if (!validSlot(slot) || shootout) return;
    const MPlayer& p = players[slot];
    const int side = p.team & 1;
    ps(slot).touches += 1;

    if (validSlot(pendingPass) && pendingPass != slot) {
        const int passerSide = players[pendingPass].team & 1;
        if (passerSide == side) {
            passesDone[side] += 1;
            ps(pendingPass).passesDone += 1;
        } else {
            ps(slot).interceptions += 1;
        }
        pendingPass = -1;
    }

    // The shooter's side has the ball again: a save or block counted stands.
    if (validSlot(touchedShot) && (players[touchedShot].team & 1) == side) touchedShot = -1;

    if (validSlot(pendingShot) && pendingShot != slot) {
        const int shooterSide = players[pendingShot].team & 1;
        if (shooterSide != side) {
            const bool saved = p.isKeeper && headingOnTarget(*this, shooterSide);
            if (saved) {
                shotsOnTarget[shooterSide] += 1;
                saves[side] += 1;
                ps(slot).saves += 1;
            } else if (!p.isKeeper) {
                blocks[side] += 1;
                ps(slot).blocks += 1;
            }
            touchedShot = pendingShot;
            touchedShotBy = slot;
            touchedShotSaved = saved;
        }
        pendingShot = -1;
    }
}

// A goal credited to the shooter of a shot an opponent touched on its way (a
// deflection, or a keeper's touch that did not stop it): the shot was on
// target, and the touch was neither a save nor a block. A keeper's touch of a
// shot off target counted nothing: the goal makes it a shot on target.
void Match::statsDeflectedGoal(int side) {
    const int shooter = validSlot(touchedShot) ? touchedShot : -1;
    touchedShot = -1;
    if (shootout || shooter < 0 || (players[shooter].team & 1) != (side & 1) || shooter != shotBy) return;
    const int other = 1 - (side & 1);
    if (touchedShotSaved) {
        saves[other] = std::max(0, saves[other] - 1);
        PStat& keeper = ps(touchedShotBy);
        keeper.saves = std::max(0, keeper.saves - 1);
        return;
    }
    shotsOnTarget[side & 1] += 1;
    if (players[touchedShotBy].isKeeper) return;
    blocks[other] = std::max(0, blocks[other] - 1);
    PStat& blocker = ps(touchedShotBy);
    blocker.blocks = std::max(0, blocker.blocks - 1);
}

// The touch of the last toucher, and the assist bookkeeping: when the ball
// changes feet, the previous toucher becomes the possible assist if both play
// for the same side.
void Match::trackTouch() {
    statsTouch(lastTouch);
    noteRestartTouch();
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

void Match::statsGoal(int side) {
    if (!shootout && validSlot(pendingShot) && (players[pendingShot].team & 1) == (side & 1))
        shotsOnTarget[side & 1] += 1;
    pendingPass = pendingShot = -1;
}

float Match::playerRating(int side, int squadIndex) const {
    side &= 1;
    const int team = teamIndex(side);
    const Player* player = nullptr;
    if (g_world.validTeam(team) && squadIndex >= 0 && squadIndex < static_cast<int>(g_world.teams[team].squad.size()))
        player = &g_world.teams[team].squad[squadIndex];
    const int32_t id = player ? player->id : 0;

    float r = 6.0f;
    if (player) {
        for (const MatchEvent& e : events) {
            const bool forSide = (e.team & 1) == side;
            if (e.playerId == id) {
                if (e.kind == MatchEventKind::Goal && forSide) r += e.penalty ? 0.8f : 1.1f;
                else if (e.kind == MatchEventKind::Yellow && forSide) r -= 0.3f;
                else if (e.kind == MatchEventKind::Red && forSide) r -= 1.6f;
                else if (e.kind == MatchEventKind::OwnGoal) r -= 0.9f;
            }
            if (e.kind == MatchEventKind::Goal && forSide && e.assistId == id) r += 0.7f;
        }
    }

    bool keeper = false, defender = false;
    const auto found = stats[side].find(squadIndex);
    if (found != stats[side].end()) {
        const PStat& s = found->second;
        r += std::min(static_cast<float>(s.touches) * 0.006f, 0.4f) + std::min(static_cast<float>(s.passesDone) * 0.035f, 1.0f) +
             static_cast<float>(s.saves) * 0.35f + static_cast<float>(s.blocks) * 0.25f +
             static_cast<float>(s.interceptions) * 0.1f + static_cast<float>(s.tackles) * 0.15f +
             static_cast<float>(s.shots) * 0.05f;
        keeper = s.isKeeper;
        defender = s.isDefender;
    }

    const int own = score[side], against = score[1 - side];
    if (own > against) r += 0.4f;
    else if (own < against) r -= 0.3f;
    if (against == 0) r += keeper ? 0.8f : defender ? 0.4f : 0.0f;
    if (keeper) r -= 0.25f * static_cast<float>(against);

    uint32_t h = (static_cast<uint32_t>(setup.away) * 0x61u + static_cast<uint32_t>(setup.home) * 0x9E37u) ^
                 (static_cast<uint32_t>(id) * 0x9E3779B1u);
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    r += (static_cast<float>((h ^ (h >> 12)) % 1000u) / 1000.0f - 0.5f) * 0.5f;
    return clampf(r, 3.0f, 10.0f);
}

int Match::manOfMatch(int& side) const {
    side = -1;
    int best = -1;
    float bestValue = 0;
    for (int s = 0; s < 2; ++s) {
        std::vector<int> candidates;
        for (const auto& entry : stats[s]) candidates.push_back(entry.first);
        for (int k = 0; k < 11; ++k) {
            const MPlayer& p = players[s * 11 + k];
            if ((p.onPitch || p.sentOff) && p.squadIndex >= 0) candidates.push_back(p.squadIndex);
        }
        const float bonus = score[s] > score[1 - s] ? 0.05f : 0.0f;
        for (int index : candidates) {
            const float value = playerRating(s, index) + bonus;
            if (best < 0 || value > bestValue) {
                best = index;
                bestValue = value;
                side = s;
            }
        }
    }
    return best;
}

std::string Match::playerTag(int slot) const {
    const Player* p = squadPlayer(slot);
    if (!p) return "?";
    return p->name + " (" + sideCode(players[slot].team) + ")";
}

std::string Match::sideCode(int side) const {
    side &= 1;
    return pairedTeamCode(teamIndex(side), teamIndex(1 - side), side == 1);
}
