// The career hub's frame (see hub.h): the hand-overs in their fixed order,
// then the hub drawn around its menu (hub_view.h).
#include "app/career_screens/hub.h"

#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/user_matches.h"
#include "app/club_screens/market_screen.h"
#include "app/confirm.h"
#include "app/media/media.h"
#include "app/media/team_form.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/season.h"
#include "platform/crashlog.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr double SEASON_START_WEEKS = 0.6;  // the season-start page shows before this date
constexpr int AMATEUR = 2;                   // club status

int realSupportersEvent() { return g_career.supportersPendingEvent(); }
int realCupNews() { return cupNewsPending(); }
int realForcedStatus(int team) { return g_career.forcedStatus(team); }

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// The yearly question of a club whose national-cup entry is its choice. Both
// answers carry their own copy of the club, its name and the competition.
void askCupEntry(int competition) {
    const int club = g_career.userTeam;
    const std::string name = g_world.teams[club].name;
    const int year = g_career.year;
    askConfirm(
        fmt("Coupe de France %d-%02d : en division de district, l'inscription est facultative. Inscrire %s ?", year,
            (year + 1) % 100, name.c_str()),
        [name] { toast(name + " est inscrit à la Coupe de France"); }, "Inscrire", "Ne pas inscrire",
        [competition, club, name] {
            g_career.withdrawFromCup(competition, club);
            g_career.season.news.push_back(name + " ne s'inscrit pas à la Coupe de France cette saison.");
            toast("Pas d'inscription à la Coupe de France");
        });
}

// Step 6: the calendar moves on to the user's next match, with what follows
// an advance. True when the frame ends on another screen.
bool advanceCalendar() {
    Career& career = g_career;
    crashMark("carrière : avance du calendrier (saison %d)", career.year);
    // A notice the player has seen ends here; one set since waits to be seen.
    if (!g_hubNotice.empty() && g_hubNotice == g_hubNoticeShown) g_hubNotice.clear();
    g_hubNoticeShown.clear();
    const FixtureRef next = career.season.advance(false);
    g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)} : std::pair<int, int>{-1, -1};
    g_needAdvance = false;
    // Season::advance has logged it; the hub says it once and waits.
    if (next == ADVANCE_STUCK) g_hubNotice = HUB_STUCK_NOTICE;
    career.mercatoPress();
    if (hubClubCareer() && career.season.date >= 0) monthlyAwards();
    lifeCheckPromotion();
    career.mgrTick();
    career.directorTick();
    if (career.ballonPending() >= 0) {
        openBallon(false);
        return true;
    }
    if (collectDraws()) {
        g_screen = SCR_DRAW;
        return true;
    }
    return false;
}

// Steps 1 to 9: true when the frame ends on another screen.
bool handOver() {
    Career& career = g_career;
    const bool club = hubClubCareer();
    const int party = g_hubHooks.supportersPendingEvent();
    if (party >= 0) {
        g_supParty = party;
        g_supPartyBack = SCR_HUB;
        g_screen = SCR_SUPPORTER_PARTY;
        return true;
    }
    if (career.sporting.active) {
        openSportingHub();
        return true;
    }
    if (!g_confirm.active && career.ballonPending() >= 0) {
        openBallon(false);
        return true;
    }
    if (club && career.cdfAskYear != career.year && !g_confirm.active) {
        career.cdfAskYear = career.year;
        const int cup = career.userCdfComp();
        if (cup >= 0 && g_world.validTeam(career.userTeam)) askCupEntry(cup);
    }
    if (club && !g_confirm.active && career.year != shownYear && career.season.date < SEASON_START_WEEKS &&
        career.userTeam >= 0) {
        shownYear = career.year;
        g_screen = SCR_SEASON_START;
        return true;
    }
    if (g_needAdvance && !g_confirm.active && advanceCalendar()) return true;
    if (!g_confirm.active) {
        const int clipping = g_hubHooks.cupNewsPending();
        if (clipping >= 0) {
            openCupNews(clipping);
            return true;
        }
        if (mediaInviteDue()) {
            openMediaInvite();
            return true;
        }
    }
    if (club && career.manager.sacked) {
        g_screen = SCR_JOBS;
        return true;
    }
    if (club && career.manager.managerMode && career.manager.statusChoiceOpen &&
        g_hubHooks.forcedStatus(career.userTeam) < 0) {
        const bool amateur = g_world.validTeam(career.userTeam) && g_world.teams[career.userTeam].status == AMATEUR;
        g_statusLW = ListW{amateur ? 1 : 0, 0, -1.0f};
        g_screen = SCR_STATUS;
        return true;
    }
    return false;
}

}  // namespace

const HubHooks HUB_HOOKS{realSupportersEvent, realCupNews, realForcedStatus};
HubHooks g_hubHooks = HUB_HOOKS;

bool hubClubCareer() { return g_career.mode == MODE_CLUB && !g_career.euroOnly; }

std::pair<int, int> hubPending() {
    const auto [c, m] = g_pending;
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (c < 0 || c >= (int)comps.size() || m < 0 || m >= (int)comps[c].matches.size() || comps[c].matches[m].played)
        return {-1, -1};
    return g_pending;
}

void resetHub() {
    ++g_careerSerial;
    g_pending = {-1, -1};
    g_needAdvance = true;
    g_drawQueue.clear();
    g_drawSeen.clear();
    g_drawSeenYear = -1;
    shownYear = -1;
    forgetUserMatches();
    forgetTeamForm();
    forgetNegotiation();
}

void screenHub() {
    if (handOver()) return;
    drawBackground(hubTitle());
    drawHubHeader();
    if (drawNextMatch()) return;
    const int action = drawHubMenu();
    if (drawHubPanels()) return;
    drawFooter(HUB_FOOTER);
    if (IN.back) {
        askLeaveCareer();
        return;
    }
    if (action >= 0) runHubAction(action);
}
