// The national-team tournament career: the fourteen tournaments and their
// catalogue, the state of the running tournament shared by its qualifiers,
// play-offs and final tournament, and the builders of their competitions.
// The career's start is Career::newInternational (tournaments.cpp).
//
// The qualification steps and play-offs are in qualification.cpp, the
// nations leagues in nations_league.cpp, the youth, Olympic and women's
// tournaments in youth_intl.h.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Career;
struct Competition;
struct Season;
struct Standing;
struct Rng;

// The running tournament (g_intl, one per program).
struct IntlState {
    std::vector<int32_t> qualified;          // teams that won a final-tournament place, in order
    std::vector<int32_t> southAmericaPlayoff;  // nations bound for the intercontinental play-offs
    std::vector<int32_t> asiaPlayoff;
    std::vector<int32_t> concacafPlayoff;
    std::vector<int32_t> oceaniaPlayoff;
    std::vector<int32_t> hosts;              // host nations, first host first
    int32_t finalTeams = 32;                 // teams of the final tournament

    IntlState() = default;
    IntlState(const IntlState&) = default;
    IntlState(IntlState&&) = default;
    IntlState& operator=(const IntlState&) = default;
    // Moves the six lists, leaving the source's empty, and copies the count.
    IntlState& operator=(IntlState&& other) noexcept;
};

extern IntlState g_intl;

constexpr int NUM_INTL_TYPES = 14;
// The tournaments by type: 0 the World Cup ... 13 the women's World Cup.
extern const char* const INTL_NAMES[NUM_INTL_TYPES];

// Confederations of the nation table.
enum Confed : int { CONF_UEFA = 0, CONF_CONMEBOL = 1, CONF_CONCACAF = 2, CONF_CAF = 3, CONF_AFC = 4, CONF_OFC = 5 };

// Catalogue -----------------------------------------------------------------------
// A nation that may be picked or take part anywhere: every nation but Russia.
bool nationEligible(int nation);
// The eligible nations of a confederation in index order; a negative
// confederation gives every eligible nation.
std::vector<int32_t> nationsOfConf(int conf);
// Default year of a tournament's final; 2028 for an unknown type.
int intlYear(int type);
// Default hosts of a type as nation indices (a code the world lacks gives
// -1); New Zealand for an unknown type.
std::vector<int32_t> defaultHosts(int type);
// Teams of a type's final tournament; `option` the 48-team World Cup or the
// 24-team Euro. 32 for an unknown type.
int intlFinalCount(int type, int option);
// World Cup places of confederation 0..4 left once the hosts after the first
// have taken theirs (g_intl's hosts and finalist count); never negative.
int wcSlots(int conf);

// Builders --------------------------------------------------------------------------
// Seeded groups: the teams sorted by strength are dealt pot by pot (each pot
// the next groupCount teams, shuffled on g_rng), each pot's k-th team to the
// k-th smallest group (lowest index first among equals). A fixedTeam of 0 or
// more is taken out of the list and heads group 0 alone, listed or not.
// A group count below 1 counts as 1.
std::vector<std::vector<int32_t>> potGroups(std::vector<int32_t> teams, int groupCount, int fixedTeam);
// The same draw on a generator of the caller's.
std::vector<std::vector<int32_t>> potGroups(std::vector<int32_t> teams, int groupCount, int fixedTeam, Rng& rng);
// Strongest against weakest over a list given best first: (last, first),
// (second last, second)...; the middle team of an odd list is left out.
std::vector<std::pair<int32_t, int32_t>> rankedPairs(const std::vector<int32_t>& teams);
// Adds a group competition (groups only, no winner) whose matchdays are spread
// evenly from `start` to `end`; its index in the season.
int makeGroupComp(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups, int legs,
                  double start, double end, int kind);
// The same, two legs, on the given dates; past the list's end each matchday
// comes 0.3 weeks after the one before.
int makeGroupCompT(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups,
                   const std::vector<double>& dates, int kind);
// A knock-out competition of national teams named `name`: a ladder of
// two-legged ties, 3 points a win, without stages yet.
Competition knockoutCompetition(const std::string& name, int kind);
// Adds a knock-out ladder whose first round is the pairs (first team at home
// first), each later round pairing the survivors in order with its entry of
// `legs` and `dates`, until no more than `qualifiers` remain; its index.
// `legs` and `dates` must not be empty.
int makeKO(Season& season, const std::string& name, const std::vector<std::pair<int32_t, int32_t>>& pairs,
           const std::vector<int>& legs, const std::vector<double>& dates, int qualifiers, int kind);

// The tournament career ---------------------------------------------------------------
// Builds the final tournament of a senior tournament career from g_intl (the
// finalists completed by strength, the groups drawn) and records its index.
void createFinals(Career& career);

// Follow-ups when a competition of a national-team career ends: the nations
// league's next steps, the next qualification step of a senior tournament
// (or the final tournament's result line), and the same for the youth and
// Olympic tournaments (youthQualify, youth_intl.h).
void nlOnCompDone(int competition);
void qualifyIntl(int competition);

// Qualification ------------------------------------------------------------------------
// The teams of a group stage (the competition's first stage) by finishing
// position: entry k holds every group's k-th, ranked by points per match,
// goal difference and goals scored, equal teams in group order.
std::vector<std::vector<Standing>> byPosition(const Competition& competition);
// The teams of every row of entry 0, then of entry 1, and so on.
std::vector<int32_t> flatten(const std::vector<std::vector<Standing>>& positions);

// Nations leagues -----------------------------------------------------------------------
// Kinds of the nations-league family.
constexpr int KIND_NL_LEAGUE = 30, KIND_NL_FINAL_FOUR = 31, KIND_NL_QUARTERS = 32, KIND_NL_PLAYOFF = 33;
constexpr int NL_LEAGUES = 4;  // A to D
// A competition of the UEFA nations league: kinds 30 to 33 named "UEFA";
// other kinds 30 to 33 (the CONCACAF league) are not.
bool isUefaNationsLeague(const Competition& competition);
// Creates the edition of the UEFA nations league that begins in `year`: the
// fixed draw of 2026, else the leagues the last edition recorded (by strength
// without a record), each drawn into groups; records every nation's league
// and the year.
void nlSetup(Career& career, int year);
// Adds one league of a nations league (groups met home and away, six
// matchdays in autumn) as competition `league` of its family.
void addNationsLeague(Career& career, std::string name, std::string shortName, int league,
                      std::vector<std::vector<int32_t>> groups);
// A UEFA league is in the season.
bool nlActive(const Career& career);
// A league's final order: group winners, then runners-up and so on, each
// position ranked by points per match, goal difference and goals scored.
std::vector<Standing> leagueOrder(const Competition& competition);
// A team's 0-based place in its group of the competition's first stage; 99
// for a team in no group.
int groupPos(const Competition& competition, int32_t team);
// Every participant of the UEFA nations league once: final-four and
// quarter-final teams first, then the league orders A to D.
std::vector<int32_t> nlRanking(const Career& career);
// The group winners of the UEFA leagues, league A's first, each league's by
// their place in nlRanking.
std::vector<int32_t> nlGroupWinners(const Career& career);
// The edition's name, "Ligue des nations UEFA 2026-27".
std::string nlText(const Career& career);
// Creates a final four of the first four teams (nothing with fewer): neutral
// semi-finals and final on weeks 44.0 and 44.6 at a host drawn among them.
void nlFinalFour(Career& career, std::vector<int32_t> teams, const std::string& name);
// Adds a competition of two-legged ties, done once `count` teams are left;
// its index.
int makeTies(Season& season, const std::string& name, const std::vector<std::pair<int32_t, int32_t>>& pairs,
             const std::vector<double>& dates, int count, int kind, int reference);
