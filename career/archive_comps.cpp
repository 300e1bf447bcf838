// The competition archive, kept at every season change of a club career: one
// line per finished competition (winner, finalist or runner-up, top scorer and
// top assister) and, per competition family, an all-time table of scorers and
// assisters.
#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "platform/progress.h"
#include "world/world.h"

namespace {

// Where a player is now: his team and his place in its squad.
struct PlayerPlace {
    int32_t id = 0;
    int32_t team = -1;
    int32_t index = -1;
};

// Every player of a built squad, by identifier ascending; of two players with
// one identifier the later (by team, then squad place) counts.
std::vector<PlayerPlace> indexPlayers() {
    std::vector<PlayerPlace> places;
    size_t players = 0;
    for (const Team& team : g_world.teams) players += team.squadReady ? team.squad.size() : 0;
    places.reserve(players);
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (!team.squadReady) continue;
        for (int i = 0; i < (int)team.squad.size(); ++i) places.push_back({team.squad[i].id, t, i});
    }
    // Of equal identifiers, the later team and squad place end last.
    std::sort(places.begin(), places.end(), [](const PlayerPlace& a, const PlayerPlace& b) {
        return std::tie(a.id, a.team, a.index) < std::tie(b.id, b.team, b.index);
    });
    size_t kept = 0;
    for (size_t i = 0; i < places.size(); ++i)
        if (i + 1 == places.size() || places[i + 1].id != places[i].id) places[kept++] = places[i];
    places.resize(kept);
    return places;
}

// The name and team of a player found in the index; "?" and -1 otherwise.
template <size_t N>
int32_t fillPlayer(const std::vector<PlayerPlace>& places, int32_t id, char (&name)[N]) {
    auto it = std::lower_bound(places.begin(), places.end(), id,
                               [](const PlayerPlace& place, int32_t wanted) { return place.id < wanted; });
    if (it == places.end() || it->id != id) {
        setText(name, "?");
        return -1;
    }
    setText(name, g_world.teams[it->team].squad[it->index].name);
    return it->team;
}

// One player's goals and assists in one competition's season.
struct PlayerTally {
    int32_t id = 0;
    int goals = 0;
    int assists = 0;
};

// The season's scorers and assisters of a competition, by identifier
// ascending. Only goals count: own goals, cards and injuries do not.
std::vector<PlayerTally> tally(const Competition& comp) {
    std::vector<PlayerTally> marks;  // one per goal scored or assisted
    for (const MEv& e : comp.events) {
        if (e.kind != MEvKind::Goal || e.playerId == 0) continue;
        marks.push_back({e.playerId, 1, 0});
        if (e.assistId != 0) marks.push_back({e.assistId, 0, 1});
    }
    std::sort(marks.begin(), marks.end(), [](const PlayerTally& a, const PlayerTally& b) { return a.id < b.id; });
    std::vector<PlayerTally> players;
    for (const PlayerTally& mark : marks) {
        if (players.empty() || players.back().id != mark.id) players.push_back({mark.id, 0, 0});
        players.back().goals += mark.goals;
        players.back().assists += mark.assists;
    }
    return players;
}

// The player with the most goals or assists (`count`), the lowest identifier
// on a tie; nullptr when nobody has any.
const PlayerTally* leader(const std::vector<PlayerTally>& players, int PlayerTally::*count) {
    const PlayerTally* best = nullptr;
    for (const PlayerTally& p : players)
        if (p.*count > 0 && (!best || p.*count > best->*count)) best = &p;
    return best;
}

int familyScore(const CompAllTime& line) { return 3 * line.goals + 2 * line.assists; }

void addCapped(int16_t& counter, int amount) {
    counter = (int16_t)std::clamp((int)counter + amount, (int)INT16_MIN, (int)INT16_MAX);
}

// The all-time table while one season is archived. A family's lines are taken
// out of the table at its first update of the season and kept apart; at the
// end the table keeps the other families' lines in their order and gets the
// updated families back at its end, the last updated last. That is the table
// a move of the family to the end at every update would give, without going
// through the whole table for every competition of the season.
struct FamilyLines {
    std::vector<CompAllTime> lines;   // in table order, then best first once updated
    size_t lastUpdate = 0;            // rank of the family's last update this season
};

struct AllTimeSplit {
    std::unordered_map<std::string, std::vector<size_t>> places;  // family -> its lines' indices in the table
    std::vector<bool> taken;                                      // per line of the table: kept apart
    std::unordered_map<std::string, FamilyLines> updated;         // the families updated this season
    size_t updates = 0;
};

AllTimeSplit splitAllTime(const std::vector<CompAllTime>& table) {
    AllTimeSplit split;
    split.taken.assign(table.size(), false);
    for (size_t i = 0; i < table.size(); ++i) split.places[std::string(textOf(table[i].family))].push_back(i);
    return split;
}

// The lines of the family, taken out of the table at its first update; the
// family now counts as the last updated.
std::vector<CompAllTime>& familyLines(AllTimeSplit& split, const std::vector<CompAllTime>& table,
                                      std::string_view family) {
    const std::string key(family);
    auto [it, fresh] = split.updated.try_emplace(key);
    if (fresh) {
        auto placed = split.places.find(key);
        if (placed != split.places.end())
            for (size_t i : placed->second) {
                it->second.lines.push_back(table[i]);
                split.taken[i] = true;
            }
    }
    it->second.lastUpdate = ++split.updates;
    return it->second.lines;
}

// Puts the updated families back at the end of the table, the last updated last.
void mergeAllTime(AllTimeSplit& split, std::vector<CompAllTime>& table) {
    size_t kept = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (!split.taken[i]) table[kept++] = table[i];
    table.resize(kept);
    std::vector<FamilyLines*> order;
    order.reserve(split.updated.size());
    size_t lines = kept;
    for (auto& [family, updated] : split.updated) {
        order.push_back(&updated);
        lines += updated.lines.size();
    }
    table.reserve(lines);  // exactly: the table lasts the whole career
    std::sort(order.begin(), order.end(),
              [](const FamilyLines* a, const FamilyLines* b) { return a->lastUpdate < b->lastUpdate; });
    for (const FamilyLines* family : order) table.insert(table.end(), family->lines.begin(), family->lines.end());
}

// Adds one competition's season to its family's all-time lines. Once the
// family holds its full count of lines, a player with a single goal or assist
// (or none) is not recorded, not even on his own line.
void updateAllTime(std::vector<CompAllTime>& mine, const CompArchRec& rec, const std::vector<PlayerTally>& players,
                   const std::vector<PlayerPlace>& places) {
    // Each player comes once in the tally, so only a line held before this
    // season can be his (the last of them, should the family hold two).
    const size_t held = mine.size();
    for (const PlayerTally& p : players) {
        if (p.goals + p.assists <= 1 && mine.size() >= ARCHIVE_FAMILY_LINES) continue;
        auto same = [&p](const CompAllTime& line) { return line.playerId == p.id; };
        auto found = std::find_if(std::make_reverse_iterator(mine.begin() + (long)held), mine.rend(), same);
        CompAllTime* line = found != mine.rend() ? &*found : nullptr;
        if (!line) {
            CompAllTime fresh;
            std::memcpy(fresh.family, rec.family, sizeof fresh.family);
            fresh.playerId = p.id;
            fresh.team = fillPlayer(places, p.id, fresh.name);
            mine.push_back(fresh);
            line = &mine.back();
        }
        addCapped(line->goals, p.goals);
        addCapped(line->assists, p.assists);
        addCapped(line->seasons, 1);
    }
    // Equal scores in identifier order, so the cut is the same every time.
    std::sort(mine.begin(), mine.end(), [](const CompAllTime& a, const CompAllTime& b) {
        const int sa = familyScore(a), sb = familyScore(b);
        return sa != sb ? sa > sb : a.playerId < b.playerId;
    });
    if (mine.size() > ARCHIVE_FAMILY_LINES) mine.resize(ARCHIVE_FAMILY_LINES);
    // The family's lines are kept until the whole season is archived: the
    // room the season's newcomers took is given back now.
    mine.shrink_to_fit();
}

// Runner-up of a league, losing finalist of a cup whose last stage is one tie.
int32_t finalistOf(const Competition& comp, int32_t winner) {
    if (comp.kind == 1 && comp.finalOrder.size() >= 2) return comp.finalOrder[1];
    const Stage& last = comp.stages.back();
    if (last.ties.size() != 1) return -1;
    const Tie& tie = last.ties[0];
    return tie.teamA == winner ? tie.teamB : tie.teamA;
}

void archiveComp(Career& career, const Competition& comp, const std::vector<PlayerPlace>& places,
                 AllTimeSplit& allTime) {
    // The lowest leagues (level 6 and below) keep their line without scorers.
    const bool counted = comp.kind != 1 || comp.finalOrder.empty() || teamLevel(comp.finalOrder[0]) < 6;

    CompArchRec rec;
    setText(rec.family, compFamily(comp.name));
    rec.year = (int16_t)(career.year + 1);
    rec.winner = comp.winner >= 0 ? comp.winner : comp.finalOrder.empty() ? -1 : comp.finalOrder[0];
    rec.finalist = finalistOf(comp, rec.winner);

    if (counted && !comp.events.empty()) {
        const std::vector<PlayerTally> players = tally(comp);
        if (const PlayerTally* top = leader(players, &PlayerTally::goals)) {
            rec.topScorerGoals = (int16_t)std::min(top->goals, (int)INT16_MAX);
            rec.topScorerTeam = fillPlayer(places, top->id, rec.topScorer);
        }
        if (const PlayerTally* top = leader(players, &PlayerTally::assists)) {
            rec.topAssisterCount = (int16_t)std::min(top->assists, (int)INT16_MAX);
            rec.topAssisterTeam = fillPlayer(places, top->id, rec.topAssister);
        }
        updateAllTime(familyLines(allTime, career.compAllTime, textOf(rec.family)), rec, players, places);
    }
    career.compArchive.push_back(rec);
}

}  // namespace

void Career::archiveComps() {
    if (mode != MODE_CLUB) return;
    const std::vector<PlayerPlace> places = indexPlayers();
    progressPoint();
    AllTimeSplit allTime = splitAllTime(compAllTime);
    progressPoint();
    auto archived = [](const Competition& comp) {
        if (comp.kind == 12 || comp.stages.empty()) return false;  // friendlies and empty shells
        return comp.winner >= 0 || !comp.finalOrder.empty();
    };
    // Exactly the room of this season's lines: the archive lasts the whole career.
    compArchive.reserve(compArchive.size() +
                        (size_t)std::count_if(season.competitions.begin(), season.competitions.end(), archived));
    for (const Competition& comp : season.competitions) {
        if (archived(comp)) archiveComp(*this, comp, places, allTime);
        progressPoint();
    }
    mergeAllTime(allTime, compAllTime);
}
