// The club card's calendar page: the team's fixtures of the season in date
// order with their results, the competitions it plays, and the match sheet of
// a fixture (see club_card.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/club_screens/club_card.h"
#include "app/matchday/match_sheet.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Lists a team's fixtures of the season under a line naming its competitions, and opens the match
// sheet of a chosen row. ficheFixtures gathers the fixtures into one shared cache, which
// ficheCompetitions and drawFicheCalendar both read. The cache holds only dates and indices, so
// results are looked up in the career at each frame through ficheScore. drawFicheCalendar also
// moves the list to the next match once when the team shown changes, using g_lastFicheCal.
int g_lastFicheCal = -1;

namespace {

// The fixture list and what it was built for.
struct CalendarCache {
    std::vector<FM> fixtures;
    int team = -1;
    int year = -1;
    int serial = -1;
    // The two counts show that the season's fixture list has grown or shrunk, as when a further
    // round is added; a match being played changes neither and needs no rebuild.
    size_t competitions = 0;
    size_t matches = 0;
};
CalendarCache g_calendar;

size_t seasonFixtureCount() {
    size_t n = 0;
    for (const Competition& c : g_career.season.competitions) n += c.matches.size();
    return n;
}

bool plays(const MatchRes& r, int team) { return r.home == team || r.away == team; }

}  // namespace

// The reference is to the shared cache: a call for another team replaces its contents, so it must
// not be kept across one.
const std::vector<FM>& ficheFixtures(int team) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    const size_t matches = seasonFixtureCount();
    CalendarCache& k = g_calendar;
    if (k.team == team && k.year == g_career.season.year && k.serial == g_careerSerial &&
        k.competitions == comps.size() && k.matches == matches)
        return k.fixtures;
    k.fixtures.clear();
    // The date belongs to the round, so the walk goes through stages and rounds instead of
    // straight over the competition's matches. Each match index is range-checked before use.
    for (int c = 0; c < (int)comps.size(); ++c)
        for (const Stage& stage : comps[c].stages)
            for (const Round& round : stage.rounds)
                for (int32_t m : round.matches)
                    if (m >= 0 && m < (int)comps[c].matches.size() && plays(comps[c].matches[m], team))
                        k.fixtures.push_back({round.date, c, m});
    // The stable sort keeps fixtures of the same date in competition order, so the rows come out
    // the same after each rebuild.
    std::stable_sort(k.fixtures.begin(), k.fixtures.end(), [](const FM& a, const FM& b) { return a.date < b.date; });
    k.team = team;
    k.year = g_career.season.year;
    k.serial = g_careerSerial;
    k.competitions = comps.size();
    k.matches = matches;
    return k.fixtures;
}

// Sorting the competition indices puts repeats side by side, so comparing with the last one is
// enough: 4, 0, 4, 0 becomes 0, 0, 4, 4 and gives two names. No index equals the starting -1.
std::vector<std::string> ficheCompetitions(int team) {
    std::vector<std::string> names;
    const std::vector<Competition>& comps = g_career.season.competitions;
    int last = -1;
    std::vector<int> playing;
    for (const FM& f : ficheFixtures(team)) playing.push_back(f.comp);
    std::sort(playing.begin(), playing.end());
    for (int c : playing) {
        if (c == last) continue;
        last = c;
        const Competition& comp = comps[c];
        // The winner is looked at only once the competition is finished.
        const char* state = !comp.finished ? " (en cours)" : comp.winner == team ? " (vainqueur)" : " (terminé)";
        names.push_back(comp.shortName + state);
    }
    return names;
}

// The indices are not checked here; drawFicheCalendar passes those of ficheFixtures, which are in
// range. An unplayed match returns before its goals are read.
std::pair<std::string, Color> ficheScore(int team, int comp, int match) {
    const MatchRes& r = g_career.season.competitions[comp].matches[match];
    if (!r.played) return {"à jouer", C_DIM};
    const bool home = r.home == team;
    const int mine = home ? r.homeGoals : r.awayGoals, theirs = home ? r.awayGoals : r.homeGoals;
    std::string text = fmt("%d - %d", mine, theirs);
    if (r.extraTime) text += " ap";
    Color colour = mine > theirs ? C_GOOD : mine < theirs ? C_BAD : C_HI;
    // Penalties count as taken when both figures are 0 or more. They set the colour only when the
    // goals are level: 1-1 with 3-2 on penalties for the team is drawn in C_GOOD.
    if (r.homePens >= 0 && r.awayPens >= 0) {
        const int myPens = home ? r.homePens : r.awayPens, theirPens = home ? r.awayPens : r.homePens;
        text += fmt(" (%d-%d tab)", myPens, theirPens);
        if (mine == theirs) colour = myPens > theirPens ? C_GOOD : C_BAD;
    }
    return {text, colour};
}

bool drawFicheCalendar(int team, int tabY) {
    // The wrapped text and the list share this number of rows: tabY 100 gives 18, so the text may
    // take up to 15 lines.
    const int top = tabY + 16, rows = (326 - tabY) / 12;
    const std::vector<Competition>& comps = g_career.season.competitions;
    const std::vector<FM>& fixtures = ficheFixtures(team);

    std::string joined;
    for (const std::string& name : ficheCompetitions(team)) joined += (joined.empty() ? "" : "   ") + name;
    std::vector<std::string> lines = wrapTextSz(joined.empty() ? "Compétitions : aucune" : "Compétitions : " + joined, 610, 10);
    // The list keeps at least three rows; further lines end the text.
    const int k = std::min((int)lines.size(), std::max(1, rows - 3));
    if ((int)lines.size() > k) {
        lines.resize(k);
        lines.back() = fitText(lines.back() + " ...", 610, 10);
    }
    for (int i = 0; i < k; ++i) drawTextPx(lines[i], 16, top + 11 * i, 10, C_HI);

    // The fixtures are in date order, so the first unplayed one is the next match. It stays -1
    // when all are played.
    int next = -1;
    for (int i = 0; i < (int)fixtures.size() && next < 0; ++i)
        if (!comps[fixtures[i].comp].matches[fixtures[i].match].played) next = i;
    // The jump happens once per team, since repeating it at each frame would undo the user's
    // scrolling. It leaves three earlier matches in view: next 10 puts row 7 at the top. Below 4
    // the list stays as it is.
    if (g_lastFicheCal != team) {
        g_lastFicheCal = team;
        if (next >= 4) {
            g_ficheLW.sel = next;
            g_ficheLW.top = next - 3;
        }
    }

    if (fixtures.empty())
        drawTextPx("Aucun match programmé pour cette équipe.", 16, top + 11 * k + 4, 10, C_DIM);
    // Each line of text moves the list down 11 pixels and costs it one 12-pixel row, so the list
    // ends no lower than y 344.
    const int chosen = listRun(
        g_ficheLW, (int)fixtures.size(), 12, top + 11 * k + 2, 616, rows - k, 12,
        [&](int i, int x, int y, bool selected) {
            const FM& f = fixtures[i];
            const Competition& comp = comps[f.comp];
            const MatchRes& r = comp.matches[f.match];
            const Color ink = selected ? BLACK : i == next ? C_HI : C_TXT;
            drawTextInWidth(dateOf(f.date), x + 4, y + 1, 90, 10, ink);
            drawTextInWidth(comp.shortName, x + 96, y + 1, 110, 10, selected ? BLACK : C_DIM);
            const bool home = r.home == team;
            drawTextPx(home ? "dom." : "ext.", x + 210, y + 1, 10, selected ? BLACK : C_DIM);
            const int opponent = home ? r.away : r.home;
            // An opponent that names no team leaves the kit and name blank; the rest of the row is
            // still drawn.
            if (g_world.validTeam(opponent)) {
                drawKitIcon(g_world.teams[opponent].kits[0], x + 244, y + 1, 1);
                drawTextInWidth(g_world.teams[opponent].name, x + 256, y + 1, 220, 10, ink);
            }
            const auto [score, colour] = ficheScore(team, f.comp, f.match);
            drawTextPx(score, x + 490, y + 1, 10, selected ? BLACK : colour);
        },
        true);
    // An index outside the list means that no row was opened in this frame.
    if (chosen < 0 || chosen >= (int)fixtures.size()) return false;
    openMatchInfo(fixtures[chosen].comp, fixtures[chosen].match, SCR_FICHE);
    return true;
}
