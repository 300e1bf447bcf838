// The end of a coach's campaign: how far the coached team went, the log, the
// federation's verdict, the Olympic places after a U21 Euro, and the world
// aged up to the next campaign.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/ageing.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "career/modes/coach_campaign.h"
#include "competition/competition.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int U21_EURO = 8;
constexpr int OLYMPIC_PLACES = 3;
constexpr int NOT_QUALIFIED = 5;

// Keeps a level inside the two tables of six texts.
int clampLevel(int level) { return std::clamp(level, 0, 5); }

bool inTies(const Stage& stage, int team) {
    return std::any_of(stage.ties.begin(), stage.ties.end(),
                       [team](const Tie& t) { return t.teamA == team || t.teamB == team; });
}

bool inGroups(const Stage& stage, int team) {
    return std::any_of(stage.groups.begin(), stage.groups.end(), [team](const std::vector<int32_t>& g) {
        return std::find(g.begin(), g.end(), team) != g.end();
    });
}

// The final tournament of the running campaign, null when there is none.
const Competition* finalTournament(const Career& career) {
    // The pointer leads into the season's competitions, so it holds only while that list is not
    // changed.
    const int index = career.intlFinalComp;
    if (index < 0 || index >= (int)career.season.competitions.size()) return nullptr;
    return &career.season.competitions[index];
}

// The nations of the three best teams of a tournament's groups.
std::vector<int32_t> bestThreeNations(const Competition& tournament) {
    std::vector<std::pair<int, int32_t>> keyed;
    if (!tournament.stages.empty())
        for (const std::vector<int32_t>& group : tournament.stages[0].groups)
            for (int32_t team : group) {
                if (!g_world.validTeam(team)) continue;
                // Lower is better, and a level weighs 100 points of strength: a winner of strength
                // 84 gets -84, a level 1 team of 80 gets 20, a level 2 team of 90 gets 110. Equal
                // keys go to the lower team index.
                const int key = stageLevel(tournament, team) * 100 - (int)g_world.teams[team].strength;
                keyed.push_back({key, team});
            }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int32_t> nations;
    // A tournament with fewer valid teams gives fewer nations, and one without stages gives none.
    for (size_t i = 0; i < keyed.size() && nations.size() < OLYMPIC_PLACES; ++i)
        nations.push_back(nationOfTeam(keyed[i].second));
    return nations;
}

}  // namespace

const char* const RESULT_LEVEL_NAMES[6] = {
    "vainqueur", "demi-finale ou finale", "quarts de finale", "8es de finale", "phase de groupes", "non qualifié",
};

const char* const OBJECTIVE_TEXTS[6] = {
    "Remporter le trophée",
    "Atteindre le dernier carré",
    "Atteindre les quarts de finale",
    "Passer la phase de groupes",
    "Se qualifier pour la phase finale",
    "Progresser et faire bonne figure",
};

int stageLevel(const Competition& competition, int team) {
    // Comes first because an undecided tournament has a negative winner, which a negative team
    // would otherwise equal.
    if (team < 0) return NOT_QUALIFIED;
    if (competition.winner == team) return 0;
    if (competition.stages.empty() || !inGroups(competition.stages[0], team)) return NOT_QUALIFIED;
    // Being in the groups is worth 4, and each later stage with the team in a tie can only lower
    // that. Stages of 8, 4, 2 and 1 ties give 3, 2, 1 and 1, so a beaten finalist ends on 1.
    int level = 4;
    for (size_t s = 1; s < competition.stages.size(); ++s) {
        const Stage& stage = competition.stages[s];
        const size_t ties = stage.ties.size();
        const int reached = ties < 3 ? 1 : ties <= 4 ? 2 : 3;
        if (inTies(stage, team)) level = std::min(level, reached);
    }
    return level;
}

std::string resultLevelName(int level) { return RESULT_LEVEL_NAMES[clampLevel(level)]; }

std::string Career::coachObjectiveText() const { return OBJECTIVE_TEXTS[clampLevel(coachObjective)]; }

int Career::coachResult() const {
    const Competition* tournament = finalTournament(*this);
    return tournament ? stageLevel(*tournament, coachTeam()) : NOT_QUALIFIED;
}

// Lower levels are better, so a result up to the objective meets it. Dismissal needs a miss of two
// levels and a result of 3 or worse: objective 1 with result 3 ends the mission, objective 0 with
// result 2 does not. Objectives 4 and 5 can never lead to it.
std::string coachVerdict(int objective, int result, bool noSacking, bool& dismissed) {
    dismissed = false;
    if (result == 0) return "Triomphe ! La fédération prolonge votre contrat.";
    if (result <= objective) return "Objectif atteint : la fédération vous renouvelle sa confiance.";
    if (result >= 3 && result >= objective + 2 && !noSacking) {
        dismissed = true;
        return "Objectif largement manqué : la fédération met fin à votre mission.";
    }
    return "Objectif manqué de peu : la fédération vous laisse une nouvelle chance.";
}

// From 2028 to 2030 gives 2 passes; two campaigns in the same year would still give 1.
int coachAgeingPasses(int fromYear, int toYear) { return std::clamp(toYear - fromYear, 1, 4); }

void coachOnCompDone(int competition) {
    Career& career = g_career;
    if (competition < 0 || competition >= (int)career.season.competitions.size()) return;
    const Competition& done = career.season.competitions[competition];
    // coachTeam() may append a team to the world, so it is asked last, only for a final four that
    // has a winner.
    if (done.kind != KIND_NL_FINAL_FOUR || done.winner < 0 || done.winner != career.coachTeam()) return;
    career.coachLog.push_back(fmt("%d : ", career.season.year + 1) + done.name + " - VAINQUEUR");
}

// The order of the steps matters: result and caps are read before the world ages, call-ups are
// checked after it, and the campaign count moves last because both campaign lookups start from it.
void Career::endCoachCampaign(std::vector<std::string>& messages) {
    const CoachCampaign campaign = coachCampaignAt(coachCampaignCount);
    const int result = coachResult();

    const int team = coachTeam();  // may append the youth side: no reference before it
    // Saves the caps and goals of the campaign from the national squad into the call-ups, from
    // which the next squad is built.
    if (g_world.validTeam(team)) refreshCallStats(coachCalls, g_world.teams[team].squad);

    const Competition* tournament = finalTournament(*this);
    // Other campaigns leave the nations of the last U21 Euro in place.
    if (campaign.type == U21_EURO && tournament) youthNations = bestThreeNations(*tournament);

    const char* name = campaign.type >= 0 && campaign.type < NUM_INTL_TYPES ? INTL_NAMES[campaign.type] : "";
    const std::string line = fmt("%s %d : %s (objectif : %s)", name, campaign.year, resultLevelName(result).c_str(),
                                 coachObjectiveText().c_str());
    coachLog.push_back(line);
    messages.push_back(line);

    bool dismissed = false;
    messages.push_back(coachVerdict(coachObjective, result, manager.noSacking != 0, dismissed));
    // State 1 records a dismissal. The ageing and the count below run in both cases.
    coachState = dismissed ? 1 : 0;

    // The count still names the campaign just finished, so one more is the next. A senior coach
    // going from 2028 to the 2030 World Cup gets 2 passes.
    const int passes = coachAgeingPasses(campaign.year, coachCampaignAt(coachCampaignCount + 1).year);
    std::vector<std::string> discarded;
    for (int i = 0; i < passes; ++i) {
        ageSquads(-1, discarded);
        // The list that ageSquads is given is emptied after each pass and never reaches the
        // messages.
        discarded.clear();
    }

    // Ageing may have removed called-up players, so this has to follow it; calls that no longer
    // lead to a player are dropped.
    std::erase_if(coachCalls, [](const CoachCall& call) { return coachFind(call) == nullptr; });
    ++coachCampaignCount;
}
