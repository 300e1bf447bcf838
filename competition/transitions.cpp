// What happens when the current stage of a competition has ended: the common
// book-keeping and the next step of the league, cup, ladder and qualifying
// formats, and the deferred draw. Tournaments and the 2003-04 continental cups
// are in tournament_stages.cpp.
#include <algorithm>
#include <cstdio>

#include "career/international/league_phase.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/women.h"
#include "competition/comp_internal.h"
#include "platform/crashlog.h"

double requiredDate(const Competition& c, int i, double fallback) {
    if (i >= 0 && i < (int)c.stageDates.size()) return c.stageDates[i];
    std::fprintf(stderr, "SEASON: \"%s\" has no planned date %d; week %.2f is used\n", c.name.c_str(), i,
                 fallback);
    return fallback;
}

namespace {

void leagueFinished(Competition& c) {
    c.finalOrder.clear();
    for (const Standing& s : c.table(0, 0)) c.finalOrder.push_back(s.team);
    finishCompetition(c, c.finalOrder.empty() ? -1 : c.finalOrder[0]);
}

void cupFinished(Competition& c, const std::vector<int32_t>& winners) {
    if (marneStageFinished(c, winners)) return;

    const Stage& ended = c.stages[c.currentStage];
    if (c.deferredStage >= 0 && ended.name == BALANCING_MATCH) {
        // The balancing match is played: draw its round again with the rest of the field.
        const int round = c.deferredStage;
        c.deferredStage = -1;
        std::vector<int32_t> field = winners;
        field.insert(field.end(), c.heldTeams.begin(), c.heldTeams.end());
        c.heldTeams.clear();
        c.cupRound(round, field);
        return;
    }

    const int next = c.nextRound > 0 ? c.nextRound : c.currentStage + 1;
    const bool plannedRoundsDone = !c.roundSurvivors.empty() && next >= (int)c.roundSurvivors.size();
    const bool nobodyJoins = next >= (int)c.entrants.size() || c.entrants[next].empty();
    // A cup planned down to one club whose field could not follow the plan
    // (the league cup with divisions of awkward sizes) plays on, each round
    // halving the field, until one club is left, rather than ending without
    // a winner.
    if (plannedRoundsDone && c.roundSurvivors.back() == 1 && winners.size() > 1) {
        c.cupRound(next, withEntrants(c, winners, next));
        return;
    }
    // A cup left with nobody and nobody joining ends too: drawing an empty round
    // again and again would never close the season.
    if ((plannedRoundsDone && winners.size() != 1) || (winners.size() == 1 && (plannedRoundsDone || nobodyJoins)) ||
        (winners.empty() && nobodyJoins)) {
        c.finalOrder = winners;
        finishCompetition(c, singleSurvivor(winners));
        return;
    }
    c.cupRound(next, withEntrants(c, winners, next));
}

void womenCupFinished(Competition& c, const std::vector<int32_t>& winners) {
    if (uwclStageFinished(c, winners)) return;

    const int s = (int)c.stages.size();
    if (c.stages[c.currentStage].type == STAGE_LEAGUE_PHASE) {
        std::vector<Standing> table = c.swissTable(c.currentStage);
        c.finalOrder.clear();
        for (const Standing& row : table) c.finalOrder.push_back(row.team);
        // Play-offs 24th v 9th ... 17th v 16th, the lower-ranked side at home
        // first. Its creator plans a phase of at least 24 teams; a smaller one
        // pairs the ranks from 9th down that it has, the middle one through
        // on a bye, and never reads a rank past its table.
        const int rows = (int)table.size();
        if (rows < 24)
            std::fprintf(stderr, "SEASON: \"%s\" ends its league phase with %d teams instead of 24\n",
                         c.name.c_str(), rows);
        const int last = std::min(rows, 24) - 1;
        std::vector<Pairing> pairs;
        for (int k = 0; 8 + k <= last - k; ++k) {
            if (8 + k == last - k) pairs.push_back({c.finalOrder[8 + k], -1});
            else pairs.push_back({c.finalOrder[last - k], c.finalOrder[8 + k]});
        }
        const double date = requiredDate(c, 0, dateAfterLastRound(c, 0.0));
        c.currentStage = s;
        c.addKOStage(pairs, 2, date, "Barrages", false);
        return;
    }
    if (winners.size() == 1 || winners.empty()) {
        finishCompetition(c, singleSurvivor(winners));
        return;
    }
    const bool final = winners.size() == 2;
    const int dates = (int)c.stageDates.size();
    const double date = requiredDate(c, std::min(s, std::max(dates, 1)) - 1, dateAfterLastRound(c, 0.0));
    c.currentStage = s;
    c.addKOStage(bracketPairs(winners), final ? 1 : 2, date, koName((int)winners.size()), final);
}

void ladderFinished(Competition& c, const std::vector<int32_t>& winners) {
    const int s = (int)c.stages.size();
    const double lastDate = lastRoundDate(c, c.currentStage);
    if (!c.extraTeams.empty() && winners.size() == 1) {
        // The winner meets the next waiting team.
        const int32_t waiting = c.extraTeams.front();
        c.extraTeams.erase(c.extraTeams.begin());
        const int legs = plannedOr(c.stageLegs, s, 1);
        const double date = plannedOr(c.stageDates, s, lastDate + 0.8);
        const Pairing pair = legs == 1 ? Pairing{waiting, winners[0]} : Pairing{winners[0], waiting};
        c.currentStage = s;
        c.addKOStage({pair}, legs, date, plannedOr(c.stageNames, s, std::string("Barrage")), false);
        return;
    }
    if ((int)winners.size() <= std::max(1, c.paramC)) {
        c.finalOrder = winners;
        finishCompetition(c, singleSurvivor(winners));
        return;
    }
    const int legs = plannedOr(c.stageLegs, s, 1);
    const double date = plannedOr(c.stageDates, s, lastDate + 1.0);
    c.currentStage = s;
    c.addKOStage(bracketPairs(winners), legs, date, plannedOr(c.stageNames, s, koName((int)winners.size())),
                 winners.size() == 2 && legs == 1 && c.neutralFinal);
}

void superCupFinished(Competition& c, const std::vector<int32_t>& winners) {
    c.finalOrder = winners;
    finishCompetition(c, winners.empty() ? -1 : winners[0]);
}

void qualifyingFinished(Competition& c, const std::vector<int32_t>& winners) {
    const int s = (int)c.stages.size();
    bool goOn = s < (int)c.stageDates.size();
    if (goOn && winners.size() < 4) goOn = s < 4 || (s < (int)c.entrants.size() && !c.entrants[s].empty());
    if (!goOn) {
        c.finalOrder = winners;
        finishCompetition(c, winners.empty() ? -1 : winners[0]);
        return;
    }
    std::vector<int32_t> list = withEntrants(c, winners, s);
    const std::string name = plannedOr(c.stageNames, s, koName((int)list.size()));
    c.koRound(list, 2, c.stageDates[s], name, false);
}

}  // namespace

void Competition::onStageFinished() {
    noteCompetitionChange(*this);
    crashMark("fin de tour : %s - étape %d / %d", name.c_str(), currentStage, (int)stages.size());
    if (currentStage < 0 || currentStage >= (int)stages.size()) return;
    Stage& stage = stages[currentStage];
    stage.finished = true;

    // Tie winners: a decided tie keeps its winner, a bye goes to its team, any
    // other tie is settled from its fixtures.
    std::vector<int32_t> winners, losers;
    if (stage.type == STAGE_KNOCKOUT) {
        for (Tie& tie : stage.ties) {
            const int32_t w = tie.winner >= 0 ? tie.winner : tieWinner(tie);
            winners.push_back(w);
            if (tie.teamB >= 0) losers.push_back(w == tie.teamA ? tie.teamB : tie.teamA);
            tie.winner = w;
        }
    }

    switch (format) {
    case FMT_LEAGUE: leagueFinished(*this); break;
    case FMT_CUP: cupFinished(*this, winners); break;
    case FMT_WOMEN_CUP: womenCupFinished(*this, winners); break;
    case FMT_TOURNAMENT: tournamentStageFinished(*this, winners, losers); break;
    case FMT_GROUPS_ONLY: finished = true; break;
    case FMT_LADDER: ladderFinished(*this, winners); break;
    case FMT_CHAMPIONS_2003: championsCupStageFinished(*this, winners, losers); break;
    case FMT_CUP_2003: continentalCupStageFinished(*this, winners); break;
    case FMT_SUPER_CUP: superCupFinished(*this, winners); break;
    case FMT_QUALIFYING: qualifyingFinished(*this, winners); break;
    case FMT_LEAGUE_PHASE: newEuroStageFinished(*this, winners); break;
    default: break;  // no step for an unknown format
    }
}

void Competition::resume() {
    noteCompetitionChange(*this);
    if (deferredStage < 0) return;
    // A single-match cup waiting for its balancing match draws the round again
    // itself once that match is played; a resume must not draw it meanwhile.
    if (format == FMT_CUP && currentStage >= 0 && currentStage < (int)stages.size() &&
        stages[currentStage].name == BALANCING_MATCH)
        return;
    const int r = deferredStage;
    deferredStage = -1;
    if (format == FMT_LEAGUE_PHASE) {
        std::vector<int32_t> teams = std::move(heldTeams);
        heldTeams.clear();
        newEuroStart(*this, r, std::move(teams));
        return;
    }
    std::vector<int32_t> list = withEntrants(*this, heldTeams, r);
    heldTeams.clear();
    const int legs = plannedOr(stageLegs, r, 2);
    const std::string roundName = plannedOr(stageNames, r, koName((int)list.size()));
    koRound(list, legs, plannedOr(stageDates, r, dateAfterLastRound(*this, 30.0)), roundName, false);
}
