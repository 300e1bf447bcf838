// The club museum: for every club that a plain club career tracks, a history
// made only of what happens in that career: one row per season, trophies and
// finals, legendary matches, 26 club records, a dated timeline, a hall of
// players with its hall of fame, the user's manager periods, stadiums and kits.
//
// Tracked clubs: the user's club, its reserve and youth sides, the clubs of
// its nation in its six highest league levels, and every club that already
// has a museum. The career's hooks (Career::museum*, career/career.h) feed
// the museums; they do nothing outside a plain club career
// (Career::museumEnabled).
//
// Every record below is a fixed-size plain structure whose byte image, word
// by word, is its save format (career/save/extension_sections.cpp): the
// offsets are part of the file format. Texts are zero-ended and cut to the
// field's width minus one byte.
//
// Other layers feed the museums as well: a player's bond with the club adds
// to his legend score (personalityLegendBonus), and the personality,
// supporters and sporting-director layers add timeline entries of their own
// (museumAddEvent). The museum screen (app/mode_screens/museum_screen.h)
// shows it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

struct Career;
struct Player;

// Timeline categories (museumCategoryName).
enum MuseumCategory : int32_t {
    MUSEUM_GENERAL = 0,     // "Tous": archive opening, first professional match, unbeaten season
    MUSEUM_TROPHIES = 1,
    MUSEUM_MOVES = 2,       // promotions and relegations
    MUSEUM_PLAYERS = 3,     // hall-of-fame inductions
    MUSEUM_STADIUMS = 4,
    MUSEUM_RECORDS = 5,
    MUSEUM_EUROPE = 6,
    MUSEUM_DIRECTION = 7,   // manager arrivals and departures
};
constexpr int NUM_MUSEUM_CATEGORIES = 8;
constexpr int NUM_MUSEUM_RECORDS = 26;   // record kinds 0..25 (museumRecordName)

// Legendary flags of a MuseumMatch.
enum MuseumLegend : uint32_t {
    LEGEND_FINAL = 1,
    LEGEND_FIVE_GOALS = 2,       // one side scored more than 4
    LEGEND_SHOOT_OUT = 4,
    LEGEND_RECORD = 8,           // a big result that set a margin or goals record
    LEGEND_FIRST_EUROPE = 16,
    LEGEND_FIRST_EURO_WIN = 32,
};

// Bits of ClubHistory::milestones.
enum MuseumMilestone : uint32_t {
    MILESTONE_EUROPE = 1,
    MILESTONE_EURO_WIN = 2,
    MILESTONE_PRO = 4,
};

// One season of a club (664 bytes).
struct MuseumSeason {
    int32_t season = 0;               // the year
    int32_t league = -1;              // competition of the club's league this season; -1 none
    int32_t tierStart = 0;            // tier when the row was opened
    int32_t tierEnd = 0;              // tier after the season's moves
    int32_t position = 0;             // final league position, 0 unknown
    int32_t played = 0;               // league matches
    int32_t won = 0;
    int32_t drawn = 0;
    int32_t lost = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    int32_t points = 0;
    int32_t topScorer = 0;            // player ids
    int32_t topAssister = 0;
    int32_t keyPlayer = 0;
    int32_t topScorerGoals = 0;       // goals for the club this season
    int32_t topAssisterAssists = 0;
    int32_t awards = 0;               // season awards won by the club's players
    int32_t trophyCount = 0;
    int32_t avgAttendance = 0;        // of the counted home gates
    int32_t maxAttendance = 0;
    uint8_t reserved0[4] = {};
    int64_t budgetStart = 0;          // the user club's budget (k EUR) when first noted
    int64_t budgetEnd = 0;            // when last noted
    int32_t attendanceTotal = 0;
    int32_t homeGates = 0;
    uint8_t closed = 0;               // the season end has handled the row
    uint8_t promoted = 0;
    uint8_t relegated = 0;
    uint8_t memorable = 0;            // a league record, a promotion or a trophy
    uint8_t budgetKnown = 0;
    char leagueName[96] = {};
    char levelStart[96] = {};
    char levelEnd[96] = {};
    char manager[64] = {};
    char topScorerName[64] = {};
    char topAssisterName[64] = {};
    char keyPlayerName[64] = {};
    uint8_t reserved1[3] = {};
};

// A match kept by the museum: finals, legendary matches, a trophy's final
// (1656 bytes). Also the detail of a played match that the result write-back
// hands over (Career::museumEnrich).
struct MuseumMatch {
    int32_t season = 0;
    int32_t competition = -1;
    int32_t match = -1;
    int32_t home = -1;
    int32_t away = -1;
    int32_t homeGoals = 0;
    int32_t awayGoals = 0;
    int32_t homePens = -1;            // shoot-out goals; -1 no shoot-out
    int32_t awayPens = -1;
    int32_t winner = -1;              // team; -1 draw or unknown
    int32_t attendance = -1;          // -1 unknown
    uint8_t reserved0[4] = {};
    double date = 0;                  // weeks, of the match's round
    uint32_t legend = 0;              // MuseumLegend flags; 0 outside `legendary`
    uint8_t extraTime = 0;
    uint8_t isFinal = 0;
    uint8_t liveLineups = 0;          // the elevens are those of the match as played
    char competitionName[96] = {};
    char homeName[64] = {};
    char awayName[64] = {};
    char venue[96] = {};              // stadium or neutral-venue text
    char homeCaptain[64] = {};
    char awayCaptain[64] = {};
    uint8_t reserved1 = 0;
    int32_t playerIds[22] = {};       // the home eleven then the away eleven; 0 empty
    char playerNames[22][48] = {};
};

// A competition won (1776 bytes).
struct MuseumTrophy {
    int32_t season = 0;
    int32_t competition = -1;
    int32_t kind = 0;                 // the competition's kind code
    uint8_t reserved0[4] = {};
    double date = 0;                  // of the win
    char competitionName[96] = {};
    MuseumMatch final;                // the deciding final; unset fields -1 when none is known
};

// The current holder of one record kind (192 bytes).
struct MuseumRecord {
    int32_t kind = 0;                 // 0..25
    int32_t season = 0;               // year the value was set
    int32_t holderId = 0;             // player id for player records, else 0
    uint8_t reserved0[4] = {};
    int64_t value = 0;
    double date = 0;
    char holder[64] = {};
    char detail[96] = {};             // context, usually a competition; may be empty
};

// A dated timeline entry (200 bytes).
struct MuseumEvent {
    int32_t season = 0;
    int32_t category = 0;             // MuseumCategory
    double date = 0;
    char text[180] = {};
    uint8_t reserved0[4] = {};
};

// A player of the club's hall of players (140 bytes).
struct MuseumPlayer {
    int32_t id = 0;
    int32_t apps = 0;                 // for the club
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t cleanSheets = 0;          // as the eleven's goalkeeper
    int32_t seasonCount = 0;
    int32_t captaincies = 0;
    int32_t trophyCount = 0;
    int32_t awards = 0;
    int32_t leagueGoals = 0;
    int32_t cupGoals = 0;             // the other non-European competitions
    int32_t europeGoals = 0;
    int32_t countedSeason = 0;        // year of the four season counters below
    int32_t seasonApps = 0;           // the player's season counters as last seen
    int32_t seasonGoals = 0;
    int32_t seasonAssists = 0;
    int32_t lastCountedSeason = -1;   // last year added to seasonCount
    int32_t clubSeasonGoals = 0;      // goals credited to the club this season
    uint8_t hallOfFame = 0;
    char name[64] = {};
    uint8_t reserved0[3] = {};
};

// A period of the user's manager at the club (160 bytes).
struct MuseumManager {
    int32_t firstSeason = 0;
    int32_t lastSeason = 0;           // 0 while the period is open
    int32_t matches = 0;
    int32_t wins = 0;
    int32_t draws = 0;
    int32_t losses = 0;
    int32_t trophyCount = 0;
    int32_t promotions = 0;
    char name[64] = {};
    char reason[64] = {};             // why the period ended
};

// A stadium period (180 bytes).
struct MuseumStadium {
    int32_t firstSeason = 0;
    int32_t lastSeason = 0;           // 0 while in use
    int32_t capacityStart = 0;
    int32_t capacity = 0;             // latest
    int32_t recordAttendance = 0;     // best counted home gate there
    char name[96] = {};
    char town[64] = {};
};

// The club's kits of a season (132 bytes); each array holds the home, away
// and third kit's value.
struct MuseumShirt {
    int32_t season = 0;
    int32_t shirtColour[3] = {};
    int32_t secondColour[3] = {};
    int32_t thirdColour[3] = {};      // Kit::shorts
    int32_t patternColour[3] = {};    // Kit::socks
    int32_t pattern[3] = {};
    uint8_t thirdKit = 0;             // the club has a third kit of its own
    char sponsor[64] = {};
    uint8_t reserved0[3] = {};
};

template <class T>
constexpr bool MUSEUM_RECORD_OK = std::is_trivially_copyable_v<T>;  // no padding: the offsets below
static_assert(sizeof(MuseumSeason) == 664 && MUSEUM_RECORD_OK<MuseumSeason>, "MuseumSeason is saved whole");
static_assert(offsetof(MuseumSeason, reserved0) == 84 && offsetof(MuseumSeason, budgetStart) == 88 &&
                  offsetof(MuseumSeason, attendanceTotal) == 104 && offsetof(MuseumSeason, closed) == 112 &&
                  offsetof(MuseumSeason, budgetKnown) == 116 && offsetof(MuseumSeason, leagueName) == 117 &&
                  offsetof(MuseumSeason, levelStart) == 213 && offsetof(MuseumSeason, levelEnd) == 309 &&
                  offsetof(MuseumSeason, manager) == 405 && offsetof(MuseumSeason, topScorerName) == 469 &&
                  offsetof(MuseumSeason, topAssisterName) == 533 && offsetof(MuseumSeason, keyPlayerName) == 597 &&
                  offsetof(MuseumSeason, reserved1) == 661,
              "MuseumSeason layout");
static_assert(sizeof(MuseumMatch) == 1656 && MUSEUM_RECORD_OK<MuseumMatch>, "MuseumMatch is saved whole");
static_assert(offsetof(MuseumMatch, attendance) == 40 && offsetof(MuseumMatch, date) == 48 &&
                  offsetof(MuseumMatch, legend) == 56 && offsetof(MuseumMatch, extraTime) == 60 &&
                  offsetof(MuseumMatch, liveLineups) == 62 && offsetof(MuseumMatch, competitionName) == 63 &&
                  offsetof(MuseumMatch, homeName) == 159 && offsetof(MuseumMatch, awayName) == 223 &&
                  offsetof(MuseumMatch, venue) == 287 && offsetof(MuseumMatch, homeCaptain) == 383 &&
                  offsetof(MuseumMatch, awayCaptain) == 447 && offsetof(MuseumMatch, reserved1) == 511 &&
                  offsetof(MuseumMatch, playerIds) == 512 && offsetof(MuseumMatch, playerNames) == 600,
              "MuseumMatch layout");
static_assert(sizeof(MuseumTrophy) == 1776 && MUSEUM_RECORD_OK<MuseumTrophy>, "MuseumTrophy is saved whole");
static_assert(offsetof(MuseumTrophy, date) == 16 && offsetof(MuseumTrophy, competitionName) == 24 &&
                  offsetof(MuseumTrophy, final) == 120,
              "MuseumTrophy layout");
static_assert(sizeof(MuseumRecord) == 192 && MUSEUM_RECORD_OK<MuseumRecord>, "MuseumRecord is saved whole");
static_assert(offsetof(MuseumRecord, value) == 16 && offsetof(MuseumRecord, date) == 24 &&
                  offsetof(MuseumRecord, holder) == 32 && offsetof(MuseumRecord, detail) == 96,
              "MuseumRecord layout");
static_assert(sizeof(MuseumEvent) == 200 && MUSEUM_RECORD_OK<MuseumEvent>, "MuseumEvent is saved whole");
static_assert(offsetof(MuseumEvent, date) == 8 && offsetof(MuseumEvent, text) == 16 &&
                  offsetof(MuseumEvent, reserved0) == 196,
              "MuseumEvent layout");
static_assert(sizeof(MuseumPlayer) == 140 && MUSEUM_RECORD_OK<MuseumPlayer>, "MuseumPlayer is saved whole");
static_assert(offsetof(MuseumPlayer, countedSeason) == 48 && offsetof(MuseumPlayer, clubSeasonGoals) == 68 &&
                  offsetof(MuseumPlayer, hallOfFame) == 72 && offsetof(MuseumPlayer, name) == 73 &&
                  offsetof(MuseumPlayer, reserved0) == 137,
              "MuseumPlayer layout");
static_assert(sizeof(MuseumManager) == 160 && MUSEUM_RECORD_OK<MuseumManager>, "MuseumManager is saved whole");
static_assert(offsetof(MuseumManager, name) == 32 && offsetof(MuseumManager, reason) == 96, "MuseumManager layout");
static_assert(sizeof(MuseumStadium) == 180 && MUSEUM_RECORD_OK<MuseumStadium>, "MuseumStadium is saved whole");
static_assert(offsetof(MuseumStadium, name) == 20 && offsetof(MuseumStadium, town) == 116, "MuseumStadium layout");
static_assert(sizeof(MuseumShirt) == 132 && MUSEUM_RECORD_OK<MuseumShirt>, "MuseumShirt is saved whole");
static_assert(offsetof(MuseumShirt, secondColour) == 16 && offsetof(MuseumShirt, thirdColour) == 28 &&
                  offsetof(MuseumShirt, patternColour) == 40 && offsetof(MuseumShirt, pattern) == 52 &&
                  offsetof(MuseumShirt, thirdKit) == 64 && offsetof(MuseumShirt, sponsor) == 65 &&
                  offsetof(MuseumShirt, reserved0) == 129,
              "MuseumShirt layout");

// The museum of one club (the values of Career::museums, keyed by team).
// The members a simulated season reads at every fixture of the club come
// first, on the museum's first four cache lines.
struct alignas(64) ClubHistory {
    int32_t club = -1;                // team; -1 until the museum is opened
    int32_t firstSeason = 0;          // year the archive began
    int32_t seenSeason = -1;          // year of the three key sets
    int32_t unbeatenRun = 0;          // matches without defeat
    int32_t winRun = 0;
    int32_t cleanSheetRun = 0;        // matches without conceding
    uint32_t milestones = 0;          // MuseumMilestone bits
    uint32_t playerHint = 0;          // not saved: where the last player lookup ended
    std::vector<MuseumSeason> seasons;      // in order of opening
    std::vector<MuseumRecord> records;      // at most one per kind
    std::vector<MuseumPlayer> players;      // one per player id
    std::vector<MuseumManager> managers;    // not empty only for clubs the user managed
    // Fixture keys (competition << 32 | match) the hooks handled this season,
    // ascending without repeats.
    std::vector<uint64_t> seenMatches;      // Career::museumMatch
    std::vector<uint64_t> seenEvents;       // Career::museumEvents
    std::vector<uint64_t> seenGates;        // Career::museumAttendance
    uint8_t recordSlot[NUM_MUSEUM_RECORDS] = {};  // not saved: 1 + where each kind was last found, 0 unknown
    std::vector<MuseumTrophy> trophies;     // in order of winning
    std::vector<MuseumMatch> finals;
    std::vector<MuseumMatch> legendary;
    std::vector<MuseumEvent> timeline;      // in order of addition
    std::vector<MuseumStadium> stadiums;
    std::vector<MuseumShirt> shirts;
};

// --- Names -------------------------------------------------------------------------
const char* museumCategoryName(int category);   // "Tous" .. "Direction", clamped to 0..7
const char* museumRecordName(int kind);         // "Apparitions" .. "Buts d'un joueur / saison", clamped

// --- Operations other layers and tests use -------------------------------------------
// The fixture key of the hooks' sets.
inline uint64_t museumFixtureKey(int competition, int match) {
    return (uint64_t)(uint32_t)competition << 32 | (uint32_t)match;
}
// Offers a record value: kinds 5, 7 and 18 keep the smallest, the others the
// largest; an equal value keeps the earlier holder. In a club the user
// managed, the season's "Records" entry of the kind is rewritten in place
// (or added). True when the record changed.
bool museumOfferRecord(ClubHistory& history, int kind, int64_t value, int season, double date,
                       std::string_view holder, std::string_view detail, int holderId);
// Appends a timeline entry.
void museumAddEvent(ClubHistory& history, int season, double date, int category, std::string_view text);
// A fixture of the current season as the museum keeps it, without the elevens.
MuseumMatch museumSummary(const Career& career, int competition, int match);
// True when the career tracks the team's museum.
bool museumTracked(const Career& career, int team);
// To call after the museums were replaced by others as many (a load): the
// tracking test then reads the new list.
void museumKeysChanged();

// --- Trimming (club/extensions/museum_trim.cpp) --------------------------------------
// Bounds one museum: harder for a club the user never managed (no "Records"
// entries, elevens of legendary matches not played by the user dropped, at
// most 8 legendary matches, 60 timeline entries, about 80 players); players
// with nothing to their name go in every club. `year` is the current season.
void museumTrim(ClubHistory& history, int year);
void museumTrimAll(Career& career);   // every museum, with the career's year

// --- Measures, for tests and benchmarks only -------------------------------------------
// False switches every museum hook off (the museum's share of a season).
extern bool g_museumHooksOn;
