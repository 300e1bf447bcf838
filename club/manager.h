// The club manager's economy: the state the career keeps for the user's club
// (money, the president's objective and confidence, staff, works, transfer
// log and offers, the assistant's switches, financial control) and the plain
// records held in its lists.
//
// The season's money is run by Career members declared in career/career.h:
// mgrInit, boardReview, changeClub and objectiveText (club/season_budget),
// mgrTick and trainingMonth (club/monthly), mgrAfterMatch and uclMarketPool
// (club/match_money), mgrEndSeason and fpfCheck (club/season_end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// Training themes 0..5 ("Général" .. "Gardiens") and intensities 0..2
// ("Légère", "Normale", "Intense"); the index is clamped.
const char* trainFocusName(int i);
const char* trainIntName(int i);

// One entry of the transfer log (60 bytes, saved raw).
struct TransferRec {
    int32_t playerId = 0;
    int32_t fromClub = -1;     // -1 none
    int32_t toClub = -1;
    int32_t fee = 0;           // k EUR; 0 a free move, LOAN_FEE (-1, squad_moves.h) a loan
    int32_t year = 0;          // the career's year at the move
    char name[40] = {};        // cut to 39 bytes, zero-ended
};
static_assert(sizeof(TransferRec) == 60 && std::is_trivially_copyable_v<TransferRec>, "TransferRec is saved raw");
static_assert(offsetof(TransferRec, name) == 20, "TransferRec layout");

// One offer received for a user's player (16 bytes, saved raw).
struct TransferOffer {
    int32_t playerId = 0;
    int32_t buyerClub = -1;
    int32_t fee = 0;           // k EUR
    int32_t monthStamp = 0;    // months processed clamped to 0..10, plus 1
};
static_assert(sizeof(TransferOffer) == 16 && std::is_trivially_copyable_v<TransferOffer>,
              "TransferOffer is saved raw");

// One running loan (16 bytes, saved raw).
struct Loan {
    int32_t playerId = 0;
    int32_t lenderClub = -1;   // owns the player
    int32_t borrowerClub = -1; // where he plays meanwhile
    int16_t season = 0;        // the career's year when the loan was made
    uint8_t wageShare = 0;     // per cent of the wage the borrower pays
    uint8_t reserved = 0;
};
static_assert(sizeof(Loan) == 16 && std::is_trivially_copyable_v<Loan>, "Loan is saved raw");
static_assert(offsetof(Loan, season) == 12 && offsetof(Loan, wageShare) == 14, "Loan layout");

// A fee a selling club named when it refused an offer (not saved): it takes
// that fee, or more, for the player until the market period it was named in
// ends (marketPeriod, club/market.h).
struct NamedFee {
    int32_t playerId = 0;
    int32_t club = -1;         // the selling club
    int32_t fee = 0;           // k EUR; the lowest it named in the period
    int32_t period = 0;
};

// One member of the user club's staff (52 bytes, saved raw).
struct StaffMember {
    char name[32] = {};        // zero-ended, at most 31 bytes
    int32_t role = 0;          // StaffRole 0..7
    int32_t level = 1;         // 1..5
    int32_t wage = 0;          // k EUR a year; 0 a volunteer
    int32_t age = 40;
    int32_t woman = 0;         // 1 a woman
};
static_assert(sizeof(StaffMember) == 52 && std::is_trivially_copyable_v<StaffMember>, "StaffMember is saved raw");
static_assert(offsetof(StaffMember, role) == 32 && offsetof(StaffMember, woman) == 48, "StaffMember layout");

// One running works project (20 bytes, saved raw).
struct Project {
    int32_t kind = 0;          // works kind 0..11
    int32_t stand = 0;         // 0..3 for the stand works
    int32_t amount = 0;        // places or seats added
    int32_t monthsLeft = 0;
    int32_t cost = 0;          // k EUR paid at the start
};
static_assert(sizeof(Project) == 20 && std::is_trivially_copyable_v<Project>, "Project is saved raw");

// Everything the club manager's economy remembers; it always describes the
// user's current club. Amounts are k EUR. Replaced by a fresh one (moved,
// never copied) at a new career and a change of club.
struct ManagerState {
    int32_t presidentRequests = 0;           // this season; 0 at the season change
    uint8_t trainingFocus = 0;               // training theme 0..5
    uint8_t trainingIntensity = 1;           // 0 light, 1 normal, 2 intense
    uint8_t managerMode = 1;                 // 1 the club economy runs in this career
    int64_t sponsorIncome = 0;               // shirt sponsor, a year
    std::vector<StaffMember> staff;          // in hiring order
    std::vector<int32_t> controlledReserves; // reserve sides whose matches the user plays
    uint8_t noSacking = 0;                   // 1 the president never sacks the manager
    int32_t chosenStatus = -1;               // club status chosen by the user
    uint8_t statusChoiceOpen = 0;            // a status choice is pending
    std::vector<Project> projects;           // running works
    int64_t gateIncome = 0;                  // this season
    int64_t shopIncome = 0;                  // this season
    int64_t stadiumCosts = 0;                // this season
    int64_t cash = 0;                        // "Budget disponible"; may be negative
    int64_t seasonIncome = 0;
    int64_t seasonSpending = 0;
    int64_t seasonTransferBalance = 0;       // fees received minus fees paid
    int64_t budget = 0;                      // the season budget
    int32_t objectiveKind = 3;               // 0 title, 1 promotion, 2 top, 3 mid-table, 4 survival
    int32_t objectiveRank = 10;              // league position to reach
    int32_t presidentConfidence = 60;        // 0..100; 50 after a change of club
    int32_t monthsProcessed = -1;            // season months run by the monthly cycle
    int32_t sacked = 0;                      // 1 once sacked
    std::vector<TransferRec> transfers;      // the career's transfer log, oldest first
    std::vector<TransferOffer> offers;       // received offers, in order of arrival
    uint8_t assistantTraining = 0;           // the assistant chooses training each month
    uint8_t assistantSubs = 0;               // the assistant makes the user side's substitutions
    uint8_t fullManagerMode = 0;             // the user coaches without steering players
    uint8_t cupLeaveTakings = 0;             // leave the French-cup gate to a non-professional opponent
    int64_t tvRights = 0;                    // fixed television share, part of budget
    int32_t dncgWarnings = 0;                // financial-control warnings 0..2
    int32_t dncgBankrupt = 0;                // 1 when the club filed for bankruptcy this season
    int32_t sponsorSeasons = 0;              // seasons left on the shirt-sponsor contract
    int32_t namingSeasons = 0;               // seasons left on the stadium naming contract
    uint8_t mercatoPressBits = 0;            // transfer-press items published this season
    uint8_t jokerUsed = 0;                   // the out-of-window signing was made
    uint8_t ffpWarnings = 0;                 // financial fair-play warnings
    uint8_t ffpBan = 0;                      // excluded from the European cups next season
    int64_t dncgWageCap = 0;                 // yearly wage-bill cap of the financial control, 0 none

    ManagerState() = default;
    ManagerState(ManagerState&&) = default;
    ManagerState& operator=(ManagerState&&) = default;
    ManagerState(const ManagerState&) = delete;
    ManagerState& operator=(const ManagerState&) = delete;
};
