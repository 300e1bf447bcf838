// Screens 58, 59 and 60 of the national coach career (see coach_pages.h).
#include "app/mode_screens/coach_pages.h"

#include <algorithm>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/tournament_end.h"
#include "app/french_names.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/intl_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/coach.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/player.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Draws three pages of the national coach's career: the calendar with the hosts of the next
// campaign, the coach's record, and the job offers. The host functions edit
// g_career.coachNextHosts directly; its first entry is the main host and the others are co-hosts.
// The record page ranks the called players and lists the log, to which coachAcceptOffer adds a
// line. Accepting an offer replaces the nation's data and starts a campaign before returning to
// the hub, while a sabbatical leads to the main menu.
constexpr int MAX_HOSTS = 3;
// Campaigns shown after the current one. With the one before it, the calendar has at most five
// rows.
constexpr int CALENDAR_AHEAD = 3;
constexpr size_t RECORD_ROWS = 12;
constexpr Color BAR_NOW{90, 80, 30, 255};
constexpr Color BAR_OTHER{44, 72, 124, 255};

// Accepts any number, so callers may pass -1 for "no host" and get "?".
std::string nationName(int n) { return n >= 0 && n < NUM_NATIONS ? NATIONS[n].name : "?"; }

std::string joinNations(const std::vector<int32_t>& nations, const char* sep) {
    std::string text;
    for (int32_t n : nations) {
        if (!text.empty()) text += sep;
        text += nationName(n);
    }
    return text;
}

std::string teamNameOf(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?"); }

// A gold heading at x 10 with its rule to x 630.
void section(int y, const std::string& text) { drawSection(8, y, 624, text); }

// The women's Euro takes its hosts anywhere; the other types as the set-up does.
int hostConf(int type) { return type == 12 ? -1 : intlTypeConf(type); }

// The next campaign, false when the plan has none.
bool nextCampaign(CoachCampaign& next) {
    // The plan is asked for again on each call. On false, next is left as it was: with a plan of 4
    // campaigns and the count at 3, entry 4 does not exist.
    const std::vector<CoachCampaign> plan = g_career.coachPlan();
    const int c = g_career.coachCampaignCount;
    if (c < 0 || c + 1 >= (int)plan.size()) return false;
    next = plan[c + 1];
    return true;
}

// Index of the main host among the candidates. No host, or one that is not a candidate, gives 0,
// so stepping then starts from the top of the list.
int mainPosition(const std::vector<int>& candidates) {
    const std::vector<int32_t>& hosts = g_career.coachNextHosts;
    if (hosts.empty()) return 0;
    const auto it = std::find(candidates.begin(), candidates.end(), hosts.front());
    return it == candidates.end() ? 0 : (int)(it - candidates.begin());
}

// Empty when there is no next campaign as well as when its type has no candidate; callers treat
// both the same way.
std::vector<int> nextCandidates() {
    CoachCampaign next;
    return nextCampaign(next) ? hostCandidates(next.type) : std::vector<int>{};
}

// The hub opener raises the stamp counter and re-applies the call-ups.
void backToHub() { openHub(); }

}  // namespace

std::vector<CalendarRow> calendarRows() {
    std::vector<CalendarRow> rows;
    const std::vector<CoachCampaign> plan = g_career.coachPlan();
    const int c = g_career.coachCampaignCount;
    // Cut to the end of the plan. An empty plan gives -1, and the loop does not run.
    const int last = std::min(c + CALENDAR_AHEAD, (int)plan.size() - 1);
    // Starts one campaign back, except at the very beginning: a count of 3 starts at 2, a count of
    // 0 starts at 0.
    for (int i = std::max(c, 1) - 1; i <= last; ++i) {
        CalendarRow row;
        row.campaign = i;
        const CoachCampaign& cp = plan[i];
        row.name = cp.type >= 0 && cp.type < NUM_INTL_TYPES ? INTL_NAMES[cp.type] : "?";
        row.year = cp.year;
        row.title = fmt("%s %d", row.name.c_str(), row.year);
        // Hosts come from three places: the running campaign's own list, the editable list for the
        // next one, and campaignHosts for the rest. Reading the editable list here makes the
        // player's changes appear in the calendar.
        const std::vector<int32_t> hosts = i == c       ? g_career.intlHosts
                                           : i == c + 1 ? g_career.coachNextHosts
                                                        : g_career.campaignHosts(cp);
        row.hosts = hosts.empty() ? "-" : joinNations(hosts, ", ");
        row.status = i < c ? "terminée" : i == c ? "EN COURS" : i == c + 1 ? "organisateur désigné" : "attribution à venir";
        rows.push_back(row);
    }
    return rows;
}

// The sorted order is also the order in which the main host is stepped and co-hosts are picked.
std::vector<int> hostCandidates(int type) {
    std::vector<int> nations;
    for (int32_t n : nationsOfConf(hostConf(type))) nations.push_back(n);
    sortTeamsByName(nations);
    return nations;
}

// Gives the next campaign a default main host, the first candidate, when it has none. After true
// the host list is not empty, which hostsMoveMain relies on when it writes to front().
bool hostsEnsureMain() {
    const std::vector<int> candidates = nextCandidates();
    if (candidates.empty()) return false;
    if (g_career.coachNextHosts.empty()) g_career.coachNextHosts.push_back(candidates.front());
    return true;
}

void hostsMoveMain(int step) {
    if (!hostsEnsureMain()) return;
    const std::vector<int> candidates = nextCandidates();
    const int n = (int)candidates.size();
    const int l = mainPosition(candidates);
    // Wraps at both ends: with 5 candidates, a step of -1 from 0 gives (-1 + 5) % 5 = 4. Only the
    // first entry is replaced; the co-hosts keep their places.
    g_career.coachNextHosts.front() = candidates[((l + step) % n + n) % n];
}

// Adds the first candidate after the main host that is not yet in the list, and nothing when all
// are taken. The limit of three counts the main host.
void hostsAddCo() {
    if (!hostsEnsureMain() || (int)g_career.coachNextHosts.size() >= MAX_HOSTS) return;
    const std::vector<int> candidates = nextCandidates();
    const int n = (int)candidates.size();
    const int l = mainPosition(candidates);
    std::vector<int32_t>& hosts = g_career.coachNextHosts;
    // Starting at 1 and stopping before n visits each candidate except the starting one, once.
    // With 5 candidates, the main host at 3 and a co-host at 4, k = 1 is skipped and k = 2 adds
    // candidate 0.
    for (int k = 1; k < n; ++k) {
        const int nation = candidates[(l + k) % n];
        if (std::find(hosts.begin(), hosts.end(), nation) != hosts.end()) continue;
        hosts.push_back(nation);
        return;
    }
}

void hostsRemoveCo() {
    // Drops the co-host added last; the size test keeps the main host in place.
    if (g_career.coachNextHosts.size() >= 2) g_career.coachNextHosts.pop_back();
}

void screenHosts() {
    drawBackground("Organisation des compétitions");
    section(34, "CALENDRIER DES CAMPAGNES");
    const int c = g_career.coachCampaignCount;
    int y = 46;
    // Each row moves y down by 12, and everything below is placed from the final y, so a shorter
    // calendar pulls the rest of the page up.
    for (const CalendarRow& row : calendarRows()) {
        const bool now = row.campaign == c;
        DrawRectangle(8, y, 624, 11, now ? BAR_NOW : BAR_OTHER);
        // The name and the year apart, so that the name is translated alone.
        drawTextPx(row.name, 12, y, 10, now ? C_HI : C_TXT);
        drawTextPx(fmt("%d", row.year), 12 + textWidth(row.name, 10) + 4, y, 10, now ? C_HI : C_TXT);
        drawTextInWidth(row.hosts, 200, y, 300, 10, C_TXT);
        drawTextPx(row.status, 626 - textWidth(row.status, 10), y, 10, C_DIM);
        y += 12;
    }
    CoachCampaign next;
    if (nextCampaign(next)) {
        const int h = y;
        // The calendar above is already drawn, so a default host set here appears in it on the
        // next frame.
        hostsEnsureMain();
        section(h + 4, fmt("%s %d : ORGANISATEURS (modifiables)",
                           next.type >= 0 && next.type < NUM_INTL_TYPES ? INTL_NAMES[next.type] : "?", (int)next.year));
        const std::vector<int32_t>& hosts = g_career.coachNextHosts;
        drawTextInWidth("Organisation : " + joinNations(hosts, ", "), 12, h + 17, 616, 10, C_HI);
        // Taken before the buttons act, so both co-host buttons are enabled from the same count.
        // The functions behind them check the limits again themselves.
        const int count = (int)hosts.size();
        if (button(12, h + 31, 150, 14, "< Pays principal", false, true) || IN.left) hostsMoveMain(-1);
        if (button(166, h + 31, 150, 14, "Pays principal >", false, true) || IN.right) hostsMoveMain(1);
        if (button(320, h + 31, 150, 14, "+ Co-organisateur", false, count < MAX_HOSTS)) hostsAddCo();
        if (button(474, h + 31, 150, 14, "- Co-organisateur", false, count >= 2)) hostsRemoveCo();
        // Read again after the buttons, so the stadiums already belong to a main host chosen on
        // this frame.
        const int main = g_career.coachNextHosts.empty() ? -1 : g_career.coachNextHosts.front();
        section(h + 51, "STADES DE " + nationName(main));
        const std::vector<std::string> venues = nationVenues(main);
        // Below 267 the first stadium's line, at h + 63, starts above 330, the limit also used for
        // the lines that follow.
        if (!venues.empty() && h < 267) {
            drawTextInWidth(venues[0], 12, h + 63, 300, 10, C_HI);
            int vy = h + 74;
            // The remaining stadiums fill two columns, left then right, and vy moves down only
            // after the right one. With five calendar rows h is 106 and vy starts at 180, which
            // leaves 13 lines, or 26 stadiums.
            for (size_t j = 1; j < venues.size() && vy + 11 <= 330; ++j) {
                const int k = (int)j - 1;
                drawTextInWidth(venues[j], k % 2 == 0 ? 12 : 332, vy, 300, 10, C_TXT);
                if (k % 2 == 1) vy += 11;
            }
        }
    }
    drawFooter("Gauche/Droite : pays organisateur   Y : boutons   Retour");
    if (IN.back) backToHub();
}

// Sorts indices instead of the calls, so the order of g_career.coachCalls is not disturbed.
std::vector<RecordRow> recordRows() {
    const std::vector<CoachCall>& calls = g_career.coachCalls;
    std::vector<int> order(calls.size());
    for (size_t i = 0; i < calls.size(); ++i) order[i] = (int)i;
    // Caps rank first and goals separate equal caps, as long as goals stay under 100: 10 caps and
    // 3 goals score 1003, ahead of 9 caps and 40 goals at 940. Equal scores keep the order of the
    // calls because the sort is stable.
    const auto score = [&](int i) { return callCaps(calls[i]) * 100 + callGoals(calls[i]); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return score(a) > score(b); });
    std::vector<RecordRow> rows;
    for (int i : order) {
        if (rows.size() >= RECORD_ROWS) break;
        // A call whose player is not found keeps its row and its figures, under the name "?".
        const Player* p = coachFind(calls[i]);
        const int caps = callCaps(calls[i]);
        const int goals = callGoals(calls[i]);
        rows.push_back({p ? p->name : std::string("?"),
                        fmt("%d sélection%s, %d but%s", caps, i18n::plural(caps, "", "s"), goals, i18n::plural(goals, "", "s"))});
    }
    return rows;
}

void screenCoachLog() {
    drawBackground("Bilan du sélectionneur");
    const int team = g_career.coachTeam();
    if (g_world.validTeam(team)) drawKitIcon(g_world.teams[team].kits[0], 16, 36, 3);
    drawTextInWidth(teamNameOf(team), 48, 36, 580, 20, C_HI);
    drawTextInWidth("Objectif en cours : " + g_career.coachObjectiveText(), 48, 58, 580, 10, C_TXT);
    section(76, "CAMPAGNES");
    int y = 88;
    if (g_career.coachLog.empty()) {
        drawTextPx("Première campagne en cours.", 12, y, 10, C_DIM);
        y += 11;
    } else {
        for (const std::string& line : g_career.coachLog) {
            // Twenty lines of 11 pixels fit, from 88 to 297. The next heading follows the last
            // line drawn.
            if (y > 300) break;
            drawTextInWidth(line, 12, y, 616, 10, C_TXT);
            y += 11;
        }
    }
    const int headingY = y + 6;
    section(headingY, "MEILLEURS SÉLECTIONNÉS ET BUTEURS");
    int ry = headingY + 18;
    // The table needs some height: one log line puts its first row at 123, while twenty put it at
    // 332, past the limit, and no row is drawn.
    if (!g_career.coachCalls.empty() && ry < 322) {
        for (const RecordRow& row : recordRows()) {
            if (ry + 11 > 340) break;
            drawTextInWidth(row.name, 12, ry, 200, 10, C_TXT);
            drawTextPx(row.stats, 220, ry, 10, C_DIM);
            ry += 11;
        }
    }
    drawFooter("Retour");
    if (IN.back || IN.ok) backToHub();
}

// The nation is replaced first because the steps after it ask for coachTeam(). The old calls are
// emptied and the squad is ensured before the automatic selection, and the old host choices are
// dropped before the new campaign starts. The autosave comes last so that it records the finished
// change.
void coachAcceptOffer(int nation) {
    if (nation < 0 || nation >= NUM_NATIONS) return;
    g_career.coachNation = nation;
    g_career.coachCalls.clear();
    const std::string notice = "Nouveau poste : sélectionneur " + teamInSentence(g_career.coachTeam(), NameRole::OF);
    g_career.coachLog.push_back(notice);
    g_world.ensureSquad(g_career.coachTeam());
    g_career.coachAutoSelect();
    g_career.coachNextHosts.clear();
    g_career.startCoachCampaign();
    g_needAdvance = true;
    g_hubNotice = notice;
    backToHub();
    autosave();
}

// Only leaves the career: nothing in g_career is changed and no autosave is made here.
void coachSabbatical() {
    g_careerActive = false;
    g_screen = SCR_MAIN;
}

void screenCoachJobs() {
    drawBackground("Offres de sélections");
    int y = 34;
    for (const std::string& line : g_coachMsgs) {
        drawTextCentered(line, 320, y, 10, C_TXT, true);
        y += 12;
    }
    // The offers come first and in order, so a row number is also an offer's index; the sabbatical
    // is the one row after them.
    std::vector<std::string> rows;
    for (int n : g_coachOffers)
        rows.push_back(fmt("%s  (note %d)", teamNameOf(n).c_str(),
                           g_world.validTeam(n) ? (int)g_world.teams[n].strength : 0));
    rows.push_back("Prendre une année sabbatique (menu principal)");
    const int chosen = listRun(
        g_coachJobLW, (int)rows.size(), 120, y + 16, 400, (int)rows.size(), 20,
        [&](int i, int x, int ry, bool selected) {
            drawTextInWidth(rows[i], x + 8, ry + 4, 384, 10, selected ? BLACK : C_TXT);
        },
        true);
    drawFooter("OK : accepter l'offre");
    // Back is not read on this page: the player leaves it by accepting an offer or taking the
    // sabbatical.
    if (chosen < 0) return;
    if (chosen < (int)g_coachOffers.size())
        coachAcceptOffer(g_coachOffers[chosen]);
    else
        coachSabbatical();
}
