// The legends world cup: the start of a legends career with its one
// competition, the historic stages the generic engine does not know (the
// 1930 and 1982 semi-finals, the 1950 final pool, the second group rounds and
// the 1974 and 1978 finals), and the venue of each fixture.
#include <algorithm>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/legends_internal.h"
#include "career/modes/women.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int GROUPS_2026 = 12;
constexpr int TEAMS_2026 = 48;
constexpr double NO_ROUND_DATE = 6.0;   // a finished stage without rounds counts as ending here

// Format 0 stands for a competition whose edition has no row; legendStageFinished sends it to its
// default branch.
int formatOf(const Competition& c) {
    const LegendDef* row = legendRow(c.contextId);
    return row ? row->format : 0;
}

// Once this holds, legendRow(c.contextId) is not null, so callers such as legendVenue use the row
// without testing it again.
bool isLegendsComp(const Competition& c) { return c.kind == KIND_LEGENDS && legendRow(c.contextId) != nullptr; }

// The host plays at home and every other fixture of the stage is at a neutral
// ground; with no host every fixture is.
void applyHostRule(Competition& c, int stage) {
    Stage& s = c.stages[stage];
    for (const Round& round : s.rounds)
        for (int32_t m : round.matches) {
            MatchRes& fixture = c.matches[m];
            // Only the two team indices are exchanged, so the rule has to be applied right after
            // the stage is made, before a fixture holds a result. The test on hostTeam keeps a
            // host of -1 from matching an empty side, which is also -1.
            if (c.hostTeam >= 0 && fixture.away == c.hostTeam) std::swap(fixture.home, fixture.away);
            fixture.neutral = c.hostTeam >= 0 && fixture.home == c.hostTeam ? 0 : 1;
        }
    // The ties are turned the same way, so that the host is teamA where it is the home side.
    for (Tie& tie : s.ties)
        if (c.hostTeam >= 0 && tie.teamB == c.hostTeam) std::swap(tie.teamA, tie.teamB);
}

void addSemiFinals(Competition& c, double x, Pairing first, Pairing second) {
    // The size before the stage is appended is the index the new stage will get.
    c.currentStage = (int32_t)c.stages.size();
    c.addKOStage({first, second}, 1, x + 2, "Demi-finales", false);
}

// A later group stage of one meeting, which becomes the current stage.
void addLaterGroups(Competition& c, double x, const std::vector<std::vector<int32_t>>& groups, const char* name) {
    const int32_t next = (int32_t)c.stages.size();
    c.addGroupStage(groups, 1, {x + 2, x + 4, x + 6}, name);
    c.currentStage = next;
}

}  // namespace

bool legendHistoricCareer(const Career& career) {
    // Reverses what legendStart stores: 2022 is edition 21 and is kept as 31. The 2026 edition,
    // kept as 32, gives 22 and is refused, as is a format below 10, which gives a negative
    // edition.
    const int edition = career.customDef.format - LEGENDS_FORMAT_BASE;
    return career.mode == MODE_CUSTOM && edition >= 0 && edition <= LAST_HISTORIC;
}

void legendStart(Career& career, int edition, const std::vector<int>& controlled) {
    const LegendDef* row = legendRow(edition);
    if (!row) return;
    // The list runs group after group in the order of the participants text; the dealing by take()
    // further down relies on that order.
    const std::vector<int32_t> teams = legendTeams(edition);

    CustomCompDef def;
    def.name = fmt("Coupe du monde %d (%s)", row->year, row->host);
    def.format = 0;
    def.legs = 1;
    def.teams = teams;
    career.newCustom(def, std::vector<int32_t>(controlled.begin(), controlled.end()));
    // Set only after newCustom, which is given the plain format 0. The competitions it may have
    // left are then cleared, so that the cup built below is the only one.
    career.customDef.format = LEGENDS_FORMAT_BASE + edition;
    career.season.competitions.clear();

    career.year = career.season.year = row->year;
    // The career opens the day before the first match. In 1930, 13 July lies 22 days before Monday
    // 4 August, so the opening day is -22/7 and the career starts at -23/7, about -3.29 weeks.
    // 2026 keeps the date that newCustom left.
    if (edition <= LAST_HISTORIC) career.season.date = legendCalendarTime(edition, 0.0) - 1.0 / 7.0;

    Competition c;
    c.name = fmt("Coupe du monde %d", row->year);
    c.shortName = "Coupe du monde";
    c.kind = KIND_LEGENDS;
    c.contextId = edition;
    c.format = row->format == 2 ? FMT_LADDER : FMT_TOURNAMENT;
    c.meetings = 1;
    c.pointsWin = row->winPoints;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.neutralFinal = true;
    // Formats 1 and 3 send only the group winners on, which matches legendStageFinished reading
    // just position 0 of their first-round tables.
    c.groupQualifiers = row->format == 1 || row->format == 3 ? 1 : 2;
    c.bestThirds = row->format == 7 ? 4 : row->format == 9 ? 8 : 0;
    c.thirdPlaceMatch = row->format == 4 || row->format >= 6;
    if (row->format == 2) {
        c.stageLegs = {1, 1, 1, 1};
        c.stageDates = {2, 5, 8, 11};
        c.paramC = 1;
    }

    // The host: a team of the host nation, the last one listed; in 1974 the
    // one named "RFA", not "RDA".
    const int hostNation = World::nationIndex(row->hostCode);
    for (int32_t t : teams) {
        if (!g_world.validTeam(t) || g_world.teams[t].nation != hostNation) continue;
        // makeLegendTeam takes this short name from the historic name through histShort, so it
        // separates two teams that share a nation.
        if (row->year == 1974 && g_world.teams[t].shortName != "RFA") continue;
        c.hostTeam = t;
    }

    const std::vector<std::vector<LTeam>> groups = legendGroups(edition);
    size_t next = 0;
    // Deals the teams one by one, while the groups serve only for their sizes: with groups of
    // four, teams[4] opens the second group. Past the end it gives -1.
    auto take = [&]() { return next < teams.size() ? teams[next++] : -1; };
    if (row->format == 2) {
        std::vector<Pairing> pairs;
        for (const std::vector<LTeam>& group : groups) {
            const int32_t a = group.empty() ? -1 : take();
            const int32_t b = group.size() >= 2 ? take() : -1;
            // Entries beyond the second are dealt and dropped, otherwise the next pair would start
            // with a team of this group.
            for (size_t k = 2; k < group.size(); ++k) take();
            if (a >= 0) pairs.push_back({a, b});
        }
        c.addKOStage(pairs, 1, 2.0, "8es de finale", false);
    } else {
        std::vector<std::vector<int32_t>> drawn;
        if (edition == LEGENDS_2026 && (groups.size() != GROUPS_2026 || teams.size() != (size_t)TEAMS_2026)) {
            // A field that is not the table's (a world lacking one of its
            // nations): drawn from pots of twelve by strength.
            drawn = potGroups(teams, GROUPS_2026, -1);
        } else {
            for (const std::vector<LTeam>& group : groups) {
                // The group is added even if no team lands in it, so that group numbers stay those
                // of the table, on which the pairings of legendStageFinished depend.
                drawn.emplace_back();
                for (size_t k = 0; k < group.size(); ++k)
                    if (int32_t t = take(); t >= 0) drawn.back().push_back(t);
            }
        }
        const bool twoRounds = row->format == 5 || row->format == 6;
        c.addGroupStage(drawn, 1, {1, 3, 5}, twoRounds ? "Premier tour" : "Phase de groupes");
    }
    // This must come before the competition is moved into the season, since c is not usable
    // afterwards.
    applyHostRule(c, 0);
    c.currentStage = 0;
    addCompPublic(career.season, std::move(c));

    const std::string substitutions =
        row->substitutions == 0 ? std::string("aucun remplacement autorisé")
                                : fmt("%d remplacements autorisés", row->substitutions);
    career.season.news.push_back(fmt("Coupe du monde %d en %s : %s. Victoire à %d points ; %s.", row->year,
                                     row->host, legendFormatName(edition).c_str(), row->winPoints,
                                     substitutions.c_str()));
}

// Returns true when it has added the next stage or closed the competition itself. Each false
// return comes before any change to c, so the caller can still handle the stage in another way.
bool legendStageFinished(Competition& c, const std::vector<int32_t>&) {
    if (!isLegendsComp(c) || c.currentStage < 0 || c.currentStage >= (int)c.stages.size()) return false;
    const Stage& ended = c.stages[c.currentStage];
    if (ended.type != STAGE_LEAGUE) return false;
    // The date, the group count and the tables are copied out before a stage is added, because
    // growing c.stages may move the stage that `ended` refers to.
    const double x = ended.rounds.empty() ? NO_ROUND_DATE : ended.rounds.back().date;
    const int n = (int)ended.groups.size();
    const bool firstRound = c.currentStage == 0;
    std::vector<std::vector<Standing>> tables;
    for (int g = 0; g < n; ++g) tables.push_back(c.table(c.currentStage, g));
    // The team at position p of group g's table, -1 past its end.
    auto W = [&tables](int g, int p) -> int32_t {
        return g < (int)tables.size() && p < (int)tables[g].size() ? tables[g][p].team : -1;
    };

    switch (formatOf(c)) {
        case 1:
            if (n != 4) return false;
            // The four group winners meet crosswise: first group against fourth, third against
            // second.
            addSemiFinals(c, x, {W(0, 0), W(3, 0)}, {W(2, 0), W(1, 0)});
            return true;
        case 6:
            if (firstRound && n == 6) {
                // Six winners and six runners-up fill four groups of three, and two teams of the
                // same first-round group never land together. When this second round ends, its
                // four winners go to the semi-finals below.
                addLaterGroups(c, x,
                               {{W(0, 0), W(5, 1), W(2, 0)}, {W(1, 0), W(3, 0), W(4, 1)},
                                {W(0, 1), W(5, 0), W(2, 1)}, {W(4, 0), W(1, 1), W(3, 1)}},
                               "Deuxième tour");
                return true;
            }
            addSemiFinals(c, x, {W(0, 0), W(2, 0)}, {W(1, 0), W(3, 0)});
            return true;
        case 5: {
            if (firstRound && n == 4) {
                // Winners of groups 0 and 2 join the runners-up of 1 and 3, and the reverse, so
                // the two teams from one group are kept apart.
                addLaterGroups(c, x, {{W(0, 0), W(1, 1), W(2, 0), W(3, 1)}, {W(1, 0), W(0, 1), W(3, 0), W(2, 1)}},
                               "Deuxième tour");
                return true;
            }
            const int32_t a = W(0, 0), b = W(1, 0), runnerUp1 = W(0, 1), runnerUp2 = W(1, 1);
            c.addKOStage({{runnerUp1, runnerUp2}}, 1, x + 1.8, THIRD_PLACE_MATCH, true);
            // Read after the third-place match was appended, so it points at the final: with two
            // group rounds as stages 0 and 1, that match is stage 2 and the final stage 3.
            c.currentStage = (int32_t)c.stages.size();
            c.addKOStage({{a, b}}, 1, x + 2, "Finale", true);
            return true;
        }
        case 3: {
            if (firstRound) {
                std::vector<int32_t> pool;
                for (int g = 0; g < n; ++g) pool.push_back(W(g, 0));
                addLaterGroups(c, x, {pool}, "Poule finale");
                // Needs currentStage as addLaterGroups has just set it, to the pool and not the
                // finished groups.
                applyHostRule(c, c.currentStage);
                return true;
            }
            // The pool has no final after it: its table from top to bottom is the final order and
            // its leader the winner, or -1 if the table is empty.
            c.finalOrder.clear();
            for (const Standing& row : c.table(c.currentStage, 0)) c.finalOrder.push_back(row.team);
            c.finished = true;
            c.winner = c.finalOrder.empty() ? -1 : c.finalOrder[0];
            noteCompetitionChange(c);
            return true;
        }
        default:
            return false;
    }
}

std::string legendVenue(int competition, int match) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return "";
    const Competition& c = comps[competition];
    if (!isLegendsComp(c)) return "";
    const LegendDef* row = legendRow(c.contextId);
    const int s = c.stageOfMatch(match);
    // The final is recognised by its stage name, so a stage created under another name would get a
    // drawn ground instead.
    if (s >= 0 && c.stages[s].name == "Finale") return row->finalVenue;
    const std::vector<std::string> venues = splitW(row->venues ? row->venues : "", ';');
    if (venues.empty()) return "";
    // The ground is computed from the stage and match indices and stored nowhere, so a fixture
    // shows the same one at each call. Unsigned arithmetic makes the overflow wrap. With eight
    // grounds, match 1 of stage 0 gives 2654435761 % 8 = 1, the second ground.
    const uint32_t h = 97u * (uint32_t)s + 2654435761u * (uint32_t)match;
    return venues[h % venues.size()];
}
