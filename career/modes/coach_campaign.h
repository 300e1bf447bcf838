// What the coach's campaigns measure and decide: the federation's objective,
// how far a team went in a tournament, the verdict, and the years of ageing
// between two campaigns (Career::startCoachCampaign, Career::endCoachCampaign).
#pragma once

#include <string>
#include <vector>

struct Competition;
struct CoachCall;
struct Player;

// Result levels and objective levels, 0 (the trophy) to 5 (not qualified, or
// simply to make a good showing).
extern const char* const RESULT_LEVEL_NAMES[6];
extern const char* const OBJECTIVE_TEXTS[6];

// The objective the federation fixes for a nation in a tournament type, from
// the senior strength ranking of the world (World Cup, Olympic tournament) or
// of the nation's confederation.
int coachObjectiveFor(int nation, int type);

// The nations a coached nation may meet in friendlies, before the draw: the
// eligible nations within 14 points of its senior strength, in index order;
// fewer than four of them are followed by every eligible nation but it.
std::vector<int> friendlyOpponents(int nation);

// How far a team went in a tournament: 0 winner, 1 a round of at most two
// ties, 2 of three or four, 3 of more, 4 the groups only, 5 not in its groups.
int stageLevel(const Competition& competition, int team);

// The federation's verdict on a result against the objective; `dismissed`
// tells whether it ends the coach's mission.
std::string coachVerdict(int objective, int result, bool noSacking, bool& dismissed);

// Years of squad turnover run between a campaign and the next: the gap in
// years, at least one and at most four.
int coachAgeingPasses(int fromYear, int toYear);

// Caps and goals of each call-up taken back from his national copy in the
// squad (the last copy with his id); a call-up without copy keeps his own.
void refreshCallStats(std::vector<CoachCall>& calls, const std::vector<Player>& squad);
