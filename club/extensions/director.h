// The computer sporting director of the user's club: squad analysis, targets
// and negotiations within the limits the manager delegates.
//
// The director exists while the club employs a staff member of role 7
// ("Directeur sportif"); his profile follows that member at each
// synchronisation. The coach delegates fifteen domains at four levels, sets
// limits on fees, wages and ages and may file a request for a position.
//
// Career members (declared in career/career.h):
//   directorEnabled      the automation applies to this career
//   directorSync         brings the state in step with the club (finances once
//                        a season, staff contracts, the director's profile)
//   directorCanSpend     the spending check shared with the sporting-director
//                        career's gate
//   directorProtected    the director must not sell or loan the player
//   directorPolicy       a player's status and protect flag
//   directorRenewStaff   "Prolonger" on the staff screen: three more seasons
//   directorAnalyse      squad needs, contract reviews, report lines and, when
//                        searching, the ranked targets (director_analysis.cpp)
//   directorTargetScore  one player rated for one position
//   directorLoanClub     a club to which one of the user's players can go on loan
//
// Career::directorTick (director_tick.cpp) runs the negotiation files and the
// periodic step; the screen's operations on the files are director_files.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

struct Career;

// The director (76 bytes, saved as one block). An empty name: no director.
struct DirectorProfile {
    char name[32] = {};         // zero-ended
    int32_t age = 0;            // years
    int32_t nation = -1;        // nation index, -1 unknown
    int32_t wage = 0;           // k EUR a year
    int32_t contractYears = 3;  // seasons left on his contract
    int32_t reputation = 0;     // 0..99
    int32_t experience = 0;     // years
    int32_t level = 0;          // staff level 1..5
    uint8_t skills[12] = {};    // 0..100, indexed as directorSkillName
    uint8_t philosophy = 2;     // recruitment philosophy 0..11 (directorPhilosophyName)
    uint8_t pad[3] = {};        // alignment, written as 0
};
static_assert(sizeof(DirectorProfile) == 76 && std::is_trivially_copyable_v<DirectorProfile>,
              "DirectorProfile is saved as one block");
static_assert(offsetof(DirectorProfile, skills) == 60 && offsetof(DirectorProfile, philosophy) == 72,
              "DirectorProfile layout");

// Limits of fees, wages and ages (64 bytes). Money in k EUR.
struct DirectorLimits {
    int32_t maxFee = 0;              // largest fee the director may pay
    int32_t maxWage = 0;             // largest yearly wage he may offer
    int32_t minAge = 16;             // youngest age accepted, 13..maxAge
    int32_t maxAge = 34;             // oldest age accepted, minAge..50
    int32_t budgetShare = 35;        // per cent of envelopeBase he may commit
    uint8_t initialised = 0;         // 1 once set from the club's finances
    uint8_t pad[3] = {};             // alignment, written as 0
    int64_t envelopeBase = 0;        // the available budget at the season's start, at least 0
    int64_t envelopeUsed = 0;        // committed this season
    int64_t presidentFeeCap = 0;     // "Président : achats <= "
    int64_t wageCeiling = 0;         // the coach's yearly ceiling on players' and staff wages
    int64_t presidentWageCap = 0;    // "Président : salaires <= "
};
static_assert(sizeof(DirectorLimits) == 64 && std::is_trivially_copyable_v<DirectorLimits>,
              "DirectorLimits is saved as one block");
static_assert(offsetof(DirectorLimits, envelopeBase) == 24 && offsetof(DirectorLimits, presidentWageCap) == 56,
              "DirectorLimits layout");

// The coach's request (28 bytes).
struct DirectorRequest {
    int32_t position = -1;       // detailed position 0..14 wished, -1 none
    int32_t role = -1;           // tactical role wished, -1 any
    int32_t minAge = 16;
    int32_t maxAge = 34;
    int32_t minLevel = 0;        // lowest overall rating wished
    int32_t philosophy = -1;     // 0..11, -1 the director's own
    int32_t loanWageShare = 50;  // per cent of a borrowed player's wage the club offers
};
static_assert(sizeof(DirectorRequest) == 28 && std::is_trivially_copyable_v<DirectorRequest>,
              "DirectorRequest is saved as one block");

// One position of the squad report (148 bytes).
struct DirectorNeed {
    int32_t position = 0;        // detailed position 0..14
    int32_t wanted = 0;          // players wanted there
    int32_t available = 0;       // fit squad players able there
    int32_t youngReserves = 0;   // able players of the club's reserve and youth sides
    int32_t priority = 0;
    char reason[128] = {};       // zero-ended
};
static_assert(sizeof(DirectorNeed) == 148 && std::is_trivially_copyable_v<DirectorNeed>, "DirectorNeed is saved raw");

// One ranked transfer target (208 bytes).
struct DirectorTarget {
    int32_t playerId = 0;
    int32_t club = -1;           // his team when found
    int32_t age = 0;
    int32_t position = 0;        // his natural detailed position
    int32_t overall = 0;
    int32_t potential = 0;
    int32_t fee = 0;             // estimated fee; 0 free, own player or loan
    int32_t wage = 0;            // estimated yearly wage; for a loan the club's share
    int32_t score = 0;           // Career::directorTargetScore
    int32_t interest = 0;        // 10..95
    int32_t knowledge = 0;       // 25..99
    uint8_t feeFree = 0;         // 1 a free agent or a player of the club's own sides
    uint8_t loanable = 0;        // 1 when a loan is possible
    char reason[160] = {};       // zero-ended
    uint8_t pad[2] = {};         // alignment, written as 0
};
static_assert(sizeof(DirectorTarget) == 208 && std::is_trivially_copyable_v<DirectorTarget>,
              "DirectorTarget is saved raw");
static_assert(offsetof(DirectorTarget, reason) == 46, "DirectorTarget layout");

// One negotiation file (240 bytes). Dates in season weeks.
struct DirectorNegotiation {
    int32_t playerId = 0;
    int32_t club = -1;           // his team when the file was opened
    int32_t phase = 0;           // 0..7, directorPhaseName
    int32_t attempts = 0;        // turns spent in phase 2
    int32_t fee = 0;             // offered fee
    int32_t wage = 0;            // offered yearly wage
    int32_t years = 1;           // contract length 1..5
    int32_t loan = 0;            // 1 a loan file
    int32_t loanWageShare = 0;   // 0..100
    uint8_t pad0[4] = {};        // alignment, written as 0
    double nextStep = 0;         // date of the next turn
    double opened = 0;           // date the file was opened
    uint8_t coachFile = 0;       // 1 opened by the coach, 0 by the director
    uint8_t approved = 0;        // 1 while the coach's validation is carried out
    char message[180] = {};      // the file's last message, zero-ended
    uint8_t pad1[2] = {};        // alignment, written as 0
};
static_assert(sizeof(DirectorNegotiation) == 240 && std::is_trivially_copyable_v<DirectorNegotiation>,
              "DirectorNegotiation is saved raw");
static_assert(offsetof(DirectorNegotiation, nextStep) == 40 && offsetof(DirectorNegotiation, message) == 58,
              "DirectorNegotiation layout");

// A player's status at the user's club (12 bytes).
struct DirectorPlayerPolicy {
    int32_t playerId = 0;
    int32_t status = 0;          // 0..5, directorStatusName
    uint8_t protect = 0;         // 1 "NE PAS VENDRE"
    uint8_t pad[3] = {};         // alignment, written as 0
};
static_assert(sizeof(DirectorPlayerPolicy) == 12 && std::is_trivially_copyable_v<DirectorPlayerPolicy>,
              "DirectorPlayerPolicy is saved raw");

// One contract review of the last analysis (132 bytes).
struct DirectorContract {
    int32_t playerId = 0;
    int32_t monthsLeft = 0;      // months left in the season at the review
    int32_t priority = 0;
    char reason[120] = {};       // zero-ended
};
static_assert(sizeof(DirectorContract) == 132 && std::is_trivially_copyable_v<DirectorContract>,
              "DirectorContract is saved raw");

// A loan the director arranged (24 bytes).
struct DirectorLoanTerms {
    int32_t playerId = 0;
    int32_t lender = -1;         // lending club
    int32_t borrower = -1;       // the user's club
    int32_t season = 0;          // season year of the agreement
    int32_t optionPrice = 0;     // purchase price agreed, 0 none
    int32_t wageShare = 0;       // per cent of the wage the borrower pays
};
static_assert(sizeof(DirectorLoanTerms) == 24 && std::is_trivially_copyable_v<DirectorLoanTerms>,
              "DirectorLoanTerms is saved raw");

// A staff contract as the director follows it (40 bytes).
struct DirectorStaffContract {
    int32_t role = 0;            // staff role 0..7
    int32_t yearsLeft = 3;
    char name[32] = {};          // the member's name, zero-ended
};
static_assert(sizeof(DirectorStaffContract) == 40 && std::is_trivially_copyable_v<DirectorStaffContract>,
              "DirectorStaffContract is saved raw");

constexpr int DIRECTOR_DOMAINS = 15;
constexpr int DIRECTOR_SKILLS = 12;
constexpr int DIRECTOR_PHILOSOPHIES = 12;
constexpr int DIRECTOR_STATUSES = 6;
constexpr int DIRECTOR_PHASES = 8;
constexpr int DIRECTOR_MAX_TARGETS = 18;
constexpr uint64_t DIRECTOR_RNG_SALT = 0x0D1AEC70;

// The director automation's state (Career::director). Everything but
// `report` is saved; it belongs to the club `club` (-1 none) and is replaced
// by a fresh one whenever that is not the user's club.
struct DirectorState {
    int32_t club = -1;                  // team index of the club it belongs to
    int32_t budgetYear = 0;             // season year of the last financial set-up
    int32_t staffYear = 0;              // season year of the last staff ageing, 0 never
    int32_t adviceYear = 0;             // season year of the last contract advice
    double lastSearch = -100;           // date of the last target search
    double lastTick = -100;             // date of the last periodic step
    uint64_t rngState = DIRECTOR_RNG_SALT;  // the director's own SplitMix64 stream
    DirectorProfile profile;
    DirectorLimits limits;
    DirectorRequest request;
    uint8_t delegation[DIRECTOR_DOMAINS] = {};  // level 0..3 per domain (directorModeName)
    std::vector<DirectorNeed> needs;             // of the last analysis, highest priority first
    std::vector<DirectorTarget> targets;         // ranked, at most DIRECTOR_MAX_TARGETS
    std::vector<DirectorNegotiation> negotiations;
    std::vector<DirectorPlayerPolicy> policies;  // one per player of the user's club
    std::vector<DirectorContract> contracts;     // reviews of the last analysis
    std::vector<DirectorLoanTerms> loanTerms;
    std::vector<DirectorStaffContract> staffContracts;
    std::vector<std::string> report;             // summary lines of the last analysis; not saved
};

// The name tables; an index below 0 gives the first row, above the last the last.
const char* directorDomainName(int domain);          // 15 delegation domains
const char* directorModeName(int level);             // "Manuel" .. "Complète"
const char* directorSkillName(int skill);            // 12 skills
const char* directorPhilosophyName(int philosophy);  // 12 recruitment philosophies
const char* directorStatusName(int status);          // "Intouchable" .. "À prêter"
const char* directorPhaseName(int phase);            // negotiation phases "Préparation" .. "Annulé"

bool directorAvailable(const Career& career);        // enabled and the club has a director
void note(Career& career, const std::string& text);  // "[Directeur sportif] " + text in the season's news
