// The competition archive, kept at every season change of a club career: one
// line per finished competition (winner, finalist or runner-up, top scorer and
// top assister) and, per competition family, an all-time table of scorers and
// assisters.
#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <unordered_map>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "world/world.h"

namespace {

// Where a player is now: his team and his place in its squad.
struct PlayerPlace {
    int32_t team = -1;
    int32_t index = -1;
};

// Every player of a built squad by identifier; a later team overwrites an
// earlier one for the same identifier.
std::unordered_map<int32_t, PlayerPlace> indexPlayers() {
    std::unordered_map<int32_t, PlayerPlace> places;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (!team.squadReady) continue;
        for (int i = 0; i < (int)team.squad.size(); ++i) places[team.squad[i].id] = {t, i};
    }
    return places;
}

// The name and team of a player found in the index; "?" and -1 otherwise.
template <size_t N>
int32_t fillPlayer(const std::unordered_map<int32_t, PlayerPlace>& places, int32_t id, char (&name)[N]) {
    auto it = places.find(id);
    if (it == places.end()) {
        setText(name, "?");
        return -1;
    }
    setText(name, g_world.teams[it->second.team].squad[it->second.index].name);
    return it->second.team;
}

// Goals and assists of one competition's season by player identifier,
// ascending. Only goals count: own goals, cards and injuries do not.
struct SeasonTally {
    std::map<int32_t, int> goals;
    std::map<int32_t, int> assists;
};

SeasonTally tally(const Competition& comp) {
    SeasonTally t;
    for (const MEv& e : comp.events) {
        if (e.kind != MEvKind::Goal || e.playerId == 0) continue;
        ++t.goals[e.playerId];
        if (e.assistId != 0) ++t.assists[e.assistId];
    }
    return t;
}

// The identifier with the highest count, the lowest identifier on a tie; 0
// with a count of 0 when the list is empty.
std::pair<int32_t, int> leader(const std::map<int32_t, int>& counts) {
    std::pair<int32_t, int> best{0, 0};
    bool any = false;
    for (const auto& [id, n] : counts) {
        if (!any || n > best.second) best = {id, n};
        any = true;
    }
    return best;
}

int familyScore(const CompAllTime& line) { return 3 * line.goals + 2 * line.assists; }

void addCapped(int16_t& counter, int amount) {
    counter = (int16_t)std::clamp((int)counter + amount, (int)INT16_MIN, (int)INT16_MAX);
}

// Adds one competition's season to its family's all-time table and moves the
// family to the end of the list. Once the table is full, a player with a
// single goal or assist (or none) is not recorded, not even on his own line.
void updateAllTime(Career& career, const CompArchRec& rec, const SeasonTally& t,
                   const std::unordered_map<int32_t, PlayerPlace>& places) {
    const std::string_view family = textOf(rec.family);
    // The family's lines are taken out and the others closed up in place: the
    // table is long, and copying it whole for every competition of a season
    // made the archive slow.
    std::vector<CompAllTime> mine;
    std::vector<CompAllTime>& all = career.compAllTime;
    size_t kept = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (textOf(all[i].family) == family) mine.push_back(all[i]);
        else all[kept++] = all[i];
    }
    all.resize(kept);

    std::map<int32_t, std::pair<int, int>> players;  // identifier -> goals, assists
    for (const auto& [id, n] : t.goals) players[id].first = n;
    for (const auto& [id, n] : t.assists) players[id].second = n;
    for (const auto& [id, ga] : players) {
        const auto [g, a] = ga;
        if (g + a <= 1 && mine.size() >= ARCHIVE_FAMILY_LINES) continue;
        auto same = [id](const CompAllTime& line) { return line.playerId == id; };
        auto found = std::find_if(mine.rbegin(), mine.rend(), same);
        CompAllTime* line = found != mine.rend() ? &*found : nullptr;
        if (!line) {
            CompAllTime fresh;
            std::memcpy(fresh.family, rec.family, sizeof fresh.family);
            fresh.playerId = id;
            fresh.team = fillPlayer(places, id, fresh.name);
            mine.push_back(fresh);
            line = &mine.back();
        }
        addCapped(line->goals, g);
        addCapped(line->assists, a);
        addCapped(line->seasons, 1);
    }
    // Equal scores in identifier order, so the cut is the same every time.
    std::sort(mine.begin(), mine.end(), [](const CompAllTime& a, const CompAllTime& b) {
        const int sa = familyScore(a), sb = familyScore(b);
        return sa != sb ? sa > sb : a.playerId < b.playerId;
    });
    if (mine.size() > ARCHIVE_FAMILY_LINES) mine.resize(ARCHIVE_FAMILY_LINES);
    all.insert(all.end(), mine.begin(), mine.end());
}

// Runner-up of a league, losing finalist of a cup whose last stage is one tie.
int32_t finalistOf(const Competition& comp, int32_t winner) {
    if (comp.kind == 1 && comp.finalOrder.size() >= 2) return comp.finalOrder[1];
    const Stage& last = comp.stages.back();
    if (last.ties.size() != 1) return -1;
    const Tie& tie = last.ties[0];
    return tie.teamA == winner ? tie.teamB : tie.teamA;
}

void archiveComp(Career& career, const Competition& comp,
                 const std::unordered_map<int32_t, PlayerPlace>& places) {
    // The lowest leagues (level 6 and below) keep their line without scorers.
    const bool counted = comp.kind != 1 || comp.finalOrder.empty() || teamLevel(comp.finalOrder[0]) < 6;

    CompArchRec rec;
    setText(rec.family, compFamily(comp.name));
    rec.year = (int16_t)(career.year + 1);
    rec.winner = comp.winner >= 0 ? comp.winner : comp.finalOrder.empty() ? -1 : comp.finalOrder[0];
    rec.finalist = finalistOf(comp, rec.winner);

    if (counted && !comp.events.empty()) {
        const SeasonTally t = tally(comp);
        if (!t.goals.empty()) {
            const auto [id, n] = leader(t.goals);
            rec.topScorerGoals = (int16_t)std::min(n, (int)INT16_MAX);
            rec.topScorerTeam = fillPlayer(places, id, rec.topScorer);
        }
        if (!t.assists.empty()) {
            const auto [id, n] = leader(t.assists);
            rec.topAssisterCount = (int16_t)std::min(n, (int)INT16_MAX);
            rec.topAssisterTeam = fillPlayer(places, id, rec.topAssister);
        }
        updateAllTime(career, rec, t, places);
    }
    career.compArchive.push_back(rec);
}

}  // namespace

void Career::archiveComps() {
    if (mode != MODE_CLUB) return;
    const std::unordered_map<int32_t, PlayerPlace> places = indexPlayers();
    for (const Competition& comp : season.competitions) {
        if (comp.kind == 12 || comp.stages.empty()) continue;  // friendlies and empty shells
        if (comp.winner < 0 && comp.finalOrder.empty()) continue;
        archiveComp(*this, comp, places);
    }
}
