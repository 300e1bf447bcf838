// The tournament end (see tournament_end.h).
#include "app/career_screens/tournament_end.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/coach.h"
#include "competition/competition.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Shows the winner and the fate of the player's sides, then moves the career on. For a national
// coach, closeCampaign ends the campaign through the hooks and goes either to the job offers or to
// a new campaign in the hub. Other careers end at the main menu. The messages and offers are
// stored in globals because another screen shows them later, and the coach services go through
// g_coachCampaign so that a test can replace them.
std::vector<std::string> g_coachMsgs;
std::vector<int> g_coachOffers;
ListW g_coachJobLW;

// The lambdas capture nothing, which lets them convert to plain function pointers. They read
// g_career when called, not when the table is built.
const CoachCampaignHooks COACH_CAMPAIGN{
    [] { return g_career.coachResult(); },
    [] { return g_career.coachObjectiveText(); },
    [](std::vector<std::string>& msgs) { g_career.endCoachCampaign(msgs); },
    [] { g_career.startCoachCampaign(); },
};
// A copy, so a test can replace entries here and restore them from COACH_CAMPAIGN.
CoachCampaignHooks g_coachCampaign = COACH_CAMPAIGN;

namespace {

constexpr int TEXT = 10;
constexpr int MAX_OFFERS = 5;

int tournamentIndex() {
    // A custom career uses competition 0, the others the index in intlFinalComp. An index outside
    // the list becomes -1, which the callers take as no tournament.
    const int index = g_career.mode == MODE_CUSTOM ? 0 : g_career.intlFinalComp;
    return index >= 0 && index < (int)g_career.season.competitions.size() ? index : -1;
}

bool inTies(const Stage& stage, int side) {
    return std::any_of(stage.ties.begin(), stage.ties.end(),
                       [&](const Tie& t) { return t.teamA == side || t.teamB == side; });
}

void closeCampaign() {
    g_coachMsgs.clear();
    // Must run before coachState is read, so that the verdict of this campaign decides the branch.
    g_coachCampaign.endCampaign(g_coachMsgs);
    if (g_career.coachState != 0) {
        // Drawn once and stored: each call consumes numbers from g_rng and could give other
        // offers.
        g_coachOffers = coachOffers(g_career.coachNation, g_career.coachCat, g_rng);
        // A fresh list, so no selection is left from an earlier visit.
        g_coachJobLW = ListW{};
        g_screen = SCR_COACH_JOBS;
        return;
    }
    // The type and year for the notice are read after this call, so they describe the new
    // campaign. The autosave comes last and stores the finished change.
    g_coachCampaign.startCampaign();
    g_needAdvance = true;
    const int type = g_career.intlType;
    const char* name = type >= 0 && type < NUM_INTL_TYPES ? INTL_NAMES[type] : "";
    g_hubNotice = fmt("Nouvelle campagne : %s %d", name, g_career.year);
    openHub();
    autosave();
}

}  // namespace

std::string tournamentStatus(int tournament, int side) {
    if (tournament < 0 || tournament >= (int)g_career.season.competitions.size()) return "non qualifié";
    const Competition& c = g_career.season.competitions[tournament];
    if (g_career.mode == MODE_CUSTOM && c.format == FMT_LEAGUE) {
        const auto at = std::find(c.finalOrder.begin(), c.finalOrder.end(), side);
        if (at == c.finalOrder.end()) return "-";
        // Position 2 in the final order is place 3. A side missing from the order has already
        // returned "-".
        const int place = (int)(at - c.finalOrder.begin()) + 1;
        return place == 1 ? "CHAMPION !" : ordinal(place) + " place";
    }
    if (c.stages.empty()) return "non qualifié";
    // The side stands in a stage by one of its ties or groups.
    const auto inStage = [side](const Stage& stage) {
        return inTies(stage, side) || std::any_of(stage.groups.begin(), stage.groups.end(), [&](const auto& g) {
                   return std::find(g.begin(), g.end(), side) != g.end();
               });
    };
    // The first stage decides qualification: a side absent from it is not qualified, whatever the
    // later stages hold.
    if (!inStage(c.stages[0])) return "non qualifié";
    // The last stage the side played, a second group round included.
    std::string status = "phase de groupes";
    // Later stages overwrite earlier ones and the loop does not stop at a gap, so a side that
    // skipped a round still gets its last one. With ties in stages 1 and 2 of four, it gets the
    // name of stage 2.
    for (size_t s = 1; s < c.stages.size(); ++s)
        if (inStage(c.stages[s])) status = c.stages[s].name;
    if (c.winner == side) status = "VAINQUEUR !";
    return status;
}

std::vector<int> coachOffers(int nation, int category, Rng& rng) {
    // The same number indexes NATIONS and the world's teams, so it must be valid in both.
    if (nation < 0 || nation >= NUM_NATIONS || !g_world.validTeam(nation)) return {};
    const float own = g_world.teams[nation].strength;
    std::vector<std::pair<float, int>> scored;
    // The loop ends at the first nation without a valid team rather than skipping it.
    for (int i = 0; i < NUM_NATIONS && g_world.validTeam(i); ++i) {
        if (!nationEligible(i) || i == nation) continue;
        if (category >= 2 && NATIONS[i].confed != 0) continue;
        const float s = g_world.teams[i].strength;
        // The bound is strict: for a strength of 80, a nation at 78 is refused and one at 77.5 is
        // kept.
        if (!(s < own - 2)) continue;
        // The lowest score is best. For a strength of 80 the aim is 72: a nation at 70 with a draw
        // of 0.5 scores 2 + 3 = 5, while one at 75 with a draw of 0.1 scores 3 + 0.6 = 3.6 and
        // comes first.
        scored.push_back({std::fabs(s - (own - 8)) + 6 * rng.uniform(), i});
    }
    std::sort(scored.begin(), scored.end());
    std::vector<int> offers;
    for (size_t k = 0; k < scored.size() && (int)k < MAX_OFFERS; ++k) offers.push_back(scored[k].second);
    return offers;
}

void drawTournamentEnd() {
    const int index = tournamentIndex();
    if (index >= 0) {
        Competition& c = g_career.season.competitions[index];
        // Fills in a missing winner from the final order and stores it in the career. It runs
        // before the status lines, which compare sides with c.winner.
        if (c.winner < 0 && !c.finalOrder.empty()) c.winner = c.finalOrder[0];
        if (g_world.validTeam(c.winner)) {
            const Team& winner = g_world.teams[c.winner];
            drawKitIcon(winner.kits[0], 308, 50, 3);
            drawTextCentered("VAINQUEUR", 320, 80, TEXT, C_DIM, true);
            drawTextCentered(winner.name, 320, 94, 20, C_HI, true);
        }
    }
    int y = 130;
    for (int side : g_career.season.controlledTeams) {
        if (!g_world.validTeam(side)) continue;
        drawTextCentered(g_world.teams[side].name + " : " + tournamentStatus(index, side), 320, y, TEXT, C_TXT, true);
        // The coach's lines below hang from the final y: after two sides it is 154, so the
        // objective is drawn at 160 and the result at 174.
        y += 12;
    }
    if (g_career.coachMode) {
        drawTextCentered("Objectif de la fédération : " + g_coachCampaign.objectiveText(), 320, y + 6, TEXT, C_DIM, true);
        // Lower levels are better: a result above the objective is drawn as a failure, an equal
        // one as a success.
        const int result = g_coachCampaign.result();
        drawTextCentered("Résultat : " + resultLevelName(result), 320, y + 20, TEXT,
                         result > g_career.coachObjective ? C_BAD : C_GOOD, true);
        const bool next = button(450, 326, 180, 16, "Campagne suivante >>", false, true);
        drawFooter("OK : campagne suivante");
        // Going back is tested first and leaves the campaign open. A click counts here only on the
        // button, while the page without a coach takes one anywhere.
        if (IN.back) openHub();
        else if (next || IN.ok || IN.enter) closeCampaign();
        return;
    }
    drawFooter("OK : menu principal");
    if (IN.back) {
        openHub();
    } else if (IN.ok || IN.enter || IN.click) {
        // Ends the career session before the main menu opens; going back to the hub leaves the
        // flag alone.
        g_careerActive = false;
        g_screen = SCR_MAIN;
    }
}
