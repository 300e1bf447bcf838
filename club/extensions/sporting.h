// The sporting-director career: the user runs a club's sport through a coach
// the computer plays.
//
// SportingCareer holds the whole state of that career with its records; the
// name tables name its powers, objectives, player statuses and reputations.
//
// The operations and steps that act on it are in sporting_ops.h (free
// functions) and career/career.h (the Career members the season calls).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// One post of the sporting director (48 bytes, saved raw).
struct SportingHistory {
    int32_t club = -1;
    int32_t startYear = 0;
    int32_t endYear = 0;         // 0 while the post lasts
    int32_t seasons = 0;         // season reviews completed
    int32_t promotions = 0;      // raised by the season change when the club moves up
    int32_t titles = 0;
    int32_t coachesHired = 0;
    int32_t youngPlayers = 0;    // signings under 22, plus the regulars under 22 at each review
    int64_t spent = 0;           // fees paid, k EUR
    int64_t received = 0;        // fees received, k EUR
};
static_assert(sizeof(SportingHistory) == 48 && std::is_trivially_copyable_v<SportingHistory>,
              "SportingHistory is saved raw");
static_assert(offsetof(SportingHistory, spent) == 32, "SportingHistory layout");


// The director of a sporting-director career, as the creation form fills it
// (140 bytes, saved as one block). Skills left at 0 are derived when the
// career starts.
struct SportingProfile {
    char firstName[32] = {};     // zero-ended
    char lastName[32] = {};      // zero-ended
    int32_t age = 35;            // +1 at each season review
    int32_t nation = 0;          // nation index 0..210
    int32_t experience = 0;      // years, +1 at each season review
    int32_t reputation = 20;     // 0..99
    int32_t speciality = 0;      // favourite skill 0..14
    int32_t philosophy = 2;      // recruitment philosophy 0..11
    int32_t background = 0;      // 0 beginner, 1 experienced, 2 without a club, 3 custom
    uint8_t skills[15] = {};     // 0..100
    uint8_t pad0 = 0;            // alignment, written as 0
    uint16_t learning[15] = {};  // experience points per skill, 0..65000
    uint8_t pad1[2] = {};        // alignment, written as 0
};
static_assert(sizeof(SportingProfile) == 140 && std::is_trivially_copyable_v<SportingProfile>,
              "SportingProfile is saved as one block");
static_assert(offsetof(SportingProfile, skills) == 92 && offsetof(SportingProfile, learning) == 108,
              "SportingProfile layout");

// Club policy (eight int32, saved as a 32-byte block).
struct SportingPolicy {
    int32_t targetAge = 25;          // target average age of signings, 18..32
    int32_t youthPriority = 50;      // per cent, players of 21 or less
    int32_t localPriority = 50;      // per cent, players of the club's nation
    int32_t youthBudgetShare = 20;   // per cent of the cash reserved for youth, 0..60
    int32_t maxOver30 = 5;           // most players over 30 wanted, 0..15
    int32_t loanStrategy = 1;        // 0 "Garder", 1 "Développement", 2 "Prêts prioritaires"
    int32_t salesStrategy = 1;       // 0 "Stabilité", 1 "Équilibre", 2 "Trading"
    int32_t wageWeight = 1;          // weight of the wage in the computer director's target score
};
static_assert(sizeof(SportingPolicy) == 32 && std::is_trivially_copyable_v<SportingPolicy>,
              "SportingPolicy is saved as one block");

// The scouting mission (six int32, saved as a 24-byte block).
struct SportingScouting {
    int32_t missionNation = -1;      // nation index, -1 all nations
    int32_t missionRegion = -1;      // French region 0..17, -1 all
    int32_t missionPosition = -1;    // detailed position 0..14, -1 the priority need
    int32_t minAge = 16;
    int32_t maxAge = 30;
    int32_t minPotential = 0;        // 0..99
};
static_assert(sizeof(SportingScouting) == 24 && std::is_trivially_copyable_v<SportingScouting>,
              "SportingScouting is saved as one block");

// The head coach of a club the career follows (104 bytes).
struct SportingCoach {
    char name[48] = {};              // zero-ended
    int32_t club = -1;               // team index
    int32_t age = 0;
    int32_t reputation = 0;          // 5..95
    int32_t philosophy = 0;          // 0..11, the director's scale
    int32_t formation = 0;           // formation row 0..6
    int32_t approach = 0;            // 0 patient, 1 balanced, 2 attacking
    int32_t youth = 0;                // trust in young players, 20..70 or 85
    int32_t discipline = 0;          // "Discipline" 30..90
    int32_t adaptation = 0;          // "Adaptation" 30..90
    int32_t dressingRoom = 0;        // "Vestiaire" 30..90
    int32_t demand = 0;              // "Exigence" 30..90
    int32_t wage = 0;                // k EUR a year
    int32_t contractSeasons = 0;
    int32_t contractYear = 0;        // the year up to which the seasons were counted
};
static_assert(sizeof(SportingCoach) == 104 && std::is_trivially_copyable_v<SportingCoach>,
              "SportingCoach is saved raw");
static_assert(offsetof(SportingCoach, club) == 48 && offsetof(SportingCoach, contractYear) == 100,
              "SportingCoach layout");

// The director's plan for a player (32 bytes).
struct SportingPlayerPlan {
    int32_t playerId = 0;
    int32_t status = 2;              // 0..7, sportingStatus
    int32_t plannedPosition = -1;    // his natural detailed position when planned from the squad page
    int32_t successorId = 0;         // unique id of the chosen successor, 0 none
    int32_t pathway = 0;             // "U19", "Réserve", "Prêt", "Rotation première", "Titulaire"
    int32_t minPrice = 0;            // lowest sale price, k EUR
    int32_t askingPrice = 0;         // k EUR
    int32_t reserved = 0;            // kept at 0
};
static_assert(sizeof(SportingPlayerPlan) == 32 && std::is_trivially_copyable_v<SportingPlayerPlan>,
              "SportingPlayerPlan is saved raw");
static_assert(offsetof(SportingPlayerPlan, successorId) == 12, "SportingPlayerPlan layout");

// Knowledge of a nation (8 bytes).
struct SportingNetwork {
    int32_t nation = 0;              // nation index 0..210
    int32_t knowledge = 0;           // per cent
};
static_assert(sizeof(SportingNetwork) == 8 && std::is_trivially_copyable_v<SportingNetwork>,
              "SportingNetwork is saved raw");

// A players' agency (64 bytes); a player belongs to agency id mod 24, with the
// id's sign.
struct SportingAgent {
    int32_t agentId = 0;             // 0..23
    int32_t reputation = 0;
    int32_t relation = 0;            // 0..100; lowers the wages asked in negotiations
    int32_t founded = 0;             // 30 + 2 x agentId at creation; read by nothing
    char name[48] = {};              // zero-ended
};
static_assert(sizeof(SportingAgent) == 64 && std::is_trivially_copyable_v<SportingAgent>,
              "SportingAgent is saved raw");

// A player bought under the director (88 bytes).
struct SportingTrade {
    int32_t playerId = 0;
    int32_t club = -1;               // the buying club, the user club
    int32_t arrivalYear = 0;
    int32_t departureYear = 0;       // 0 while at the club
    int32_t fee = 0;                 // k EUR
    int32_t wage = 0;                // annual wage at signing, k EUR
    int32_t saleFee = 0;             // k EUR
    char playerName[48] = {};        // zero-ended
    uint8_t pad[4] = {};             // alignment, written as 0
    int64_t wagesPaid = 0;           // one annual wage added per season review
};
static_assert(sizeof(SportingTrade) == 88 && std::is_trivially_copyable_v<SportingTrade>,
              "SportingTrade is saved raw");
static_assert(offsetof(SportingTrade, playerName) == 28 && offsetof(SportingTrade, wagesPaid) == 80,
              "SportingTrade layout");

// One journal entry (232 bytes). Kinds: 0 post, president and project;
// 1 match report; 2 head coach; 3 finances and approvals; 4 season review;
// 5 departure planned; 8 decision meeting with the president; 9 meeting with
// an agent.
struct SportingMeeting {
    int32_t year = 0;
    int32_t month = 0;               // month index
    int32_t kind = 0;
    char text[220] = {};             // zero-ended
};
static_assert(sizeof(SportingMeeting) == 232 && std::is_trivially_copyable_v<SportingMeeting>,
              "SportingMeeting is saved raw");

// A job offer (28 bytes).
struct SportingJob {
    int32_t club = -1;
    int32_t salary = 0;              // k EUR a year
    int32_t contractSeasons = 3;
    int32_t power = 0;               // 0..3, sportingPower
    int32_t chance = 0;              // 20..95
    int32_t refused = 0;             // 0/1
    int32_t negotiated = 0;          // 0/1
};
static_assert(sizeof(SportingJob) == 28 && std::is_trivially_copyable_v<SportingJob>, "SportingJob is saved raw");

// A partner club (12 bytes).
struct SportingPartner {
    int32_t club = -1;
    int32_t partnerType = 1;         // 1 a loan partner
    int32_t since = 0;               // year
};
static_assert(sizeof(SportingPartner) == 12 && std::is_trivially_copyable_v<SportingPartner>,
              "SportingPartner is saved raw");

constexpr int SPORTING_MAX_JOURNAL = 240;
constexpr int SPORTING_MAX_JOBS = 18;

// The career as sporting director (Career::sporting). Money in k EUR; the year
// is the career's season year, a month index trunc(date / 4.2).
struct SportingCareer {
    uint8_t active = 0;                  // the career is a sporting-director career
    uint8_t attached = 0;                // the director holds a post at the user's club
    SportingProfile profile;             // the director
    SportingPolicy policy;               // club policy
    SportingScouting scouting;           // scouting mission
    int32_t contractSeasons = 3;         // seasons left on his contract
    int32_t salary = 0;                  // a year
    int32_t presidentConfidence = 50;    // 0..100
    int32_t coachRelation = 50;          // 0..100
    int32_t power = 0;                   // 0..3, sportingPower
    int32_t objective = 0;               // 0..7, sportingObjective
    int32_t lastTickMonth = -1;          // month index of the last monthly step
    int32_t lastTickYear = 0;            // year of the last monthly step
    int32_t lastReviewYear = 0;          // year + 1 of the last season review
    int32_t leaveScheduled = 0;          // 0 none, 1 at the season's end, 2 at the contract's end
    int32_t jobsStamp = -1;              // month stamp of the job list
    int32_t coachRequestPosition = -1;   // detailed position the coach asks for, -1 none
    int32_t coachRequestStatus = 0;      // 0 open, 1 accepted, 2 refused, 3 postponed, 4 alternative or recruit
    int32_t coachRequestYear = 0;
    int32_t coachRequestMonth = -1;
    int32_t approvedPlayer = 0;          // player of the president's one-off approval, 0 none
    int32_t approvedFee = 0;             // its largest fee
    int32_t approvedWage = 0;            // its largest annual wage
    int32_t coachChangeApproved = 0;     // 1 once the president approved a change of head coach
    int32_t projectTargets[3] = {0, 1, 2};  // 1-, 3- and 5-season targets (0 survival .. 3 title)
    int32_t projectStartYear = 2026;
    int32_t projectApproved = 0;
    int64_t transferBudget = 0;
    int64_t staffBudget = 0;             // largest annual wage payable to a head coach
    int64_t scoutingBudget = 0;
    int64_t youthBudget = 0;
    int64_t wageBillReference = 0;       // the club's annual wage bill at attachment and each season
    int64_t incomeTenth = 0;             // a tenth of the club's annual income at attachment
    char statusText[220] = {};           // last status or departure text, empty while attached
    std::vector<SportingCoach> coaches;          // at most one per club
    std::vector<SportingPlayerPlan> playerPlans;
    std::vector<SportingNetwork> network;
    std::vector<SportingAgent> agents;
    std::vector<SportingHistory> history;        // one row per post
    std::vector<SportingTrade> trades;
    std::vector<SportingMeeting> journal;        // at most SPORTING_MAX_JOURNAL, oldest first
    std::vector<SportingJob> jobs;               // at most SPORTING_MAX_JOBS
    std::vector<SportingPartner> partners;
    std::vector<uint64_t> seenFixtures;          // year x 2^40 + competition x 2^20 + match
};

// The name tables; indices are clamped into each table.
const char* sportingReputation(int value);   // "Local" .. "Élite"
const char* sportingPower(int power);        // "Limité" .. "Total"
const char* sportingObjective(int objective);  // "Maintien" .. "Recruter local"
const char* sportingStatus(int status);      // "Titulaire" .. "Fin de cycle"
