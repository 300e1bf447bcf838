// The club museums' seasons (see museum.h): the tier a season row opens
// with, the club's stadiums, kits and manager periods, trophies, and the two
// season-end passes that close the rows and fill the hall of fame.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "club/extensions/museum.h"
#include "club/extensions/museum_internal.h"
#include "club/extensions/personality.h"
#include "world/text.h"
#include "world/world.h"

using namespace museum;

namespace {

// Where each team stands in the career's pyramids (pyramid, pool, group and
// place in the group), made once for the many season rows a year opens:
// walking every pyramid for each row cost more than the rest of opening it.
// An answer is used only after checking that the group still holds the team
// at that place; anything else asks Career::tierOfTeam.
struct GroupPlace {
    int32_t pyramid = -1, pool = -1, group = -1, at = -1;
};
// The first four fields say what the index was made from, and rowTier compares them all before
// using it. They don't notice a team moving between groups; indexedPlace catches that by looking
// in the group itself.
struct TierIndex {
    const Career* career = nullptr;
    int year = 0;
    const Pyramid* pyramids = nullptr;   // the career's pyramid list it was made from
    size_t pyramidCount = 0;
    std::vector<GroupPlace> places;   // by team; pyramid -1 unknown or met twice
};
TierIndex g_tierIndex;

void buildTierIndex(const Career& c) {
    TierIndex& index = g_tierIndex;
    index.career = &c;
    index.year = c.year;
    index.pyramids = c.pyramids.data();
    index.pyramidCount = c.pyramids.size();
    index.places.assign(g_world.teams.size(), GroupPlace{});
    // Kept apart from places because a second meeting sets the place back to unknown. Without this
    // mark a third meeting would look like a first one and store a place for a team that stands in
    // several.
    std::vector<uint8_t> met(g_world.teams.size(), 0);
    for (int p = 0; p < (int)c.pyramids.size(); ++p)
        for (int q = 0; q < (int)c.pyramids[p].pools.size(); ++q) {
            const Pool& pool = c.pyramids[p].pools[q];
            for (int g = 0; g < (int)pool.groups.size(); ++g)
                for (int at = 0; at < (int)pool.groups[g].size(); ++at) {
                    const int32_t team = pool.groups[g][at];
                    if (team < 0 || team >= (int)met.size()) continue;
                    if (met[team]) {
                        index.places[team] = GroupPlace{};   // met twice: the career answers
                    } else {
                        met[team] = 1;
                        index.places[team] = GroupPlace{p, q, g, at};
                    }
                }
        }
}

// The place of the team the index holds, when the pyramids still agree.
bool indexedPlace(const Career& c, int team, GroupPlace& out) {
    const TierIndex& index = g_tierIndex;
    if (team < 0 || (size_t)team >= index.places.size()) return false;
    const GroupPlace& place = index.places[team];
    // The pyramid alone tells whether a place is known, since the four numbers are set and cleared
    // together. The upper bounds are checked level by level because the pyramids may have shrunk
    // since the index was made.
    if (place.pyramid < 0 || place.pyramid >= (int)c.pyramids.size()) return false;
    const Pyramid& pyramid = c.pyramids[place.pyramid];
    if (place.pool >= (int)pyramid.pools.size()) return false;
    const Pool& pool = pyramid.pools[place.pool];
    if (place.group >= (int)pool.groups.size() || place.at >= (int)pool.groups[place.group].size()) return false;
    if (pool.groups[place.group][place.at] != team) return false;
    out = place;
    return true;
}

}  // namespace

// Career::tierOfTeam, through the index when it knows the team. The index is
// made again for a new year, and when a team it knows is no longer where it
// was (the pyramids changed).
int museum::rowTier(const Career& c, int team, int* pyramidOut, int* poolOut, int* groupOut) {
    // Returns before the out values are written, so with -1 from here they hold whatever the
    // caller put in them.
    if (c.euroOnly) return -1;
    const TierIndex& index = g_tierIndex;
    if (index.career != &c || index.year != c.year || index.pyramids != c.pyramids.data() ||
        index.pyramidCount != c.pyramids.size())
        buildTierIndex(c);
    GroupPlace place;
    bool known = indexedPlace(c, team, place);
    // Makes the index again only when it had a place for the team that no longer agrees. A team it
    // has no place for goes straight to tierOfTeam; otherwise each such row would cost a full walk
    // of the pyramids.
    if (!known && team >= 0 && (size_t)team < g_tierIndex.places.size() && g_tierIndex.places[team].pyramid >= 0) {
        buildTierIndex(c);
        known = indexedPlace(c, team, place);
    }
    if (!known) return c.tierOfTeam(team, pyramidOut, poolOut, groupOut);
    *pyramidOut = place.pyramid;
    *poolOut = place.pool;
    *groupOut = place.group;
    return c.pyramids[place.pyramid].pools[place.pool].tier;
}

namespace {

int32_t stadiumCapacity(const Team& t) {
    int32_t places = 0;
    for (const StandInfo& s : t.stadiumInfo.stands) places += s.capacity + s.vipSeats;
    return places;
}

MuseumShirt shirtOf(const Career& c, const Team& t) {
    MuseumShirt s;
    s.season = c.year;
    // The names differ between the two sides: the shorts go to thirdColour and the socks to
    // patternColour. All three kits are copied even when the club has no third one; thirdKit says
    // whether it does.
    for (int k = 0; k < 3; ++k) {
        s.shirtColour[k] = t.kits[k].shirt;
        s.secondColour[k] = t.kits[k].second;
        s.thirdColour[k] = t.kits[k].shorts;
        s.patternColour[k] = t.kits[k].socks;
        s.pattern[k] = t.kits[k].pattern;
    }
    s.thirdKit = t.hasThirdKit ? 1 : 0;
    setText(s.sponsor, t.shirtSponsor);
    return s;
}

bool sameShirt(const MuseumShirt& a, const MuseumShirt& b) {
    // The byte comparison covers what lies before sponsor in MuseumShirt, the season included, and
    // the sponsor is compared as text. A field declared after sponsor would not be compared, so a
    // change in it alone would add no shirt.
    return std::memcmp(&a, &b, offsetof(MuseumShirt, sponsor)) == 0 && textOf(a.sponsor) == textOf(b.sponsor);
}

void refreshStadium(Career& c, ClubHistory& h, const Team& t) {
    const int32_t capacity = stadiumCapacity(t);
    // The club's stadium name is cut to the stored field's length before comparing. Compared
    // whole, a name too long for the field would differ each time, and every call would add
    // another stadium and timeline entry.
    if (h.stadiums.empty() || textOf(h.stadiums.back().name) != utf8Cut(t.stadium, sizeof(MuseumStadium::name) - 1)) {
        if (!h.stadiums.empty()) h.stadiums.back().lastSeason = c.year;
        MuseumStadium s;
        s.firstSeason = c.year;
        // Both start equal; later works change only capacity, so capacityStart keeps what the
        // stadium held when its entry was made.
        s.capacityStart = s.capacity = capacity;
        setText(s.name, t.stadium);
        setText(s.town, t.town);
        h.stadiums.push_back(s);
        museumAddEvent(h, c.year, c.season.date, MUSEUM_STADIUMS, "Stade : " + t.stadium);
    } else if (h.stadiums.back().capacity != capacity) {
        // The entry is written before the stored capacity changes, because its text needs the old
        // figure: 20000 kept and 25000 now gives "20000 -> 25000 places".
        museumAddEvent(h, c.year, c.season.date, MUSEUM_STADIUMS,
                       fmt("Capacité du stade : %d -> %d places", h.stadiums.back().capacity, capacity));
        h.stadiums.back().capacity = capacity;
    }
}

// Who sits on the user club's bench: in a sporting-director career the head
// coach the director works with (empty while the club has none), otherwise
// the player's manager.
std::string headCoachName(const Career& c, const Team& t) {
    if (c.sporting.active) {
        // The club's number is worked out from the team's position in g_world.teams, so t must be
        // a reference into that list, not a copy.
        const int club = (int)(&t - g_world.teams.data());
        for (const SportingCoach& coach : c.sporting.coaches)
            if (coach.club == club) return std::string(textOf(coach.name));
        return "";
    }
    return c.managerName.empty() ? std::string("Manager du joueur") : c.managerName;
}

void refreshManager(Career& c, ClubHistory& h, MuseumSeason& row, const Team& t) {
    const int64_t budget = c.manager.cash;
    // The first call for a row fixes budgetStart; each call moves budgetEnd, so the row ends with
    // the last budget seen.
    if (!row.budgetKnown) {
        row.budgetStart = budget;
        row.budgetKnown = 1;
    }
    row.budgetEnd = budget;
    if (budget > 0) museumOfferRecord(h, REC_BUDGET, budget, c.year, c.season.date, t.name, "", 0);
    const std::string name = headCoachName(c, t);
    if (name.empty()) return;   // a sporting director's club before its coach is known
    const std::string_view kept = utf8Cut(name, sizeof(MuseumManager::name) - 1);
    // A new period opens when there is none, when the last one is closed, or when another name
    // sits on the bench. The same name in an open period adds nothing, so this can run many times
    // a season.
    if (h.managers.empty() || h.managers.back().lastSeason != 0 || textOf(h.managers.back().name) != kept) {
        if (periodOpen(h)) {
            // The coach before leaves the bench as the new one arrives.
            MuseumManager& before = h.managers.back();
            before.lastSeason = c.year;
            setText(before.reason, "Changement d'entraîneur");
            museumAddEvent(h, c.year, c.season.date, MUSEUM_DIRECTION, "Départ : " + std::string(textOf(before.name)));
        }
        MuseumManager m;
        m.firstSeason = c.year;
        setText(m.name, name);
        h.managers.push_back(m);
        museumAddEvent(h, c.year, c.season.date, MUSEUM_DIRECTION, "Arrivée : " + name);
    }
    // Adding entries may have moved nothing of `seasons`, but take the row again.
    setText(h.seasons.back().manager, name);
}

// The trophy of a finished competition in its winner's museum.
void storeTrophy(Career& c, int competition) {
    const Competition& comp = c.season.competitions[competition];
    const int winner = comp.winner;
    ClubHistory& h = openHistory(c, winner);
    // One trophy per competition and year. museumSeasonEnd passes over every competition again, so
    // this is what keeps a trophy stored earlier from being counted twice for the club, its
    // manager and its players.
    for (const MuseumTrophy& t : h.trophies)
        if (t.season == c.year && t.competition == competition) return;
    MuseumTrophy trophy;
    trophy.season = c.year;
    trophy.competition = competition;
    trophy.kind = comp.kind;
    trophy.date = c.season.date;
    setText(trophy.competitionName, comp.name);
    // Only a match of a last stage of one tie can be a final: the last one
    // found, in match order, is the deciding one.
    bool fromFixtures = false;
    if (!comp.stages.empty() && comp.stages.back().ties.size() == 1) {
        std::vector<int32_t> last;
        for (const Round& r : comp.stages.back().rounds) last.insert(last.end(), r.matches.begin(), r.matches.end());
        // Match numbers are gathered round by round, then sorted, so that the last final met in
        // the loop below is the one with the highest number.
        std::sort(last.begin(), last.end());
        for (int32_t m : last) {
            if (m < 0 || m >= (int)comp.matches.size() || !comp.matches[m].played) continue;
            const MuseumMatch s = museumSummary(c, competition, m);
            if (s.isFinal) trophy.final = s, fromFixtures = true;
        }
    }
    if (fromFixtures) trophy.final = withElevens(trophy.final);
    bool stored = false;
    // A final the museum already keeps for this competition and year replaces the summary made
    // from the fixtures. Its winner is then set from the competition's own result.
    for (const MuseumMatch& f : h.finals)
        if (f.season == c.year && f.competition == competition) trophy.final = f, stored = true;
    if (stored) trophy.final.winner = winner;
    h.trophies.push_back(trophy);
    ++h.seasons.back().trophyCount;
    museumAddEvent(h, c.year, c.season.date, MUSEUM_TROPHIES, "Vainqueur : " + comp.name);
    if (periodOpen(h)) ++h.managers.back().trophyCount;
    const Team& t = g_world.teams[winner];
    // Players of the present squad with at least one appearance share the trophy. playerEntry may
    // append to the hall, so no reference to an entry should be held across this loop.
    if (t.squadReady)
        for (const Player& p : t.squad)
            if (p.apps >= 1) ++playerEntry(h, p).trophyCount;
    // Both finalists may keep their own copy of this match, among their finals and their legendary
    // matches, and each copy gets the winner. The lookup uses find so that a finalist without a
    // museum doesn't gain one.
    for (int finalist : {trophy.final.home, trophy.final.away}) {
        auto it = c.museums.find(finalist);
        if (it == c.museums.end()) continue;
        for (std::vector<MuseumMatch>* list : {&it->second.finals, &it->second.legendary})
            for (MuseumMatch& m : *list)
                if (m.season == c.year && m.competition == competition && m.isFinal) m.winner = winner;
    }
}

// The final table line of the club's league this season.
void copyLeagueTable(const Career& c, MuseumSeason& row, int team) {
    if (!validCompetition(c, row.league)) return;
    const Competition& comp = c.season.competitions[row.league];
    if (comp.stages.empty() || comp.stages[0].groups.empty()) return;
    // Only the first stage is read. The table is worked out just for the group that holds the
    // team, and the row stays as it was when no group does.
    for (int g = 0; g < (int)comp.stages[0].groups.size(); ++g) {
        const std::vector<int32_t>& group = comp.stages[0].groups[g];
        if (std::find(group.begin(), group.end(), team) == group.end()) continue;
        const std::vector<Standing> table = comp.table(0, g);
        for (int rank = 0; rank < (int)table.size(); ++rank) {
            const Standing& s = table[rank];
            if (s.team != team) continue;
            row.position = rank + 1;
            row.played = s.played;
            row.won = s.won;
            row.drawn = s.drawn;
            row.lost = s.lost;
            row.goalsFor = s.goalsFor;
            row.goalsAgainst = s.goalsAgainst;
            row.points = s.points;
            return;
        }
    }
}

// For example, 8 seasons, 250 appearances, 2 trophies, 40 captaincies and assists together, 60
// clean sheets and goals together and 1 award give 200 + 250 + 100 + 80 + 180 + 60 = 870, before
// the personality bonus.
int legendScore(const Career& c, const MuseumPlayer& p, int club) {
    return 25 * p.seasonCount + p.apps + 50 * p.trophyCount + 2 * (p.captaincies + p.assists) +
           3 * (p.cleanSheets + p.goals) + 60 * p.awards + personalityLegendBonus(c, p.id, club);
}

// Seasons, the season's best players, awards and the hall of fame.
void closePlayers(Career& c, ClubHistory& h, MuseumSeason& row) {
    const int year = c.year;
    const double date = c.season.date;
    int keyScore = -1;
    for (MuseumPlayer& p : h.players) {
        if (p.countedSeason != year || p.seasonApps <= 0) continue;
        // lastCountedSeason keeps the year from being added twice to seasonCount, should the
        // players be closed again in the same season.
        if (p.lastCountedSeason != year) {
            p.lastCountedSeason = year;
            ++p.seasonCount;
        }
        const MuseumPlayer now = p;
        museumOfferRecord(h, REC_SEASONS, now.seasonCount, year, date, textOf(now.name), "", now.id);
        // The comparison is strict, so on equal goals the player who comes first in the hall stays
        // top scorer. This counts clubSeasonGoals, while the key player's score below uses
        // seasonGoals.
        if (now.clubSeasonGoals > row.topScorerGoals) {
            row.topScorer = now.id;
            row.topScorerGoals = now.clubSeasonGoals;
            setText(row.topScorerName, textOf(now.name));
        }
        if (now.seasonAssists > row.topAssisterAssists) {
            row.topAssister = now.id;
            row.topAssisterAssists = now.seasonAssists;
            setText(row.topAssisterName, textOf(now.name));
        }
        // With 10 goals, 30 appearances and 5 assists the score is 30 + 30 + 10 = 70. On a tie the
        // earlier hall entry stays key player.
        const int score = now.seasonGoals * 3 + now.seasonApps + now.seasonAssists * 2;
        if (score > keyScore) {
            keyScore = score;
            row.keyPlayer = now.id;
            setText(row.keyPlayerName, textOf(now.name));
        }
    }
    for (const SeasonAwards& awards : c.seasonAwards) {
        if (awards.year != year) continue;
        for (int k = 0; k < 6; ++k) {
            if (!awards.awarded[k] || awards.winners[k].team != h.club) continue;
            // The club's row gains an award only when the winner has an entry in its hall; id 0 is
            // never matched.
            for (MuseumPlayer& p : h.players)
                if (p.id == awards.winners[k].playerId && p.id != 0) {
                    ++p.awards;
                    ++row.awards;
                    break;
                }
        }
        break;
    }
    // Runs after seasons and awards are counted, because legendScore reads both. Members already
    // in count towards the twelve places, and when few are left the hall's order decides, not the
    // score.
    int inducted = 0;
    for (const MuseumPlayer& p : h.players) inducted += p.hallOfFame ? 1 : 0;
    for (MuseumPlayer& p : h.players) {
        if (inducted >= 12) break;
        if (p.hallOfFame) continue;
        // Two ways in: a score of 1500 or more, or long service. A player with 12 seasons and 150
        // appearances and nothing else scores 450 before any bonus, yet enters by the second.
        if (legendScore(c, p, h.club) > 1499 || (p.seasonCount >= 12 && p.apps >= 150)) {
            p.hallOfFame = 1;
            ++inducted;
            museumAddEvent(h, year, date, MUSEUM_PLAYERS, "Entrée au panthéon : " + std::string(textOf(p.name)));
        }
    }
}

void closeRow(Career& c, ClubHistory& h) {
    const int year = c.year;
    const double date = c.season.date;
    MuseumSeason& row = h.seasons.back();
    row.closed = 1;
    row.tierEnd = c.tierOfTeam(h.club);
    setText(row.levelEnd, c.teamLevelName(h.club));
    // A smaller tier number is a higher level: from 2 to 1 is a promotion, from 1 to 2 a
    // relegation. A club that ends outside the pyramids (-1) counts as neither, and one that began
    // outside them is not judged.
    if (row.tierStart >= 0) {
        row.relegated = row.tierStart < row.tierEnd;
        row.promoted = row.tierEnd >= 0 && row.tierEnd < row.tierStart;
        if (row.promoted || row.relegated)
            museumAddEvent(h, year, date, MUSEUM_MOVES,
                           std::string(row.promoted ? "Promotion : " : "Relégation : ") +
                               std::string(textOf(row.levelStart)) + " -> " + std::string(textOf(row.levelEnd)));
    }
    if (row.promoted && periodOpen(h)) ++h.managers.back().promotions;
    closePlayers(c, h, h.seasons.back());
    museumTrim(h, year);
    // The row is taken again after museumTrim, which works on the whole history, instead of
    // carrying the earlier reference across it.
    MuseumSeason& closed = h.seasons.back();
    // Without this test a row with no league matches would offer 0 goals conceded, a value no
    // later season could beat.
    if (closed.played > 0) {
        const std::string league(textOf(closed.leagueName));
        bool changed = false;
        // Each offer is made whatever the ones before returned, because |= evaluates its right
        // side every time. Joining them with || would stop at the first record broken and skip the
        // rest.
        changed |= museumOfferRecord(h, REC_POINTS, closed.points, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_LEAGUE_WINS, closed.won, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_LEAGUE_GOALS, closed.goalsFor, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_FEWEST_CONCEDED, closed.goalsAgainst, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_GOAL_DIFF, closed.goalsFor - closed.goalsAgainst, year, date, league,
                                     "", 0);
        if (changed || closed.promoted || closed.trophyCount >= 1) closed.memorable = 1;
        if (closed.lost == 0) museumAddEvent(h, year, date, MUSEUM_GENERAL, "Saison de championnat invaincue");
    }
}

}  // namespace

void Career::museumState(int team) {
    if (!g_museumHooksOn || !museumTracked(*this, team)) return;
    ClubHistory& h = openHistory(*this, team);
    const Team& t = g_world.teams[team];
    refreshStadium(*this, h, t);
    // openHistory has just opened this year's row, which is why the last season can be passed on
    // without checking for an empty list.
    if (team == userTeam) refreshManager(*this, h, h.seasons.back(), t);
    if (t.squadReady) {
        int64_t value = 0;
        for (const Player& p : t.squad) value += p.value();
        if (value > 0) museumOfferRecord(h, REC_SQUAD_VALUE, value, year, season.date, t.name, "", 0);
    }
    const MuseumShirt shirt = shirtOf(*this, t);
    // Each season gets at least one shirt even when nothing changed, and another whenever a call
    // finds different kits or sponsor within the year.
    if (h.shirts.empty() || h.shirts.back().season != year || !sameShirt(h.shirts.back(), shirt))
        h.shirts.push_back(shirt);
}

void museum::mendManagerPeriods(ClubHistory& history) {
    std::vector<MuseumManager>& periods = history.managers;
    // An open period ends in the season the next one began: one from 2020 left open before another
    // from 2023 is closed at 2023. The last is left alone, and writing k + 1 < size() keeps an
    // empty list out of the loop.
    for (size_t k = 0; k + 1 < periods.size(); ++k)
        if (periods[k].lastSeason == 0) periods[k].lastSeason = periods[k + 1].firstSeason;
}

void Career::museumLeave(int team) {
    auto it = museums.find(team);
    // Nothing happens when the club has no museum or its last period is already closed, so a
    // second call adds no second departure.
    if (it == museums.end() || !periodOpen(it->second)) return;
    ClubHistory& h = it->second;
    MuseumManager& m = h.managers.back();
    m.lastSeason = year;
    setText(m.reason, "Changement de club");
    museumAddEvent(h, year, season.date, MUSEUM_DIRECTION, "Départ : " + std::string(textOf(m.name)));
}

// A museum opened before the career knew who sits on the club's bench (the
// club career under a sporting director's start) forgets the periods that
// began this season, with their arrival and departure entries, and takes the
// bench again from who sits there now.
void Career::museumRetakeBench(int team) {
    auto it = museums.find(team);
    if (it == museums.end()) return;
    ClubHistory& h = it->second;
    std::vector<std::string> gone;
    // Periods are taken from the end, stopping at the first that began in another year. Both
    // possible texts are noted before each period is dropped, since the timeline entries are found
    // by their text.
    while (!h.managers.empty() && h.managers.back().firstSeason == year) {
        gone.push_back("Arrivée : " + std::string(textOf(h.managers.back().name)));
        gone.push_back("Départ : " + std::string(textOf(h.managers.back().name)));
        h.managers.pop_back();
    }
    std::erase_if(h.timeline, [&](const MuseumEvent& e) {
        return e.season == year && e.category == MUSEUM_DIRECTION &&
               std::find(gone.begin(), gone.end(), textOf(e.text)) != gone.end();
    });
    // The name is cleared first because refreshManager leaves the row's manager untouched when the
    // bench is still empty; the old name would otherwise stay.
    if (!h.seasons.empty() && h.seasons.back().season == year)
        std::memset(h.seasons.back().manager, 0, sizeof h.seasons.back().manager);
    museumState(team);
}

// --- Trophies and season end --------------------------------------------------------------

void Career::museumCompetition(int competition) {
    if (!g_museumHooksOn || !validCompetition(*this, competition)) return;
    const Competition& comp = season.competitions[competition];
    // A competition still being played, without a winner, friendly or minor is passed over without
    // a trace, so this can be called for any of them at any time.
    if (!comp.finished || comp.winner < 0 || comp.kind == FRIENDLY_KIND || minorCup(*this, competition)) return;
    if (!museumTracked(*this, comp.winner)) return;
    storeTrophy(*this, competition);
}

// Called twice, first with false and then with true, both before the year moves on, since rows are
// matched against it. The first pass copies league tables and squad figures; the second stores
// trophies and closes the rows with the tier each club ends in.
void Career::museumSeasonEnd(bool afterMoves) {
    if (!g_museumHooksOn || !museumEnabled()) return;
    if (!afterMoves) {
        museumState(userTeam);
        for (auto& [team, h] : museums) {
            if (h.seasons.empty() || h.seasons.back().season != year || !g_world.validTeam(team)) continue;
            observeSquad(*this, h, team);
            copyLeagueTable(*this, h.seasons.back(), team);
            if (team == userTeam) h.seasons.back().budgetEnd = manager.cash;
        }
        return;
    }
    // Trophies come before any row is closed: closeRow reads the trophy counts for the memorable
    // mark and the hall of fame. It also keeps openHistory, which may add a museum, out of the
    // loop over museums below.
    for (int competition = 0; competition < (int)season.competitions.size(); ++competition)
        museumCompetition(competition);
    for (auto& [team, h] : museums) {
        // Rows already closed are skipped, so running this pass again does not repeat awards,
        // promotions or timeline entries.
        if (h.seasons.empty() || h.seasons.back().season != year || h.seasons.back().closed) continue;
        if (!g_world.validTeam(team)) continue;
        closeRow(*this, h);
    }
}
