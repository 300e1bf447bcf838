// The dispatch table: for every screen number, the function the shell calls
// each frame, whether it takes the frame time, whether the title bar shows a
// back button and whether menu music plays.
//
// Every screen number holds its own screen; 16, 43 and 61 name none.
// Screen 2 launches a career match of the sporting-director career at once;
// screen 71 shows the national-cup rules page while the competition editor is
// on that view.
#include <iterator>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/club_posts.h"
#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/pole_scout.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/season_start.h"
#include "app/career_screens/sporting_hub_screen.h"
#include "app/career_screens/team_plans.h"
#include "app/club_screens/academy_screen.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/finance.h"
#include "app/club_screens/friendlies_referees.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/offers_screen.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/reserves_screen.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/tactics.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/staff_screen.h"
#include "app/club_screens/training.h"
#include "app/editors/anthems_editor.h"
#include "app/editors/club_editor.h"
#include "app/editors/comp_editor.h"
#include "app/editors/database.h"
#include "app/editors/edit_menu.h"
#include "app/editors/player_editor.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/match_sheet.h"
#include "app/matchday/picker.h"
#include "app/matchday/matchday_roundup.h"
#include "app/matchday/post_screen.h"
#include "app/matchday/setup_screen.h"
#include "app/matchday/train_mode.h"
#include "app/matchday/tunnel.h"
#include "app/media/ads_editor.h"
#include "app/media/article_page.h"
#include "app/media/sponsors.h"
#include "app/media/walk_music.h"
#include "app/mode_screens/bribe_screen.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/coach_pages.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/intl_screen.h"
#include "app/mode_screens/league_mode.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new_screen.h"
#include "app/mode_screens/life_screen.h"
#include "app/mode_screens/managers_screen.h"
#include "app/mode_screens/director_screen.h"
#include "app/mode_screens/museum_screen.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/media/cup_news.h"
#include "app/media/draw_ceremony.h"
#include "app/media/news_inbox.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "app/media/tv_screens.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "app/start_screens.h"

// One row per screen number; the bound comes from the rows, and the header's
// declaration makes any other count than SCREEN_COUNT a compile error.
ScreenEntry g_screens[] = {
    {"screenMain", nullptr, screenMain, false, true},  // 0
    {"screenPick", screenPick, nullptr, true, true},  // 1
    {"screenSetup", screenSetup, nullptr, true, false},  // 2
    {"screenMatch", nullptr, screenMatch, true, false},  // 3
    {"screenPost", screenPost, nullptr, true, true},  // 4
    {"screenIntl", screenIntl, nullptr, true, true},  // 5
    {"screenHub", screenHub, nullptr, true, true},  // 6
    {"screenComps", screenComps, nullptr, true, true},  // 7
    {"screenCompView", screenCompView, nullptr, true, true},  // 8
    {"screenFixtures", screenFixtures, nullptr, true, true},  // 9
    {"screenSquad", screenSquad, nullptr, true, true},  // 10
    {"screenHistory", screenHistory, nullptr, true, true},  // 11
    {"screenOptions", screenOptions, nullptr, true, true},  // 12
    {"screenSlots", screenSlots, nullptr, true, true},  // 13
    {"screenSeasonEnd", screenSeasonEnd, nullptr, true, true},  // 14
    {"screenHelp", screenHelp, nullptr, true, true},  // 15
    {"", nullptr, nullptr, true, true},  // 16: names no screen
    {"screenFiche", nullptr, screenFiche, true, true},  // 17
    {"screenEditMenu", screenEditMenu, nullptr, true, true},  // 18
    {"screenClubEdit", screenClubEdit, nullptr, true, true},  // 19
    {"screenCustom", screenCustom, nullptr, true, true},  // 20
    {"screenCoeff", screenCoeff, nullptr, true, true},  // 21
    {"screenControls", nullptr, screenControls, true, true},  // 22
    {"screenDeptPick", screenDeptPick, nullptr, true, true},  // 23
    {"screenMatchInfo", screenMatchInfo, nullptr, true, true},  // 24
    {"screenMarket", screenMarket, nullptr, true, true},  // 25
    {"screenFinance", screenFinance, nullptr, true, true},  // 26
    {"screenNews", screenNews, nullptr, true, true},  // 27
    {"screenJobs", screenJobs, nullptr, false, true},  // 28
    {"screenCareerOpt", screenCareerOpt, nullptr, true, true},  // 29
    {"screenStatus", screenStatus, nullptr, true, true},  // 30
    {"screenStadium", screenStadium, nullptr, true, true},  // 31
    {"screenCustomList", screenCustomList, nullptr, true, true},  // 32
    {"screenStaff", screenStaff, nullptr, true, true},  // 33
    {"screenReserves", screenReserves, nullptr, true, true},  // 34
    {"screenFriendlies", screenFriendlies, nullptr, true, true},  // 35
    {"screenReferees", screenReferees, nullptr, true, true},  // 36
    {"screenClubMenu", screenClubMenu, nullptr, true, true},  // 37
    {"screenTvIntro", nullptr, screenTvIntro, true, false},  // 38
    {"screenArticle", screenArticle, nullptr, true, true},  // 39
    {"screenTrainMode", screenTrainMode, nullptr, true, true},  // 40
    {"screenTraining", screenTraining, nullptr, true, true},  // 41
    {"screenDraw", nullptr, screenDraw, true, true},  // 42
    {"", nullptr, nullptr, true, true},  // 43: names no screen
    {"screenStudio", nullptr, screenStudio, true, false},  // 44
    {"screenAbout", screenAbout, nullptr, true, true},  // 45
    {"screenSponsors", screenSponsors, nullptr, true, true},  // 46
    {"screenManagers", screenManagers, nullptr, true, true},  // 47
    {"screenLeagueMode", screenLeagueMode, nullptr, true, true},  // 48
    {"screenHalftime", screenHalftime, nullptr, true, false},  // 49
    {"screenOffers", screenOffers, nullptr, true, true},  // 50
    {"screenAcademy", screenAcademy, nullptr, true, true},  // 51
    {"screenPlayer", screenPlayer, nullptr, true, true},  // 52
    {"screenPlayerEdit", screenPlayerEdit, nullptr, true, true},  // 53
    {"screenTactics", screenTactics, nullptr, true, true},  // 54
    {"screenEditDb", screenEditDb, nullptr, true, true},  // 55
    {"screenMatchday", screenMatchday, nullptr, true, true},  // 56
    {"screenCallup", screenCallup, nullptr, true, true},  // 57
    {"screenHosts", screenHosts, nullptr, true, true},  // 58
    {"screenCoachLog", screenCoachLog, nullptr, true, true},  // 59
    {"screenCoachJobs", screenCoachJobs, nullptr, true, true},  // 60
    {"", nullptr, nullptr, true, true},  // 61: names no screen
    {"screenKits", screenKits, nullptr, true, true},  // 62
    {"screenSplash", nullptr, screenSplash, false, true},  // 63
    {"screenLifeNew", screenLifeNew, nullptr, true, true},  // 64
    {"screenLife", screenLife, nullptr, true, true},  // 65
    {"screenBribe", screenBribe, nullptr, true, true},  // 66
    {"screenSeasonStart", screenSeasonStart, nullptr, true, true},  // 67
    {"screenCompArch", screenCompArch, nullptr, true, true},  // 68
    {"screenLegends", screenLegends, nullptr, true, true},  // 69
    {"screenAnthems", screenAnthems, nullptr, true, true},  // 70
    {"screenCompEdit", screenCompEditor, nullptr, true, true},  // 71
    {"screenBallon", screenBallon, nullptr, true, true},  // 72
    {"screenSeasonAwards", screenSeasonAwards, nullptr, true, true},  // 73
    {"screenTeamPlans", screenTeamPlans, nullptr, true, true},  // 74
    {"screenPoleScout", screenPoleScout, nullptr, true, true},  // 75
    {"screenMuseum", screenMuseum, nullptr, true, true},  // 76
    {"screenDirector", screenDirector, nullptr, true, true},  // 77
    {"screenSportingNew", screenSportingNew, nullptr, true, true},  // 78
    {"screenSporting", screenSporting, nullptr, true, true},  // 79
    {"screenSupporters", screenSupporters, nullptr, true, true},  // 80
    {"screenSupporterParty", screenSupporterParty, nullptr, true, true},  // 81
    {"screenLocker", screenLocker, nullptr, true, false},  // 82
    {"screenWalkMusic", screenWalkMusic, nullptr, true, true},  // 83
    {"screenTvAds", screenTvAds, nullptr, true, false},  // 84
    {"screenAdsEdit", screenAdsEdit, nullptr, true, true},  // 85
    {"screenPress", screenPress, nullptr, true, true},  // 86
    {"screenMedia", screenMedia, nullptr, true, true},  // 87
    {"screenCupNews", screenCupNews, nullptr, true, true},  // 88
    {"screenSoundTest", screenSoundTest, nullptr, true, true},  // 89
    {"screenFriendlyVs", screenFriendlyVs, nullptr, true, true},  // 90
    {"screenHtInterview", nullptr, screenHtInterview, true, false},  // 91
    {"screenTunnel", nullptr, screenTunnel, true, false},  // 92
    {"screenLanguage", screenLanguage, nullptr, false, true},  // 93
};
// This counts the rows and nothing more. Rows are matched to screen numbers by position alone, and
// the trailing number comments are not checked, so two swapped rows still compile: with rows 43
// and 44 exchanged, SCR_STUDIO (44) would select an entry without a function. A new screen at the
// end needs its row here, its constant in the Screen enum and a larger SCREEN_COUNT in the same
// change; a row put in the middle would shift every number after it.
static_assert(std::size(g_screens) == SCREEN_COUNT);

// Bounds-checked access to the table, which the two queries below go through. The result points
// into g_screens itself and is not a copy: it stays valid for the whole run, and a row replaced at
// run time is seen through a pointer obtained earlier. A non-null result does not promise a screen
// to call. For 16, 43 and 61 the row exists but both run and runDt are null, so a caller has to
// test the function pointers as well as the entry.
const ScreenEntry* screenEntry(int screen) {
    // Both bounds are needed because the number is a signed int: -1 fails the first test and 94
    // the second, while 0 and 93 reach the first and last rows. The conditional operator binds
    // more loosely than &&, so the whole range test is its condition, and the element is indexed
    // only once that test has passed.
    return screen >= 0 && screen < SCREEN_COUNT ? &g_screens[screen] : nullptr;
}

// The answer depends on the screen number alone and is read from the row at each call, so a row
// swapped in by a test takes effect at the next call. This flag and the music flag are
// independent: screen 0 has menu music but no back button, screen 2 has a back button but no menu
// music.
bool screenHasBackButton(int screen) {
    // The number may lie outside the table, so it goes through screenEntry; indexing g_screens
    // directly would read beyond the array for such a number.
    const ScreenEntry* e = screenEntry(screen);
    // The null test has to stand first: || stops there for a number without a row, and e is
    // dereferenced only when it points to one. Thus 94 gives a null entry and true, 28 gives its
    // row's false, and 16 gives true from its own row, not from the fallback.
    return !e || e->backButton;
}

// Tells whether the screen allows menu music, not whether any is sounding: the player's own
// switch, g_settings.music, is not consulted here. A caller that wants both conditions has to
// combine them itself.
bool screenWantsMusic(int screen) {
    const ScreenEntry* e = screenEntry(screen);
    // An unknown number counts as an ordinary menu screen, the same default as for the back
    // button. For example, -1 has no row and yields true, 3 yields the false stored in its row,
    // and 61 yields true because its row, though it has no function, still carries the flag. A new
    // screen that must be silent therefore needs an explicit false in the last column of its row.
    return !e || e->menuMusic;
}
