// Player personalities: ten traits, a bond with every club a player has
// played for and a short history of each player, the steps that change them
// and the factors they put on training, wages, contracts and matches. Every
// operation acts, and every factor differs from neutral, only in a plain club
// career (Career::personalityEnabled).
//
// Placeholders (number = the subsystem that replaces each):
//   personalityRecruitScore  15  written, waiting for the computer sporting
//                                director's ranking of targets to call it
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Career;
struct Competition;
struct MatchRes;
struct Player;

// A player's ten personality traits, each 0..100 (the order is the save's).
struct PlayerPersonality {
    int32_t ambition = 50;
    int32_t professionalism = 50;
    int32_t loyalty = 50;
    int32_t aggression = 50;
    int32_t leadership = 50;
    int32_t composure = 50;
    int32_t consistency = 50;
    int32_t bigMatches = 50;
    int32_t sensitivity = 50;
    int32_t adaptability = 50;
};

// One bond between a player and a club (21 values, in the save's order).
struct PlayerClubRelation {
    int32_t club = -1;               // team index of the club's senior side
    int32_t attachment = 20;         // 0..100
    int32_t popularity = 20;         // 0..100
    int32_t coachBond = 60;          // relation with the manager, 0..100
    int32_t influence = 30;          // weight in the dressing room, 0..100
    int32_t adaptation = 100;        // 0..100, 100 complete
    int32_t firstSeason = 0;         // season year the bond was made
    int32_t seasons = 0;             // season ends spent at the club
    int32_t captain = 0;             // 1 while he wears the armband
    int32_t mentorId = 0;            // player id of his mentor, 0 none
    int32_t onLoan = 0;              // 1 at the club on loan
    int32_t lastMonth = -1;          // month stamp of the last monthly step
    int32_t lastAppearances = 0;
    int32_t lastGoals = 0;
    int32_t benchMonths = 0;
    int32_t wantsMove = 0;           // 1 once he wishes a more ambitious project
    int32_t lastLevel = 0;
    int32_t stagnation = 0;
    int32_t clubTrained = 0;
    int32_t lastDecisionMonth = -1;
    int32_t coachHash = 0;
};

// One entry of a player's personality history.
struct PersonalityEvent {
    int32_t season = 0;
    int32_t club = -1;
    int32_t kind = 0;
    char text[160] = {};             // the whole sentence, the player's name first
};

// The stored personality of one player.
struct PersonalityPlayer {
    int32_t playerId = 0;
    int32_t club = -1;
    int32_t retired = 0;
    int32_t scoutObservation = 0;
    int32_t scoutPrecision = 0;
    int32_t nextSeasonEnd = 0;
    int32_t age = 0;
    char name[80] = {};
    PlayerPersonality traits;
    std::vector<PlayerClubRelation> relations;   // oldest first
    std::vector<PersonalityEvent> events;        // oldest first
};

// The personalities of the players (Career::personality).
struct PersonalityState {
    std::map<int32_t, PersonalityPlayer> players;   // by player id
    std::vector<uint64_t> seenMatches;   // fixtures handled this season (competition << 32 | match), sorted
    int32_t seenYear = 0;                // season year of seenMatches
};

// Event kinds of a player's history (the numbers are saved).
enum PersonalityEventKind {
    PEV_WANTS_MOVE = 1,
    PEV_MENTOR = 2,
    PEV_CAPTAIN = 4,
    PEV_ADAPTED = 5,
    PEV_ATTACHED = 6,
    PEV_VOICE = 7,
    PEV_DECISION = 8,
    PEV_TENSION = 9,
    PEV_RETIRED = 10,
};

// Decisions a player may react to (Career::personalityDecision).
enum PersonalityDecisionKind { PDEC_BENCH = 0, PDEC_SUBSTITUTION = 1, PDEC_CONTRACT = 2, PDEC_ARMBAND = 3 };

// While set, every operation acts as outside a plain club career. Set by
// default: a record per player kept in full is too heavy for a whole world's
// season; tests and measures of the layer clear it.
extern bool g_personalityOff;

constexpr int PERSONALITY_MAX_BONDS = 80;
constexpr int PERSONALITY_MAX_EVENTS = 60;

// Trait i of a personality (0..8; any other index gives trait 9), its name
// (index clamped to 0..9) and the word for a 0..100 value.
int personalityTrait(const PlayerPersonality& traits, int i);
void personalitySetTrait(PlayerPersonality& traits, int i, int value);   // 0..9 only, value clamped to 0..100
const char* personalityTraitName(int i);
const char* personalityGrade(int value);
// A one-phrase archetype of a personality at an age.
std::string personalitySummary(const PlayerPersonality& traits, int age);
// The scout's report on another club's player's personality.
std::string personalityScoutReport(const Career& career, const Player& player, int team);

float personalityLearningMultiplier(const Career& career, const Player& player);   // factor on position learning
float personalityTrainingMultiplier(const Career& career, const Player& player);   // factor on training gains, 0.6..1.45
int personalitySalary(const Career& career, const Player& player, int club, int wage);  // wage demand, k EUR a year
// Factor on a team's strength in a simulated match from its first eleven's
// personalities; 1 when not applicable.
float personalityTeamMultiplier(Career& career, int team, const MatchRes& match, const Competition* competition);
// A player's form factor for one played match (0.955..1.04); 1 outside a plain
// club career, for an invalid team, a team that is not a club or a reserve side.
float personalityMatchMultiplier(Career& career, const Player& player, int teamIndex, int matchKey, bool bigMatch,
                                 float crowdPressure);
// The traits a player has until his record is made: fixed by his id and age.
PlayerPersonality generatePersonality(const Player& player);
// The player's traits: the stored ones, else his deterministic default.
PlayerPersonality personalityTraits(const Career& career, const Player& player);
// How fit a squad player is to wear a club's armband.
int personalityCaptainScore(const Career& career, const Player& player, int club);
// Whether a fixture weighs more than others (a decisive tie, a big European
// night, a derby, a late league match at either end of the table).
bool personalityBigMatch(const Career& career, const MatchRes& match, const Competition* competition);
bool personalityBigMatch(const Career& career, int competition, int match);
// How well a scouted player suits a sporting director's philosophy, -20..20.
int personalityRecruitScore(const Career& career, const Player& player, int philosophy);
// The team index of the club a side's bonds are made with (its first team).
int personalityRelationClub(int team);
// Drops the records that no longer matter and trims the others (the last
// step of the season change, keeping the saved section small).
void personalityPrune(Career& career);
float personalityStressMultiplier(const PlayerPersonality& traits);   // near 1: how pressure tells on him
float personalityFoulMultiplier(const PlayerPersonality& traits);     // near 1: how readily he fouls
// The yearly rating change of an ageing player after his personality (never
// above his potential); `change` unchanged outside a plain club career.
int personalityAnnualGain(const Career& career, const Player& player, int change);

// The legend points a player's bond with a club adds to his museum score, 0..250.
int personalityLegendBonus(const Career& career, int playerId, int club);
