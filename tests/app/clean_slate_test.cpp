// A new game starts from a clean slate, on the real world: a career A is
// started and played two rounds (or saved and loaded), then a career B is
// started with the shared generator seeded; B's raw save must be byte for byte
// the save of B started the same way from the state of a fresh program. The
// save holds no clock time, so nothing may differ.
//
// The pairs cover every start as A and as B, the roads the players took
// first (a coach career then the legends, a sporting director then the
// league mode, the same club twice, a loaded career then a new one). Some
// pairs go to B's picker the way the player does, from the main menu once A
// is left: the clubs it shows, their levels and their star players, must be
// a fresh program's, the world B gets, not A's. Each A is its own test, so
// that CTest spreads them; each B's reference is made once per test program,
// by B itself, which begins with the clean slate: one test shows, against
// this test program run again as a fresh process, that the clean slate is
// the state of a fresh program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/clean_slate.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/league_start.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/matchday/picker_actions.h"
#include "app/matchday/picker_levels.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/intl_setup.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "career/modes/continents.h"
#include "career/modes/legends.h"
#include "career/save/profile.h"
#include "career/save/raw_save.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/support/child_process.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr uint64_t SEED_A = 0x51A7E;   // the generator when A starts
constexpr uint64_t SEED_B = 0xB0B;     // and when B starts
constexpr int ROUNDS = 2;              // the user's matches A plays
constexpr char FRESH_SAVE_VARIABLE[] = "ZV_FRESH_PROCESS_SAVE";

// The starts, each as its screens leave the state and call it -------------------------

void validatePicker() {
    Item validate;
    validate.type = PICK_VALIDATE;
    pickActivate(validate);
}

void slateClubCareer() {
    g_newTeam = requireTeam("RC Lens");
    g_optRules = Career::Opts{};
    g_optBudget = 1;
    g_optMode = 2;
    g_optNoSack = false;
    coptStart();
}
void slateLeagueMode() {
    g_intlSel = {requireTeam("Stade Rennais FC"), requireTeam("FC Nantes")};
    g_leagueModePick = true;
    startLeagueMode();
}
void slateEuropeanCups() {
    startEuroFormat(true, {requireTeam("Paris Saint-Germain"), requireTeam("Aston Villa")});
}
void slateCustomCompetition() {
    g_cdef = CustomCompDef();
    g_cdef.name = "Tournoi de l'ardoise";
    g_cdef.format = 0;
    g_cdef.legs = 1;
    g_customSel = {requireNation("FRA"), requireNation("ESP"), requireNation("ITA"), requireNation("GER")};
    g_customCtrl[0] = 1;
    for (int i = 1; i < NUM_CUSTOM_SLOTS; ++i) g_customCtrl[i] = -1;
    customLaunch();
}
void slateCoachCareer() {
    g_coachModePick = true;
    g_coachCatPick = 0;
    g_intlSel = {requireNation("FRA")};
    validatePicker();
}
void slateLegends() {
    // The editions screen makes the historic sides before the picker shows them.
    g_legendEd = 0;
    const std::vector<int32_t> sides = legendTeams(0);
    g_intlSel = {sides.at(2)};
    validatePicker();
}
void slateTournament() {
    g_intlType = 1;   // the Euro
    g_intlQual = false;
    g_intlHosts.clear();
    g_intlFormat = 0;
    g_intlSel = {requireNation("POR")};
    validatePicker();
}
void slateContinentsCup() {
    g_contPick = true;
    g_intlSel = {continentTeams().at(1)};
    validatePicker();
}
void slatePlayerLife() {
    openLifeNew();
    g_lifeNew.name = "Léo Ardoise";
    lifeStartCareer(requireTeam("RC Strasbourg Alsace"));
}
void slateSportingDirector() {
    openSportingNew();
    g_sdNew.background = 2;   // not a beginner: a professional club takes him
    sdBegin(requireTeam("Olympique Lyonnais"));
}
void slateDirectorWithoutPost() {
    openSportingNew();
    sdBegin(-1);
}

struct SlateStart {
    const char* name;
    void (*start)();
};
enum SlateStartId {
    SLATE_CLUB, SLATE_LEAGUE, SLATE_EURO_CUPS, SLATE_CUSTOM, SLATE_COACH, SLATE_LEGENDS, SLATE_TOURNAMENT,
    SLATE_CONTINENTS, SLATE_LIFE, SLATE_DIRECTOR, SLATE_NO_POST, SLATE_START_COUNT
};
const SlateStart SLATE_STARTS[] = {
    {"ClubCareer", slateClubCareer},                  // SLATE_CLUB
    {"LeagueMode", slateLeagueMode},                  // SLATE_LEAGUE
    {"EuropeanCupsOnly", slateEuropeanCups},          // SLATE_EURO_CUPS
    {"CustomCompetition", slateCustomCompetition},    // SLATE_CUSTOM
    {"CoachCareer", slateCoachCareer},                // SLATE_COACH
    {"Legends", slateLegends},                        // SLATE_LEGENDS
    {"InternationalTournament", slateTournament},     // SLATE_TOURNAMENT
    {"ContinentsCup", slateContinentsCup},            // SLATE_CONTINENTS
    {"PlayerLife", slatePlayerLife},                  // SLATE_LIFE
    {"SportingDirector", slateSportingDirector},      // SLATE_DIRECTOR
    {"SportingDirectorWithoutPost", slateDirectorWithoutPost},   // SLATE_NO_POST
};
static_assert(std::size(SLATE_STARTS) == SLATE_START_COUNT);

// A raw save with the section sizes the saver reported for it.
struct SlateSave {
    std::string bytes;
    std::vector<SaveProf> sections;
};

SlateSave slateSave() { return {rawSaveBytes(g_career), g_saveProf}; }

// The sections whose bytes differ ("" when the saves are equal).
std::string differingSections(const SlateSave& want, const SlateSave& got) {
    if (want.bytes == got.bytes) return "";
    std::string out;
    size_t a = 0, b = 0;
    for (size_t i = 0; i < want.sections.size() && i < got.sections.size(); ++i) {
        const size_t na = (size_t)want.sections[i].bytes, nb = (size_t)got.sections[i].bytes;
        if (want.bytes.compare(a, na, got.bytes, b, nb) != 0) out += std::string(want.sections[i].label) + "; ";
        a += na;
        b += nb;
    }
    return out.empty() ? "the saves' lengths" : out;
}

// What the picker shows of the clubs of the French first two divisions: each
// club's level and its star players with their ratings.
std::string pickerView() {
    const std::vector<Pyramid>& pyramids = pickPyramids();
    const int france = frenchPyramid(pyramids);
    std::string out;
    if (france < 0) return out;
    for (const Pool& pool : pyramids[france].pools) {
        if (pool.tier > 1) continue;
        for (int t : pool.teams) {
            g_world.ensureSquad(t);
            const Team& team = g_world.teams[t];
            out += fmt("%s: Niveau %d", team.name.c_str(), (int)team.strength);
            for (int p : pickTopPlayers(team)) out += fmt(", %s %d", team.squad[p].name.c_str(), team.squad[p].overall());
            out += "\n";
        }
    }
    return out;
}

// The first line of `got` that is not the same line of `want`, with that
// line ("" when the texts are equal).
std::string firstDifference(const std::string& want, const std::string& got) {
    if (want == got) return "";
    std::istringstream a(want), b(got);
    std::string x, y;
    while (std::getline(a, x) && std::getline(b, y))
        if (x != y) return "shown: " + y + "\nfresh: " + x;
    return "the lengths";
}

// The main menu's row that leads to a start's picker: the submenu, its row
// and the screen it opens (the player-life form, which opens the picker, or
// the club career's picker).
struct MenuWay {
    int sub, row, screen;
};
MenuWay menuWayTo(int start) { return start == SLATE_LIFE ? MenuWay{3, 4, SCR_LIFE_NEW} : MenuWay{3, 0, SCR_PICK}; }

// The fixture ------------------------------------------------------------------------

class CleanSlateTest : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        ManagerDef manager;
        manager.name = "Jeanne Ardoise";
        g_managers = {manager};
        g_managersLoaded = true;
        g_managerSel = 0;
        resetPickerState();
    }
    void TearDown() override {
        resetPickerState();
        g_cdef = CustomCompDef();
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = false;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }

    static void begin(int start, uint64_t seed) {
        g_rng = Rng(seed);
        SLATE_STARTS[start].start();
        ASSERT_TRUE(g_careerActive) << SLATE_STARTS[start].name;
    }
    // The user's next matches, each reached as the hub reaches it (its pages
    // passed with OK) and simulated from it; fewer when the calendar holds no
    // more (a director without a post has none).
    void playRounds(int rounds) {
        for (int r = 0; r < rounds; ++r) {
            for (int i = 0; i < 300; ++i) {
                const bool hub = g_screen == SCR_HUB || g_screen == SCR_SPORTING;
                if (hub && hubPending().first >= 0) break;
                if (hub) frame();
                else tap(KEY_ENTER);
            }
            if (hubPending().first < 0) return;
            simulateUserMatch();
            for (int i = 0; i < 100 && g_screen != SCR_HUB && g_screen != SCR_SPORTING; ++i) tap(KEY_ENTER);
        }
    }
    // Every match of the season played, then the season change: the world
    // has aged a year.
    static void playSeason() {
        const int year = g_career.year;
        ASSERT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
        g_career.endSeason();
        ASSERT_EQ(g_career.year, year + 1);
    }
    // The career left for the main menu with its automatic save, then that
    // save loaded from the save slots.
    void leaveAndLoad() {
        ASSERT_TRUE(autosave());
        g_careerActive = false;
        g_screen = SCR_MAIN;
        frame();
        appSetSlotSave(false);
        g_slotLW = ListW{};
        g_screen = SCR_SLOTS;
        frame();
        tap(KEY_ENTER);   // the automatic save's row
        ASSERT_TRUE(g_careerActive);
        ASSERT_EQ(g_hubNotice, "Partie chargée");
    }
    // The way to B's picker taken from the main menu, as the player takes it
    // once the career A is left.
    void toThePickerFrom(int start) {
        const MenuWay way = menuWayTo(start);
        g_confirm = Confirm{};
        g_screen = SCR_MAIN;
        g_mainSub = way.sub;
        g_mainLW = ListW{way.row, 0, -1.0f};
        frame();
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, way.screen);
        g_mainSub = 0;
        g_mainLW = ListW{};
    }
    // What the picker of a fresh program shows: made once per test program,
    // on the clean slate.
    static const std::string& freshPickerView() {
        static const std::string made = [] {
            cleanSlate();
            return pickerView();
        }();
        return made;
    }
    // B's save as a fresh program makes it: made once per test program (B
    // begins with the clean slate, which the fresh-process test checks).
    static const SlateSave& reference(int start) {
        static std::map<int, SlateSave> made;
        auto found = made.find(start);
        if (found != made.end()) return found->second;
        begin(start, SEED_B);
        return made[start] = slateSave();
    }
};

// The table: A, how it is left, and the B started after it -------------------------------

// How A is left before B starts.
enum ALeft {
    A_ROUNDS,          // two rounds played
    A_LOADED,          // saved and loaded
    A_SEASON,          // its season played to the end, then the season change
    A_SEASON_LOADED,   // the same, then saved and loaded
};

struct SlatePair {
    const char* name;
    int a;
    ALeft left;
    std::vector<int> bs;
    bool picker = false;        // B's picker reached from the main menu shows a fresh program's world
};
const SlatePair SLATE_PAIRS[] = {
    {"ClubCareer", SLATE_CLUB, A_ROUNDS, {SLATE_CLUB, SLATE_LEAGUE}},
    {"LeagueMode", SLATE_LEAGUE, A_ROUNDS, {SLATE_EURO_CUPS}},
    {"EuropeanCupsOnly", SLATE_EURO_CUPS, A_ROUNDS, {SLATE_CUSTOM}},
    {"CustomCompetition", SLATE_CUSTOM, A_ROUNDS, {SLATE_COACH}},
    {"CoachCareer", SLATE_COACH, A_ROUNDS, {SLATE_LEGENDS, SLATE_TOURNAMENT}},
    {"Legends", SLATE_LEGENDS, A_ROUNDS, {SLATE_CONTINENTS}},
    {"InternationalTournament", SLATE_TOURNAMENT, A_ROUNDS, {SLATE_LIFE}},
    {"ContinentsCup", SLATE_CONTINENTS, A_ROUNDS, {SLATE_DIRECTOR}},
    {"PlayerLife", SLATE_LIFE, A_ROUNDS, {SLATE_NO_POST}},
    {"SportingDirector", SLATE_DIRECTOR, A_ROUNDS, {SLATE_LEAGUE}},
    {"SportingDirectorWithoutPost", SLATE_NO_POST, A_ROUNDS, {SLATE_CLUB}},
    {"LoadedCoachCareer", SLATE_COACH, A_LOADED, {SLATE_LEGENDS}},
    {"LoadedClubCareer", SLATE_CLUB, A_LOADED, {SLATE_CLUB}},
    {"SportingDirectorSeasonThenPicker", SLATE_DIRECTOR, A_SEASON, {SLATE_LIFE}, true},
    {"LoadedSportingDirectorSeasonThenPicker", SLATE_DIRECTOR, A_SEASON_LOADED, {SLATE_CLUB}, true},
};

class CleanSlatePairs : public CleanSlateTest, public ::testing::WithParamInterface<SlatePair> {};

TEST_P(CleanSlatePairs, BAfterASavesAsBStartedAfresh) {
    const SlatePair& pair = GetParam();
    for (int b : pair.bs) {
        const SlateSave& want = reference(b);
        const std::string& fresh = pair.picker ? freshPickerView() : std::string();
        ASSERT_NO_FATAL_FAILURE(begin(pair.a, SEED_A));
        if (pair.left == A_SEASON || pair.left == A_SEASON_LOADED) {
            ASSERT_NO_FATAL_FAILURE(playSeason());
        }
        if (pair.left == A_LOADED || pair.left == A_SEASON_LOADED) {
            ASSERT_NO_FATAL_FAILURE(leaveAndLoad());
        }
        if (pair.left == A_ROUNDS) playRounds(ROUNDS);
        if (pair.picker) {
            ASSERT_NO_FATAL_FAILURE(toThePickerFrom(b));
            EXPECT_EQ(firstDifference(fresh, pickerView()), "") << pair.name << " then the picker of " << SLATE_STARTS[b].name;
        }
        ASSERT_NO_FATAL_FAILURE(begin(b, SEED_B));
        EXPECT_EQ(differingSections(want, slateSave()), "") << pair.name << " then " << SLATE_STARTS[b].name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, CleanSlatePairs, ::testing::ValuesIn(SLATE_PAIRS),
                         [](const ::testing::TestParamInfo<SlatePair>& info) { return std::string(info.param.name); });

// The manager ------------------------------------------------------------------------------

TEST_F(CleanSlateTest, ALeagueModeAfterASportingDirectorShowsItsOwnManager) {
    ASSERT_NO_FATAL_FAILURE(begin(SLATE_DIRECTOR, SEED_A));
    const std::string headCoach = g_career.managerName;
    ASSERT_FALSE(headCoach.empty()) << "the director's club has its computer head coach";
    ASSERT_NO_FATAL_FAILURE(begin(SLATE_LEAGUE, SEED_B));
    EXPECT_EQ(g_career.managerName, "") << "the league mode's manager is a fresh program's: none";
    // The hub, past its first pages and once its notice has gone, names no manager.
    for (int i = 0; i < 300 && (g_screen != SCR_HUB || g_needAdvance); ++i) {
        if (g_screen == SCR_HUB) frame();
        else tap(KEY_ENTER);
    }
    ASSERT_EQ(g_screen, SCR_HUB);
    g_hubNotice.clear();
    drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
    frame();
    const std::set<std::string> drawn = drawn_texts::g_drawn;
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_FALSE(drawn.count("Manager")) << headCoach;
    EXPECT_FALSE(drawn.count(headCoach));
}

// The clean slate is a fresh program's state ---------------------------------------------

// Runs this very test again as a fresh process that writes B's save to `path`.
int runFreshProcess(const std::string& path) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(FRESH_SAVE_VARIABLE) + "=" + path);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = "test_app", filter = "--gtest_filter=CleanSlateTest.TheCleanSlateIsTheStateOfAFreshProgram";
    char* argv[] = {program.data(), filter.data(), nullptr};
    return runInChild([&] {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execve("/proc/self/exe", argv, envp.data());
        return 127;
    });
}

TEST_F(CleanSlateTest, TheCleanSlateIsTheStateOfAFreshProgram) {
    if (const char* path = std::getenv(FRESH_SAVE_VARIABLE)) {
        // The fresh process: B at once, its save written for the test that ran it.
        ASSERT_NO_FATAL_FAILURE(begin(SLATE_CLUB, SEED_B));
        std::ofstream(path, std::ios::binary) << rawSaveBytes(g_career);
        return;
    }
    const std::string path = scratch.file("fresh.raw");
    const int status = runFreshProcess(path);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::ifstream file(path, std::ios::binary);
    std::stringstream fresh;
    fresh << file.rdbuf();
    ASSERT_GT(fresh.str().size(), 1000u);

    ASSERT_NO_FATAL_FAILURE(begin(SLATE_COACH, SEED_A));
    playRounds(ROUNDS);
    ASSERT_NO_FATAL_FAILURE(begin(SLATE_CLUB, SEED_B));
    EXPECT_TRUE(rawSaveBytes(g_career) == fresh.str()) << "a coach career, then a club career";
    EXPECT_TRUE(reference(SLATE_CLUB).bytes == fresh.str()) << "the reference of the pairs";
}

}  // namespace
