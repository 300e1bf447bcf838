// Tab 0 of the season-end page, "Palmarès de la saison": the champions of
// every tier of the career's country on the left; on the right the winners
// of the country's cups, of the European or continental cups and the
// champions of the other countries.
#include <string>
#include <vector>

#include "app/career_screens/season_end_tabs.h"
#include "app/screen_frame.h"
#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/modes/women.h"
#include "competition/competition.h"
#include "render/render.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Draws the season's winners in two independent columns, reading the career afresh each frame and
// keeping nothing. The left one walks the selected pyramid tier by tier; the right one is a
// CupColumn handed by reference from section to section, so its y is the shared cursor and the
// order of calls is the order on the page. Competitions are held as indices into the season's list
// and resolved by compAt, and one that does not exist simply takes no row.
constexpr int TEXT = 10;
constexpr int LAST_ROW = 314;   // rows below this line are left out

// Turns a career's competition index into a pointer, null when the index is negative or past the
// end. The pointer goes into the season's vector, so it must not be kept across a change of that
// list.
const Competition* compAt(int index) {
    return index >= 0 && index < (int)g_career.season.competitions.size() ? &g_career.season.competitions[index]
                                                                          : nullptr;
}

// The right column: one line per cup, moving down 11 pixels each.
struct CupColumn {
    // The club whose wins are drawn in green.
    int user;
    // Top of the next row. Code that draws in the column by itself has to advance it.
    int y;

    void line(const std::string& label, int index, bool finalist) {
        const Competition* c = compAt(index);
        // No row and no move of y, so callers can pass the index of a cup that is not played this
        // season. A cup that exists but has no winner yet does get a row, with "-".
        if (!c) return;
        const bool won = g_world.validTeam(c->winner);
        if (won) drawKitIcon(g_world.teams[c->winner].kits[0], 330, y, 1);
        drawTextInWidth(label, 344, y, 116, TEXT, C_DIM);
        std::string text = won ? g_world.teams[c->winner].name : "-";
        // The last stage counts as a final only with exactly one tie; a last stage of groups or of
        // several ties names no finalist.
        if (finalist && won && !c->stages.empty() && c->stages.back().ties.size() == 1) {
            const Tie& final = c->stages.back().ties[0];
            // The loser is whichever side of the tie is not the winner, so the order of teamA and
            // teamB does not matter.
            const int other = final.teamA == c->winner ? final.teamB : final.teamA;
            if (g_world.validTeam(other)) text += "  (fin. " + g_world.teams[other].shortName + ")";
        }
        drawTextInWidth(text, 466, y, 170, TEXT, won && c->winner == user ? C_GOOD : C_TXT);
        y += 11;
    }
    void heading(const std::string& text) {
        drawSection(324, y, 302, text);
        y += 13;
    }
};

void countryChampions(const SeasonEndFrame& frame, int selected) {
    drawSection(14, frame.top + 16, 300, frame.countryName + " - CHAMPIONS");
    // Without a selected pyramid only the heading appears; going on would index pyramids with a
    // negative number.
    if (selected < 0) return;
    const Pyramid& pyramid = g_career.pyramids[selected];
    int y = frame.top + 29;
    for (int tier = 0; tier < (int)pyramid.tiers.size(); ++tier) {
        // The pools are searched again for each tier, so rows come out from the top tier down
        // whatever the order of the pools.
        for (const Pool& pool : pyramid.pools) {
            if (pool.tier != tier) continue;
            for (int g = 0; g < (int)pool.leagueComps.size(); ++g) {
                if (y > LAST_ROW) continue;
                // A division of regions, zones or districts names its area:
                // "Régional 1 - Pays de la Loire A".
                const int scope = pyramid.tiers[tier].scope;
                std::string label = scope >= SCOPE_ZONE && scope <= SCOPE_DISTRICT ? poolLabel(pyramid, pool, -1)
                                                                                   : pyramid.tiers[tier].name;
                // Groups are lettered only when the pool has several: g = 0 gives " A", g = 1
                // gives " B".
                if (pool.leagueComps.size() >= 2) label += fmt(" %c", 'A' + g);
                drawTextInWidth(label, 34, y, 150, TEXT, tier <= 1 ? C_HI : C_DIM);
                const Competition* c = compAt(pool.leagueComps[g]);
                const bool won = c && g_world.validTeam(c->winner);
                if (won) drawKitIcon(g_world.teams[c->winner].kits[0], 20, y, 1);
                drawTextInWidth(won ? g_world.teams[c->winner].name : "-", 188, y, 126, TEXT, won && c->winner == frame.user ? C_GOOD : C_TXT);
                // Tiers 0 to 2 advance 11 pixels and deeper ones 10, which fits more rows before
                // LAST_ROW.
                y += tier <= 2 ? 11 : 10;
            }
        }
    }
}

void europeanCups(CupColumn& cups) {
    const Career& k = g_career;
    cups.line("Ligue des champions", k.uclComp, true);
    // The presence of the third cup decides the name of the second: without a uecl competition it
    // is labelled "Coupe UEFA" and the "Ligue Conférence" row is left out.
    cups.line(k.ueclComp < 0 ? "Coupe UEFA" : "Ligue Europa", k.uelComp, true);
    if (k.ueclComp >= 0) cups.line("Ligue Conférence", k.ueclComp, true);
    cups.line("Supercoupe de l'UEFA", k.euroSuperCupComp, false);
    const Competition* intertoto = compAt(k.intertotoComp);
    // Drawn by hand because line() shows a single winner, while this row lists every valid team in
    // finalOrder. It waits for the end of the competition, and uses the x positions of line() to
    // stay aligned.
    if (intertoto && intertoto->finished) {
        std::string winners;
        for (int32_t team : intertoto->finalOrder) {
            if (!g_world.validTeam(team)) continue;
            if (!winners.empty()) winners += ", ";
            winners += g_world.teams[team].shortName;
        }
        drawTextPx("Intertoto", 344, cups.y, TEXT, C_DIM);
        drawTextInWidth(winners, 466, cups.y, 170, TEXT, C_TXT);
        cups.y += 11;
    }
    cups.y += 3;
}

void continentalCups(CupColumn& cups, const SeasonEndFrame& frame) {
    const int nation = World::nationIndex(frame.countryCode.c_str());
    const std::vector<Competition>& comps = g_career.season.competitions;
    // Goes by index because line() takes an index, not a competition. The filter is the one the
    // places tab applies to its continental winners.
    for (int i = 0; i < (int)comps.size(); ++i) {
        const Competition& c = comps[i];
        const bool shown = frame.women ? c.kind == KIND_WOMEN_CUP
                                       : nation >= 0 && isContinentalKind(c.kind) && c.contextId == NATIONS[nation].confed;
        if (shown) cups.line(c.shortName, i, true);
    }
}

void otherChampions(CupColumn& cups, const SeasonEndFrame& frame, int selected) {
    cups.heading("AUTRES PAYS - CHAMPIONS");
    for (int p = 0; p < (int)g_career.pyramids.size(); ++p) {
        const Pyramid& pyramid = g_career.pyramids[p];
        // Leaves out the country already shown on the left and the pyramids tied to a region. The
        // next two tests drop the youth pyramids and those of the other sex, so a women's career
        // lists women's champions.
        if (p == selected || pyramid.region >= 0) continue;
        if (pyramid.key == "U19" || pyramid.key == "U17" || pyramid.key == "U15") continue;
        if (isWomenPyramid(pyramid) != frame.women) continue;
        const int top = pyramid.poolIndex(0, 0);
        // Guards the [0] accesses of the line() call below; a pyramid without a top pool, a
        // competition or a tier is passed over.
        if (top < 0 || pyramid.pools[top].leagueComps.empty() || pyramid.tiers.empty()) continue;
        // y only grows, so nothing after this could fit and the loop can end.
        if (cups.y > LAST_ROW) break;
        cups.line(pyramid.tiers[0].name, pyramid.pools[top].leagueComps[0], false);
    }
}

}  // namespace

// Fills the left column first, then the right one from top to bottom: national cups, regional cups
// for a French men's club, Europe or the continent, other countries. The last section gets only
// the height the earlier ones leave.
void drawHonoursTab(const SeasonEndFrame& frame) {
    const int selected = g_career.selectedPyramid();
    countryChampions(frame, selected);
    const bool french = frame.countryCode == "FRA" && !frame.women;
    CupColumn cups{frame.user, frame.top + 16};
    cups.heading(frame.countryName + " - COUPES");
    const Competition* national = compAt(g_career.domesticCup(-1));
    // The null test is needed here, before line() makes its own, because the label is read from
    // the competition.
    if (national) cups.line(national->shortName, g_career.domesticCup(-1), true);
    if (french) cups.line("Coupe de la Ligue", g_career.leagueCupComp, true);
    for (int32_t women : g_career.womenComps) {
        const Competition* c = compAt(women);
        // For these cups contextId is compared with a pyramid index, unlike the continental cups,
        // where it is compared with a confederation.
        if (c && c->contextId == selected) cups.line(c->shortName, women, true);
    }
    cups.y += 3;
    if (french) {
        cups.heading("COUPES RÉGIONALES");
        cups.line("Méga Coupe des Régions", g_career.megaCupComp, true);
    }
    cups.y += 3;
    cups.heading(frame.european ? "EUROPE" : "CONTINENT");
    if (frame.european) europeanCups(cups);
    else continentalCups(cups, frame);
    otherChampions(cups, frame, selected);
}
