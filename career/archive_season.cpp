// The club archive, kept at every season change of a club career: each club's
// best run in each kind of cup, its best league finish, its biggest win and
// heaviest defeat, and its all-time scorers.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "career/archive_scorers.h"
#include "career/career.h"
#include "career/save/fixed_text.h"
#include "platform/progress.h"
#include "world/world.h"

namespace {

// Label under which the season that ends is archived: the year it ends in.
int seasonLabel(const Career& career) { return career.year + 1; }

// Adds to a 16-bit counter without wrapping round.
void addCapped(int16_t& counter, int amount) {
    counter = (int16_t)std::clamp((int)counter + amount, (int)INT16_MIN, (int)INT16_MAX);
}

// Every team named in a stage of the competition (groups, both sides of each
// tie), ascending, with the last stage that names it; byes and indices that
// name no team are left out.
std::vector<std::pair<int32_t, int>> lastStages(const Competition& comp) {
    std::vector<std::pair<int32_t, int>> named;  // team, stage: every mention
    for (int s = 0; s < (int)comp.stages.size(); ++s) {
        auto add = [&](int32_t team) {
            if (g_world.validTeam(team)) named.emplace_back(team, s);
        };
        for (const auto& group : comp.stages[s].groups)
            for (int32_t team : group) add(team);
        for (const Tie& tie : comp.stages[s].ties) {
            add(tie.teamA);
            add(tie.teamB);
        }
    }
    // Sorted by team then stage, a team's last mention is its last stage.
    std::sort(named.begin(), named.end());
    std::vector<std::pair<int32_t, int>> last;
    for (size_t i = 0; i < named.size(); ++i)
        if (i + 1 == named.size() || named[i + 1].first != named[i].first) last.push_back(named[i]);
    return last;
}

// The kinds of cup of a club's archive.
using RunMember = ArchRun ClubArch::*;

// Records how far every participant of competition `c` went, into `member`;
// a stage's index counts `base` more. A better result replaces the stored
// one; an equal result keeps the older year.
void recordRuns(Career& career, int c, RunMember member, int base) {
    if (c < 0 || c >= (int)career.season.competitions.size()) return;
    const Competition& comp = career.season.competitions[c];
    const int lastStage = (int)comp.stages.size() - 1;
    for (const auto& [team, stage] : lastStages(comp)) {
        int result = stage + base;
        std::string_view label = comp.stages[stage].name;
        if (team == comp.winner) {
            result = 1000;
            label = "Vainqueur";
        } else if (stage == lastStage && comp.stages[stage].ties.size() == 1) {
            label = "Finaliste";
        }
        ArchRun& run = career.clubArchive[team].*member;
        if (run.result >= result) continue;
        run.result = (int16_t)result;
        run.year = (int16_t)seasonLabel(career);
        setText(run.label, label);
    }
}

void recordRunsOfList(Career& career, const std::vector<int32_t>& comps, RunMember member) {
    for (int32_t c : comps) recordRuns(career, c, member, 0);
}

void recordCupRuns(Career& career) {
    recordRunsOfList(career, career.cdfRegionalComps, &ClubArch::nationalCup);
    // Any round of the national phase beats any regional round.
    recordRuns(career, career.cdfNationalComp >= 0 ? career.cdfNationalComp : career.cdfComp,
               &ClubArch::nationalCup, 100);
    recordRunsOfList(career, career.foreignCupComps, &ClubArch::nationalCup);
    for (int c = 0; c < (int)career.season.competitions.size(); ++c) {
        const int kind = career.season.competitions[c].kind;
        if (kind == 44 || kind == 41) recordRuns(career, c, &ClubArch::nationalCup, 0);  // women's national cups
    }
    recordRuns(career, career.leagueCupComp, &ClubArch::leagueCup, 0);
    recordRunsOfList(career, career.regionalCupComps, &ClubArch::regionalCup);
    recordRunsOfList(career, career.districtCupComps, &ClubArch::districtCup);
    recordRuns(career, career.uclComp, &ClubArch::firstEuroCup, 0);
    recordRuns(career, career.uelComp, &ClubArch::secondEuroCup, 0);
    recordRuns(career, career.megaCupComp, &ClubArch::megaCup, 0);
}

// Seasons, titles and the best finish of every club ranked in a league of the
// career's pyramids. A lower level always wins; on the same level the better
// place. Youth and overseas pyramids count five levels down, as everywhere.
void recordLeagues(Career& career) {
    const int label = seasonLabel(career);
    for (const Pyramid& pyramid : career.pyramids) {
        const int shift = pyramidLevelShift(pyramid);
        for (const Pool& pool : pyramid.pools) {
            const int level = pool.tier + shift;
            for (int32_t c : pool.leagueComps) {
                if (c < 0 || c >= (int)career.season.competitions.size()) continue;
                const Competition& comp = career.season.competitions[c];
                const size_t cut = comp.name.find(" - ");
                const std::string_view league = std::string_view(comp.name).substr(0, cut);
                for (size_t i = 0; i < comp.finalOrder.size(); ++i) {
                    const int32_t team = comp.finalOrder[i];
                    if (!g_world.validTeam(team)) continue;
                    const int place = (int)i + 1;
                    ClubArch& arch = career.clubArchive[team];
                    addCapped(arch.seasons, 1);
                    if (place == 1) addCapped(arch.titles, 1);
                    if (level < arch.bestLevel || (level == arch.bestLevel && place < arch.bestRank)) {
                        arch.bestLevel = (int16_t)level;
                        arch.bestRank = (int16_t)place;
                        arch.bestYear = (int16_t)label;
                        setText(arch.bestLeague, league);
                    }
                }
            }
        }
    }
}

// A side's biggest win and heaviest defeat are kept for any side already
// archived; a side not archived yet is followed when it is French or of no
// nation, other foreign sides are not.
bool followsNewSide(int team) {
    const int nation = g_world.teams[team].nation;
    if (nation < 0) return true;
    return nation < NUM_NATIONS && std::strcmp(NATIONS[nation].code, "FRA") == 0;
}

void recordResult(Career& career, int team, int goals, int against, int opponent) {
    if (goals == against) return;
    auto archived = career.clubArchive.find(team);
    if (archived == career.clubArchive.end() && !followsNewSide(team)) return;
    ClubArch& arch = archived != career.clubArchive.end() ? archived->second : career.clubArchive[team];
    const int16_t label = (int16_t)seasonLabel(career);
    if (goals > against) {
        const int margin = goals - against;
        const int stored = arch.bigWinFor - arch.bigWinAgainst;
        if (arch.bigWinFor < 0 || margin > stored || (margin == stored && goals > arch.bigWinFor)) {
            arch.bigWinFor = (int16_t)goals;
            arch.bigWinAgainst = (int16_t)against;
            arch.bigWinYear = label;
            arch.bigWinOpponent = opponent;
        }
    } else {
        const int margin = against - goals;
        if (arch.bigLossAgainst < 0 || margin > arch.bigLossAgainst - arch.bigLossFor) {
            arch.bigLossFor = (int16_t)goals;
            arch.bigLossAgainst = (int16_t)against;
            arch.bigLossYear = label;
            arch.bigLossOpponent = opponent;
        }
    }
}

void recordScores(Career& career) {
    for (const Competition& comp : career.season.competitions) {
        if (comp.kind == 12) continue;  // friendlies never count
        for (const MatchRes& m : comp.matches) {
            if (!m.played || m.homeGoals < 0 || m.awayGoals < 0) continue;
            if (!g_world.validTeam(m.home) || !g_world.validTeam(m.away)) continue;
            recordResult(career, m.home, m.homeGoals, m.awayGoals, m.away);
            recordResult(career, m.away, m.awayGoals, m.homeGoals, m.home);
        }
    }
}

int scorerScore(const ArchScorer& s) { return 3 * s.goals + 2 * s.assists + s.matches / 10; }

// Adds the season's goals, assists and appearances of every club's players to
// the club's all-time scorers, then keeps the 40 best. Each club's lines are
// merged and ranked in one buffer used for every club, and the list is then
// written once at its final length: it never holds more than it keeps.
void recordScorers(Career& career) {
    std::vector<ArchScorer> merged;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (team.kind != 1 || !team.squadReady) continue;
        auto scored = [](const Player& p) { return p.goals != 0 || p.assists != 0; };
        if (std::none_of(team.squad.begin(), team.squad.end(), scored)) continue;
        std::vector<ArchScorer>& lines = career.clubScorers[t];
        merged.assign(lines.begin(), lines.end());
        for (const Player& p : team.squad)
            if (p.goals != 0 || p.assists != 0 || p.apps != 0) addSeasonFigures(merged, p);
        // Equal scores in identifier order, so the cut is the same every time.
        std::sort(merged.begin(), merged.end(), [](const ArchScorer& a, const ArchScorer& b) {
            const int sa = scorerScore(a), sb = scorerScore(b);
            return sa != sb ? sa > sb : a.playerId < b.playerId;
        });
        lines.assign(merged.begin(), merged.begin() + (long)std::min(merged.size(), (size_t)ARCHIVE_CLUB_SCORERS));
    }
}

}  // namespace

void addSeasonFigures(std::vector<ArchScorer>& lines, const Player& player) {
    auto same = [&player](const ArchScorer& s) { return s.playerId == player.id; };
    auto found = std::find_if(lines.rbegin(), lines.rend(), same);
    ArchScorer* line = found != lines.rend() ? &*found : nullptr;
    if (!line) {
        ArchScorer fresh;
        fresh.playerId = player.id;
        fresh.name = utf8Cut(player.name, ARCH_SCORER_NAME_BYTES);
        lines.push_back(fresh);
        line = &lines.back();
    }
    addCapped(line->goals, player.goals);
    addCapped(line->assists, player.assists);
    addCapped(line->matches, player.apps);
}

void Career::archiveSeason() {
    if (mode != MODE_CLUB) return;
    // Points of the progress screen between the parts of a long career's archive.
    recordCupRuns(*this);
    progressPoint();
    recordLeagues(*this);
    progressPoint();
    recordScores(*this);
    progressPoint();
    recordScorers(*this);
}
