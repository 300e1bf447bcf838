// The national-team tournament career: the fourteen tournaments and their
// catalogue, the state of the running tournament shared by its qualifiers,
// play-offs and final tournament, and the builders of their competitions.
// The career's start is Career::newInternational (tournaments.cpp).
//
// Placeholders until the rest of the international competitions are built
// (13: continental and international competitions):
//   nlSetup       creates no nations league
//   nlOnCompDone  does nothing
//   qualifyIntl   writes the final tournament's result line; every qualifying
//                 kind goes straight to the final checks
//   youthNewIntl  starts nothing (types 7 to 13)
//   youthQualify  does nothing
//   youthNationTeam  knows no youth or women's national team (-1)
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Career;
struct Season;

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
// Sets up the nations leagues of a senior career starting in `seasonYear`.
void nlSetup(Career& career, int seasonYear);
// A youth, Olympic or women's tournament career (types 7 to 13).
void youthNewIntl(Career& career, int type, bool qualifiers, const std::vector<int>& controlled, int year,
                  const std::vector<int>& hosts);

// Follow-ups when a competition of a national-team career ends: the nations
// league's next steps, the next qualification step of a senior tournament
// (or the final tournament's result line), and the same for the youth and
// Olympic tournaments.
void nlOnCompDone(int competition);
void qualifyIntl(int competition);
void youthQualify(int competition);

// Team index of a nation's team of category 1..5 (5 the women's national
// team); -1 when it has none.
int youthNationTeam(int nation, int category);
