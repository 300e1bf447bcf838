// The job offers after a sacking (screen 28; see club_posts.h).
#include <cmath>
#include <string>
#include <vector>

#include "app/career_screens/club_posts.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "render/render.h"
#include "render/text.h"
#include "world/rng.h"
#include "world/world.h"

// Builds a short list of clubs close to the sacked manager's old one, shows it, and either moves
// the career to the chosen club or ends it. The list in g_jobs lasts between frames: it is filled
// when empty and cleared on each way out, so the next sacking draws new offers. One extra row
// after the last offer quits the career.
std::vector<int> g_jobs;
ListW g_jobsLW;

namespace {

constexpr int TEXT = 10;
constexpr int MAX_OFFERS = 6;
constexpr float STRENGTH_GAP = 8.0f;

}  // namespace

std::vector<int> jobCandidates() {
    std::vector<int> out;
    const int user = g_career.userTeam;
    if (!g_world.validTeam(user)) return out;
    int pyramid = -1;
    const int tier = g_career.tierOfTeam(user, &pyramid);
    if (tier < 0 || pyramid < 0 || pyramid >= (int)g_career.pyramids.size()) return out;
    const float strength = g_world.teams[user].strength;
    for (const Pool& pool : g_career.pyramids[pyramid].pools) {
        // With the club in tier 2, the pools of tiers 1 to 3 qualify: one division up or down at
        // most.
        if (pool.tier < tier - 1 || pool.tier > tier + 1) continue;
        for (int team : pool.teams) {
            if (team == user || !g_world.validTeam(team)) continue;
            const Team& t = g_world.teams[team];
            // Sides belonging to a parent club make no offer. The gap is strict: from strength 70,
            // a club at 77 qualifies and one at 78 does not.
            if (t.parent < 0 && std::abs(t.strength - strength) < STRENGTH_GAP) out.push_back(team);
        }
    }
    return out;
}

void screenJobs() {
    // With no candidate the list stays empty, so the search runs again each frame and the page
    // shows just the quit row.
    if (g_jobs.empty()) {
        std::vector<int> candidates = jobCandidates();
        // Shuffled before the cut to six; otherwise the offers would always come from the first
        // pools.
        if (candidates.size() >= 2) g_rng.shuffle(candidates);
        if ((int)candidates.size() > MAX_OFFERS) candidates.resize(MAX_OFFERS);
        g_jobs = candidates;
    }
    drawBackground("Vous êtes licencié");
    drawTextCentered("Le président a mis fin à votre contrat. Des clubs vous proposent de prendre leur équipe :", 320,
                     40, TEXT, C_TXT, true);
    const int offers = (int)g_jobs.size();
    auto drawRow = [offers](int i, int x, int y, bool selected) {
        if (i >= offers) {
            drawTextCentered("Quitter la carrière", x + 260, y + 3, TEXT, selected ? BLACK : C_TXT, false);
            return;
        }
        const int team = g_jobs[i];
        if (!g_world.validTeam(team)) return;
        const Team& t = g_world.teams[team];
        drawKitIcon(t.kits[0], x + 4, y + 3, 1);
        drawTextInWidth(t.name, x + 18, y + 3, 260, TEXT, selected ? BLACK : C_TXT);
        drawTextInWidth(g_career.teamLevelName(team), x + 290, y + 3, 220, TEXT, selected ? BLACK : C_DIM);
    };
    const int chosen = listRun(g_jobsLW, offers + 1, 60, 60, 520, 8, 16, drawRow, true);
    drawFooter("OK : accepter l'offre");
    if (chosen < 0 || chosen > offers) return;
    if (chosen == offers) {
        g_jobs.clear();
        g_careerActive = false;
        g_screen = SCR_MAIN;
        return;
    }
    const int team = g_jobs[chosen];
    g_jobs.clear();
    if (!g_world.validTeam(team)) return;
    g_career.changeClub(team);
    g_hubNotice = "Nouveau défi : " + g_world.teams[team].name + " !";
    openHub();
}
