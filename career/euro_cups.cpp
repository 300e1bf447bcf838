// The European club cups in their classic format: the Champions League with
// its qualifying rounds, groups and knock-out rounds, the UEFA Cup and the
// summer's Intertoto Cup. The season start creates them from this season's
// European places and draws their first round; their formats draw the rest
// as the rounds are played, taking the clubs that join at each round from the
// planned entrant lists.
#include <cmath>
#include <iterator>
#include <vector>

#include "career/career.h"
#include "career/season_cups.h"

namespace {

// The planned dates of the cups' rounds (first legs; a second leg follows
// RETURN_LEG_WEEKS later) and the legs of each: the C1's three qualifying
// rounds, six group matchdays, round of 16, quarter-finals, semi-finals and
// final; the UEFA Cup's qualifying round, first and second rounds, round of
// 32, round of 16, quarter-finals, semi-finals and final.
constexpr double UCL_DATES[] = {-2.6, -0.6, 1.9, 6.5, 9, 12, 13.5, 16.5, 18, 29, 34, 38.5, 43};
constexpr int UCL_LEGS[] = {2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1};
constexpr double UEFA_CUP_DATES[] = {2.2, 7.5, 13, 29.2, 32, 35.2, 38.7, 41.8};
constexpr int UEFA_CUP_LEGS[] = {2, 2, 2, 2, 2, 2, 2, 1};
constexpr double RETURN_LEG_WEEKS = 2.0;
static_assert(std::size(UCL_DATES) == std::size(UCL_LEGS) && std::size(UEFA_CUP_DATES) == std::size(UEFA_CUP_LEGS));

// The evenings a cup's round of that week takes: the C1 plays on Tuesday and
// Wednesday, the UEFA Cup on Thursday and its final on a Wednesday.
constexpr int UCL_NIGHTS = 1 << 1 | 1 << 2;
constexpr int UEFA_CUP_NIGHTS = 1 << 3, UEFA_CUP_FINAL_NIGHT = 1 << 2;

template <size_t N>
int nightsInWeek(const double (&dates)[N], const int (&legs)[N], double week, int nights, int finalNight) {
    for (size_t i = 0; i < N; ++i)
        if (std::floor(dates[i]) == week || (legs[i] == 2 && std::floor(dates[i] + RETURN_LEG_WEEKS) == week))
            return i + 1 == N ? finalNight : nights;
    return 0;
}

// A European cup: the default table rules (two meetings, 3, 1 and 0 points),
// away goals by the career's option.
Competition euroCup(const char* name, const char* shortName, int format, int kind, const Career& career) {
    Competition cup = namedComp(name, shortName, format, kind);
    cup.awayGoalsRule = career.opts[OPT_AWAY_GOALS] != 0;
    return cup;
}

// The planned entrants of a cup: the place lists it takes, then empty lists
// for the rounds that clubs knocked out of the other cups join later.
std::vector<std::vector<int32_t>> entrantsOf(const EuroSpots& spots, std::initializer_list<int> lists,
                                             int emptyLists) {
    std::vector<std::vector<int32_t>> entrants;
    for (int list : lists) entrants.push_back(spots.lists[list]);
    entrants.resize(entrants.size() + emptyLists);
    return entrants;
}

// Closes a stage that holds no match, as the schedule closes a played one,
// and lets the format take its next step.
void passEmptyStage(Competition& cup) {
    Stage& stage = cup.stages[cup.currentStage];
    for (Round& round : stage.rounds) round.closed = true;
    stage.openRound = (int32_t)stage.rounds.size();
    cup.onStageFinished();
}

}  // namespace

void Career::startClassicEuroCups() {
    ueclComp = -1;
    intertotoComp = -1;
    const std::vector<int32_t>& firstQualifying = euroSpots.lists[0];

    Competition ucl = euroCup("Ligue des Champions", "C1", FMT_CHAMPIONS_2003, KIND_UCL, *this);
    ucl.tieBreak = 3;
    ucl.hostTeam = uclHolder;
    ucl.entrants = entrantsOf(euroSpots, {0, 1, 2, 3}, 0);
    ucl.stageNames = {"1er tour de qualification", "2e tour de qualification", "3e tour de qualification"};
    ucl.stageDates.assign(std::begin(UCL_DATES), std::end(UCL_DATES));
    uclComp = addComp(season, std::move(ucl));
    Competition& c1 = season.competitions[uclComp];
    // Without first-round clubs the cup starts with its second qualifying
    // round. The format enters each round's clubs when the round before it
    // ends, so the empty first round is drawn and passed first: drawing the
    // second round straight away would enter its clubs twice.
    c1.koRound(firstQualifying, 2, c1.stageDates[0], c1.stageNames[0], false);
    if (firstQualifying.empty()) passEmptyStage(c1);

    Competition uefaCup = euroCup("Coupe UEFA", "C3", FMT_CUP_2003, KIND_UEL, *this);
    uefaCup.entrants = entrantsOf(euroSpots, {4, 5}, 2);
    uefaCup.stageNames = {"Tour de qualification", "1er tour",       "2e tour",      "16es de finale",
                          "8es de finale",         "Quarts de finale", "Demi-finales", "Finale"};
    uefaCup.stageDates.assign(std::begin(UEFA_CUP_DATES), std::end(UEFA_CUP_DATES));
    uefaCup.stageLegs.assign(std::begin(UEFA_CUP_LEGS), std::end(UEFA_CUP_LEGS));
    uelComp = addComp(season, std::move(uefaCup));
    Competition& c3 = season.competitions[uelComp];
    c3.koRound(c3.entrants[0], 2, UEFA_CUP_DATES[0], "Tour de qualification", false);

    const std::vector<int32_t>& summer = euroSpots.lists[6];
    if (euroOnly || summer.size() < 4) return;
    Competition intertoto = euroCup("Coupe Intertoto", "Intertoto", FMT_QUALIFYING, KIND_INTERTOTO, *this);
    intertoto.neutralFinal = false;
    intertoto.entrants = entrantsOf(euroSpots, {6, 7, 8}, 2);
    intertoto.stageNames = {"1er tour", "2e tour", "3e tour", "Demi-finales", "Finales"};
    intertoto.stageDates = {-6.0, -4.6, -3.2, -1.8, 0.2};
    intertotoComp = addComp(season, std::move(intertoto));
    season.competitions[intertotoComp].koRound(summer, 2, -6.0, "1er tour", false);
}

int Career::europeanNights(double date) const {
    const double week = std::floor(date);
    const int count = (int)season.competitions.size();
    int nights = 0;
    if (uclComp >= 0 && uclComp < count) nights |= nightsInWeek(UCL_DATES, UCL_LEGS, week, UCL_NIGHTS, UCL_NIGHTS);
    if (uelComp >= 0 && uelComp < count)
        nights |= nightsInWeek(UEFA_CUP_DATES, UEFA_CUP_LEGS, week, UEFA_CUP_NIGHTS, UEFA_CUP_FINAL_NIGHT);
    return nights;
}
