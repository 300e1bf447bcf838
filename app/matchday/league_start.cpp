// The league mode's and the sporting-director career's starts (see league_start.h).
#include "app/matchday/league_start.h"

#include <algorithm>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub.h"
#include "app/clean_slate.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/sporting_new.h"
#include "app/openers.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/save/fixed_text.h"
#include "platform/localization.h"
#include "platform/progress.h"
#include "world/text.h"

namespace {

constexpr int LEAGUE_MODE_YEAR = 2026;
constexpr int MAX_CONTROLLED = 4;
// The options of a league mode, by CareerOption: league cup, away goals, cup
// extra time, classic European cups, play only, no manager life, no bribes.
constexpr uint8_t LEAGUE_MODE_OPTS[8] = {1, 1, 1, 0, 1, 1, 1, 0};

void toast(const char* text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

}  // namespace

std::string leagueModeNotice(int clubs) {
    const char* s = i18n::plural(clubs, "", "s");
    return fmt("Championnat : saison 2026-27 (%d club%s contrôlé%s)", clubs, s, s);
}

void startLeagueMode() {
    g_leagueModePick = false;
    if (g_intlSel.empty()) return;
    const std::vector<TeamKey> keys = teamKeys(g_intlSel);
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    const std::vector<int> chosen = findTeams(keys);
    if (chosen.empty()) {
        toast("Sélectionnez au moins une équipe");
        return;
    }
    for (int i = 0; i < 8; ++i) g_career.opts[i] = LEAGUE_MODE_OPTS[i];
    g_career.newClubCareer(chosen.front(), LEAGUE_MODE_YEAR);
    // No management, no sacking by the president, the user plays the matches.
    g_career.manager.managerMode = 0;
    g_career.manager.noSacking = 1;
    g_career.manager.fullManagerMode = 0;
    const int controlled = std::min((int)chosen.size(), MAX_CONTROLLED);
    g_career.season.controlledTeams.assign(chosen.begin(), chosen.begin() + controlled);
    g_careerActive = true;
    resetHub();
    g_hubNotice = leagueModeNotice(controlled);
    ++g_lvlStampCounter;
    openHub();
    autosave();
}

void sdBegin(int club) {
    const TeamKey key = teamKeys({club}).front();
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    if (club >= 0 && (club = findTeam(key)) < 0) {
        toast("Club introuvable");
        return;
    }
    setText(g_sdNew.firstName, g_sdFirst);
    setText(g_sdNew.lastName, g_sdLast);
    g_career.sportingStart(club, LEAGUE_MODE_YEAR, g_sdNew);
    g_careerActive = true;
    resetHub();
    g_needAdvance = g_career.sporting.attached != 0;
    g_sdPicking = false;
    openSportingHub();
}
