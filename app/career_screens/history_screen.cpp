// The honours history, screen 11 (see history_screens.h): the French titles
// and cups with their real history, the reconversions and the season
// summaries; the summaries alone outside a club career; a foreign country's
// archive, family by family.
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/save/fixed_text.h"
#include "competition/history.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Shows past winners in one of three layouts, chosen by screenHistory from the career mode and the
// selected pyramid. The French layout merges career honours with built-in history through
// historyRows and counts titles beside them; the foreign one looks up competition families in the
// career's archive; outside a club career only the season summaries remain. The layouts share
// g_histLW, so a change of tab or family has to reset it. Rows and families are rebuilt every
// frame.
int g_histTab = 0;
ListW g_histLW;
int g_histFamily = 0;

namespace {

// Labels and TABS go by the same tab number. competitionTab, stringList and historySeason also
// test that number directly, so moving a tab means changing their conditions too.
const char* const TL[11] = {"Ligue 1",   "Ligue 2", "C. France",  "C. Ligue",  "Trophée", "Ligue ch.",
                            "C. UEFA",   "Supercoupe", "Intertoto", "Reconv.", "Carrière"};
// The honour kind of each tab; -2 the reconversions, -1 the season summaries.
const int TABS[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -2, -1};

constexpr Color RULE{240, 200, 60, 120};

// The list state is shared by the tabs; without the reset, the selection and scroll of a long list
// would carry over to the next tab.
void setTab(int tab) {
    g_histTab = tab;
    g_histLW = ListW{};
}

// The reconversions (tab 9) or the season summaries (tab 10), newest first.
void stringList(int tab, int top) {
    const std::vector<std::string>& lines = tab == 9 ? g_career.reconversions : g_career.seasonSummaries;
    const int n = (int)lines.size();
    if (n == 0) {
        drawTextCentered(tab == 9 ? "Aucune reconversion d'ancien joueur pour l'instant"
                                  : "Aucune saison terminée pour l'instant",
                         320, 80, 10, C_DIM, true);
    } else {
        // The row count follows from the room down to y 340: 24 rows from top 50 under the tab
        // bar, 25 from top 36 without it.
        listRun(
            g_histLW, n, 12, top, 616, (340 - top) / 12, 12,
            [&](int i, int x, int y, bool selected) {
                // New entries stand at the end of the vector, so it is read backwards: with n = 3,
                // row 0 shows lines[2].
                drawTextInWidth(lines[n - 1 - i], x + 4, y + 1, 600, 10, selected ? BLACK : C_TXT);
            },
            true);
    }
    drawFooter("PgPréc/PgSuiv / Tab : onglet   Retour");
}

// Takes tabs 0 to 8 only, whose TABS value is an honour kind; frenchLayout sends 9 and 10 to
// stringList. The seasons fill the left side and the title counts the right.
void competitionTab(int tab) {
    const int kind = TABS[tab];
    int lastReal = 0;
    const std::vector<HistRow> rows = historyRows(kind, lastReal);
    const std::vector<std::pair<int, std::string>> titles = titleCounts(rows);
    const bool league = tab <= 1;
    // League tabs have no final to describe, and tab 8 shows a venue but no runner-up.
    const bool finalist = tab >= 2 && tab <= 7, venue = tab >= 2 && tab <= 8;
    drawTextPx("Saison", 16, 50, 10, C_DIM);
    drawTextPx("Vainqueur", 80, 50, 10, C_DIM);
    if (finalist) drawTextPx("Finaliste", 222, 50, 10, C_DIM);
    if (venue) drawTextPx("Lieu de la finale", 346, 50, 10, C_DIM);
    // v is both the width of the season list and the left edge of the titles panel, w the panel's
    // width. They add up to 602 in both cases, so the rule after the heading ends at x 628 either
    // way.
    const int v = league ? 400 : 480, w = league ? 202 : 122;
    drawTextPx("TITRES", v + 22, 50, 10, C_HI);
    const int head = textWidth("TITRES", 10);
    DrawRectangle(v + 26 + head, 55, std::max(w - head, 0), 1, RULE);
    listRun(
        g_histLW, (int)rows.size(), 12, 62, v, 23, 12,
        [&](int i, int x, int y, bool selected) {
            const HistRow& r = rows[i];
            const bool valid = g_world.validTeam(r.team);
            const Color ink = historyRowInk(r, selected);
            drawTextPx(historySeason(tab, r.year), x + 4, y + 1, 10, ink);
            // A winner known only by name has team -1 and gets no icon; the test keeps that -1
            // from indexing teams.
            if (valid) drawKitIcon(g_world.teams[r.team].kits[0], x + 62, y + 1, 1);
            // A name longer than its column is drawn smaller rather than cut.
            drawTextInWidth(r.winner, x + 76, y + 1, league ? 300 : 130, 10, ink);
            const Color dim = selected ? BLACK : C_DIM;
            if (finalist) drawTextInWidth(r.second, x + 212, y + 1, 118, 10, dim);
            if (venue) drawTextInWidth(r.venue.empty() ? "-" : r.venue, x + 336, y + 1, v - 338, 10, dim);
        },
        true);
    int y = 64;
    // The two limits agree: the 25th line stands at 64 + 24 * 11 = 328, the last position within
    // 329.
    for (size_t i = 0; i < titles.size() && i < 25 && y <= 329; ++i, y += 11) {
        drawTextPx(fmt("%2d", titles[i].first), v + 24, y, 10, C_HI);
        drawTextInWidth(titles[i].second, v + 44, y, 592 - v, 10, C_TXT);
    }
    drawFooter(fmt("Historique réel jusqu'en %d puis saisons de votre carrière (en jaune)   Tab : onglet   Retour", lastReal));
}

void frenchLayout() {
    if (g_histTab < 0 || g_histTab > 10) g_histTab = 0;
    // A press on the open tab is ignored, so it keeps its selection and scroll.
    for (int i = 0; i < 11; ++i)
        if (button(10 + 56 * i, 32, 54, 14, TL[i], i == g_histTab, true) && i != g_histTab) setTab(i);
    // Adding 10 modulo 11 steps back by one without going negative: tab 0 wraps to 10.
    if (IN.pageUp) setTab((g_histTab + 10) % 11);
    if (IN.pageDown || IN.tab) setTab((g_histTab + 1) % 11);
    if (g_histTab >= 9) stringList(g_histTab, 50);
    else competitionTab(g_histTab);
}

// The families depend on the selected country and the season, so the kept g_histFamily is brought
// into range before use.
void foreignLayout(int p) {
    const std::vector<std::string> families = foreignFamilies(p);
    const int count = (int)families.size();
    if (g_histFamily < 0 || g_histFamily >= count) g_histFamily = 0;
    // At least 1, so the modulo below stays defined when the country has no family. With 3
    // families, stepping back from 0 gives (0 + 3 - 1) % 3 = 2.
    const int c = std::max(count, 1);
    if (IN.left || IN.pageUp) {
        g_histFamily = (g_histFamily + c - 1) % c;
        g_histLW = ListW{};
    }
    if (IN.right || IN.pageDown || IN.tab) {
        g_histFamily = (g_histFamily + 1) % c;
        g_histLW = ListW{};
    }
    if (g_histFamily >= count) g_histFamily = 0;
    drawTextCentered(g_career.selectedCountryName(), 320, 34, 10, C_HI, true);
    drawTextCentered(count > 0 ? archiveFamilyShown(families[g_histFamily]) : std::string("Palmarès national"), 320, 50,
                     10, C_TXT, true);
    const ArchiveIndex& index = archiveIndex();
    static const std::vector<int> NONE;
    // Points at an empty list until a family is found in the archive, so the message and listRun
    // below need no null case.
    const std::vector<int>* lines = &NONE;
    if (count > 0) {
        auto it = index.byName.find(families[g_histFamily]);
        if (it != index.byName.end()) lines = &index.seasons[it->second];
    }
    if (lines->empty())
        drawTextCentered("Aucune saison terminée pour cette compétition.", 320, 86, 10, C_DIM, true);
    listRun(
        g_histLW, (int)lines->size(), 18, 72, 604, 21, 12,
        [&](int i, int x, int y, bool selected) {
            // The index holds positions in compArchive, not copies of the records. A negative
            // winner or finalist leaves its column blank.
            const CompArchRec& r = g_career.compArchive[(*lines)[i]];
            drawTextPx(fmt("%d", r.year), x + 4, y + 1, 10, selected ? BLACK : C_DIM);
            if (r.winner >= 0)
                drawTextInWidth(archiveTeamName(r.winner), x + 54, y + 1, 270, 10, selected ? BLACK : C_HI);
            if (r.finalist >= 0)
                drawTextInWidth(fmt("2e : %s", archiveTeamName(r.finalist).c_str()), x + 334, y + 1, 260, 10, selected ? BLACK : C_TXT);
        },
        true);
    drawFooter("Palmarès de votre carrière   Gauche/Droite / Tab : compétition   Retour");
}

}  // namespace

// Career honours go in first and the built-in history after them. The stable sort by year then
// keeps a career row above a built-in row of the same year. lastReal becomes the latest built-in
// year, or 0 when the kind has none.
std::vector<HistRow> historyRows(int kind, int& lastReal) {
    std::vector<HistRow> rows;
    const std::vector<HonourRec>& honours = g_career.honours;
    // Counts by position because honourVenues runs parallel to honours.
    for (size_t i = 0; i < honours.size(); ++i) {
        const HonourRec& h = honours[i];
        if (h.kind != kind) continue;
        HistRow row;
        row.year = h.year;
        row.winner = h.winner < 0 ? std::string("?") : archiveTeamName(h.winner);
        row.second = archiveTeamName(h.runnerUp);
        row.team = g_world.validTeam(h.winner) ? h.winner : -1;
        row.career = true;
        // The venue list may be shorter than the honours; the venue then stays empty and the row
        // shows "-".
        if (i < g_career.honourVenues.size()) row.venue = g_career.honourVenues[i];
        rows.push_back(std::move(row));
    }
    lastReal = 0;
    for (int i = histCount(kind) - 1; i >= 0; --i) {
        HistRow row;
        const char* winner = nullptr;
        const char* second = nullptr;
        histEntry(kind, i, row.year, winner, second);
        // The pointers start as null and are tested because a std::string cannot be built from a
        // null pointer.
        row.winner = winner ? winner : "";
        row.second = second ? second : "";
        row.team = resolveHistWinner(winner);
        row.venue = histVenue(kind, row.year);
        lastReal = std::max(lastReal, row.year);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const HistRow& a, const HistRow& b) { return a.year > b.year; });
    return rows;
}

Color historyRowInk(const HistRow& row, bool selected) {
    if (selected) return BLACK;
    // The user's own title takes precedence over the career colour. The test for >= 0 keeps an
    // unresolved winner, -1, from matching a userTeam of -1.
    if (row.team >= 0 && row.team == g_career.userTeam) return C_GOOD;
    return row.career ? C_HI : C_TXT;
}

// Sorting puts equal names side by side, so one pass counts each run. Winners B, A, B, C become A
// 1, B 2, C 1, then B, A, C: the stable sort leaves equal counts in name order. Titles are counted
// by the exact text, so a club written in two ways gets two lines.
std::vector<std::pair<int, std::string>> titleCounts(const std::vector<HistRow>& rows) {
    std::vector<std::string> winners;
    for (const HistRow& r : rows)
        if (!r.winner.empty() && r.winner[0] != '(') winners.push_back(r.winner);
    std::sort(winners.begin(), winners.end());
    std::vector<std::pair<int, std::string>> counts;
    for (const std::string& w : winners) {
        if (counts.empty() || counts.back().second != w) counts.push_back({0, w});
        ++counts.back().first;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return counts;
}

// The year is the one in which the season ends: 2000 gives "1999-00", while tabs 4, 7 and 8 show
// plain "2000". Adding 100 before the second modulo keeps the two digits from going negative.
std::string historySeason(int tab, int year) {
    if (tab == 4 || tab == 7 || tab == 8) return fmt("%d", year);
    return fmt("%d-%02d", year - 1, ((year % 100) + 100) % 100);
}

// The order of the calls to add is the order in which Left and Right walk the families: leagues
// pool by pool, the domestic cup, the women's competitions, then the continental ones.
std::vector<std::string> foreignFamilies(int p) {
    std::vector<std::string> families;
    const std::vector<Competition>& comps = g_career.season.competitions;
    // Ignores an index out of range, so callers may pass an unset competition. A family met again
    // is dropped, which merges the groups of one league into a single entry.
    auto add = [&](int comp) {
        if (comp < 0 || comp >= (int)comps.size()) return;
        // The cut comes before the comparison, so names that differ only past it count as one
        // family. The cut name is also the key foreignLayout looks up in the archive.
        const std::string family(utf8Cut(compFamily(comps[comp].name), 47));
        if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
    };
    if (p >= 0 && p < (int)g_career.pyramids.size())
        for (const Pool& pool : g_career.pyramids[p].pools)
            for (int32_t comp : pool.leagueComps) add(comp);
    add(g_career.domesticCup(-1));
    for (int32_t comp : g_career.womenComps)
        if (comp >= 0 && comp < (int)comps.size() && comps[comp].contextId == p) add(comp);
    const int n = World::nationIndex(g_career.selectedCountryCode().c_str());
    // An unknown country gets no continental families. A confed other than 0 is matched through
    // contextId; confed 0 takes the career's three cup fields instead.
    if (n >= 0 && n < NUM_NATIONS) {
        if (NATIONS[n].confed != 0) {
            for (int comp = 0; comp < (int)comps.size(); ++comp)
                if (isContinentalKind(comps[comp].kind) && comps[comp].contextId == NATIONS[n].confed) add(comp);
        } else {
            add(g_career.uclComp);
            add(g_career.uelComp);
            add(g_career.ueclComp);
        }
    }
    return families;
}

void screenHistory() {
    drawBackground("Palmarès");
    const int p = g_career.selectedPyramid();
    // Forces the summaries tab, and g_histTab keeps that value afterwards. The list can start at
    // 36 because no tab bar is drawn.
    if (g_career.mode != MODE_CLUB) {
        g_histTab = 10;
        stringList(10, 36);
    } else if (p < 0 || g_career.pyramids[p].key == "FRA") {
        // A negative p also lands here; it is tested first so that pyramids is not indexed with
        // it.
        frenchLayout();
    } else {
        foreignLayout(p);
    }
    if (IN.back) openHub();
}
