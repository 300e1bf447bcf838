// The season-end page (screen 14): the frame of its three variants, the
// club review's standing line and tab bar, the European-cups-only summary
// and the season change (see season_end.h). The tab bodies and the
// tournament end are in season_end_tabs.h.
#include "app/career_screens/season_end.h"

#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/season_lines.h"
#include "app/career_screens/team_plans.h"
#include "app/media/article.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/modes/women.h"
#include "platform/progress.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Picks the season-end variant for the career's mode and turns the season when the player
// confirms. An awards ceremony not yet shown comes first and takes the whole frame. A club review
// either goes to the team plans screen or calls turnSeason directly, while the European-cups-only
// page does its own change. Both changes follow one order: check that the season is over, call
// endSeason, write the hub notice, open the hub, then save. seTab keeps the chosen tab between
// frames.
int seTab = 0;

namespace {

constexpr int TEXT = 10;
// Tab numbers are not button positions: the second button opens tab 2 and the third tab 1.
constexpr int TAB_ORDER[4] = {0, 2, 1, 3};   // the buttons from left to right

bool validComp(int index) { return index >= 0 && index < (int)g_career.season.competitions.size(); }

// The awards ceremony of this season while its edition has not been shown.
bool handOverToAwards() {
    const int edition = g_career.prepareSeasonAwards();
    // The ceremony sets shown when it closes and comes back to this screen, so the next pass gets
    // beyond this test and the review appears.
    if (edition < 0 || edition >= (int)g_career.seasonAwards.size() || g_career.seasonAwards[edition].shown) return false;
    openSeasonAwards(false);
    return true;
}

// "%s termine %d%s de %s" centred under the title; false when the club has no
// league place to show.
bool drawStanding(int user) {
    int pyramid = -1, pool = -1, group = -1;
    if (g_career.tierOfTeam(user, &pyramid, &pool, &group) < 0) return false;
    const std::vector<int32_t>& leagues = g_career.pyramids[pyramid].pools[pool].leagueComps;
    if (group < 0 || group >= (int)leagues.size() || !validComp(leagues[group])) return false;
    const Competition& league = g_career.season.competitions[leagues[group]];
    const int place = leaguePlace(league, user);
    // leaguePlace gives 0 for a club without a place in this league, so no line is drawn.
    if (place == 0) return false;
    drawTextCentered(fmt("%s termine %s de %s", g_world.teams[user].name.c_str(), ordinal(place).c_str(),
                         league.name.c_str()),
                     320, 36, TEXT, C_HI, true);
    return true;
}

void drawTabBar(int top, bool european) {
    struct TabButton {
        int x, w, tab;
        const char* label;
    };
    const TabButton buttons[4] = {{20, 180, 0, "Palmarès de la saison"},
                                  {204, 180, 2, european ? "Qualifiés pour l'Europe" : "Coupes continentales"},
                                  {388, 120, 1, "Votre saison"},
                                  {512, 110, 3, "Tout le club"}};
    for (const TabButton& b : buttons)
        if (button(b.x, top - 2, b.w, 14, b.label, seTab == b.tab, true)) seTab = b.tab;
    if (!IN.tab) return;
    // Finds the current tab's button, then takes the next one, wrapping at the end: tab 2 is at
    // position 1, so tab 1 follows, and after tab 3 comes tab 0. Stopping at 3 keeps the index in
    // range even if seTab matches nothing.
    int at = 0;
    while (at < 3 && TAB_ORDER[at] != seTab) ++at;
    seTab = TAB_ORDER[(at + 1) % 4];
}

void clubReview(const SeasonEndFrame& base) {
    SeasonEndFrame frame = base;
    const int nation = World::nationIndex(frame.countryCode.c_str());
    frame.women = isWomenTeam(frame.user);
    frame.european = nation >= 0 && NATIONS[nation].confed == 0 && !frame.women;
    // drawStanding draws as well as answers: when its line is on screen at y 36 the tabs start at
    // 52, else they take its place at 36. The team is validated first because drawStanding reads
    // its name.
    frame.top = g_world.validTeam(frame.user) && drawStanding(frame.user) ? 52 : 36;
    drawTabBar(frame.top, frame.european);
    switch (seTab) {
        case 0: drawHonoursTab(frame); break;
        case 1: drawReviewTab(frame); break;
        case 2: drawPlacesTab(frame); break;
        default: drawClubTab(frame); break;
    }
    const bool next = button(470, 328, 150, 14, "Saison suivante >>", false, true);
    drawFooter("Tab : onglet   OK : saison suivante");
    // Handled before the confirmation, so going back wins if both arrive in the same frame.
    if (IN.back) {
        openHub();
        return;
    }
    if (!next && !IN.ok && !IN.enter) return;
    // Asked only after a press, because seasonOver raises a toast when the answer is no.
    if (!seasonOver()) return;
    // The season is not turned on this path: the team plans screen takes over, starting with every
    // plan cleared.
    if (g_career.awardsEnabled()) {
        for (bool& plan : g_plan) plan = false;
        g_planCursor = 4;
        g_screen = SCR_TEAM_PLANS;
        return;
    }
    turnSeason();
}

// The European-cups-only career's summary: the cups' winners, then where each
// of the player's sides went.
void euroOnlyPage() {
    drawBackground("Fin de saison européenne");
    std::vector<int> cups;
    // A cup index outside the season's list is skipped, so n counts only the cups that exist.
    for (int cup : {(int)g_career.uclComp, (int)g_career.uelComp, (int)g_career.ueclComp})
        if (validComp(cup)) cups.push_back(cup);
    const int n = (int)cups.size();
    for (int k = 0; k < n; ++k) {
        const Competition& c = g_career.season.competitions[cups[k]];
        // Centres each cup in an equal share of the 640-pixel width: three cups fall at 106, 320
        // and 533. With no cup the loop never runs, so there is no division by zero.
        const int x = 640 * (2 * k + 1) / (2 * n);
        drawTextCentered(c.name, x, 40, TEXT, C_DIM, true);
        if (!g_world.validTeam(c.winner)) continue;
        drawKitIcon(g_world.teams[c.winner].kits[0], x - 12, 54, 3);
        drawTextInWidthCenteredShadow(g_world.teams[c.winner].name, x, 84, 300, 20, C_HI);
        // A beaten finalist can be named only when the last stage is a single tie; the other team
        // of that tie is the one.
        if (c.stages.empty() || c.stages.back().ties.size() != 1) continue;
        const Tie& final = c.stages.back().ties[0];
        const int other = final.teamA == c.winner ? final.teamB : final.teamA;
        if (g_world.validTeam(other))
            drawTextCentered("Finaliste : " + g_world.teams[other].name, x, 106, TEXT, C_TXT, true);
    }
    drawTextPx("VOS CLUBS", 22, 130, TEXT, C_HI);
    const int w = textWidth("VOS CLUBS", TEXT);
    DrawRectangle(26 + w, 135, 592 - w, 1, Color{240, 200, 60, 120});
    int y = 144;
    for (int side : g_career.season.controlledTeams) {
        // Rows go from y 144 in steps of 12, so 14 fit, the last at 300; further sides are left
        // out to keep the note at 316 readable.
        if (!g_world.validTeam(side) || y > 304) continue;
        std::string status = "non qualifié";
        // Later cups overwrite earlier ones, so a side present in several shows the last of them
        // in the list's order.
        for (int cup : cups) {
            const Competition& c = g_career.season.competitions[cup];
            const int stage = lastStageOf(c, side);
            if (stage >= 0) status = c.shortName + " : " + c.stages[stage].name;
            if (c.winner == side) status = c.name + " : VAINQUEUR !";
        }
        drawTextInWidth(g_world.teams[side].name, 30, y, 220, TEXT, C_HI);
        drawTextInWidth(status, 260, y, 360, TEXT, C_TXT);
        y += 12;
    }
    drawTextPx("Les qualifications de la saison prochaine sont simulées (championnats nationaux non joués).", 20, 316,
               TEXT, C_DIM);
    const bool next = button(470, 328, 150, 14, "Saison suivante >>", false, true);
    drawFooter("OK : saison suivante   Retour : menu");
    if (IN.back) {
        openHub();
        return;
    }
    if ((!next && !IN.ok && !IN.enter) || !seasonOver()) return;
    ProgressTask task(SEASON_CHANGE_TITLE);
    g_career.endSeason();
    g_needAdvance = true;
    // Built after endSeason so that it names the new season: year 2026 gives "2026-27", and the
    // remainder with two digits turns 2099 into "2099-00".
    g_hubNotice = fmt("Coupes d'Europe %d-%02d", g_career.year, (g_career.year + 1) % 100);
    openHub();
    autosave();
}

}  // namespace

// A smaller tier number is a higher division: going from 2 to 1 is a promotion, 1 to 2 a
// relegation. An equal tier, or a negative one on either side, gets the neutral text.
std::string seasonChangeNotice(int tierBefore, int tierAfter, const std::string& label) {
    if (tierBefore >= 0 && tierAfter >= 0 && tierAfter < tierBefore) return "PROMOTION ! Nouvelle saison en " + label;
    if (tierBefore >= 0 && tierAfter >= 0 && tierAfter > tierBefore) return "Relégation... Nouvelle saison en " + label;
    return "Nouvelle saison en " + label;
}

// Not a pure test: a refusal also replaces the current toast, so call it only in answer to the
// player.
bool seasonOver() {
    if (g_career.season.finished) return true;
    g_toast = "La saison n'est pas encore terminée.";
    g_toastT = TOAST_SECONDS;
    return false;
}

bool turnSeason() {
    if (!seasonOver()) return false;
    const int user = g_career.userTeam;
    // Read before endSeason, which may move the club; the same call afterwards gives the tier to
    // compare with.
    const int before = g_career.tierOfTeam(user);
    ProgressTask task(SEASON_CHANGE_TITLE);
    g_career.endSeason();
    g_hubNotice = seasonChangeNotice(before, g_career.tierOfTeam(user), g_career.teamLevelName(user));
    g_needAdvance = true;
    openHub();
    autosave();
    showSeasonArticle();
    return true;
}

void screenSeasonEnd() {
    // Comes before any drawing, since the screen has already changed when it returns true.
    if (handOverToAwards()) return;
    if (g_career.mode == MODE_CLUB && g_career.euroOnly) {
        euroOnlyPage();
        return;
    }
    SeasonEndFrame frame;
    frame.user = g_career.userTeam;
    frame.countryName = g_career.selectedCountryName();
    frame.countryCode = g_career.selectedCountryCode();
    drawBackground(g_career.mode == MODE_CLUB ? "Fin de saison - " + frame.countryName : "Fin du tournoi");
    if (g_career.mode != MODE_CLUB) drawTournamentEnd();
    else clubReview(frame);
}
