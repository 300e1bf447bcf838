// What the end of a senior tournament career's competition leads to: places
// in the final tournament, the next qualifying round of a confederation, the
// European, Asian, Oceanian and intercontinental play-offs, and at last the
// final tournament itself; the final tournament's own end gives the career's
// result line.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/tournament_internal.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace tournament {

// Ranks teams from groups of different sizes by points per match, then goal difference, then goals
// scored. 15 points from 6 matches (2.5) rank above 18 from 8 (2.25). Goal difference and goals
// are totals, not averages. Full equality gives false both ways, as a sort needs, and leaves the
// order to the stable sort.
bool betterRecord(const Standing& a, const Standing& b) {
    // A team that has not played counts as 0.0, which also avoids a division by zero.
    const double pa = a.played > 0 ? (double)a.points / a.played : 0.0;
    const double pb = b.played > 0 ? (double)b.points / b.played : 0.0;
    if (pa != pb) return pa > pb;
    const int da = a.goalsFor - a.goalsAgainst, db = b.goalsFor - b.goalsAgainst;
    if (da != db) return da > db;
    return a.goalsFor > b.goalsFor;
}

}  // namespace tournament

using namespace tournament;

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// The qualifying competitions and play-offs by kind.
enum QualifyingKind : int {
    // The numbers carry meaning: resolve treats 116 to 119 as one range, so a kind in that range
    // without a case of its own fills places in ranking order.
    UEFA_WC = 101, UEFA_WC_PLAYOFFS = 102, CONMEBOL = 103, CONCACAF_FIRST = 104, CONCACAF_FINAL = 105,
    CAF_FIRST = 106, CAF_FINAL = 107, AFC_SECOND = 108, AFC_THIRD = 109, AFC_PLAYOFF = 110, OFC = 111,
    OFC_FINAL = 112, EURO_QUALIFIERS = 114, EURO_PLAYOFFS = 115, CAN_QUALIFIERS = 116, OFC_PRELIMINARY = 119,
};

const char* const WORLD_CUP_PLAYOFF_NEWS =
    "Coupe du monde : les barrages européens réunissent les deuxièmes de groupe et les meilleurs vainqueurs de "
    "groupe de la Ligue des nations.";
// The %d takes the number of play-off paths, filled in by euroQualifiers.
const char* const EURO_PLAYOFF_NEWS =
    "Euro : %d places en jeu lors des barrages (deuxièmes de groupe et vainqueurs de groupe de la Ligue des nations).";

// Drops negative teams and repeats, so the size of g_intl.qualified can be used as the number of
// places taken by these calls.
void qualify(int32_t team) {
    if (team >= 0 && !listed(g_intl.qualified, team)) g_intl.qualified.push_back(team);
}

// Unlike qualify, this keeps duplicates; finalChecks reads only the first entry of each play-off
// list.
void appendTo(std::vector<int32_t>& list, int32_t team) {
    if (team >= 0) list.push_back(team);
}

std::vector<int32_t> teamsOf(const std::vector<Standing>& rows) {
    std::vector<int32_t> teams;
    for (const Standing& row : rows) teams.push_back(row.team);
    return teams;
}

// Entry k of the ranked positions as teams; empty past the last.
std::vector<int32_t> place(const std::vector<std::vector<Standing>>& positions, size_t k) {
    return k < positions.size() ? teamsOf(positions[k]) : std::vector<int32_t>();
}

bool isEuropean(int32_t team) { return confOf(team) == CONF_UEFA; }

// A co-hosted 24-team Euro makes its hosts play the qualifiers and the
// play-offs for their places.
bool coHostedEuro(const Career& career) {
    // When this is false, euroQualifiers keeps a seat free for each host instead of making the
    // hosts earn theirs.
    return career.intlType == EURO && g_intl.finalTeams == 24 && g_intl.hosts.size() >= 2 && career.intlQualifiers;
}

int hostsQualified() {
    return (int)std::count_if(g_intl.hosts.begin(), g_intl.hosts.end(),
                              [](int32_t host) { return listed(g_intl.qualified, host); });
}

// The European play-offs of the spring before the final tournament: a
// semi-final and a final per path, single matches, the finals half a week
// after the semi-finals; at least a week after now.
void pathPlayoffs(Career& career, const char* name, const Pairs& pairs, int paths, int kind) {
    Season& season = career.season;
    // Weeks counted from the start of the season: the semi-finals fall in week 32 when career.year
    // is one after season.year, and in week 84 when it is two after.
    double d = (career.year - season.year - 1) * 52.0 + 45.0 - 13.0;
    // If the qualifiers end late, say at week 40, the semi-finals move to week 41 and the finals
    // to 41.5.
    if (d <= season.date + 1) d = season.date + 1;
    const int index = makeKO(season, name, pairs, {1, 1}, {d, d + 0.5}, paths, kind);
    // The reference is taken only after makeKO has added the competition, since growing the vector
    // can move its elements.
    Competition& playoffs = season.competitions[index];
    playoffs.stages[0].name = "Demi-finales des barrages";
    // Each round holds its own copy of the name, so renaming the stage alone would leave the old
    // text on the rounds.
    for (Round& round : playoffs.stages[0].rounds) round.name = playoffs.stages[0].name;
    playoffs.stageNames = {"Demi-finales des barrages", "Finales des barrages"};
}

// World Cup, Europe: the group winners qualify, the best runners-up (and
// with 48 teams and a nations league the league's best teams) play off. True
// when a play-off was made.
bool europeanWorldCupQualifiers(Career& career, const std::vector<std::vector<Standing>>& positions) {
    Season& season = career.season;
    const std::vector<int32_t> winners = place(positions, 0), runnersUp = place(positions, 1);
    for (int32_t team : winners) qualify(team);
    const bool big = g_intl.finalTeams == 48;

    if (big && nlActive(career)) {
        // Places left once the group winners are in. With 16 slots and 12 groups that is 4, so the
        // pool takes up to 12 runners-up and aims at 16 teams, four per place.
        const int places = wcSlots(CONF_UEFA) - (int)winners.size();
        if (places <= 0 || runnersUp.empty()) return false;
        std::vector<int32_t> pool(runnersUp.begin(), runnersUp.begin() + std::min<size_t>(runnersUp.size(), 3 * places));
        // A runner-up left out of the pool is never offered again.
        auto offer = [&](const std::vector<int32_t>& candidates) {
            for (int32_t team : candidates) {
                if ((int)pool.size() >= 4 * places) return;
                if (isEuropean(team) && !listed(winners, team) && !listed(runnersUp, team) && !listed(pool, team) &&
                    !listed(g_intl.qualified, team) && !listed(g_intl.hosts, team))
                    pool.push_back(team);
            }
        };
        // The order of the offers is the order of priority: nations league group winners, then the
        // rest of that league's ranking, then the qualifying order as a last filler. Each call
        // stops once the pool is full.
        offer(nlGroupWinners(career));
        offer(nlRanking(career));
        offer(flatten(positions));
        // Only whole paths of four are made: a pool of 14 gives 3 paths and leaves its last two
        // teams out.
        const int p = (int)pool.size() / 4;
        if (p < 1) return false;
        // The pool is cut into four pots of p by position. Only the two lower pots are shuffled,
        // so the draw decides the opponents while the upper teams keep their path.
        std::vector<int32_t> fourths(pool.begin() + 3 * p, pool.begin() + 4 * p);
        std::vector<int32_t> thirds(pool.begin() + 2 * p, pool.begin() + 3 * p);
        g_rng.shuffle(fourths);
        g_rng.shuffle(thirds);
        Pairs pairs;
        // Path i gets two semi-finals, pot 1 against pot 4 and pot 2 against pot 3. They are
        // pushed one after the other, so the two pairs of a path stay adjacent.
        for (int i = 0; i < p; ++i) {
            pairs.push_back({pool[i], fourths[i]});
            pairs.push_back({pool[p + i], thirds[i]});
        }
        pathPlayoffs(career, "Barrages UEFA (voies A à D)", pairs, p, UEFA_WC_PLAYOFFS);
        season.news.push_back(WORLD_CUP_PLAYOFF_NEWS);
        return true;
    }

    // The 8 best runners-up; fewer groups than that (7 when two European
    // nations co-host) leave the last seats to the best thirds, so that every
    // place is played for.
    std::vector<int32_t> pool = flatten(positions);
    // flatten puts all group winners first, so erasing as many entries as there are winners leaves
    // the runners-up followed by the thirds. With 7 groups, the 8 kept are 7 runners-up and the
    // best third.
    pool.erase(pool.begin(), pool.begin() + std::min(pool.size(), winners.size()));
    pool.resize(std::min<size_t>(pool.size(), 8));
    const int places =
        std::max(0, (big ? 16 : 13) - hostsTakingPlaces(WORLD_CUP, CONF_UEFA)) - (int)winners.size();
    if (places <= 0 || pool.size() < 2) return false;
    // Two teams per place: if only 3 places are left, the pool shrinks to its best 6.
    pool.resize(std::min<size_t>(pool.size(), 2 * places));
    makeKO(season, "Barrages UEFA", rankedPairs(pool), {2}, {season.date + 1}, places, UEFA_WC_PLAYOFFS);
    return true;
}

// Euro: the group winners qualify, and by the format the runners-up, the
// hosts' guaranteed places and the play-offs. True when a play-off was made.
bool euroQualifiers(Career& career, const std::vector<std::vector<Standing>>& positions) {
    Season& season = career.season;
    const std::vector<int32_t> winners = place(positions, 0), runnersUp = place(positions, 1);
    for (int32_t team : winners) qualify(team);
    const int hosts = (int)g_intl.hosts.size();

    if (g_intl.finalTeams == 24 && nlActive(career)) {
        // The runners-up are already sorted by record, so the first eight are the best eight.
        for (size_t i = 0; i < runnersUp.size() && i < 8; ++i) qualify(runnersUp[i]);
        const bool coHosted = coHostedEuro(career);
        if (coHosted) {
            // The best placed hosts take the places their hosting guarantees.
            const int guaranteed = std::min(2, hosts);
            // Walks the qualifying order from the top, so better placed hosts go first. Hosts that
            // qualified on their own count towards the guarantee: if one of four hosts won its
            // group, only one more is let in here.
            for (int32_t team : flatten(positions)) {
                if (hostsQualified() >= guaranteed) break;
                if (!listed(g_intl.hosts, team) || listed(g_intl.qualified, team)) continue;
                qualify(team);
                season.news.push_back(g_world.teams[team].name + " utilise sa place garantie de pays organisateur.");
            }
        }
        // Co-hosts that got in are already in the qualified list, so reserving seats for them too
        // would count them twice.
        const int hostSeats = coHosted ? 0 : hosts;
        // With 12 winners, 8 runners-up and one host seat, 24 - 21 leaves 3 places, hence a pool
        // of 12. With co-hosts who both needed their guarantee, 24 - 22 leaves 2.
        const int places = g_intl.finalTeams - ((int)g_intl.qualified.size() + hostSeats);
        if (places <= 0) return false;
        std::vector<int32_t> pool;
        auto offer = [&](const std::vector<int32_t>& candidates) {
            for (int32_t team : candidates) {
                if ((int)pool.size() >= 4 * places) return;
                // Co-hosts who missed a place may still enter the play-offs; otherwise hosts are
                // kept out because their seats are reserved.
                if (isEuropean(team) && !listed(pool, team) && !listed(g_intl.qualified, team) &&
                    (coHosted || !listed(g_intl.hosts, team)))
                    pool.push_back(team);
            }
        };
        const std::vector<int32_t> ranking = nlRanking(career);
        offer(runnersUp);
        offer(nlGroupWinners(career));
        offer(ranking);
        offer(flatten(positions));
        // A team missing from the ranking gets the ranking's size as its rank. It therefore sorts
        // last, and the stable sort keeps such teams in the order they were offered.
        auto rankOf = [&](int32_t team) { return std::find(ranking.begin(), ranking.end(), team) - ranking.begin(); };
        std::stable_sort(pool.begin(), pool.end(), [&](int32_t a, int32_t b) { return rankOf(a) < rankOf(b); });
        const int p = (int)pool.size() / 4;
        if (p < 1) return false;
        Pairs pairs;
        // No draw here: the ranking fixes the paths. With p = 3, path 0 has the 1st against the
        // 10th and the 4th against the 7th.
        for (int i = 0; i < p; ++i) {
            pairs.push_back({pool[i], pool[3 * p + i]});
            pairs.push_back({pool[p + i], pool[2 * p + i]});
        }
        pathPlayoffs(career, "Barrages de l'Euro", pairs, p, EURO_PLAYOFFS);
        season.news.push_back(fmt(EURO_PLAYOFF_NEWS, p));
        return true;
    }

    // Without a nations league, all runners-up qualify and the best thirds play for what is left.
    // With 10 groups and one host, 24 - 21 gives 3 places and up to 6 thirds.
    if (g_intl.finalTeams == 24) {
        for (int32_t team : runnersUp) qualify(team);
        std::vector<int32_t> pool = place(positions, 2);
        const int places = 24 - ((int)g_intl.qualified.size() + hosts);
        if (places <= 0 || pool.size() < 2) return false;
        pool.resize(std::min<size_t>(pool.size(), 2 * places));
        makeKO(season, "Barrages de l'Euro", rankedPairs(pool), {1, 1}, {season.date + 1, season.date + 1.5}, places,
               EURO_PLAYOFFS);
        return true;
    }

    // For fields other than 24, the runners-up get no direct place; the best of them meet over two
    // legs.
    std::vector<int32_t> pool = runnersUp;
    const int places = g_intl.finalTeams - hosts - (int)winners.size();
    if (places <= 0 || pool.size() < 2) return false;
    pool.resize(std::min<size_t>(pool.size(), 2 * places));
    makeKO(season, "Barrages de l'Euro", rankedPairs(pool), {2}, {season.date + 1}, places, EURO_PLAYOFFS);
    return true;
}

// The top rows of a single-table league qualify; the next goes to a play-off list.
void leagueRoute(const Competition& done, int places, std::vector<int32_t>& playoff) {
    const std::vector<Standing> rows = done.table(0, 0);
    for (int i = 0; i < places && i < (int)rows.size(); ++i) qualify(rows[i].team);
    // A quota of zero or less qualifies nobody and sends the leader to the play-off list. With 6
    // places, rows 0 to 5 qualify and row 6 goes to the play-offs.
    const size_t next = (size_t)std::max(places, 0);
    if (next < rows.size()) appendTo(playoff, rows[next].team);
}

// The step a finished qualifying competition leads to; false when it made a
// new competition and the final checks wait for that one.
bool resolve(Career& career, const Competition& done) {
    Season& season = career.season;
    const bool big = g_intl.finalTeams == 48;
    const double now = season.date;
    // Host seats come out of the confederation's quota, so each case subtracts them before handing
    // out places.
    auto laterHosts = [](int conf) { return hostsTakingPlaces(WORLD_CUP, conf); };

    switch (done.kind) {
    // The helper returns true when it made a play-off, while resolve must return false then, hence
    // the negation.
    case UEFA_WC: return !europeanWorldCupQualifiers(career, byPosition(done));
    case UEFA_WC_PLAYOFFS:
    case EURO_PLAYOFFS:
    case KIND_INTERCONTINENTAL:
        for (int32_t team : done.finalOrder) qualify(team);
        return true;
    case CONMEBOL: leagueRoute(done, (big ? 6 : 4) - laterHosts(CONF_CONMEBOL), g_intl.southAmericaPlayoff); return true;
    case CONCACAF_FIRST:
        // The first-round group winners form one single group.
        makeGroupComp(season, "Qualifications CONCACAF - hexagonal", {place(byPosition(done), 0)}, 2, now + 1,
                      now + 13, CONCACAF_FINAL);
        return false;
    case CONCACAF_FINAL: leagueRoute(done, (big ? 6 : 3) - laterHosts(CONF_CONCACAF), g_intl.concacafPlayoff); return true;
    case CAF_FIRST: {
        const std::vector<std::vector<Standing>> positions = byPosition(done);
        std::vector<int32_t> entrants = place(positions, 0);
        const std::vector<int32_t> runnersUp = place(positions, 1);
        entrants.insert(entrants.end(), runnersUp.begin(), runnersUp.end());
        // One group per place, because CAF_FINAL qualifies group winners only. The quota here must
        // stay equal to the one in that case; the minimum of 1 merely keeps the group count valid.
        const int groups = std::max(1, (big ? 9 : 5) - laterHosts(CONF_CAF));
        makeGroupComp(season, "Qualifications CAF - tour final", potGroups(entrants, groups, -1), 2, now + 1, now + 11,
                      CAF_FINAL);
        return false;
    }
    case CAF_FINAL: {
        const int places = (big ? 9 : 5) - laterHosts(CONF_CAF);
        const std::vector<int32_t> winners = place(byPosition(done), 0);
        for (int i = 0; i < places && i < (int)winners.size(); ++i) qualify(winners[i]);
        return true;
    }
    case AFC_SECOND: {
        const std::vector<std::vector<Standing>> positions = byPosition(done);
        std::vector<int32_t> entrants = place(positions, 0);
        const std::vector<int32_t> runnersUp = place(positions, 1);
        // All group winners go on with the four best runners-up, so 8 groups give 12 entrants for
        // the two groups of the third round.
        entrants.insert(entrants.end(), runnersUp.begin(), runnersUp.begin() + std::min<size_t>(runnersUp.size(), 4));
        makeGroupComp(season, "Qualifications AFC - 3e tour", potGroups(entrants, 2, -1), 2, now + 1, now + 13,
                      AFC_THIRD);
        return false;
    }
    case AFC_THIRD: {
        const std::vector<std::vector<Standing>> positions = byPosition(done);
        std::vector<int32_t> order;
        // The smaller field reads only firsts and seconds, leaving the thirds for their own
        // play-off. With 48 teams all positions count, so 8 places reach the fourth of each of the
        // two groups.
        for (size_t k = 0; k < positions.size() && (k < 2 || big); ++k) {
            const std::vector<int32_t> teams = place(positions, k);
            order.insert(order.end(), teams.begin(), teams.end());
        }
        const int places = (big ? 8 : 4) - laterHosts(CONF_AFC);
        for (int i = 0; i < places && i < (int)order.size(); ++i) qualify(order[i]);
        const std::vector<int32_t> thirds = place(positions, 2);
        if (!big && thirds.size() >= 2) {
            // The second-ranked third hosts the first leg.
            makeKO(season, "Barrage AFC (3es)", {{thirds[1], thirds[0]}}, {2}, {now + 1}, 1, AFC_PLAYOFF);
            return false;
        }
        return true;
    }
    case AFC_PLAYOFF:
        // The winner has not qualified yet; it waits here for the intercontinental play-offs.
        for (int32_t team : done.finalOrder) appendTo(g_intl.asiaPlayoff, team);
        return true;
    case OFC: {
        const std::vector<std::vector<Standing>> positions = byPosition(done);
        const std::vector<int32_t> winners = place(positions, 0), runnersUp = place(positions, 1);
        if (winners.size() < 2 || runnersUp.size() < 2) return true;
        // Crossing winners with the other group's runner-up keeps two teams of one group apart
        // until the final.
        makeKO(season, "Qualifications OFC - phase finale", {{winners[0], runnersUp[1]}, {winners[1], runnersUp[0]}},
               {1, 1}, {now + 1, now + 2}, 1, OFC_FINAL);
        return false;
    }
    case OFC_FINAL:
        // Only the 48-team field gives the winner a direct place; otherwise it goes into the
        // intercontinental play-offs.
        if (big) qualify(done.winner);
        else appendTo(g_intl.oceaniaPlayoff, done.winner);
        return true;
    case EURO_QUALIFIERS: return !euroQualifiers(career, byPosition(done));
    default: break;
    }
    if (done.kind >= CAN_QUALIFIERS && done.kind <= OFC_PRELIMINARY) {
        // The continental cups: places in ranking order until the field is full.
        const size_t field = (size_t)std::max(0, g_intl.finalTeams - (int)g_intl.hosts.size());
        for (int32_t team : flatten(byPosition(done))) {
            if (g_intl.qualified.size() >= field) break;
            qualify(team);
        }
    }
    // Kinds without a step of their own also end here, so their finish can still trigger the final
    // checks.
    return true;
}

// The intercontinental play-offs once every other World Cup qualifier is
// over, then the final tournament once nothing is open.
void finalChecks(Career& career) {
    Season& season = career.season;
    if (career.intlType == WORLD_CUP) {
        // `intercontinental` records that the play-offs exist, finished or not, so that they are
        // not made a second time when their own end leads back here.
        bool open = false, intercontinental = false;
        for (const Competition& c : season.competitions) {
            if (c.kind > KIND_FINAL_TOURNAMENT && c.kind != KIND_INTERCONTINENTAL && !c.finished) open = true;
            if (c.kind == KIND_INTERCONTINENTAL) intercontinental = true;
        }
        if (!open && !intercontinental) {
            Pairs pairs;
            // A pair needs a team from both lists; a lone play-off team gets no match. resolve
            // fills the Asian and Oceanian lists only with the smaller field.
            if (!g_intl.asiaPlayoff.empty() && !g_intl.southAmericaPlayoff.empty())
                pairs.push_back({g_intl.asiaPlayoff[0], g_intl.southAmericaPlayoff[0]});
            if (!g_intl.oceaniaPlayoff.empty() && !g_intl.concacafPlayoff.empty())
                pairs.push_back({g_intl.oceaniaPlayoff[0], g_intl.concacafPlayoff[0]});
            if (!pairs.empty()) {
                makeKO(season, "Barrages intercontinentaux", pairs, {2}, {season.date + 2}, (int)pairs.size(),
                       KIND_INTERCONTINENTAL);
                // The final tournament must wait for the play-offs just made, as their winners
                // still have to qualify.
                return;
            }
        }
    }
    for (const Competition& c : season.competitions)
        if (c.kind > KIND_FINAL_TOURNAMENT && !c.finished) return;
    // The check on intlFinalComp keeps a later finished competition from creating the final
    // tournament again.
    if (career.intlFinalComp < 0) createFinals(career);
}

}  // namespace

// Entry k holds the teams placed k-th in the first stage's groups, best record first. Position
// outweighs record, so a runner-up with more points still ranks behind every group winner.
std::vector<std::vector<Standing>> byPosition(const Competition& competition) {
    std::vector<std::vector<Standing>> positions;
    if (competition.stages.empty()) return positions;
    for (int g = 0; g < (int)competition.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = competition.table(0, g);
        // Groups may differ in size: with groups of 5 and 4, the last entry holds a single team.
        if (positions.size() < table.size()) positions.resize(table.size());
        for (size_t k = 0; k < table.size(); ++k) positions[k].push_back(table[k]);
    }
    for (std::vector<Standing>& rows : positions) std::stable_sort(rows.begin(), rows.end(), betterRecord);
    return positions;
}

// The result runs through all firsts, then all seconds and so on; callers rely on this to cut off
// the winners or to fill places from the top.
std::vector<int32_t> flatten(const std::vector<std::vector<Standing>>& positions) {
    std::vector<int32_t> teams;
    for (const std::vector<Standing>& rows : positions)
        for (const Standing& row : rows) teams.push_back(row.team);
    return teams;
}

// Runs one step of the qualifying chain for the competition at this index of g_career's season; an
// index out of range does nothing.
void qualifyIntl(int competition) {
    Career& career = g_career;
    Season& season = career.season;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    // Copied: the steps below append to the season.
    const Competition done = season.competitions[competition];
    // The final tournament is the end of the chain: it only writes the result line, with "?" when
    // there is no valid winner.
    if (done.kind == KIND_FINAL_TOURNAMENT) {
        const std::string winner = g_world.validTeam(done.winner) ? g_world.teams[done.winner].name : "?";
        career.seasonSummaries.push_back(fmt("%d ", career.year) + done.name + " : " + winner);
        return;
    }
    // False means a follow-up competition was just made, so the final checks are left to a later
    // call.
    if (resolve(career, done)) finalChecks(career);
}
