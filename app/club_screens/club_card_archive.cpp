// The club card's archive page: the club's records since the career began and
// its all-time scorers and assisters, this season counted (see club_card.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/text_utils.h"
#include "career/archive_scorers.h"
#include "career/career.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the club's records in a left column and its leading scorers and assisters in a right one,
// reading the running career and the world. drawClubArchive is the entry and places both columns
// from tabY. It fetches the scorers once through mergedScorers and gives that list to drawLeaders
// twice, first for goals, then for assists. The y that the first call returns sets where the
// assisters' title and rows go.
constexpr Color RULE{240, 200, 60, 120};

const char* plural(int n) { return i18n::plural(n, "", "s"); }

// A title in C_HI with a rule over the rest of the column.
void drawTitle(const std::string& title, int x, int y, int ruleY, int columnWidth) {
    // The rule ends at x + 4 + columnWidth whatever the title's length: with x 326, a column of
    // 300 and a title 100 pixels wide, it runs from 430 to 630.
    drawTextPx(title, x, y, 10, C_HI);
    const int w = textWidth(title, 10);
    DrawRectangle(x + 4 + w, ruleY, columnWidth - w, 1, RULE);
}

// An opponent index that names no team prints "?", so the score and the year still show.
std::string recordText(int goalsFor, int goalsAgainst, int opponent, int year) {
    const std::string name = g_world.validTeam(opponent) ? g_world.teams[opponent].shortName : "?";
    return fmt("%d-%d contre ", goalsFor, goalsAgainst) + name + fmt(" (%d)", year);
}

// The club's records, from (x, y) down; the y reached.
int drawRecords(int team, int x, int y) {
    // The lambda holds y by reference and moves it 11 pixels per row drawn, so a record that is
    // left out leaves no gap.
    auto row = [&](const std::string& label, const std::string& value) {
        drawTextPx(label, x + 4, y, 10, C_DIM);
        drawTextInWidth(value, x + 110, y, 190, 10, C_TXT);
        y += 11;
    };
    const auto found = g_career.clubArchive.find(team);
    if (found == g_career.clubArchive.end()) {
        drawTextPx("Aucune archive : les données sont enregistrées à chaque fin de saison.", 16, y, 10, C_DIM);
        y += 11;
    } else {
        const ClubArch& a = found->second;
        if (a.bestLevel <= 98)
            row("Meilleur classement",
                ordinal(a.bestRank) + " en " + a.bestLeague + fmt(" (%d)", a.bestYear));
        // domesticCup's result is checked against the season's competitions before it is used as
        // an index; outside that range the row takes a general label.
        const int cup = g_career.domesticCup(team);
        const std::vector<Competition>& comps = g_career.season.competitions;
        const std::string cupName = cup >= 0 && cup < (int)comps.size() ? comps[cup].shortName : "Coupe nationale";
        // Each run under its own field's label.
        const std::pair<std::string, const ArchRun*> runs[7] = {
            {cupName, &a.nationalCup},          {"Coupe de la Ligue", &a.leagueCup},
            {"Coupe régionale", &a.regionalCup}, {"Coupe de district", &a.districtCup},
            {"Méga Coupe rég.", &a.megaCup},     {"Ligue des champions", &a.firstEuroCup},
            {"Coupe UEFA", &a.secondEuroCup},
        };
        // A result of 0 still gets its row; only a negative one is left out.
        for (const auto& [label, run] : runs)
            if (run->result >= 0) row(label, std::string(run->label) + fmt(" (%d)", run->year));
        // The goals and the opponent must both be set, that is not negative.
        if (a.bigWinFor >= 0 && a.bigWinOpponent >= 0)
            row("Plus large victoire", recordText(a.bigWinFor, a.bigWinAgainst, a.bigWinOpponent, a.bigWinYear));
        if (a.bigLossAgainst >= 0 && a.bigLossOpponent >= 0)
            row("Plus lourde défaite",
                recordText(a.bigLossFor, a.bigLossAgainst, a.bigLossOpponent, a.bigLossYear));
        row("Saisons / titres", fmt("%d saison%s, %d titre%s de champion", a.seasons, plural(a.seasons), a.titles,
                                    plural(a.titles)));
    }
    // The attendance comes from the world, so it shows even for a club with no archive. The index
    // relies on the validTeam test in drawClubArchive.
    const int record = g_world.teams[team].stadiumInfo.recordAttendance;
    if (record > 0) row("Record d'affluence", groupedCount(record) + " spectateurs");
    return y;
}

// The best six by goals (or assists) from y down; the y reached.
int drawLeaders(std::vector<ArchScorer> list, bool goals, int y) {
    auto count = [goals](const ArchScorer& s) { return goals ? s.goals : s.assists; };
    // The list is a copy, so sorting it leaves the caller's order alone. With the highest counts
    // first, the row loop can stop at the first count below 1.
    std::sort(list.begin(), list.end(), [&](const ArchScorer& a, const ArchScorer& b) { return count(a) > count(b); });
    if (list.empty() || count(list[0]) < 1) {
        drawTextPx("-", 328, y, 10, C_DIM);
        return y + 11;
    }
    // Six leaders at most, each row above the footer's bar (y 346).
    for (int i = 0; i < (int)list.size() && i < 6 && count(list[i]) >= 1 && y + 10 <= 346; ++i) {
        drawTextPx(fmt("%d. ", i + 1) + list[i].name, 328, y, 10, i == 0 ? C_HI : C_TXT);
        drawTextPx((goals ? countText(count(list[i]), "but", "buts") : countText(count(list[i]), "passe", "passes")), 570, y, 10, C_DIM);
        y += 11;
    }
    // Three rows from y 150 return 183.
    return y;
}

}  // namespace

// The stored scorers are copied, so the season's figures go into the copy and are not added to the
// archive again at each frame. An index that names no team gets the archived lines alone.
std::vector<ArchScorer> mergedScorers(int team) {
    std::vector<ArchScorer> list;
    const auto archived = g_career.clubScorers.find(team);
    if (archived != g_career.clubScorers.end()) list = archived->second;
    if (!g_world.validTeam(team)) return list;
    for (const Player& p : g_world.teams[team].squad)
        if (p.goals != 0 || p.assists != 0) addSeasonFigures(list, p);
    return list;
}

void drawClubArchive(int team, int tabY) {
    if (!g_world.validTeam(team)) return;
    const int top = tabY + 16;
    drawTitle("RECORDS DU CLUB (depuis le début de la carrière)", 14, top, tabY + 21, 292);
    drawRecords(team, 12, top + 12);

    const std::vector<ArchScorer> scorers = mergedScorers(team);
    drawTitle("MEILLEURS BUTEURS", 326, top, tabY + 21, 300);
    const int y = drawLeaders(scorers, true, tabY + 28);
    // With tabY 100 the scorers start at 128; six of them return 194, which puts this title at 198
    // and the assisters at 210.
    drawTitle("MEILLEURS PASSEURS", 326, y + 4, y + 9, 300);
    drawLeaders(scorers, false, y + 16);
}
