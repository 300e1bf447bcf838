// The screens of the program and the table the shell dispatches through.
//
// Navigation is one integer: g_screen names the current screen, and the shell
// calls that screen's function once per frame. A screen changes the screen by
// storing another number (usually through an opener); the new screen is drawn
// from the next frame on. Numbers 16, 43 and 61 name no screen.
#pragma once

constexpr int SCREEN_COUNT = 94;  // screen numbers 0..93

// The screen numbers. Openers and screens store them in plain ints (a return
// screen, for instance).
enum Screen : int {
    SCR_MAIN = 0, SCR_PICK = 1, SCR_SETUP = 2, SCR_MATCH = 3, SCR_POST = 4, SCR_INTL = 5, SCR_HUB = 6,
    SCR_COMPS = 7, SCR_COMP_VIEW = 8, SCR_FIXTURES = 9, SCR_SQUAD = 10, SCR_HISTORY = 11, SCR_OPTIONS = 12,
    SCR_SLOTS = 13, SCR_SEASON_END = 14, SCR_HELP = 15, SCR_FICHE = 17, SCR_EDIT_MENU = 18,
    SCR_CLUB_EDIT = 19, SCR_CUSTOM = 20, SCR_COEFF = 21, SCR_CONTROLS = 22, SCR_DEPT_PICK = 23,
    SCR_MATCH_INFO = 24, SCR_MARKET = 25, SCR_FINANCE = 26, SCR_NEWS = 27, SCR_JOBS = 28,
    SCR_CAREER_OPT = 29, SCR_STATUS = 30, SCR_STADIUM = 31, SCR_CUSTOM_LIST = 32, SCR_STAFF = 33,
    SCR_RESERVES = 34, SCR_FRIENDLIES = 35, SCR_REFEREES = 36, SCR_CLUB_MENU = 37, SCR_TV_INTRO = 38,
    SCR_ARTICLE = 39, SCR_TRAIN_MODE = 40, SCR_TRAINING = 41, SCR_DRAW = 42, SCR_STUDIO = 44,
    SCR_ABOUT = 45, SCR_SPONSORS = 46, SCR_MANAGERS = 47, SCR_LEAGUE_MODE = 48, SCR_HALFTIME = 49,
    SCR_OFFERS = 50, SCR_ACADEMY = 51, SCR_PLAYER = 52, SCR_PLAYER_EDIT = 53, SCR_TACTICS = 54,
    SCR_EDIT_DB = 55, SCR_MATCHDAY = 56, SCR_CALLUP = 57, SCR_HOSTS = 58, SCR_COACH_LOG = 59,
    SCR_COACH_JOBS = 60, SCR_KITS = 62, SCR_SPLASH = 63, SCR_LIFE_NEW = 64, SCR_LIFE = 65, SCR_BRIBE = 66,
    SCR_SEASON_START = 67, SCR_COMP_ARCH = 68, SCR_LEGENDS = 69, SCR_ANTHEMS = 70, SCR_COMP_EDIT = 71,
    SCR_BALLON = 72, SCR_SEASON_AWARDS = 73, SCR_TEAM_PLANS = 74, SCR_POLE_SCOUT = 75, SCR_MUSEUM = 76,
    SCR_DIRECTOR = 77, SCR_SPORTING_NEW = 78, SCR_SPORTING = 79, SCR_SUPPORTERS = 80,
    SCR_SUPPORTER_PARTY = 81, SCR_LOCKER = 82, SCR_WALK_MUSIC = 83, SCR_TV_ADS = 84, SCR_ADS_EDIT = 85,
    SCR_PRESS = 86, SCR_MEDIA = 87, SCR_CUP_NEWS = 88, SCR_SOUND_TEST = 89, SCR_FRIENDLY_VS = 90,
    SCR_HT_INTERVIEW = 91, SCR_TUNNEL = 92, SCR_LANGUAGE = 93,
};

// One row of the dispatch table. A screen function either takes the frame
// time (runDt) or not (run); a number that names no screen has neither.
struct ScreenEntry {
    const char* name;        // the screen function's name, "" for a number that names no screen
    void (*run)();           // the screen, drawn without the frame time
    void (*runDt)(float dt); // the screen, drawn with the frame time in seconds
    bool backButton;         // the title bar shows the back button (else the product badge)
    bool menuMusic;          // menu music plays while the screen is current
};

// The dispatch table, one row per screen number. It is the one place that
// ties numbers to screen functions: a subsystem that builds a screen puts its
// function into the screen's row. Not const, so that a test can put a fixture
// screen into a row and restore it afterwards.
extern ScreenEntry g_screens[SCREEN_COUNT];

// The row of a screen number; null outside 0..93.
const ScreenEntry* screenEntry(int screen);
// The title bar of that screen shows a back button: false on 0, 28, 63 and
// 93, true elsewhere (numbers outside the table included).
bool screenHasBackButton(int screen);
// Menu music plays on that screen: false on the screens around a match (2, 3,
// 38, 44, 49, 82, 84, 91 and 92), true elsewhere.
bool screenWantsMusic(int screen);
