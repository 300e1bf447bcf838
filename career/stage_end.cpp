// Stage ends of the European club cups: what became of the French clubs and
// of the user's club, and the classic format's moves of eliminated clubs from
// the Champions League to the UEFA Cup (the league-phase cups send theirs
// down before the news is written).
#include "career/stage_end.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/league_phase.h"
#include "career/news_prefixes.h"
#include "world/world.h"

void onStageDoneHook(int competition, int stage) {
    g_career.onStageDone(competition, stage);
}

void onCompetitionDoneHook(int competition) {
    g_career.onCompetitionDone(competition);
}

namespace {

bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// Every team of a stage: its groups, both sides of its ties and the sides of
// the matches of its rounds.
void addStageTeams(const Competition& comp, const Stage& stage, std::set<int32_t>& teams) {
    for (const std::vector<int32_t>& group : stage.groups)
        for (int32_t t : group)
            if (t >= 0) teams.insert(t);
    for (const Tie& tie : stage.ties) {
        if (tie.teamA >= 0) teams.insert(tie.teamA);
        if (tie.teamB >= 0) teams.insert(tie.teamB);
    }
    for (const Round& round : stage.rounds)
        for (int32_t m : round.matches) {
            if (m < 0 || m >= (int)comp.matches.size()) continue;
            if (comp.matches[m].home >= 0) teams.insert(comp.matches[m].home);
            if (comp.matches[m].away >= 0) teams.insert(comp.matches[m].away);
        }
}

// True when a round's entrant list of that cup names the team (a
// league-phase cup's reserve list aside).
bool entersCup(const Season& season, int cup, int32_t team) {
    if (cup < 0 || cup >= (int)season.competitions.size()) return false;
    const Competition& c = season.competitions[cup];
    const int reserve = c.format == FMT_LEAGUE_PHASE ? leagueStageNumber(c) + 1 : -1;
    for (int round = 0; round < (int)c.entrants.size(); ++round)
        if (round != reserve && listed(c.entrants[round], team)) return true;
    return false;
}

bool isFrench(int32_t team) {
    if (!g_world.validTeam(team)) return false;
    const int nation = g_world.teams[team].nation;
    return nation >= 0 && nation < NUM_NATIONS && std::string(NATIONS[nation].code) == "FRA";
}

// Hands a list of clubs to a round of the UEFA Cup, once a season (the flag
// bit), and starts that round when it was the one waiting for them.
void handToUefaCup(Season& season, int uefaCup, const std::vector<int32_t>& clubs, int round) {
    Competition& cup = season.competitions[uefaCup];
    const int flag = 1 << round;
    if (cup.readyStages & flag) return;
    if ((int)cup.entrants.size() <= round) cup.entrants.resize(round + 1);
    cup.entrants[round].insert(cup.entrants[round].end(), clubs.begin(), clubs.end());
    cup.readyStages |= flag;
    if (cup.deferredStage == round) cup.resume();
}

}  // namespace

void Career::onStageDone(int competition, int stage) {
    if (mode != MODE_CLUB) return;
    const int count = (int)season.competitions.size();
    if (competition < 0 || competition >= count) return;

    // In the league-phase format the clubs a round knocked out go down to the
    // next cup first, so that the news below can name where they went.
    if (opts[OPT_LEAGUE_PHASE]) routeNewEuro(competition, stage);

    const bool europeanCup = competition == uclComp || competition == uelComp || competition == ueclComp;
    if (europeanCup && stage >= 0 && stage < (int)season.competitions[competition].stages.size()) {
        const Competition& comp = season.competitions[competition];
        const Stage& ended = comp.stages[stage];
        std::set<int32_t> finishedSet;
        addStageTeams(comp, ended, finishedSet);

        const bool lastStage = stage == (int)comp.stages.size() - 1;
        const bool over = lastStage && comp.finished;
        std::set<int32_t> alive;
        if (!over) {
            for (int s = stage + 1; s < (int)comp.stages.size(); ++s) {
                const Stage& later = comp.stages[s];
                for (const std::vector<int32_t>& group : later.groups) alive.insert(group.begin(), group.end());
                for (const Tie& tie : later.ties) {
                    if (tie.teamA >= 0) alive.insert(tie.teamA);
                    if (tie.teamB >= 0) alive.insert(tie.teamB);
                }
            }
            alive.insert(comp.heldTeams.begin(), comp.heldTeams.end());
        }

        const std::string label = competition == uclComp ? std::string("Ligue des champions") : comp.name;
        const std::string next = stage + 1 < (int)comp.stages.size() ? comp.stages[stage + 1].name : "le tour suivant";
        const bool leaguePhase = comp.format == FMT_LEAGUE_PHASE;
        std::vector<std::string> lines;
        for (int32_t team : finishedSet) {
            const bool own = team == userTeam;
            if (!own && !isFrench(team)) continue;
            std::string line = (own ? NEWS_OWN_CLUB : "") + label + " (" + ended.name + ") : " +
                               g_world.teams[team].name;
            if (alive.count(team)) {
                line += " se qualifie pour ";
                line += next == "le tour suivant" ? next : "le tour suivant : " + next;
                line += " !";
            } else if (over) {
                continue;   // the competition's end tells the final's outcome
            } else if (leaguePhase && ended.type == STAGE_KNOCKOUT && uelComp != competition &&
                       entersCup(season, uelComp, team)) {
                line += " est éliminé mais reversé en Ligue Europa.";
            } else if (leaguePhase && ended.type == STAGE_KNOCKOUT && ueclComp != competition &&
                       entersCup(season, ueclComp, team)) {
                line += " est éliminé mais reversé en Ligue Conférence.";
            } else if (!leaguePhase && competition == uclComp &&
                       (listed(comp.extraTeams, team) || listed(comp.groupThirds, team))) {
                line += " est éliminé mais reversé en Coupe UEFA.";
            } else {
                line += " est éliminé.";
            }
            lines.push_back(std::move(line));
        }
        season.news.insert(season.news.end(), lines.begin(), lines.end());
    }

    if (opts[OPT_LEAGUE_PHASE]) return;
    if (competition != uclComp || uelComp < 0 || uelComp >= count) return;
    // Copies: the UEFA Cup's resumed draw may not touch the first cup, but
    // nothing is held into the season's list across it.
    const std::vector<int32_t> thirdRoundLosers = season.competitions[uclComp].extraTeams;
    const std::vector<int32_t> groupThirds = season.competitions[uclComp].groupThirds;
    const bool groupStage = stage >= 0 && stage < (int)season.competitions[uclComp].stages.size() &&
                            season.competitions[uclComp].stages[stage].type == STAGE_LEAGUE;
    if (stage == 2) handToUefaCup(season, uelComp, thirdRoundLosers, 1);
    if (groupStage) handToUefaCup(season, uelComp, groupThirds, 3);
}
