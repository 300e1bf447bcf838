// Bounding the museums (see museum.h): each season end trims every museum, a
// club the user never managed much harder, since hundreds are tracked at once.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "world/world.h"

namespace {

struct Limits {
    size_t legendary;
    size_t timeline;
};
constexpr Limits MANAGED_LIMITS = {150, 1200};
constexpr Limits OTHER_LIMITS = {8, 60};
constexpr size_t OTHER_PLAYERS = 80;

int legendaryScore(uint32_t flags) {
    int score = 0;
    if (flags & LEGEND_FINAL) score += 100;
    if (flags & LEGEND_FIVE_GOALS) score += 20;
    if (flags & LEGEND_SHOOT_OUT) score += 15;
    if (flags & LEGEND_RECORD) score += 10;
    if (flags & (LEGEND_FIRST_EUROPE | LEGEND_FIRST_EURO_WIN)) score += 60;
    return score;
}

void stripElevens(MuseumMatch& m) {
    std::memset(m.homeCaptain, 0, sizeof m.homeCaptain);
    std::memset(m.awayCaptain, 0, sizeof m.awayCaptain);
    std::memset(m.playerIds, 0, sizeof m.playerIds);
    std::memset(m.playerNames, 0, sizeof m.playerNames);
}

// Keeps the `limit` best legendary matches in their order: finals first, then
// the other flags; of equal scores the later match.
void trimLegendary(std::vector<MuseumMatch>& legendary, size_t limit) {
    if (legendary.size() <= limit) return;
    std::vector<size_t> order(legendary.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&legendary](size_t a, size_t b) {
        const int sa = legendaryScore(legendary[a].legend), sb = legendaryScore(legendary[b].legend);
        return sa != sb ? sa > sb : a > b;
    });
    std::vector<bool> kept(legendary.size(), false);
    for (size_t i = 0; i < limit; ++i) kept[order[i]] = true;
    size_t out = 0;
    for (size_t i = 0; i < legendary.size(); ++i)
        if (kept[i]) legendary[out++] = legendary[i];
    legendary.resize(out);
}

// Over the limit, the oldest general, stadium and record entries go first,
// then the oldest of any kind.
void trimTimeline(std::vector<MuseumEvent>& timeline, size_t limit) {
    if (timeline.size() <= limit) return;
    size_t excess = timeline.size() - limit;
    std::vector<MuseumEvent> kept;
    kept.reserve(timeline.size());
    for (const MuseumEvent& e : timeline) {
        const bool minor = e.category == MUSEUM_GENERAL || e.category == MUSEUM_STADIUMS || e.category == MUSEUM_RECORDS;
        if (minor && excess > 0) {
            --excess;
            continue;
        }
        kept.push_back(e);
    }
    if (kept.size() > limit) kept.erase(kept.begin(), kept.begin() + (ptrdiff_t)(kept.size() - limit));
    timeline.swap(kept);
}

int playerScore(const MuseumPlayer& p) {
    return p.apps + 3 * p.goals + 2 * p.assists + 3 * p.cleanSheets + 25 * p.seasonCount + 2 * p.captaincies +
           50 * p.trophyCount + 60 * p.awards;
}

// A club the user never managed keeps its hall of fame, its squad and this
// season's players, then the best-scored others up to 80 entries.
void trimPlayers(std::vector<MuseumPlayer>& players, int club, int year) {
    if (players.size() <= OTHER_PLAYERS || !g_world.validTeam(club)) return;
    std::set<int32_t> squad;
    for (const Player& p : g_world.teams[club].squad) squad.insert(p.id);
    std::vector<MuseumPlayer> kept;
    std::vector<size_t> others;
    for (size_t i = 0; i < players.size(); ++i) {
        const MuseumPlayer& p = players[i];
        if (p.hallOfFame || squad.count(p.id) || p.countedSeason == year) kept.push_back(p);
        else others.push_back(i);
    }
    std::stable_sort(others.begin(), others.end(),
                     [&players](size_t a, size_t b) { return playerScore(players[a]) > playerScore(players[b]); });
    for (size_t i : others) {
        if (kept.size() >= OTHER_PLAYERS) break;
        kept.push_back(players[i]);
    }
    players.swap(kept);
}

bool emptyPlayer(const MuseumPlayer& p) {
    return !p.hallOfFame && p.apps == 0 && p.goals == 0 && p.assists == 0 && p.cleanSheets == 0 &&
           p.seasonCount == 0 && p.captaincies == 0 && p.trophyCount == 0 && p.awards == 0 && p.leagueGoals == 0 &&
           p.cupGoals == 0 && p.europeGoals == 0 && p.seasonApps == 0 && p.seasonGoals == 0 &&
           p.seasonAssists == 0 && p.clubSeasonGoals == 0;
}

}  // namespace

void museumTrim(ClubHistory& h, int year) {
    const bool managed = !h.managers.empty();
    const Limits limits = managed ? MANAGED_LIMITS : OTHER_LIMITS;
    if (!managed) {
        std::erase_if(h.timeline, [](const MuseumEvent& e) { return e.category == MUSEUM_RECORDS; });
        for (MuseumMatch& m : h.legendary)
            if (!m.liveLineups) stripElevens(m);
    }
    trimLegendary(h.legendary, limits.legendary);
    trimTimeline(h.timeline, limits.timeline);
    if (!managed) trimPlayers(h.players, h.club, year);
    std::erase_if(h.players, emptyPlayer);
    h.playerHint = 0;
    // What was cut gives its memory back: hundreds of museums are kept.
    h.timeline.shrink_to_fit();
    h.legendary.shrink_to_fit();
    h.players.shrink_to_fit();
}

void museumTrimAll(Career& career) {
    for (auto& [team, history] : career.museums) museumTrim(history, career.year);
}
