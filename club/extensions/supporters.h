// Supporters of every club: their size, character, trusts and mood, their
// memory (rivalries, attendance lines, events, popular players), the crowd of
// every fixture and its effects on a played match, their reactions to results
// and club decisions, and their season (season tickets, parties, balance).
//
// The layer acts only in a plain club career (Career::supportersEnabled);
// outside it the crowd of a played match still comes from temporary profiles
// (supportersMatchAtmosphere). The Career members are declared in
// career/career.h; the save section is career/save/supporters_section.cpp.
//
// In memory a profile is compact: its texts are strings, its vectors are kept
// at their exact size, the prepared fixtures are the keys of its gates, a
// popularity row takes 16 bytes and an event's text is as long as it. The
// save writes the full fixed layout.
// The supporters screen and their celebration are app/mode_screens/supporters_*.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "club/extensions/exact_text.h"

struct Career;
struct MatchSetup;

// A rivalry of a club's supporters with another club (20 bytes).
struct SupporterRivalry {
    int32_t otherClub = -1;
    int32_t intensity = 0;         // 0..100
    int32_t rivalryKind = 0;       // 0 local, 1 long-standing, 2 sporting, 3 recent
    int32_t meetings = 0;
    int32_t lastYear = 0;
};
static_assert(sizeof(SupporterRivalry) == 20);

// One season's home gates (28 bytes).
struct SupporterAttendance {
    int32_t year = 0;
    int32_t homeMatches = 0;
    int32_t homeAttendance = 0;
    int32_t bestAttendance = 0;
    int32_t lowestAttendance = 0;
    int32_t capacity = 0;
    int32_t seasonTicketHolders = 0;
};
static_assert(sizeof(SupporterAttendance) == 28);

// An event of the supporters (48 bytes in memory; the save writes the file's
// record of 224 bytes, its text in a buffer of 180).
struct SupporterEvent {
    int32_t eventKind = 0;         // 0..11 (supporterEventName)
    int32_t year = 0;
    int32_t magnitude = 0;         // 0..100
    int32_t value = 0;
    int32_t key1 = -1;
    int32_t key2 = -1;
    int32_t key3 = 0;
    int32_t shown = 0;             // 1 once the celebration screen was seen
    double date = 0;               // weeks
    ExactText text;                // at most 179 bytes

    bool operator==(const SupporterEvent&) const = default;
};
static_assert(sizeof(SupporterEvent) == 48);

// A home gate of the season (32 bytes).
struct SupporterGate {
    int32_t year = 0;
    int32_t competition = -1;
    int32_t match = -1;
    int32_t crowd = 0;
    int32_t visitors = 0;
    int32_t atmosphere = 0;
    int32_t chant = 0;
    int32_t tifo = -1;
};
static_assert(sizeof(SupporterGate) == 32);

// The supporters' view of a player (16 bytes in memory; the save writes six
// words: id, popularity, year, goals counted, appearances, seasons seen).
struct SupporterPopularity {
    int32_t playerId = 0;
    int16_t year = 0;              // season of the two counters
    int16_t goalsCounted = 0;
    int16_t appearances = 0;
    int16_t seasonsSeen = 0;
    uint8_t popularityValue = 0;   // 0..100
    uint8_t reserved0[3] = {};
};
static_assert(sizeof(SupporterPopularity) == 16);

// The supporters of one club. Percentages are 0..100.
struct SupporterProfile {
    int32_t club = -1;
    int32_t fanBase = 50;                // 50..20,000,000
    int32_t seasonTicketHolders = 0;
    int32_t waitingList = 0;
    int32_t reservedCapacity = 0;        // places kept for season tickets
    int32_t activeCore = 0;              // the split of the fan base
    int32_t occasionalFans = 0;
    int32_t longtimeFans = 0;
    int32_t internationalFans = 0;
    int32_t loyalty = 60;                // traits
    int32_t fervour = 50;
    int32_t demand = 40;
    int32_t patience = 60;
    int32_t localIdentity = 70;
    int32_t satisfaction = 60;           // mood
    int32_t coachTrust = 60;             // trusts
    int32_t boardTrust = 60;
    int32_t transferTrust = 60;
    int32_t atmosphere = 40;             // level of the last prepared home gate
    int32_t protest = 0;                 // 0..5
    int32_t boycottMatches = 0;          // 0..3
    int32_t crisisMatches = 0;
    int32_t defeatStreak = 0;
    int32_t winStreak = 0;
    int32_t grievance = 0;               // 1 while a grave grievance is on record
    int32_t grievanceYear = 0;
    int32_t fixtureYear = 0;             // season of the key sets and the gates
    int32_t campaignYear = 0;            // season of the last season-ticket campaign
    int32_t seasonEndYear = 0;           // season of the last season-end step
    int32_t homeMatches = 0;             // this season's counted home gates
    int32_t homeAttendance = 0;
    int32_t bestAttendance = 0;
    int32_t lowestAttendance = 0;
    int32_t recordAttendance = 0;        // all-time record
    int32_t recordYear = 0;              // 0: the record predates the archive
    int32_t recordCompetition = -1;
    int32_t recordMatch = -1;
    int32_t recordOpponent = -1;
    double recordDate = 0;               // weeks
    int32_t lastCrowd = 0;               // the last prepared home gate
    int32_t lastVisitors = 0;
    int32_t lastChant = 0;               // 0..6
    int32_t lastTifo = -1;               // -1 none
    int32_t newStadiumPending = 0;       // 1 after a stadium change until the next home gate
    int32_t celebration = 0;             // next home gate: 0 none, 1 title, 2 promotion, 3 tribute
    int32_t homeLeagueMatches = 17;
    int32_t europeanHomeSeen = 0;        // 1 once the season's first continental home gate had its tifo
    int32_t knownCapacity = 0;
    int32_t knownTicketPrice = 0;        // euros
    int32_t tier = 0;                    // league tier last seen, 8 in no pool
    std::string recordCompetitionName;   // at most 95 bytes
    std::string recordOpponentName;      // 63
    std::string recordKickoff;           // 63
    std::string stadiumName;             // 95
    std::string town;                    // 63
    std::string managerName;             // 63
    int64_t seasonTicketReceipts = 0;    // euros
    std::vector<SupporterRivalry> rivalries;          // at most 16
    std::vector<SupporterAttendance> attendanceHistory;  // at most 80, oldest first
    std::vector<SupporterEvent> events;               // at most 120, oldest first
    std::vector<SupporterGate> gates;                 // this season's; their keys are the prepared fixtures
    std::vector<SupporterPopularity> popularity;      // oldest first
    // Fixture keys (competition << 32 | match), ascending without repeats.
    std::vector<uint64_t> seenFixtures;   // the result hook's
    std::vector<uint64_t> countedGates;   // home gates counted
    std::vector<uint64_t> bookedGates;    // the user club's gates credited
    // Not saved: the popularity rows' positions by player id, rebuilt when stale.
    std::vector<uint16_t> popularityIndex;
};

// The supporters of every club (Career::supporters).
struct SupporterState {
    std::map<int32_t, SupporterProfile> profiles;  // club -> its supporters, ascending
    int32_t initialised = 0;                       // 1 once every profile was made
};

// The crowd of a fixture.
struct SupporterAtmosphere {
    int32_t crowd = 0;
    int32_t visitors = 0;          // part of the crowd
    int32_t atmosphere = 40;       // 0..100
    int32_t chant = 0;             // 0..6
    int32_t tifo = -1;             // reason 0..9, -1 none
    int32_t rivalry = 0;           // intensity between the two clubs
    int32_t distance = 0;
    float boost = 0;               // home advantage
    float intensity = 0;           // 0..1
};

// Event kinds (supporterEventName).
enum SupporterEventKind : int32_t {
    SUP_TIFO = 0,
    SUP_PROTEST = 1,
    SUP_BOYCOTT = 2,
    SUP_TITLE = 3,
    SUP_PROMOTION = 4,
    SUP_TRIBUTE = 5,
    SUP_RECORD = 6,
    SUP_LEGEND_BACK = 7,
    SUP_NEW_STADIUM = 8,
    SUP_HOSTILE = 9,
    SUP_TICKETS = 10,
    SUP_RELEGATION = 11,
};

// --- Names -----------------------------------------------------------------------
// Name of a chant 0..6 ("CHANTS" .. "CONTESTATION"); other values are clamped.
const char* supporterChantName(int chant);
// The atmosphere word of a level 0..100: "CALME" below 20 up to "BOUILLANTE"
// from 80; "HOSTILE" whenever hostility is above 1.
const char* supporterAtmosphereName(int level, int hostility);
// Name of an event kind 0..11 ("TIFO" .. "RELÉGATION"); other values are clamped.
const char* supporterEventName(int kind);
// A rivalry kind's word 0..3 ("locale" .. "récente"); other values are clamped.
const char* supporterRivalryName(int kind);
// The text of a tifo reason 1..9; "" otherwise.
const char* supporterTifoText(int reason);

// --- Clubs, prices and the profile's arithmetic ---------------------------------------
// A club the supporters follow: a club (not a national team), not the
// free-agents pool, not a youth-centre side.
bool supporterEligible(int team);
// Pseudo-kilometres between two clubs (below 30: a derby); 900 for an
// invalid index, 0 for one club.
int supporterDistance(int a, int b);
// Places of the club's stadium: its stands, else 20,000, 3,000 or 500 by
// status (60,000 for a national team).
int supporterCapacity(int team);
// The typical ticket price in euros: the stands' standing prices weighted by
// their places, else 25 for a professional club and 3 otherwise.
int supporterPrice(int team);

namespace supporter {
// The reference ticket price of a capacity, euros.
int referencePrice(int capacity);
// Splits the fan base into core, long-time, international and occasional fans.
void splitFanBase(SupporterProfile& p);
// A club's supporters as they start (tier 0 = top, 8 in no pool).
SupporterProfile initial(int club, int year, int tier);
// Makes or strengthens a rivalry of the profile's club with another.
void rivalry(SupporterProfile& p, int other, int intensity, int kind, int year);
// Inserts the key at its sorted place; true when it was not there.
bool once(std::vector<uint64_t>& keys, uint64_t key);
// The fixture key of the key sets.
inline uint64_t fixtureKey(int competition, int match) {
    return (uint64_t)(uint32_t)competition << 32 | (uint32_t)match;
}
// The profile's gate of this season's fixture, null when not prepared.
const SupporterGate* gateOf(const SupporterProfile& p, int year, int competition, int match);
// The popularity row of a player, null when none.
SupporterPopularity* popularityRow(SupporterProfile& p, int playerId);
}  // namespace supporter

// Bounds what every club keeps (events, rivalries, popularity rows): the
// season change's last supporters step, before its autosave.
void supportersTrim(Career& career);

// --- Match day --------------------------------------------------------------------
// The crowd of a fixture (competition and match -1: an estimate without
// fixture); career null outside a career. `weather`: 0 fine, 1 a dry winter
// day, 2 rain or storm, 3 snow.
SupporterAtmosphere supportersMatchAtmosphere(const Career* career, int home, int away, int competition, int match,
                                              int weather, bool neutral);
// Factor on the match ratings of a young player (21 or under) under the home
// crowd's pressure; 1 otherwise, in a drill and on neutral ground.
float supporterPlayerMultiplier(const MatchSetup& setup, int side, int age);
// Crowd pressure 0..1 on a penalty taker of the side.
float supporterPenaltyPressure(const MatchSetup& setup, int side);
// What the home crowd chants at that minute: 0 singing, 1 loud singing, 2
// encouragement, 3 tense silence, 4 whistles, 5 celebration, 6 protest.
int supportersLiveChant(const MatchSetup& setup, int homeGoals, int awayGoals, float minute);
// The supporters' part of a match preparation (career: the running career, or
// null outside one): whether personalities play a part, whether the fixture is
// a big match, the match key (competition x 100000 + match) and, for a real
// match, the crowd, its mood and its influence.
void supportersApplySetup(const Career* career, MatchSetup& setup, int competition, int match);

// --- Reactions --------------------------------------------------------------------
// The fans' popularity of a player at a club, 0..100.
int supporterFanPopularity(const Career& career, int club, int playerId);

// --- Measures, for tests and benchmarks only ----------------------------------------
// True switches every supporters hook off (the layer's share of a season).
extern bool g_supportersOff;
