// The list states of the career's screens put back at their top (see career_lists.h).
#include "app/career_lists.h"

#include "app/career_screens/club_posts.h"
#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/pole_scout.h"
#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/tournament_end.h"
#include "app/club_screens/academy_screen.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/friendlies_referees.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/market_list.h"
#include "app/club_screens/offers_screen.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/reserves_screen.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/staff_screen.h"
#include "app/club_screens/tactics.h"
#include "app/club_screens/training.h"
#include "app/matchday/matchday_roundup.h"
#include "app/media/draw_ceremony.h"
#include "app/media/news_inbox.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/director_screen.h"
#include "app/mode_screens/life_screen.h"
#include "app/mode_screens/museum_screen.h"

namespace {

// Holds addresses, so the reset writes into the screens' own variables. A list missing from this
// table keeps its row and scroll from one career to the next, so a new career screen with a ListW
// needs its address added here.
ListW* const LISTS[] = {
    &g_hubMenu, &g_statusLW,                                    // hub
    &g_squadLW, &g_mkLW, &g_ficheLW, &g_resLW, &g_resPlLW,      // club
    &g_offLW, &g_acaLW, &g_refLW, &g_trnLW,
    &g_plLW, &g_psychLines, &g_psychHistory,                    // player card
    &g_supRows, &g_supLines,                                    // supporters
    &g_newsLW, &g_drawLW, &g_mdLW,                              // messages, draws, matchday
    &g_muList, &g_muText,                                       // museum
    &g_callPoolLW, &g_callSelLW, &g_coachJobLW,                 // national coach
    &g_dsList, &g_dsText, &g_betLW, &g_jobsLW,                  // director, life, jobs
    &g_sdNav, &g_sdRows, &g_sdText,                             // sporting director's hub
    &g_esLW, &g_coeffLW, &g_coeffClubLW,                        // coefficients
    &g_caLW, &g_caLW2, &g_histLW,                               // archives, honours
    &g_compsLW, &g_fixLW, &g_cvLW, &g_poleLW,                   // competitions
};

// A cursor kept as a number, with the value that is its top.
struct Cursor {
    // Points at the screen's own variable, which must be a plain int that outlives this table.
    int* value;
    // Written back as it stands by resetCareerLists(), with no range check, so it must be a valid
    // value for that screen.
    int top;
};

// Tabs, pages, filters and picked rows that live outside any ListW. Each starts at 0 here; a
// cursor whose first position is another number, such as -1 for nothing picked, would give that
// number as its top.
const Cursor CURSORS[] = {
    {&g_hubCategory, 0},   {&g_cmSel, 0},     {&g_mkTab, 0},        {&g_stTab, 0},    {&g_stSel, 0},
    {&g_stfRole, 0},       {&g_tacRow, 0},    {&g_kitRow, 0},       {&g_squadTeamIdx, 0},
    {&g_squadPick, 0},     {&g_fichePage, 0}, {&g_rolePlayerTab, 0}, {&g_supPage, 0},
    {&g_newsFilter, 0},    {&g_muPage, 0},    {&g_callCol, 0},      {&g_dsPage, 0},   {&g_lifeTab, 0},
    {&g_betSel, 0},        {&g_sdPage, 0},    {&g_coeffTab, 0},     {&g_histTab, 0},  {&g_histFamily, 0},
    {&g_caMode, 0},        {&g_compsCat, 0},  {&g_compsSub, 0},
};

}  // namespace

// Walks both tables and touches nothing else: no screen is opened and no career data changes, so
// the caller does those itself.
void resetCareerLists() {
    // The whole struct is replaced by a default one, so anything a screen stored in its ListW
    // beyond the lit row goes back to its default too.
    for (ListW* list : LISTS) *list = ListW{};
    // The entry is const but the int it points at is not, which is what lets this constant table
    // change the screens.
    for (const Cursor& c : CURSORS) *c.value = c.top;
}
