// The competition archive, screen 68, and the index of the career's archive
// that it shares with the honours history (see history_screens.h).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/save/fixed_text.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Lists the archived competition families on the left and, on the right, the seasons, scorers or
// assisters of the one under the cursor. Both sides read an index of positions in the career's
// archive vectors, not copies, so it must be fetched through archiveIndex, which rebuilds it when
// those vectors change size or address. g_caSel below 0 gives the keys to the left list, otherwise
// to the right one. The three right-hand views share g_caLW2, which is reset whenever the view or
// the chosen family changes.
int g_caMode = 0;
ListW g_caLW;
ListW g_caLW2;

namespace {

// The well-known families, in the order the list shows them.
const char* const TOP[10] = {"Ligue 1",           "Ligue 2",        "Ligue 3",          "Coupe de France",
                             "Coupe de la Ligue", "Trophée des champions", "Ligue des champions", "Ligue Europa",
                             "Coupe UEFA",        "Ligue Conférence"};

// What the index was built from.
struct IndexKey {
    int serial = -1, year = 0;
    size_t records = 0, lines = 0;
    // The data addresses catch a vector that was replaced or reallocated while its size stayed the
    // same.
    const void* recordData = nullptr;
    const void* lineData = nullptr;
    bool operator==(const IndexKey&) const = default;
};
IndexKey g_indexKey;
ArchiveIndex g_index;

IndexKey currentKey() {
    // The values follow the field order of IndexKey; the two sizes and the two addresses would
    // swap without a compile error.
    return {g_careerSerial,         g_career.year, g_career.compArchive.size(), g_career.compAllTime.size(),
            g_career.compArchive.data(), g_career.compAllTime.data()};
}

// Returns the family's number, adding it at first sight. The number indexes families, seasons,
// scorers and assisters alike, so the four vectors must grow together.
int familyOf(ArchiveIndex& index, std::string_view text) {
    std::string family(text);
    // The name is passed as an lvalue and therefore copied into the map, which leaves it intact
    // for the move below.
    auto [it, fresh] = index.byName.try_emplace(family, (int)index.families.size());
    if (fresh) {
        index.families.push_back(std::move(family));
        index.seasons.emplace_back();
        index.scorers.emplace_back();
        index.assisters.emplace_back();
    }
    return it->second;
}

void buildIndex() {
    // Built in a local and moved over g_index at the end, so nothing of the previous index
    // survives.
    ArchiveIndex index;
    const std::vector<CompArchRec>& records = g_career.compArchive;
    const std::vector<CompAllTime>& lines = g_career.compAllTime;
    for (int i = 0; i < (int)records.size(); ++i) {
        const int f = familyOf(index, textOf(records[i].family));
        index.seasons[f].push_back(i);
    }
    for (int i = 0; i < (int)lines.size(); ++i) {
        const int f = familyOf(index, textOf(lines[i].family));
        index.scorers[f].push_back(i);
    }
    // Latest season first; records of the same year keep their archive order.
    for (std::vector<int>& list : index.seasons)
        std::stable_sort(list.begin(), list.end(), [&records](int a, int b) { return records[a].year > records[b].year; });
    for (size_t f = 0; f < index.scorers.size(); ++f) {
        // The copy is taken before either sort, so players level on goals or on assists stay in
        // the order of the all-time lines in both lists.
        index.assisters[f] = index.scorers[f];
        std::stable_sort(index.scorers[f].begin(), index.scorers[f].end(),
                         [&lines](int a, int b) { return lines[a].goals > lines[b].goals; });
        std::stable_sort(index.assisters[f].begin(), index.assisters[f].end(),
                         [&lines](int a, int b) { return lines[a].assists > lines[b].assists; });
    }
    // The list shows the families that have seasons, well-known ones first.
    std::vector<std::pair<int, std::string>> keys(index.families.size());
    for (int f = 0; f < (int)index.families.size(); ++f) {
        // Pairs compare by rank first and by sort key second, so families outside the well-known
        // ones, all ranked 99, fall into sort-key order. Computing the keys once spares the sort
        // from rebuilding them at each comparison.
        keys[f] = {familyRank(index.families[f]), sortKey(index.families[f])};
        // A family known only from all-time lines keeps its number and lists but gets no row.
        if (!index.seasons[f].empty()) index.order.push_back(f);
    }
    std::stable_sort(index.order.begin(), index.order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    g_index = std::move(index);
}

void backToHub() {
    if (IN.back) openHub();
}

void seasonsView(const std::vector<int>& lines, bool active) {
    drawTextPx("Saison", 236, 66, 10, C_DIM);
    drawTextPx("Vainqueur / finaliste", 292, 66, 10, C_DIM);
    drawTextPx("Buteur / passeur", 466, 66, 10, C_DIM);
    listRun(
        g_caLW2, (int)lines.size(), 232, 78, 396, 11, 22,
        [&](int i, int x, int y, bool selected) {
            const CompArchRec& r = g_career.compArchive[lines[i]];
            // The stored year is the one in which the season ends: 2026 prints "2025-26" and 2000
            // prints "1999-00".
            drawTextPx(fmt("%d-%02d", r.year - 1, ((r.year % 100) + 100) % 100), x + 4, y + 1, 10,
                       selected ? BLACK : C_TXT);
            // The test for a winner comes first so that a missing one, stored as a negative index,
            // can never match userTeam and turn green.
            drawTextInWidth(archiveWinner(r), x + 60, y + 1, 170, 10, selected ? BLACK : r.winner >= 0 && r.winner == g_career.userTeam ? C_GOOD : C_HI);
            if (r.finalist >= 0)
                drawTextInWidth(archiveTeamName(r.finalist), x + 60, y + 11, 170, 10, selected ? BLACK : C_DIM);
            const std::string scorer = archiveScorer(r), assister = archiveAssister(r);
            if (!scorer.empty()) drawTextInWidth(scorer, x + 234, y + 1, 156, 10, selected ? BLACK : C_TXT);
            if (!assister.empty()) drawTextInWidth(assister, x + 234, y + 11, 156, 10, selected ? BLACK : C_DIM);
        },
        active);
}

void allTimeView(const std::vector<int>& lines, bool goals, bool active) {
    drawTextPx("Rang  Joueur", 236, 66, 10, C_DIM);
    drawTextPx(goals ? "Buts" : "Passes", 522, 66, 10, C_DIM);
    drawTextPx("Saisons", 576, 66, 10, C_DIM);
    // A family can have archived seasons without any all-time line, in which case a notice
    // replaces the list.
    if (lines.empty()) {
        drawTextPx("Pas de statistiques détaillées pour cette compétition.", 236, 82, 10, C_DIM);
        return;
    }
    listRun(
        g_caLW2, (int)lines.size(), 232, 78, 396, 21, 12,
        [&](int i, int x, int y, bool selected) {
            const CompAllTime& l = g_career.compAllTime[lines[i]];
            const Color ink = selected ? BLACK : C_TXT;
            drawTextPx(fmt("%2d", i + 1), x + 4, y + 1, 10, ink);
            drawTextInWidth(std::string(textOf(l.name)), x + 26, y + 1, 150, 10, ink);
            // The player's line is still shown when his team index is no longer valid, just
            // without a club.
            if (g_world.validTeam(l.team))
                drawTextInWidth(g_world.teams[l.team].shortName, x + 180, y + 1, 90, 10, selected ? BLACK : C_DIM);
            drawTextPx(fmt("%d", goals ? l.goals : l.assists), x + 290, y + 1, 10, selected ? BLACK : C_HI);
            drawTextPx(fmt("%d", l.seasons), x + 346, y + 1, 10, ink);
        },
        active);
}

}  // namespace

const ArchiveIndex& archiveIndex() {
    const IndexKey key = currentKey();
    if (!(key == g_indexKey)) {
        buildIndex();
        // Stored after the build, so the key describes the index now held.
        g_indexKey = key;
    }
    return g_index;
}

int familyRank(const std::string& family) {
    // This is a prefix test, so "Coupe de France" followed by a suffix still ranks 3. The first
    // match in TOP wins.
    for (int i = 0; i < 10; ++i)
        if (family.rfind(TOP[i], 0) == 0) return i;
    return 99;
}

std::string archiveTeamName(int team) {
    // No team gives an empty string, while an index the world does not hold gives "?", so the two
    // cases stay distinct on screen.
    if (team < 0) return {};
    return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?");
}

std::string archiveFamilyShown(const std::string& family) {
    constexpr size_t STORED = sizeof(CompArchRec::family) - 1;
    // If the field held 40 bytes, STORED would be 39: a name of 34 bytes is returned as it is, one
    // of 35 is looked up below.
    if (family.size() + 4 < STORED) return family;  // not cut: a cut keeps at least STORED - 3 bytes
    // The full name can be recovered only from a competition of the current season: the first
    // whose family is longer and starts with the stored text. Without one the stored text is
    // shown.
    for (const Competition& c : g_career.season.competitions) {
        std::string whole = compFamily(c.name);
        if (whole.size() > family.size() && whole.compare(0, family.size(), family) == 0) return whole;
    }
    return family;
}

std::string archiveWinner(const CompArchRec& rec) { return rec.winner < 0 ? std::string("-") : archiveTeamName(rec.winner); }

std::string archiveScorer(const CompArchRec& rec) {
    const std::string name(textOf(rec.topScorer));
    // An empty name is returned unchanged, which the seasons view takes as nothing to draw;
    // otherwise 12 goals give "Name (12 buts)".
    return name.empty() ? name : fmt("%s (%d but%s)", name.c_str(), rec.topScorerGoals, i18n::plural(rec.topScorerGoals, "", "s"));
}

std::string archiveAssister(const CompArchRec& rec) {
    const std::string name(textOf(rec.topAssister));
    return name.empty() ? name : fmt("%s (%d passe%s)", name.c_str(), rec.topAssisterCount, i18n::plural(rec.topAssisterCount, "", "s"));
}

void screenCompArch() {
    drawBackground("Archives des compétitions");
    const ArchiveIndex& index = archiveIndex();
    const int F = (int)index.order.size();
    // Has to return before the clamp further down, whose upper bound F - 1 would be below its
    // lower bound of 0.
    if (F == 0) {
        drawTextCentered("Aucune saison archivée pour l'instant : les archives se remplissent à chaque fin de saison.",
                         320, 90, 10, C_DIM, true);
        drawFooter("Retour");
        backToHub();
        return;
    }
    // The selection outlives a visit, so it may point past a shorter list; -1 returns the keys to
    // the families.
    if (g_caSel >= F) g_caSel = -1;
    if (g_caMode < 0 || g_caMode > 2) g_caMode = 0;
    // Read before the list runs, so the press that chooses a family is not also handled by the
    // right-hand list; that one becomes active in the next frame.
    const bool consulting = g_caSel >= 0;
    const int chosen = listRun(
        g_caLW, F, 8, 34, 220, 25, 12,
        [&](int i, int x, int y, bool selected) {
            // A long name (the regional rounds and their region) is drawn smaller rather than cut.
            drawTextInWidth(archiveFamilyShown(index.families[index.order[i]]), x + 4, y + 1, 214, 10,
                            selected ? BLACK : C_TXT);
        },
        !consulting);
    if (chosen >= 0 && chosen < F) {
        g_caSel = chosen;
        g_caLW2 = ListW{};
    }
    // Follows the cursor rather than g_caSel, so the right side previews families while the user
    // is still browsing.
    const int family = index.order[std::clamp(g_caLW.sel, 0, F - 1)];
    static const char* const VIEWS[3] = {"Saison par saison", "Buteurs de tous les temps",
                                                 "Passeurs de tous les temps"};
    static const int VX[3] = {236, 340, 489}, VW[3] = {100, 145, 145};
    for (int m = 0; m < 3; ++m)
        if (button(VX[m], 34, VW[m], 14, VIEWS[m], m == g_caMode, true) && m != g_caMode) {
            g_caMode = m;
            g_caLW2 = ListW{};
        }
    if (IN.tab) {
        g_caMode = (g_caMode + 1) % 3;
        g_caLW2 = ListW{};
    }
    drawTextInWidth(archiveFamilyShown(index.families[family]), 236, 52, 396, 10, C_HI);
    if (g_caMode == 0) seasonsView(index.seasons[family], consulting);
    else allTimeView(g_caMode == 1 ? index.scorers[family] : index.assisters[family], g_caMode == 1, consulting);
    drawFooter(g_caSel < 0 ? "OK : consulter   Tab : affichage   Retour"
                           : "Haut/Bas : défiler   Tab : affichage   Retour : liste des compétitions");
    if (!IN.back) return;
    // Back works in two steps: from the right-hand list to the families, then from the families to
    // the hub.
    if (g_caSel < 0) openHub();
    else g_caSel = -1;
}
