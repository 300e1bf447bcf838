// Youth, Olympic and women's internationals: the generated U21, U19, U17,
// Olympic and women's national teams, the builders of their competitions,
// the start of their tournament careers (types 7 to 13) with their qualifiers,
// and what the end of each of those competitions leads to, up to the final
// tournament and its result line.
//
// The Olympic places (Career::youthNations) are the nations of the best three
// of a coach's last U21 Euro (career/modes/coach_verdict.cpp); without three
// of them an Olympic career with qualifiers plays its European qualifier.
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/team.h"

struct Career;
struct Competition;
struct Season;

// A national side of a nation. Not a team category: YCODE turns one into the
// other.
enum YouthCat : int {
    YOUTH_SENIOR = 0,
    YOUTH_U21 = 1,
    YOUTH_U19 = 2,
    YOUTH_U17 = 3,
    YOUTH_OLYMPIC = 4,  // under 23
    YOUTH_WOMEN = 5,
};
constexpr int NUM_YOUTH_CATS = 6;

extern const TeamCategory YCODE[NUM_YOUTH_CATS];  // the side's Team::category
extern const char* const YSUF[NUM_YOUTH_CATS];    // added to the senior team's name ("France Espoirs")
extern const char* const YSH[NUM_YOUTH_CATS];     // added to the nation's code ("FRA-21")
extern const float YOFF[NUM_YOUTH_CATS];          // strength below the senior team (women's: unused)

// The women's national teams' strengths, searched in order by nation code.
struct WomenRating {
    const char* code;
    float rating;
};
constexpr int NUM_WOMEN_RATINGS = 40;
extern const WomenRating WOMEN_RATINGS[NUM_WOMEN_RATINGS];

// National teams --------------------------------------------------------------------
// The youth category of a tournament type: 7 Olympic, 8 U21, 9 U19, 10 U17,
// 11 to 13 women's; senior for any other value.
int youthCatOfType(int type);
// A team's nation (clubs have one too); -1 for an index outside the team list.
int nationOfTeam(int team);
// The strength of a nation's women's team: its WOMEN_RATINGS row, else 0.8 x
// the nation's rating kept within 25 to 66 (25 for a nation outside the table).
float womenRating(int nation);
// The same rule for a nation code and its rating.
float womenRatingOf(const char* code, int rating);
// The team of a nation in a youth category, appended to g_world on first
// need (the kits, stadium, town, name culture and formation of the senior
// team; no squad yet); -1 for a nation outside the table, the senior team
// for a category outside 1 to 5. May append a team: keep indices across it.
int youthNationTeam(int nation, int category);

// Builders --------------------------------------------------------------------------
// Adds a competition of groups only (no winner) of `legs` meetings; the date
// list is cut, or prolonged 0.4 weeks at a time, to the matchdays the largest
// group needs. `dates` must not be empty. Its index in the season.
int groupComp(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups, int legs,
              std::vector<double> dates, int kind);
// Adds a tournament: the teams drawn by strength into `groupCount` groups
// (below 1 counts as 1) playing single matches on start, start + 0.5 and
// start + 1.0, the first two of each group going through to a bracket whose
// rounds are 0.6 weeks apart from start + 1.8.
void tourComp(Season& season, const std::string& name, const std::vector<int32_t>& teams, int groupCount,
              bool thirdPlace, double start, int kind);

// The tournament career ---------------------------------------------------------------
// Starts a national-team career of type 7 to 13: `controlled` holds the user's
// nations (or any team of them), `year` the final's year (0 or less the
// type's first edition), `hosts` its host nations (empty: the default ones).
// With qualifiers (never for the women's types) the season's qualifying
// competitions are created; otherwise the finalists are picked at once and
// the final tournament is created.
void youthNewIntl(Career& career, int type, bool qualifiers, const std::vector<int>& controlled, int year,
                  const std::vector<int>& hosts);
// What the end of a competition of a youth career leads to: qualified teams,
// the U21 play-offs, the U19 and U17 elite rounds, the final tournament once
// no qualifier is left open, and the career's result line when the final
// tournament itself ends. Kinds outside 100 and 120 to 129 are left alone.
void youthQualify(Career& career, int competition);
// Builds the final tournament from the hosts and the qualified teams (the
// strongest nations filling what is left) and records its index.
void createYouthFinals(Career& career);
// The winner, the beaten finalist and the third-place match's winner, as far
// as they are known.
std::vector<int32_t> podium(const Competition& competition);
