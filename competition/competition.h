// The competition engine: every competition of a season as stages, rounds,
// ties and fixtures, the builders that append stages, and the tables.
//
// A Competition owns its fixtures (`matches`) and its stages; both are only
// ever appended, so a fixture or stage index, once handed out, stays valid for
// the whole season. Teams are indices into g_world.teams, -1 for none (a bye,
// no winner, no host). Dates are doubles in weeks from the season's week 0;
// one day is 1/7.
//
// MatchRes, Tie and MEv are written to the career save as raw records, so
// their layouts below are a file format: little-endian, fixed offsets, every
// byte (padding included) a named member that starts at zero.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

static_assert(std::endian::native == std::endian::little, "raw records are little-endian");

// One fixture and its result (28 bytes, saved raw).
struct MatchRes {
    int32_t home = -1;        // at home; the first-named side at a neutral venue
    int32_t away = -1;
    int16_t homeGoals = -1;   // after regular and extra time; -1 while not played
    int16_t awayGoals = -1;
    int16_t homePens = -1;    // shoot-out penalties scored; -1 when there was none
    int16_t awayPens = -1;
    uint8_t extraTime = 0;    // 1 when extra time was played
    uint8_t played = 0;       // 1 once the result is recorded
    uint8_t neutral = 0;      // 1 at a neutral venue
    uint8_t decisive = 0;     // 1 when a winner is needed: a single-match tie or a second leg
    int16_t tie = -1;         // tie index in its knock-out stage; -1 for league and group matches
    uint8_t leg = 0;          // 0 single match or first leg, 1 second leg
    uint8_t pad0 = 0;         // saved as held
    int16_t group = -1;       // group index in a group stage (0 single table); -1 knock-out
    uint8_t pensOnly = 0;     // 1: a drawn decisive match goes straight to a shoot-out
    uint8_t pad1 = 0;         // saved as held
};
static_assert(sizeof(MatchRes) == 28 && std::is_trivially_copyable_v<MatchRes>, "MatchRes is saved raw");
static_assert(offsetof(MatchRes, homeGoals) == 8 && offsetof(MatchRes, extraTime) == 16 &&
              offsetof(MatchRes, tie) == 20 && offsetof(MatchRes, leg) == 22 &&
              offsetof(MatchRes, group) == 24 && offsetof(MatchRes, pensOnly) == 26,
              "MatchRes layout");

// One knock-out tie (20 bytes, saved raw).
struct Tie {
    int32_t teamA = -1;       // hosts the first or single match
    int32_t teamB = -1;       // -1 for a bye
    int32_t winner = -1;      // -1 until decided; teamA from the start for a bye
    int32_t firstLeg = -1;    // fixture of the single or first leg, -1 for a bye
    int32_t secondLeg = -1;   // fixture of the second leg, -1 for a single match
};
static_assert(sizeof(Tie) == 20 && std::is_trivially_copyable_v<Tie>, "Tie is saved raw");

// Kinds of a stored event (a played match numbers its own kinds differently;
// makeMEv in match/ converts).
enum class MEvKind : uint8_t { Goal = 0, OwnGoal = 1, Yellow = 2, Red = 3, Injury = 4 };

// One event of a match, stored with the competition (20 bytes, saved raw).
struct MEv {
    int32_t match = 0;        // fixture index in the competition
    int32_t playerId = 0;     // scorer, booked or injured player
    int32_t assistId = 0;     // 0 none
    int32_t team = 0;         // team of the player concerned
    MEvKind kind = MEvKind::Goal;
    uint8_t minute = 0;       // 1..120
    uint8_t side = 0;         // 0 home, 1 away: the side credited
    uint8_t penalty = 0;      // 1 goal from a penalty
};
static_assert(sizeof(MEv) == 20 && std::is_trivially_copyable_v<MEv>, "MEv is saved raw");
static_assert(offsetof(MEv, assistId) == 8 && offsetof(MEv, team) == 12 && offsetof(MEv, kind) == 16 &&
              offsetof(MEv, penalty) == 19, "MEv layout");

// One dated matchday or leg.
struct Round {
    double date = 0;                 // weeks
    std::string name;                // "Journée 3", "Phase de groupes - J2", "Finale (retour)"
    std::vector<int32_t> matches;    // fixture indices, in creation order
    bool closed = false;             // every listed fixture played; set by the schedule
};

enum StageType : int32_t { STAGE_LEAGUE = 0, STAGE_KNOCKOUT = 1, STAGE_LEAGUE_PHASE = 2 };

struct Stage {
    int32_t type = STAGE_LEAGUE;                 // StageType
    std::string name;                            // "Championnat", "Phase de groupes", a round name
    int32_t legs = 1;                            // meetings per opponent, or 1..2 per tie
    std::vector<std::vector<int32_t>> groups;    // teams per group; empty for a knock-out stage
    std::vector<Tie> ties;                       // knock-out ties in draw order
    std::vector<Round> rounds;                   // in date order
    bool finished = false;
    int32_t openRound = 0;                       // first round not yet closed
};

// Format codes: how a finished stage leads to the next.
enum CompFormat : int32_t {
    FMT_LEAGUE = 0,          // one stage, ends with its table
    FMT_CUP = 1,             // single-match cup drawn round by round
    FMT_WOMEN_CUP = 2,       // women's continental cup: league phase, play-offs, bracket
    FMT_TOURNAMENT = 3,      // groups then a bracket
    FMT_GROUPS_ONLY = 4,     // qualifying groups, no winner
    FMT_LADDER = 5,          // play-off ladder
    FMT_CHAMPIONS_2003 = 6,  // qualifying rounds, 8 groups of 4, knock-out rounds
    FMT_CUP_2003 = 7,        // two-legged rounds waiting for outside entrants
    FMT_SUPER_CUP = 8,       // one match at a neutral venue
    FMT_QUALIFYING = 9,      // two-legged qualifying rounds
    FMT_LEAGUE_PHASE = 10,   // league-phase cup run by its own hook
};

// Kind codes with a rule of their own in the builders, transitions and tables,
// and those of the continental club cups.
enum CompKind : int32_t {
    KIND_NATIONAL_CUP = 2,
    KIND_UCL = 3,                // the first European cup (Champions League)
    KIND_UEL = 8,                // the second European cup (UEFA Cup, Europa League)
    KIND_UECL = 9,               // the third European cup (Conference League)
    KIND_LEAGUE_CUP = 11,        // later rounds keep the drawn bracket order
    KIND_INTERTOTO = 14,         // the summer cup of the classic format
    KIND_HOME_TOURNAMENT = 21,   // format 3 without neutral venues
    KIND_CLUB_WORLD_CUP = 28,
    KIND_PENALTY_POINTS = 42,    // format 3 without neutral venues; shoot-outs score 2 and 1
    KIND_WOMEN_CUP = 43,
    KIND_LIBERTADORES = 45,      // 45..49: the club cups of the other confederations
    KIND_CAF_CL = 46,
    KIND_AFC_CL = 47,
    KIND_CONCACAF_CL = 48,
    KIND_OFC_CL = 49,
    KIND_LEGENDS = 50,
    KIND_NAMED_KNOCKOUT = 61,    // format 3: home group matches, named knock-out rounds
    KIND_EDITOR_CUP = 72,
    KIND_YOUTH_CENTRE = 150,
};

constexpr int32_t CUSTOM_COMPETITION_ID = -77;   // contextId of a player-made competition

// Name of the knock-out stage of a match for third place, as the tournaments and
// the calendar know it.
inline constexpr const char* THIRD_PLACE_MATCH = "Match pour la 3e place";

// A pairing of a knock-out draw: (first team, second team); second < 0 is a bye.
using Pairing = std::pair<int32_t, int32_t>;
// A round-robin schedule: rounds of (home, away) pairs.
using Schedule = std::vector<std::vector<Pairing>>;

// One row of a table.
struct Standing {
    int32_t team = -1;
    int32_t played = 0;
    int32_t won = 0;
    int32_t drawn = 0;
    int32_t lost = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    int32_t points = 0;
    int32_t awayWins = 0;    // wins as the listed away team
};

struct Competition {
    std::string name;
    std::string shortName;                       // tables and lists; tells the Marne cups apart
    int32_t format = FMT_LEAGUE;                 // CompFormat
    int32_t meetings = 2;                        // league meetings; format 3: 2 makes two-legged rounds
    int32_t tieBreak = 0;                        // table tie-break mode 0..5
    int32_t pointsWin = 3;
    int32_t pointsDraw = 1;
    int32_t pointsLoss = 0;
    int32_t pointsSpare = 0;                     // kept and saved; no rule reads it
    std::vector<MatchRes> matches;               // every fixture; only appended
    std::vector<Stage> stages;                   // only appended
    int32_t currentStage = 0;                    // the stage whose end drives the next step
    bool finished = false;
    bool registered = false;                     // added to the season's list
    double firstDate = 1.0;                      // first league matchday; fallback cup date
    double lastDate = 40.0;                      // last league matchday
    std::vector<double> stageDates;              // planned date per later stage or round
    std::vector<std::string> stageNames;         // planned names, same indexing
    std::vector<int32_t> stageLegs;              // planned legs, same indexing
    std::vector<std::vector<int32_t>> entrants;  // teams joining at each stage or round
    std::vector<int32_t> roundSurvivors;         // single-match cups: teams left after each round
    std::vector<int32_t> finalOrder;             // final ranking
    std::vector<int32_t> extraTeams;             // format 5: waiting teams; format 6: last qualifying losers
    std::vector<int32_t> groupThirds;            // format 6: each group's third
    std::vector<int32_t> heldTeams;              // teams waiting for a draw not yet made
    int32_t deferredStage = -1;                  // stage or round whose draw waits, -1 none
    int32_t winner = -1;
    int32_t groupQualifiers = 2;                 // format 3: qualifiers per group
    int32_t bestThirds = 0;                      // format 3: best thirds that also qualify
    bool thirdPlaceMatch = false;                // format 3
    bool regionalDraw = false;                   // early cup rounds among neighbours
    int32_t paramA = 0;                          // single-match cups: regional rounds; format 10: league-phase stage
    int32_t paramB = 8;                          // format 10: league-phase matches per club
    int32_t paramC = 0;                          // format 5: stop at max(1, paramC) teams; format 10: pots
    int32_t nextRound = 0;                       // single-match cups: next round to draw, <= 0 current + 1
    int32_t kind = 0;                            // CompKind or any creator's code
    int32_t hostTeam = -1;                       // format 3: host nation; format 6: title holder
    int32_t contextId = -1;                      // meaning by kind; CUSTOM_COMPETITION_ID for a custom one
    int32_t startYear = 0;                       // stamped when added to the season
    bool noReserves = false;                     // shown in the rules
    bool neutralFinal = true;                    // single-match cup and format 5 final at a neutral venue
    int32_t readyStages = 0;                     // bit k: outside entrants of stage k delivered
    int32_t waitingStages = 0;                   // format 10: bit k: stage k waits for another cup's clubs
    std::vector<int32_t> championsPath;          // format 10: the champions path; youth rounds: exempt teams
    bool awayGoalsRule = false;
    int32_t cardsPerBan = 3;
    int32_t lowerTierHosts = 0;                  // 1: a club two levels lower hosts a cup match
    std::vector<MEv> events;

    // League and group stages ------------------------------------------------------
    // Deals the teams into groupCount groups (below 1 counts as 1) and appends the
    // league stage, matchdays spread evenly from firstDate to lastDate.
    void setupLeague(const std::vector<int32_t>& teams, int meetings, double firstDate, double lastDate,
                     int groupCount);
    // Appends a group stage from drawn groups; matchday r is dated from the list
    // (one week apart past its end; r weeks when it is empty).
    void addGroupStage(const std::vector<std::vector<int32_t>>& groups, int legs,
                       const std::vector<double>& dates, const std::string& name);

    // Swiss league phase --------------------------------------------------------
    // Appends a league phase of `matchdays` Swiss-paired matchdays without a
    // repeated pairing; matchday k is dated dates[min(k, count - 1)].
    void setupSwiss(const std::vector<int32_t>& teams, int matchdays, const std::vector<double>& dates);

    // Knock-out stages and cup rounds -----------------------------------------------
    // Appends a knock-out stage of one or two legs from pairings (second < 0 a
    // bye), with venue and shoot-out flags by format and kind; returns it (the
    // reference is valid until the next stage is appended).
    Stage& addKOStage(const std::vector<Pairing>& pairs, int legs, double date, const std::string& name,
                      bool neutralFinal);
    // Draws a knock-out round (open or seeded by the format) and appends it as
    // the current stage.
    void koRound(std::vector<int32_t> teams, int legs, double date, const std::string& name, bool neutralFinal);
    // Draws round `round` of a single-match cup from its entrants (byes,
    // established clubs, regional draw), or first a balancing match one day
    // earlier when the field cannot be split.
    void cupRound(int round, const std::vector<int32_t>& entrants);

    // Stage transitions ----------------------------------------------------------
    // Ends the current stage (tie winners written) and takes the next step of
    // the format: appends the next stage, defers its draw, or finishes.
    void onStageFinished();
    // Runs the deferred draw once its outside entrants are known; nothing when
    // no draw waits.
    void resume();

    // Tables -----------------------------------------------------------------
    // Table of one group of one stage in rank order; empty for a bad index.
    std::vector<Standing> table(int stage, int group) const;
    // The single table of a league phase (group 0).
    std::vector<Standing> swissTable(int stage) const;
    // True when the stage has no round or every round is closed.
    bool stageComplete(int stage) const;
    // The team that goes through from a tie of this competition.
    int tieWinner(const Tie& tie) const;

    // Queries ----------------------------------------------------------------
    // Name of a round as stored; both indices must be valid.
    const std::string& roundName(int stage, int round) const;
    // The stage whose rounds list the fixture, searched from the last stage
    // back; -1 when no stage lists it.
    int stageOfMatch(int match) const;
};

// The competitions changed while a list listens: the season's calendar
// listens while it plays a round and closes it (the career's hooks
// included), then looks again only at the competitions noted. Every function
// of Competition that appends, ends or resumes a stage notes its own
// competition; code that writes a stage's fields or a competition's
// `finished` itself must note it too. Every noted change also counts in
// g_competitionEdits, whoever listens, so that what follows the season's
// fixtures knows when to look again.
extern std::vector<const Competition*>* g_competitionChanges;
extern uint64_t g_competitionEdits;
inline void noteCompetitionChange(const Competition& c) {
    ++g_competitionEdits;
    if (g_competitionChanges) g_competitionChanges->push_back(&c);
}

// Schedules one group by the circle method: legs meetings (at most four cycles);
// the teams are shuffled on g_rng first. An odd count rests one team per round.
Schedule roundRobin(std::vector<int32_t> teams, int legs);

// Pairs consecutive teams: (t0, t1), (t2, t3)...; an odd last team gets a bye.
std::vector<Pairing> bracketPairs(const std::vector<int32_t>& teams);
// Round name by teams still in: "Finale", "Demi-finales", "Quarts de finale",
// "8es de finale", "16es de finale", "32es de finale", otherwise "Tour à %d".
std::string koName(int teamCount);
// The clubs left after round `round` of a single-match cup drawn from a field
// of n (its ties' winners and its exempt clubs), as the round's plan and the
// field allow, before byes are traded for ties to spare clubs in their first
// season.
int cupRoundSurvivors(const Competition& c, int round, int n);
// The name of round `round` of a single-match cup of n clubs: "Finale" for a
// final, else its planned name, else koName(n).
std::string cupRoundName(const Competition& c, int round, int n, bool final);
// Seeding value of a club: its five seasons of coefficient points, 0.33 times
// its country's, plus 0.001 times its strength.
float clubSeed(int team);

// Group draws ----------------------------------------------------------------------
// Pot draw of teams into groupCount groups, at most one team of a nation per
// group while 200 shuffles per pot allow it; the holder heads the first pot.
// Teams past the last full pot join groups 0, 1, 2... A group count below 1 is
// refused: no group is returned.
std::vector<std::vector<int32_t>> drawGroups(const std::vector<int32_t>& teams, int groupCount, int holder);
// The stricter draw of a 32-club group stage: nation rule, two clubs of a nation
// in opposite halves, a bounded search; falls back to drawGroups.
std::vector<std::vector<int32_t>> drawGroupsUCL(const std::vector<int32_t>& teams, int groupCount, int holder);
// First knock-out round of a finished group stage by the official bracket
// templates; false when no template fits or a group has fewer than three teams.
bool officialBracket(const Competition& comp, int stage, std::vector<Pairing>& pairings);

// Sorts rows from different groups: points, goal difference, goals scored,
// then the team's strength, all higher first; stable.
void sortStandings(std::vector<Standing>& rows);

// The rules text of a tie-break mode (0..5; any other value reads as 0).
const char* tieBreakText(int mode);
