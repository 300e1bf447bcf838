// Scouting the youth centres: the ranking of their prospects after the cup,
// the reservations of the user's club for its U15 sides, and the season end
// that moves the reserved prospects and those grown too old for a centre.
//
// Saved centres and reservations are used only when their teams have the
// right category: a centre of CAT_YOUTH_CENTRE, a U15 side of CAT_U15.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/pole_cup.h"
#include "career/save/fixed_text.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Ranks the centres' prospects from the cup's matches and events, books some of them for U15
// sides, then moves players between squads at the season end. recruitPole only records a
// PoleRecruit in poleRecruits, and the player stays in his centre until finishPoleSeason carries
// the booking out. Both count squad size plus open reservations against U15_SQUAD_LIMIT, so a
// booked place is not given away twice. finishPoleSeason also refills the centres and drops
// reservations whose player has left them.
constexpr int OLDEST_PROSPECT = 14;   // older prospects leave their centre at the season end

bool isCentre(int team) {
    return g_world.validTeam(team) && g_world.teams[team].category == CAT_YOUTH_CENTRE;
}

bool isU15(int team) { return g_world.validTeam(team) && g_world.teams[team].category == CAT_U15; }

// The category alone is not enough here: the team must also be in the given list of centres.
bool isCentreOf(const std::vector<int32_t>& centres, int team) {
    return isCentre(team) && std::find(centres.begin(), centres.end(), team) != centres.end();
}

int reservationsFor(const std::vector<PoleRecruit>& recruits, int team) {
    return (int)std::count_if(recruits.begin(), recruits.end(), [team](const PoleRecruit& r) { return r.team == team; });
}

// Every U15 side of the career's "U15" pyramids, in pyramid and pool order.
std::vector<int32_t> u15Sides(const std::vector<Pyramid>& pyramids) {
    std::vector<int32_t> sides;
    for (const Pyramid& pyramid : pyramids) {
        if (pyramid.key != "U15") continue;
        for (const Pool& pool : pyramid.pools) sides.insert(sides.end(), pool.teams.begin(), pool.teams.end());
    }
    return sides;
}

int freeNumber(const std::vector<Player>& squad) {
    // Numbers of 100 and more are skipped below to stay inside the array. Slot 0 may be marked but
    // is never handed out, as the search starts at 1.
    bool worn[100] = {};
    for (const Player& p : squad)
        if (p.number < 100) worn[p.number] = true;
    for (int n = 1; n <= 98; ++n)
        if (!worn[n]) return n;
    // Reached when 1 to 98 are all worn. The caller here passes squads below 30 players, so the
    // loop finds a number first.
    return 99;
}

// Where an unreserved prospect too old for his centre goes: a U15 side of the
// centre's region drawn on g_rng, else one of all of them; -1 when there is
// none or none has room.
int drawnSide(const std::vector<int32_t>& sides, const std::map<int32_t, int>& pending, int region) {
    std::vector<int32_t> candidates;
    for (int32_t t : sides)
        if (g_world.validTeam(t) && g_world.teams[t].region == region) candidates.push_back(t);
    if (candidates.empty()) candidates = sides;
    if (candidates.empty()) return -1;
    // Squads are made ready before they are counted. Places held for reserved prospects count as
    // filled: 27 players and 3 reservations make 30, so there is no room.
    auto room = [&pending](int32_t t) {
        g_world.ensureSquad(t);
        const auto found = pending.find(t);
        const int waiting = found == pending.end() ? 0 : found->second;
        return (int)g_world.teams[t].squad.size() + waiting < U15_SQUAD_LIMIT;
    };
    const int32_t drawn = candidates[g_rng.next() % candidates.size()];
    if (room(drawn)) return drawn;
    // When the drawn side is full, the search leaves the region and takes the first side with room
    // in pyramid order, without a second draw.
    for (int32_t t : sides)
        if (g_world.validTeam(t) && room(t)) return t;
    return -1;
}

}  // namespace

std::vector<BallonNominee> Career::poleRanking() const {
    std::vector<BallonNominee> ranking;
    if (poleCupComp < 0 || poleCupComp >= (int)season.competitions.size()) return ranking;
    const Competition& cup = season.competitions[poleCupComp];

    // Matches are counted by team, goals and assists by player id.
    std::map<int32_t, int> played, goals, assists;
    for (const MatchRes& m : cup.matches) {
        if (!m.played) continue;
        ++played[m.home];
        ++played[m.away];
    }
    for (const MEv& e : cup.events) {
        if (e.kind != MEvKind::Goal) continue;
        ++goals[e.playerId];
        if (e.assistId > 0) ++assists[e.assistId];
    }
    auto count = [](const std::map<int32_t, int>& counts, int32_t key) {
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    };
    for (int32_t t : poleTeams) {
        if (!isCentre(t)) continue;
        const int teamMatches = count(played, t);
        for (const Player& p : g_world.teams[t].squad) {
            BallonNominee n;
            setText(n.name, p.name);
            n.team = t;
            n.playerId = p.id;
            n.goals = count(goals, p.id);
            n.assists = count(assists, p.id);
            n.overall = p.overall();
            // Appearances are capped by the centre's played cup matches: 9 appearances in a centre
            // that played 5 count as 5.
            n.matches = std::min(teamMatches, (int)p.apps);
            // For example 2 goals, 1 assist, overall 50 and 4 matches give 16 + 5 + 50 + 4 = 75.
            n.score = 8 * n.goals + 5 * n.assists + n.overall + n.matches;
            ranking.push_back(n);
        }
    }
    std::sort(ranking.begin(), ranking.end(), [](const BallonNominee& a, const BallonNominee& b) {
        // Equal scores fall back to the lower player id, so the order does not depend on how the
        // sort treats ties.
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    return ranking;
}

bool Career::recruitPole(int playerId, int u15Team, std::string& message) {
    const bool cupOver = poleCupComp >= 0 && poleCupComp < (int)season.competitions.size() &&
                         season.competitions[poleCupComp].finished;
    if (!polesEnabled() || !cupOver) {
        message = "Le recrutement ouvre après la finale des Pôles Espoirs.";
        return false;
    }
    int place = -1;
    // Id 0 is never looked up. The search also fills `place`, his index in the centre's squad,
    // used for the news line below.
    const int centre = playerId != 0 ? g_world.findPlayer(playerId, &place) : -1;
    if (!isCentreOf(poleTeams, centre)) {
        message = "Ce joueur n'est plus au Pôle Espoirs.";
        return false;
    }
    if (!isU15(u15Team)) {
        message = "Choisissez une équipe U15.";
        return false;
    }
    const int owner = g_world.teams[u15Team].parent;
    const int userParent = g_world.teams[userTeam].parent;
    // The test for a negative owner is needed because the user's club may have parent -1 too,
    // which would otherwise match any side without a parent. Sides of the user's team or of its
    // parent club are accepted.
    if (owner < 0 || (owner != userTeam && owner != userParent)) {
        message = "Choisissez une équipe U15 de votre club.";
        return false;
    }
    if (std::any_of(poleRecruits.begin(), poleRecruits.end(),
                    [playerId](const PoleRecruit& r) { return r.playerId == playerId; })) {
        message = "Ce joueur est déjà réservé.";
        return false;
    }
    g_world.ensureSquad(u15Team);
    // Earlier reservations take up places: 28 players and 2 reservations already refuse a third.
    if ((int)g_world.teams[u15Team].squad.size() + reservationsFor(poleRecruits, u15Team) >= U15_SQUAD_LIMIT) {
        message = "Effectif U15 complet (30 joueurs maximum).";
        return false;
    }
    poleRecruits.push_back({playerId, u15Team, year + 1});
    season.news.push_back(g_world.teams[centre].squad[place].name + " rejoindra " + g_world.teams[u15Team].name +
                          " la saison prochaine.");
    return true;
}

void Career::finishPoleSeason(std::vector<std::string>& notices) {
    if (poleTeams.empty()) return;
    const std::vector<int32_t> sides = u15Sides(pyramids);
    if (sides.empty()) return;
    std::map<int32_t, int> pending;
    // Reservations still to be honoured per side; drawnSide reads this so that unreserved arrivals
    // leave those places free.
    for (int32_t t : sides) pending[t] = reservationsFor(poleRecruits, t);

    for (int32_t c : poleTeams) {
        if (!isCentre(c)) continue;
        // Runs from the back because erasing a player shifts those after him, which have already
        // been handled.
        for (int i = (int)g_world.teams[c].squad.size() - 1; i >= 0; --i) {
            const Player& p = g_world.teams[c].squad[i];
            int target = -1;
            bool reserved = false;
            // A reservation postponed from an earlier season has a smaller year and still counts.
            // One whose team is not a U15 side is ignored, and the prospect is then treated as
            // unreserved.
            for (const PoleRecruit& r : poleRecruits)
                if (r.playerId == p.id && r.year <= year + 1 && isU15(r.team)) target = r.team, reserved = true;
            if (!reserved && p.age > OLDEST_PROSPECT) target = drawnSide(sides, pending, g_world.teams[c].region);
            // He stays in the centre: either he is young enough and unreserved, or no side has
            // room for him.
            if (target < 0) continue;

            g_world.ensureSquad(target);
            // Only reserved prospects need this check, since drawnSide has already tested the room
            // for the others. His pending place is kept, and so is his reservation, because he
            // remains in the centre.
            if (reserved && g_world.teams[target].squad.size() >= (size_t)U15_SQUAD_LIMIT) {
                notices.push_back(p.name + " : arrivée U15 reportée, effectif complet.");
                continue;
            }
            // A copy is taken because `p` refers into the squad he is erased from below.
            Player moved = p;
            moved.contractKind = 2;
            moved.wage = 0;
            moved.contractYears = 0;
            moved.apps = moved.goals = moved.assists = 0;
            // His centre number may already be worn in the new squad, so he gets the lowest free
            // one there.
            moved.number = (uint8_t)freeNumber(g_world.teams[target].squad);
            Team& from = g_world.teams[c];
            Team& to = g_world.teams[target];
            notices.push_back(moved.name + fmt(" (%d ans) quitte ", moved.age) + from.name + " et rejoint " + to.name +
                              ".");
            to.squad.push_back(std::move(moved));
            from.squad.erase(from.squad.begin() + i);
            // Both squads have changed, so neither keeps its saved eleven.
            from.savedEleven.clear();
            to.savedEleven.clear();
            // He now counts in the squad itself, so his reservation must stop counting: 27 players
            // and 3 pending become 28 and 2.
            if (reserved) --pending[target];
        }
        // Done after the centre's departures, so the places they leave go to new 13-year-olds.
        fillPole(c, false);
    }

    // A reservation lasts while its prospect is still in a centre (a postponed one included).
    std::erase_if(poleRecruits, [this](const PoleRecruit& r) {
        // By now the moves are done, so a prospect who joined his side is found in no centre and
        // his reservation is erased.
        for (int32_t c : poleTeams) {
            if (!isCentre(c)) continue;
            for (const Player& p : g_world.teams[c].squad)
                if (p.id == r.playerId) return false;
        }
        return true;
    });
}
