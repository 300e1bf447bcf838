// The running career: g_career, the whole state of one career in every mode
// (club, European cups only, national team, custom competition), and the
// career's services the rest of the program asks for: the season start, club
// career creation, league levels and the placing of clubs in pyramids.
//
// Team values are indices into g_world.teams; competition values are indices
// into season.competitions, valid for the current season only. -1 is none in
// both. A career is never copied: the career starters and the loader reset
// g_career in place, member by member.
//
// The Season is the first member: the schedule tells the career's season
// apart by that identity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "career/custom.h"
#include "career/honours.h"
#include "career/international/coefficients.h"
#include "career/international/euro_places.h"
#include "career/modes/coach.h"
#include "career/modes/pole_cup.h"
#include "career/save/archive.h"
#include "career/save/ballon.h"
#include "career/save/season_awards.h"
#include "club/extensions/director.h"
#include "club/extensions/museum.h"
#include "club/extensions/personality.h"
#include "club/extensions/sporting.h"
#include "club/extensions/supporters.h"
#include "club/life.h"
#include "club/manager.h"
#include "competition/season.h"
#include "world/pyramid.h"
#include "world/team.h"

struct Player;
struct Team;
struct Reader;
struct Writer;
struct LoadReport;
struct WriteFailure;

enum CareerMode : int32_t { MODE_CLUB = 0, MODE_NATIONAL = 1, MODE_CUSTOM = 2 };

// The free agents' pool is cut to its FREE_AGENTS_KEPT latest players, then
// refilled: the pool holds at most that many plus the refill. Every refill is
// a count known when compiling, checked there against the squad a save holds.
inline constexpr int FREE_AGENTS_KEPT = 150;
struct FreeAgentRefill {
    int count;
    consteval FreeAgentRefill(int n) : count(n) {
        if (n < 0 || FREE_AGENTS_KEPT + n > MAX_TEAM_SQUAD) throw "a refill past the squad a save holds";
    }
};

// The bytes of Career::Opts.
enum CareerOption : int {
    OPT_LEAGUE_CUP = 0,         // 1: the French league cup is played
    OPT_AWAY_GOALS = 1,         // 1: away goals decide two-legged European ties
    OPT_CUP_EXTRA_TIME = 2,     // 1: extra time in every national-cup round; 0: only in the final
    OPT_LEAGUE_PHASE = 3,       // 1: European cups in the league-phase format; 0: the classic format
    OPT_PLAY_ONLY = 4,          // 1: matches without management (no awards, no extensions)
    OPT_NO_MANAGER_LIFE = 5,    // 1: the manager has no private life
    OPT_NO_BRIBES = 6,          // 1: no referee bribes are offered
    OPT_UNUSED = 7,
};

// A club's first season (8 bytes, saved raw).
struct ClubDebut {
    int32_t club = -1;         // team
    int32_t year = 0;          // first calendar year of that season
};
static_assert(sizeof(ClubDebut) == 8 && std::is_trivially_copyable_v<ClubDebut>, "ClubDebut is saved raw");

struct Career {
    // The eight career options, each 0 or 1 (8 bytes, saved as one block);
    // indexed by CareerOption.
    struct Opts {
        uint8_t bytes[8] = {1, 1, 1, 0, 0, 0, 0, 0};
        uint8_t& operator[](int i) { return bytes[i]; }
        uint8_t operator[](int i) const { return bytes[i]; }
    };

    // A pair of ints (8 bytes, saved raw).
    struct KeyVal {
        int32_t key = 0;
        int32_t value = 0;
    };

    // Bookkeeping of the monthly awards, the press and the media.
    struct MonthlyState {
        int32_t pressYear = -1;             // fixture of the last pre-match press conference
        int32_t pressComp = -1;
        int32_t pressMatch = -1;
        int32_t awardMonth = -1;            // month index of the monthly-award snapshot
        int32_t awardYear = -1;             // season year of the snapshot
        int32_t awardTeam = -1;             // the user's club when it was taken
        std::vector<KeyVal> playerGoals;    // player id -> season goals at the start of the month
        std::vector<KeyVal> teamPoints;     // team -> league points at the start of the month
        std::vector<KeyVal> talks;          // the player card's personal talks
        int32_t mediaYear = -1;             // season year of the media count
        int32_t mediaCount = 0;             // radio and television invitations this season
        std::vector<KeyVal> cupNews;        // cup-final clippings shown this season
    };

    // Season and pyramids -----------------------------------------------------------
    Season season;                              // the season schedule; must stay the first member
    std::vector<Pyramid> pyramids;              // the career's copy of the base pyramids
    int32_t userTeam = -1;                      // the user's club
    int32_t year = 2026;                        // first calendar year of the season ("2026-27")
    int32_t mode = MODE_CLUB;                   // CareerMode

    // This season's competitions (indices; reset at every season start) ---------------
    int32_t cdfComp = -1;                       // the French cup as one competition
    int32_t cdfNationalComp = -1;               // the French cup's national phase
    int32_t cdfHolder = -1;                     // team: French cup holder, straight into the national phase
    std::vector<int32_t> cdfRegionalComps;      // the French cup's regional rounds, one per region
    std::vector<int32_t> foreignCupComps;       // national cups of the other pyramids, one per country
    std::vector<int32_t> editorCupComps;        // the competitions editor's extra cups
    std::map<int32_t, int32_t> editorCupWinners;  // editor cup id -> last finished season's winner
    std::vector<int32_t> regionalCupComps;      // French regional cups, one per region
    std::vector<int32_t> districtCupComps;      // French district cups
    std::vector<int32_t> womenComps;            // the women's competitions
    std::vector<std::string> leftOutDivisions;  // divisions of fewer than two clubs, played by none this
                                                // season; not saved: named by the season start for its page
    int32_t uclComp = -1;                       // first European club cup
    int32_t uelComp = -1;                       // second European club cup
    int32_t ueclComp = -1;                      // third European club cup (league-phase format)
    int32_t euroSuperCupComp = -1;              // European super cup

    // European places and coefficients -----------------------------------------------
    EuroSpots euroSpots;                        // places for next season
    std::vector<UefaCountry> uefaCountries;     // the country coefficient table

    // Holders and history ------------------------------------------------------------
    std::vector<std::string> seasonSummaries;   // national honours lines of finished seasons, event lines
    std::vector<int32_t> pendingClubs;          // clubs founded this season, placed at the season change
    int32_t uclHolder = -1;                     // team
    int32_t uelHolder = -1;                     // team
    std::map<std::string, int32_t> champions;   // country code -> last finished season's champion
    std::map<std::string, int32_t> cupWinners;  // country code -> last national cup winner
    std::map<std::string, int32_t> runnersUp;   // country code -> last league runner-up

    // National-team tournament ---------------------------------------------------------
    int32_t intlType = -1;                      // tournament type 0..13 (7 the Olympic tournament)
    int32_t intlFormat = 0;                     // the final tournament's format option

    // Honours and final venues ---------------------------------------------------------
    std::vector<HonourRec> honours;
    std::vector<std::string> honourVenues;      // parallel to honours: venue text of each final
    std::string uclFinalVenue;                  // this season's finals
    std::string uelFinalVenue;
    std::string frSuperCupVenue;
    std::map<int32_t, std::string> finalVenues; // competition -> neutral venue of its final; per season
    int32_t intertotoComp = -1;                 // Intertoto cup (classic format)

    // Youth competitions ---------------------------------------------------------------
    int32_t u19FinalComp = -1;                  // French U19 championship's final phase
    int32_t u19CupComp = -1;                    // French U19 national cup
    std::vector<int32_t> u19CupRegionalComps;   // its regional rounds
    std::vector<int32_t> u19DistrictCupComps;   // U19 district cups
    int32_t u17FinalComp = -1;                  // French U17 championship's final phase
    int32_t u17Champion = -1;                   // team
    int32_t youthUclPrelimComp = -1;            // U19 continental cup's preliminary round
    int32_t youthUclComp = -1;                  // its group stage
    int32_t u19Champion = -1;                   // team: last French U19 champion
    std::vector<int32_t> youthUclEntrants;      // teams of the U19 continental cup

    // The manager ----------------------------------------------------------------------
    std::string managerName;
    int32_t managerNation = -1;
    uint8_t managerSkin = 0;                    // 0..3
    uint8_t managerHair = 0;                    // 0..4
    int32_t managerAge = 45;
    std::string managerBirthplace;
    uint8_t managerBirthDay = 0;
    uint8_t managerBirthMonth = 0;
    uint8_t managerGender = 0;                  // 0 man, 1 woman
    std::vector<std::string> reconversions;     // lines on retired players who became staff

    // Nations leagues ------------------------------------------------------------------
    std::vector<int8_t> nlLevels;               // per nation its league (0 A .. 3 D, -1 none); empty or one per nation
    int32_t nlYear = -1;                        // first year of the running edition, -1 none

    Opts opts;                                  // the eight options, CareerOption
    NewEuroSpots newEuroSpots;                  // places in the league-phase format
    int32_t ueclHolder = -1;                    // team
    PlayerLife life;                            // player-life and private-life state
    std::vector<BallonEdition> ballonEditions;  // best-player award editions

    // Extensions -----------------------------------------------------------------------
    std::map<int32_t, ClubHistory> museums;     // club -> its museum
    DirectorState director;                     // sporting-director automation
    SportingCareer sporting;                    // the career as sporting director
    SupporterState supporters;
    PersonalityState personality;
    MonthlyState monthly;

    std::vector<SeasonAwards> seasonAwards;     // league season award editions
    std::vector<ClubDebut> clubDebuts;          // at most one per club

    // Youth-centre cup -----------------------------------------------------------------
    std::vector<int32_t> poleTeams;             // the youth-centre teams
    std::vector<PoleRecruit> poleRecruits;      // reserved prospects
    int32_t poleCupComp = -1;                   // this season's cup

    // Archives -------------------------------------------------------------------------
    std::map<int32_t, ClubArch> clubArchive;    // club -> its best results
    std::map<int32_t, std::vector<ArchScorer>> clubScorers;  // club -> its all-time scorers

    // National-team coach --------------------------------------------------------------
    bool coachMode = false;                     // a national-team coach career
    int32_t coachNation = -1;                   // the national team coached
    int32_t coachCampaignCount = 0;             // index of the current campaign in the plan
    int32_t coachObjective = 3;                 // objective level
    int32_t coachState = 0;                     // 1 after a dismissal
    int32_t coachCat = 0;                       // 0 senior, 1 U21, 2 U19, 3 U17
    std::vector<int32_t> youthNations;          // Olympic places: nations of the three best of the last U21 Euro
    std::vector<CoachCall> coachCalls;          // the current call-ups
    std::vector<int32_t> coachNextHosts;        // host nations of the next campaign
    std::vector<std::string> coachLog;          // campaign log lines

    int32_t cdfAskYear = -1;                    // season year of the last French-cup entry question
    std::vector<std::string> newsRead;          // news lines the user has read
    std::vector<int32_t> retiring;              // player ids of user players retiring at season end

    // International tournament -------------------------------------------------------
    bool intlQualifiers = true;                 // the tournament has a qualification phase
    std::vector<int32_t> intlHosts;             // host nations of the final tournament
    std::vector<int32_t> spareList;             // kept and saved; nothing fills it
    int32_t intlFinalComp = -1;                 // the final tournament
    int32_t spareInt = 0;                       // euros of the stadium booking not yet a thousand, -999..999

    CustomCompDef customDef;                    // the running custom competition
    ManagerState manager;                       // the club manager's economy
    bool euroOnly = false;                      // European-cups-only career
    std::vector<Loan> loans;                    // running loans
    std::vector<CompArchRec> compArchive;       // per-competition season archive
    std::vector<CompAllTime> compAllTime;       // all-time scorers and assisters per competition family
    int32_t leagueCupComp = -1;                 // French league cup
    int32_t megaCupComp = -1;                   // the regions' Méga Coupe
    std::vector<int32_t> regionSuperCups;       // the regional super cups
    std::map<int32_t, int32_t> regionChampions; // region -> last champion of its top regional league
    std::map<int32_t, int32_t> regionCupWinners;  // region -> last regional cup winner

    // Not saved ------------------------------------------------------------------------
    std::vector<int32_t> nationalSuperCups;     // this season's national super cups
    bool careerRulesOff = false;                // setting: plain rules even in a club career
    std::set<std::pair<int32_t, int32_t>> mgrBooked;  // (competition, match) of the user club paid this season
    std::vector<NamedFee> namedFees;            // fees the selling clubs named, kept for their market period

    Career() = default;
    Career(Career&&) = default;
    Career& operator=(Career&&) = default;
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;

    // Career creation (career/new_career) ---------------------------------------------
    // Turns the career into a fresh club career of `team` from `year`: wipes what
    // a previous career left (keeping the manager profile and the options),
    // copies the base pyramids, places clubs that sit in none, invents last
    // season's holders and starts the first season.
    void newClubCareer(int team, int year);
    // Back to their defaults: the parts of the career added after save version 7
    // (honours, archives, awards, extensions, private life...). Nothing else.
    void resetV7();
    // A national-team tournament career (mode 1) of `type` with the nations
    // chosen: the first qualifying competitions, or the final tournament at
    // once without qualifiers (and always for the Copa América); year 0 or
    // less the type's default year; hosts empty for the default ones, any
    // that names no nation dropped; `format` the 48-team World Cup or 24-team
    // Euro (career/international/tournaments).
    void newInternational(int type, bool qualifications, const std::vector<int>& nations, int year,
                          const std::vector<int>& hosts, int format);
    // A national-team coach career of that nation in the category coachCat:
    // every database squad generated, the squad called up, campaign 0 started.
    void newCoachCareer(int nation);
    int coachTeam() const;                       // team the coach leads, -1 none
    // A sporting-director career at `club` (negative: none chosen) with the
    // director of the form (club/extensions/sporting_start.cpp).
    void sportingStart(int club, int year, const SportingProfile& profile);

    // Season start (career/season_start) ----------------------------------------------
    // Builds the whole season of `year`: destroys the previous season's
    // competitions and news, then creates, registers and draws every
    // competition of the world in a fixed order.
    void startSeason();
    // Its blocks, in their order; each owner's unit defines its own.
    void startLeagues();                        // a league per group of every pool (career/leagues)
    void startNationalCup(int france);          // the French cup's regional rounds (career/national_cup)
    void startRegionalCups(int france);         // French regional cups (career/regional_cups)
    void startDistrictCups(int france);         // French district and Marne cups (career/regional_cups)
    void startForeignCups();                    // national cups of the foreign pyramids (career/national_cups)
    void startEditorCups();                     // the competitions editor's cups (career/national_cups)
    void startSuperCups();                      // super cups and final venues (career/super_cups)
    void startClassicEuroCups();                // European cups, classic format (career/euro_cups)
    // The evenings this season's classic C1 and UEFA Cup plan to take in the
    // week of `date` (either leg), bit d for weekday d (Monday 0): the
    // kick-off rules keep the domestic cups off them (career/euro_cups).
    int europeanNights(double date) const;
    void startLeagueCup();                      // the French league cup (career/league_cup)
    void startYouthCups();                      // U19 cup rounds, youth regional and district cups (career/youth_cups)
    void setupYouthUcl();                       // the U19 continental cup (career/youth_ucl)
    // Draws the U19 continental cup's groups from these teams (best ranked
    // countries in the first pots) and creates its group competition, with
    // its news line; at the season start and after its preliminary round.
    void startYouthGroups(const std::vector<int32_t>& teams);
    // A news line for each final of this season that the user's club may reach
    // at a neutral venue (club careers only).
    void announceFinalVenues();
    // Towns that hosted the final of honour kind `kind` (4 French super cup, 5
    // and 6 the two European cups) in the last `seasons` seasons up to `year`:
    // the built-in venues of those years and the career's own honours
    // (career/season_cups).
    std::set<std::string> recentFinalTowns(int kind, int seasons) const;

    // Where a team plays (career/level_queries) --------------------------------------
    // Tier of the first pool whose groups hold the team (pyramids, pools, groups
    // and teams in order), writing the pyramid, pool and group indices to the
    // out-values given; -1 with nothing written when none holds it, and always
    // in a European-cups-only career.
    int tierOfTeam(int team, int* pyramid = nullptr, int* pool = nullptr, int* group = nullptr) const;
    // poolLabel of the pool and group holding the team ("National 2 - Groupe B");
    // empty when none holds it, its tier is negative, or European cups only.
    std::string teamLevelName(int team) const;
    // A nation's senior pyramid: the first keyed by its code that is not one of
    // the French overseas pyramids (which share "FRA"); -1 none.
    int seniorPyramid(const char* code) const;
    int u19Pyramid() const;                     // first pyramid keyed "U19", -1 none
    int u17Pyramid() const;                     // first pyramid keyed "U17", -1 none
    int u15Pyramid() const;                     // first pyramid keyed "U15", -1 none
    // Youth pyramid of the side's category: "U17" for U17, "U15" for U15, "U19"
    // otherwise; -1 none (also for an index that names no team).
    int youthPyramid(int team) const;

    // Stage and competition ends (career/stage_end, career/competition_end) --------------
    // Called by the schedule's hooks from inside Season::checkRound, for the
    // career's own season only. Both may append competitions to the season:
    // no reference into season.competitions is held across a registration.
    // After a stage of a European club cup: news on the French clubs and the
    // user's, and the moves of eliminated clubs to the UEFA Cup (club careers).
    void onStageDone(int competition, int stage);
    // After a competition has finished: follow-up competitions, winners'
    // honour and news lines, and the other subsystems' competition-end hooks.
    void onCompetitionDone(int competition);
    // Adds the finished competition to the honours log when it is one the log
    // keeps (club careers only; career/honours).
    void logHonour(int competition);
    // The promotion play-offs of the finished league's pyramid whose leagues
    // are all over, each once a season (career/playoffs).
    void startPlayoffs(int competition);
    // The French cup's national phase, once the last of its regional rounds
    // has finished (career/playoffs).
    void startCdfNational(int competition);
    // What follows the end of a French youth competition: the U17 and U19
    // final phases and champions, the U19 continental cup's groups and the
    // national phase of the Coupe Tolmière (career/youth_ends).
    void onU19CompDone(int competition);

    // European-cups-only and custom-competition careers (career/custom_career) ----------
    // A club career that follows the chosen clubs (the first one, or team 0
    // for an empty list, as the user's club) through the European cups only.
    void newEuroCareer(const std::vector<int32_t>& clubs, int startYear);
    // A career of one competition made from the definition; `controlled` are
    // the clubs whose matches the user plays.
    void newCustom(const CustomCompDef& def, const std::vector<int32_t>& controlled);

    // Optional French cup entry and withdrawal (career/cup_entry) -----------------------
    // The French cup's regional-round competition holding the user's club when
    // its entry is the user's choice (a club career's club of Départemental 1 or
    // below in the metropolitan pyramid); -1 otherwise.
    int userCdfComp() const;
    // Takes the team out of the competition: before any match is played a cup
    // drawn round by round draws its first round again without it; once play
    // has begun its unplayed matches are lost 0-3 and the draw stands. False
    // when nothing changed: a bad index, a team that has already played, or
    // one the competition does not list.
    bool withdrawFromCup(int competition, int team);

    // Rules of a competition (career/rules_text, career/sheet_rules) -----------------------
    // The French rules page of competition `competition` of the season: a line
    // "# " is the title, "## " a section heading, "- " a bullet. The index must
    // name a competition of the season.
    std::string divisionRules(int competition) const;
    // Match-sheet rules of a competition of the season: players on the sheet,
    // substitutions allowed and whether a replaced player may come back (then
    // substitutions are 99). Always written; 18, 3 and limited when no rule
    // applies, also for an index outside the season.
    void sheetRules(int competition, int& sheetSize, int& substitutions, bool& unlimited) const;

    // Placing clubs (career/placement) ---------------------------------------------------
    // A club made while a career runs: queued for the season change in a club
    // career whose season has started, else placed at once in its nation's
    // pyramid (whose groups are then formed again).
    void addClubToPyramid(int team);

    // Youth sides of clubs (career/youth_sides) -------------------------------------------
    // Founds the club's youth side of category 1 (U19), 2 (U17) or 3 (U15) and
    // returns its team index; -1 with a French message in `error` for a bad
    // club or category, or a category the club already has. In a club career
    // whose season is built the side waits for the season change; otherwise it
    // joins the bottom of its youth pyramid at once.
    int createYouth(int club, int category, std::string& error);
    int createU19(int club, std::string& error);   // createYouth with category 1

    // Club management (club/) -----------------------------------------------------------
    int staffLevel(int role) const;             // best level 1..5 of the staff holding the role, 0 vacant
    void mgrInit();                             // the club-manager season of the user's club
    void mgrAfterMatch(int competition, int match);  // prize money, gate sharing, the user club's home match day
    void refreshFreeAgents(FreeAgentRefill refill);  // trims the free agents, then moves the refill's players in
    void initStaff();                           // (re)creates the user club's staff
    void updateStatuses();                      // club statuses, contracts and stadium defaults for the season
    void mgrTick();                             // the club's monthly cycle for every month passed
    std::string objectiveText() const;          // the president's objective for the season, as text
    void boardReview();                         // the president's mid-season review (month 5)
    // The manager moves to `club` with a fresh club-manager state (the
    // career's transfer log kept); the months already gone are not paid.
    void changeClub(int club);
    void trainingMonth();                       // the monthly training of the user's squad
    // The user club's share of the league-phase Champions League's television
    // market pool, with its news line; booked by the caller.
    int64_t uclMarketPool(std::vector<std::string>& news);

    // Status, contracts and wages (club/status, club/contracts): statuses are
    // 0 professional, 1 semi-professional, 2 amateur.
    int forcedStatus(int team) const;           // status the team's division imposes, -1 when it is free
    void setUserStatus(int status);             // the user's choice for his club (the division's when forced), applied at once
    int64_t wageBill(int club) const;           // yearly wages in k EUR, with the loan shares of players lent and borrowed

    // Stadium, match day and works of the user's club (club/match_day, club/works,
    // club/grounds). Amounts are k EUR; an operation that can be refused returns
    // false with the French reason in `err` and changes nothing.
    int expectedAttendance(int stand, bool vip) const;  // forecast crowd of a stand's ordinary places or VIP seats
    void homeMatchDay(int competition, int match);      // books a home gate of the user's club
    static int64_t projectCost(int team, int kind, int stand, int amount);  // 0 for a kind outside the works
    static int projectMonths(int kind, int amount);     // 1 for kinds without a rule of their own
    bool startProject(Project project, std::string& err);  // pays and records a works project
    int64_t turfRepairCost() const;
    int64_t turfReplaceCost() const;
    bool repairTurf(std::string& err);
    bool replaceTurf(std::string& err);
    int64_t namingOffer() const;                // yearly naming-rights offer
    int64_t stadiumBuyPrice() const;
    bool buyStadium(std::string& err);
    bool requestExtension(std::string& err);    // asks the town hall for more places
    int64_t annexCost(int annex) const;         // 0 for an annex outside 0..2
    bool buildAnnex(int annex, std::string& err);

    // Transfer window (club/window), by the club month of the season's date.
    bool transferWindow() const;                // transfers allowed: August, January, or once the season is over
    std::string windowText() const;             // the window's line for the screens; empty outside a club career
    bool jokerAvailable() const;                // the one out-of-window signing of the season may be made now

    // Reserve sides and friendlies (club/reserves).
    // Founds the user club's next reserve side (at most three), which enters
    // its district's lowest division at the next season start; its team index,
    // or -1 with a French message in `err`.
    int createReserve(std::string& err);
    // The season's controlled teams become the user's club and the reserve
    // sides of it listed in controlledReserves that already play a league.
    void syncControlled();
    // Schedules a friendly against invited[0] just after today, or with
    // `tournament` and three guests or more a four-club tournament of the user's
    // club and the first three guests (semi-finals straight to penalties).
    void addFriendly(const std::vector<int32_t>& invited, bool tournament);

    void mgrEndSeason(std::vector<std::string>& notices);  // the club manager's season end (verdict, finances, control)
    void fpfCheck(std::vector<std::string>& notices);      // financial fair play of the user's club

    // Transfers of the user's club (club/signing, club/offers, club/wages,
    // club/loans). Each operation checks all its conditions, in a fixed order,
    // before it changes anything; a refusal puts its French reason in `err`
    // and leaves squads, money, season totals, the transfer log, loans, offers
    // and news as they were. Amounts are k EUR, wages per year.
    // A negotiated signing: 1 signed, 0 the selling club refused (err names its
    // counter-demand), -1 the player refused, -2 any other refusal.
    int signPlayer(int playerId, int fee, int wage, int years, std::string& err);
    // A plain purchase: the player keeps his wage and contract length.
    bool buyPlayer(int playerId, int fee, std::string& err);
    void genOffers(int count);                  // up to `count` offers of computer clubs for the user's players
    // A club that would buy the player and its fee (written only on success);
    // -1 when none fits.
    int findBuyer(int playerId, int& fee) const;
    // The user's answer to pending offer `index`: action 0 accept, 1 refuse,
    // any other negotiate. False with err unchanged for a bad index.
    bool answerOffer(int index, int action, std::string& err);
    bool sellPlayer(int playerId, int buyerClub, int fee, std::string& err);
    // Ends a player's contract: he leaves the game. False when he is not the
    // club's to release (err, when given, says why).
    bool releasePlayer(int playerId, std::string* err = nullptr);
    bool changeWage(int playerId, int percent, std::string& err);   // percent signed: +10 a raise, -10 a cut
    bool extendContract(int playerId, std::string& err);            // one more year at the wage he asks

    // Loans (club/loans). A player in a loan belongs to his lender.
    bool isOnLoan(int playerId) const;          // the player is in a running loan
    int loansIn(int club) const;                // running loans the club borrows
    int loansOut(int club) const;               // running loans the club lends
    int loanLimitIn(int club) const;            // incoming quota by the club's level
    int loanLimitOut(int club) const;           // outgoing quota by the club's level
    // The user's club borrows the player until the season end and pays
    // `wageShare` per cent of his wage.
    bool loanIn(int playerId, std::string& err, int wageShare);
    // The user's club lends the player to `club` (-1: the best suited smaller
    // club of its country), which pays `wageShare` per cent of his wage.
    bool loanOut(int playerId, std::string& err, int club, int wageShare);
    bool buyLoanOption(int playerId, int price, std::string& err);   // buys a borrowed player outright
    void returnLoans(std::vector<std::string>& notices);   // every loaned player back to his lender

    // The computer clubs' market and the transfer press (club/computer_market).
    void aiTransfers(int attempts);             // transfer attempts between computer clubs, then free-agent placements
    void mercatoPress();                        // the transfer window's news lines due by today

    // Private life (club/life, club/bets): the footballer's life in the
    // player-life mode (life.asPlayer), else the manager's. Money is EUR
    // except where k EUR is said. The operations the user triggers return
    // true on success, else false with a French message in `err`.
    void lifeStart(bool asPlayer, int playerId);  // resets and starts the life
    // The life's footballer, his team through `team` when found; null outside
    // the player-life mode or when no squad holds him.
    Player* lifePlayer(int* team = nullptr) const;
    int lifeSalaryK() const;                    // yearly salary now, k EUR
    void lifeMonth();                           // the monthly step, after the club month it follows
    void lifeAfterMatch(int competition, int match);  // after each match of the user's club
    bool lifeBuy(int isCar, int index, std::string& err);  // a home (0) or a car (1), the old one sold back
    bool lifeGift(int gift, std::string& err);  // a gift 0..3 to the partner
    bool lifeDate(std::string& err);            // an evening out when single
    bool lifePropose(std::string& err);         // a proposal when in a couple
    bool lifeWedding(std::string& err);         // the wedding when engaged
    bool lifeBreakUp(std::string& err);         // a break-up, halving positive savings when married
    // Bets on any fixture of the season (outcome 0 home win, 1 draw, 2 away
    // win) and bribes before a match of the user's club (kind 0 the referee,
    // 1 an opposing player, 2 the opposing team).
    float lifeOdds(int competition, int match, int outcome) const;  // 1.05..25; 0 for no such bet
    bool lifeBet(int competition, int match, int outcome, int stake, std::string& err);
    void lifeResolveBets();                     // settles the pending bet once its fixture is played
    int64_t bribeCost(int competition, int match, int kind) const;  // k EUR; 0 for no such bribe
    bool bribe(int competition, int match, int kind, std::string& err);
    void lifeSuspicionMonth();                  // the monthly suspicion step: decay or discovery and sanctions

    // Continental competitions (career/international) ----------------------------------
    // The country coefficient table of a new career from the built-in
    // totals, then every club's starting coefficient (initClubCoefs).
    void initUefa();
    void addNewEuroCups();                      // the three league-phase European cups
    // League-phase format: the clubs knocked out of a round of a European cup go
    // down to the next cup, whose waiting stages resume (career/international/league_phase).
    void routeNewEuro(int competition, int stage);
    // Rank of a country code in the coefficient table by its five-season total,
    // 1 for the highest (equal totals by code); 99 when the code is absent.
    int uefaRank(const std::string& code) const;
    // Next season's European places exactly as the season change will give them
    // (career/international/euro_places); the career is put back afterwards
    // and g_rng is left as it was.
    EuroSpots previewEuro();
    // The country of the career (career/international/selected_country).
    // The pyramid of the user's club, else of the first controlled team that
    // has one; -1 none.
    int selectedPyramid() const;
    // Its country code: the key without "F:"; for a youth pyramid or none, the
    // nation of the user's club (else of the first controlled team); empty
    // when that gives none.
    std::string selectedCountryCode() const;
    // The country's name; the code itself when no nation has it, "Compétitions"
    // for no code.
    std::string selectedCountryName() const;
    // The national cup of a club (negative: the user's club), -1 none: in
    // France the cup's national phase once it exists, before that the regional
    // rounds of the club's region (of its overseas pyramid overseas); elsewhere
    // the pyramid's national cup, else its women's cup.
    int domesticCup(int club) const;
    bool hasDncg() const;                       // a club career in France: the financial-control rules apply

    // Youth-centre cup (career/modes/pole_cup, pole_scouting) ----------------------------
    // A club career, not play-only nor European cups only, at a French men's
    // club: the centres and their cup exist, the hub offers their scouting.
    bool polesEnabled() const;
    // This season's youth-centre cup (the centres made first when the career
    // has none); poleCupComp -1 when the career does not qualify or its
    // centres are not 16 teams of category CAT_YOUTH_CENTRE.
    void startPoleCup();
    // Every prospect of every centre ranked by his cup: 8 per goal, 5 per
    // assist, his overall and his cup matches; the lower id first among
    // equals. Empty without a cup this season.
    std::vector<BallonNominee> poleRanking() const;
    // Reserves a prospect for one of the user club's U15 sides, from the cup's
    // final to the season end; false with the French reason in `message`.
    bool recruitPole(int playerId, int u15Team, std::string& message);
    // The season end's moves: reserved prospects join their U15 sides, the
    // others past 14 a U15 side of their region; each centre is topped up.
    // One line per move or postponement.
    void finishPoleSeason(std::vector<std::string>& notices);

    // Career extensions (club/extensions/): per-fixture hooks, each a no-op for a
    // fixture it has already seen and outside a plain club career.
    void museumMatch(int competition, int match);             // both clubs' museums record the fixture
    void museumEvents(int competition, int match);            // museum player entries from its events
    void museumEnrich(int competition, int match, const MuseumMatch& record);  // a played match's detail in the museums
    void supportersPrepareMatch(int competition, int match, int weather);  // home gate, once a season (weather -1: derived)
    void supportersOnMatchEnd(int competition, int match);    // supporters' mood after the result
    void personalityMatchEnd(int competition, int match);     // players' relations after the result
    bool personalityEnabled() const;                          // the personality extension runs
    // A player's personality record at a team and his bond with a club, each
    // made with default values when missing.
    PersonalityPlayer& personalityPlayer(const Player& player, int team);
    PlayerClubRelation& personalityRelation(PersonalityPlayer& record, int team);
    // Pairs a young player (23 or less) of the user's club with a mentor (25
    // or more) of the same squad, or clears his mentor for mentorId 0; the
    // message to show either way.
    bool personalityMentor(int team, int playerId, int mentorId, std::string& message);
    void personalityDecision(Player& player, int teamIndex, int kind);  // a player's reaction to a decision (1 substituted)
    void personalityCaptain(int club, int playerId);          // gives the club's armband to a squad player
    // Records an event in a player's history (one of a kind a season and club).
    void personalityEvent(PersonalityPlayer& record, int club, int kind, const std::string& text);
    // Raises what the staff know of a player's personality (values 0..100).
    void personalityScout(const Player& player, int club, int precision, int observation);
    void sportingMatch(int competition, int match);           // sporting-director career's result hook
    // The sporting-director career's spending gate: true when the director
    // may spend `fee` and pay `wage` for the player (whose current wage at the
    // club is `currentWage`, 0 for a newcomer); false with err set otherwise.
    bool sportingSpend(int playerId, int fee, int wage, std::string& err, int currentWage) const;
    // The player's answer to a contract of `years` at `club`: true to accept;
    // false with his reason in err.
    bool personalityContract(const Player& player, int club, int years, std::string& err) const;
    // And the four told of every player move, in this order, by logTransfer
    // (fee in k EUR).
    void personalityTransfer(const Player& player, int fromClub, int toClub);  // his bond moves to the new club
    void supportersOnTransfer(const Player& player, int fromClub, int toClub, int fee);  // both crowds react
    void museumTransfer(const Player& player, int fromClub, int toClub, int fee);  // both museums note him
    void sportingTransfer(const Player& player, int fromClub, int toClub, int fee);  // the sporting career's trade
    bool directorEnabled() const;                             // the computer sporting director works for the user's club
    void sportingPrepare(int team);                           // computer coach's line-up before a simulation
    // And their start steps of a club career.
    void museumState(int club);                 // creates or refreshes the club's museum
    void museumLeave(int club);                 // closes the manager's period in the club's museum
    void museumRetakeBench(int club);           // drops this season's bench periods, then takes it again
    void supportersInit();                      // creates the missing supporter profiles
    void personalityMonth(int club);            // the monthly personality step of a club's players
    // And the stadium's: gates, works and the manager's arrival.
    bool supportersEnabled() const;             // the supporters extension runs
    bool supportersBookGate(int competition, int match);  // true when this home gate was not booked before
    void supportersOnStadiumChange(int team);
    void supportersOnTicketPriceChange(int team);
    void supportersOnManagerChange(int team, const std::string& managerName);
    void museumAttendance(int competition, int match, int attendance);  // a home gate, once per fixture
    void directorSync();                        // the director automation follows the user's club
    void supportersStartSeason();               // profiles and per-season counters of the supporters
    void personalityInitClub(int club);         // personalities of the club's squad and its captain
    void museumCompetition(int competition);    // the winner's trophy in its museum, at a competition's end
    // And their season-end steps.
    void museumSeasonEnd(bool afterMoves);      // false: the user's club line; true: winners, moves, hall of fame
    void personalitySeasonEnd();                // attachment and leadership growth
    void personalityRetire(const Player& player, int team);   // keeps a retiring player's personality
    void supportersOnSeasonEnd();               // every club's supporters at the season end
    void sportingSeasonEnd();                   // the sporting-director career's season review
    void sportingTick();                        // its periodic step
    // And what the hub asks of them.
    int supportersPendingEvent() const;         // the user club's next supporters' celebration, -1 none
    // The supporters' own steps (club/extensions/supporters*.cpp).
    SupporterProfile& supportersProfile(int club);  // made when missing; the caller checks the club
    // Records an event of a club's supporters (once a season with the same
    // kind, keys and text), with its news line and museum entry.
    void supportersEvent(int club, int kind, const std::string& text, int magnitude, int value, int key1, int key2,
                         int key3);
    void supportersCampaign(int club, bool credit);  // the season-ticket campaign, once a season
    void supportersOnPromotion(int club, int tier);  // a change of the club's league tier
    void supportersOnTitle(int club, int competition);  // a trophy and its party
    void directorTick();                        // the computer director's monthly step
    bool museumEnabled() const;                 // the club museum is offered: a plain club career
    // And the director's own screen.
    void directorAnalyse(bool search);          // the computer director's squad analysis; true also searches targets
    // The director's spending check: true when he may pay `fee` now and add
    // `wage` a year to the bill (`releasedWage` leaving it at the same time);
    // false with the French reason in err. Changes nothing.
    bool directorCanSpend(int fee, int wage, std::string& err, int releasedWage) const;
    bool directorProtected(int playerId) const;  // the director must not sell or loan the player
    void directorPolicy(int playerId, int status, bool protect);  // a player of the user's club: status 0..5
    void directorRenewStaff(int role);          // the role's staff contracts run three more seasons
    // The director's rating of `player` of team `club` for detailed position
    // `position`, higher is better.
    int directorTargetScore(const Player& player, int club, int position) const;
    int directorLoanClub(int playerId) const;   // a club that would lend the player playing time, -1 none

    // Season change (career/season_change and the units it calls) -------------------------
    // Turns a finished season into the next one: summaries, promotion and
    // relegation, administrative relegations, archives, ageing, the new
    // season. Does nothing unless the season has finished.
    void endSeason();
    // The season's line in every club player's history (career/ageing).
    void recordSeasonHistory();
    // Honour and summary lines of the finished season labelled `label`
    // ("2026-27") and the winners next season needs (career/summaries).
    void recordSeasonSummaries(const std::string& label);
    // Level changes (career/level_changes): the tiers of the French top four
    // levels' clubs and of the user's sides before the moves; the notices and
    // reputation changes of those whose level changed; the user club's
    // administrative relegations; the clubs founded this season placed.
    std::map<int32_t, int32_t> levelSnapshot() const;
    void announceLevelChanges(const std::map<int32_t, int32_t>& before, std::vector<std::string>& notices);
    void corruptionRelegation(std::vector<std::string>& notices);
    void bankruptcyRelegation(std::vector<std::string>& notices);
    void placeFoundedClubs();
    // In the play-only mode the controlled teams chosen at the start stay and
    // the manager can never be sacked.
    void keepPlayOnlyState(const std::vector<int32_t>& controlled);

    // Season archive (career/archive_season, career/archive_comps) ----------------------
    // Both do nothing outside a club career (mode 0); the season change calls
    // them once the season is over, before the squads age and the year moves on.
    void archiveSeason();                       // the clubs' best results and all-time scorers
    void archiveComps();                        // one line per finished competition, all-time tables

    // Best-player award (career/save/ballon) ---------------------------------------------
    bool ballonEnabled() const;                 // the award runs in this career
    bool ballonTick();                          // holds this year's edition when due; true when just held
    int ballonPending() const;                  // first edition not shown yet, -1 none or award off
    // League season awards (career/save/season_awards) -----------------------------------
    bool awardsEnabled() const;                 // a club career, not play-only, not European cups only
    // Index of the edition of the current year in seasonAwards, built first
    // when missing; -1 before the season has finished, when the awards do not
    // apply or the user's club played in no league.
    int prepareSeasonAwards();

    // National-team coach (career/modes/coach) ----------------------------------------------
    void coachAutoSelect();                     // call-ups chosen by position quotas from the pool
    // The coached team's campaign of any index, the plan's rule continued for ever.
    CoachCampaign coachCampaignAt(int index) const;
    // The planned campaigns: 12 senior or 14 youth, more to reach the campaign index + 3.
    std::vector<CoachCampaign> coachPlan() const;
    // The host nations of an edition, first host first.
    std::vector<int32_t> campaignHosts(const CoachCampaign& campaign) const;
    void coachApplySquad();                     // the call-ups become the coached team's squad
    int coachTeamCat() const;                   // category of the coached team (4 the Olympic team)
    int coachMaxAge() const;                    // age limit of that category, 0 none
    int coachResult() const;                    // result level of the campaign, 0 winner .. 5 not qualified
    std::string coachObjectiveText() const;     // the federation's objective, in words
    // Closes the campaign: its verdict into `messages`; coachState 1 after a dismissal.
    void endCoachCampaign(std::vector<std::string>& messages);
    void startCoachCampaign();                  // the next campaign of the coached nation

    // Save file (career/save/career_file) ---------------------------------------------------
    // Writes the whole career to the save at `path` (with its temporary and
    // backup files); true on success, else the cause in `failure` when given.
    [[nodiscard]] bool save(const std::string& path, WriteFailure* failure = nullptr) const;
    // Replaces this career with the one saved at `path`, or with its backup
    // when the save cannot be read; true on success, and the career, the world,
    // the level cache and the tournament state are left untouched on failure.
    // `report` (career/save/load_report.h) gets why the save itself did not
    // load and whether the backup was loaded instead.
    [[nodiscard]] bool load(const std::string& path, LoadReport* report = nullptr);
    // The raw save alone, as a file (career/save/raw_save): false when it
    // cannot be written, or read and checked whole.
    [[nodiscard]] bool saveRaw(const std::string& path) const;
    [[nodiscard]] bool loadRaw(const std::string& path);
    // Its middle sections (career/save/raw_v6_v11, raw_v12_v17): each loader
    // reads its section, then bounds the indices it read.
    void saveV7(Writer& w) const;               // honours, final venues, the manager's identity
    void loadV7(Reader& r);
    void saveV9(Writer& w) const;               // captains and categories, then saveU19
    void loadV9(Reader& r);
    void saveU19(Writer& w) const;              // the U19 competitions
    void loadU19(Reader& r);
    void saveV11(Writer& w) const;              // youth cups, presidents, instructions, births, histories
    void loadV11(Reader& r);
    void saveV12(Writer& w) const;              // districts, final venues, the U17 fields
    void loadV12(Reader& r);
    void saveV13(Writer& w) const;              // merchandise
    void loadV13(Reader& r);
    void saveV14(Writer& w) const;              // coach, archives, women's flags, reputation, contracts
    void loadV14(Reader& r);
    void saveV15(Writer& w) const;              // league-phase places and options
    void loadV15(Reader& r);
    void saveV17(Writer& w) const;              // private life, loans, competition archives
    void loadV17(Reader& r);

    // Club debuts (competition/season) ------------------------------------------------------
    void markClubDebut(int club, int year);     // records a club's first season once
};
static_assert(sizeof(Career::Opts) == 8 && std::is_trivially_copyable_v<Career::Opts>, "Career::Opts is saved raw");
static_assert(sizeof(Career::KeyVal) == 8 && std::is_trivially_copyable_v<Career::KeyVal>,
              "Career::KeyVal is saved raw");

extern Career g_career;
// A career is running: set when one is started or loaded, cleared when the
// player leaves it for the main menu. Outside a career (friendlies from the
// main menu) every match plays by the plain rules.
extern bool g_careerActive;

// Registering competitions (career/register) ----------------------------------------
// Stamps the season's year and the registration flag into the competition,
// moves it to the end of the season's list and returns its index there. The
// list may move when it grows past its reserved room: hold competitions by
// index, never by reference, across a registration.
int addComp(Season& season, Competition comp);
// The same, for the units outside the career's season cycle.
int addCompPublic(Season& season, Competition comp);

// League levels (career/level_cache) ---------------------------------------------------
// Level of every team at the last rebuild: the tier of its pool (0 the top),
// plus 5 in the youth and overseas pyramids; 99 for none.
extern std::vector<int16_t> g_levelCache;
// The cached level of a team; 99 for a negative index, an index past the cache
// (a team made since the last rebuild, or before any) or a team in no pyramid.
int teamLevel(int team);
// Rebuilds the cache from the career's pyramids for every team of the world;
// at every season start and after a load.
void rebuildLevelCache(const Career& career);
// Levels a pyramid's tiers sit below the top: 5 for the youth pyramids and the
// French overseas pyramids (below the senior pyramids they feed), else 0.
int pyramidLevelShift(const Pyramid& pyramid);

// Pyramids by nation (career/level_queries) ----------------------------------------------
// A nation's senior pyramid in a list of pyramids: the first keyed by its code
// that is not one of the French overseas pyramids (which share "FRA"); -1 none.
int seniorPyramidOf(const std::vector<Pyramid>& pyramids, const char* code);

// Placing clubs in pyramids (career/placement) ------------------------------------------
// The pool of `tier` covering the club's place, -1 none (also for a tier
// outside the pyramid). A reserve or youth side first takes its parent's
// region, district and department where its own are unknown.
int placePoolFor(Pyramid& pyramid, int team, int tier);
// Puts the club into the smallest group of the pool covering its place at its
// cached tier (Team::baseTier) when valid, else the deepest tier with a pool
// for it, else the first tier upwards that has one; records the tier used.
// Does nothing when no pool of the pyramid covers the club.
void placeInBottomPool(Pyramid& pyramid, int team);
// A division a created club may choose to start in: one of its region's or
// its district's own divisions, with a pool for its area; never a national
// or zone division.
bool startDivisionAllowed(const Pyramid& pyramid, const Team& club, int tier);
// The division a created club starts in: its chosen one (Team::baseTier) when
// allowed, else the deepest with a pool for its place (-1 none).
int startingTier(const Pyramid& pyramid, int team);
