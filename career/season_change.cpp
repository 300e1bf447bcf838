// The season change: the finished season closed in a fixed order (awards,
// summaries, club management's season end, coefficients, promotion and
// relegation, administrative relegations, new clubs, the extensions,
// archives, player histories, ageing), then the next season built and the
// club-management and extension states prepared for it. Each step relies on
// those before it: the archives read the moved pyramids, the new season's
// competitions read the pyramids, the last winners and the European places.
// Each step is named on the progress screen (platform/progress.h) as it begins.
#include <map>
#include <string>
#include <vector>

#include "career/ageing.h"
#include "career/career.h"
#include "career/honours.h"
#include "career/international/coefficients.h"
#include "career/international/euro_places.h"
#include "career/promotion.h"
#include "platform/heap.h"
#include "platform/progress.h"
#include "world/world.h"

namespace {

// Every player's bans, injuries and season counters start the new season at 0.
void clearSeasonCounters() {
    for (size_t t = 0; t < g_world.teams.size(); ++t) {
        progressAt(t, g_world.teams.size());
        Team& team = g_world.teams[t];
        if (!team.squadReady) continue;
        for (Player& p : team.squad) {
            p.suspension = 0;
            p.yellows = 0;
            p.injury = 0;
            p.goals = 0;
            p.apps = 0;
            p.assists = 0;
        }
    }
}

// Every squad of the world is kept for the whole career: the room that the
// season change's moves left unused (a player sold, a prospect joining a
// youth side, the free agents trimmed) is given back, so each squad holds
// exactly its players until the next season's moves.
void fitSquadRoom() {
    for (size_t t = 0; t < g_world.teams.size(); ++t) {
        progressAt(t, g_world.teams.size());
        Team& team = g_world.teams[t];
        if (team.squad.capacity() > team.squad.size()) team.squad.shrink_to_fit();
    }
}

}  // namespace

void Career::keepPlayOnlyState(const std::vector<int32_t>& controlled) {
    if (!opts[OPT_PLAY_ONLY]) return;
    season.controlledTeams = controlled;
    manager.noSacking = 1;
    manager.managerMode = 0;
    manager.sacked = 0;
}

void Career::endSeason() {
    if (!season.finished) return;
    progressStep("Récompenses de la saison");
    prepareSeasonAwards();
    museumSeasonEnd(false);

    const std::vector<int32_t> controlled = season.controlledTeams;
    const std::string label = seasonLabel(year);
    std::vector<std::string> notices;
    progressStep("Bilans de la saison");
    recordSeasonSummaries(label);

    if (sporting.active) sportingSeasonEnd();
    const bool clubCareer = mode == MODE_CLUB && !euroOnly;
    if (clubCareer) {
        progressStep("Fin de saison du club");
        mgrEndSeason(notices);
        fpfCheck(notices);
        returnLoans(notices);
        if (sporting.active) manager.sacked = 0;
    }
    progressStep("Coefficients et places européennes");
    computeUefaPoints(*this);
    computeEuro(*this, true);

    // Promotion and relegation in every pyramid, then what follows from it.
    progressStep("Promotions et relégations");
    const std::map<int32_t, int32_t> levelsBefore = levelSnapshot();
    if (!euroOnly) {
        RankMap ranks;
        for (int p = 0; p < (int)pyramids.size(); ++p) {
            movePyramid(*this, p, ranks);
            progressAt(p + 1, pyramids.size());
        }
    }
    announceLevelChanges(levelsBefore, notices);
    corruptionRelegation(notices);
    bankruptcyRelegation(notices);
    placeFoundedClubs();

    progressStep("Personnalités des joueurs");
    personalitySeasonEnd();
    progressStep("Supporters");
    supportersOnSeasonEnd();
    progressStep("Musées");
    museumSeasonEnd(true);
    progressStep("Archives");
    archiveSeason();
    progressPoint();
    archiveComps();
    progressPoint();
    recordSeasonHistory();
    progressStep("Vieillissement des effectifs");
    ageSquads(userTeam, notices);
    finishPoleSeason(notices);
    clearSeasonCounters();
    retiring.clear();
    manager.presidentRequests = 0;

    // The next season.
    ++year;
    progressStep("Calendrier de la nouvelle saison");
    startSeason();
    keepPlayOnlyState(controlled);
    if (clubCareer) {
        progressStep("Transferts");
        mgrInit();
        aiTransfers(120);
        refreshFreeAgents(40);
    } else if (euroOnly) {
        progressStep("Transferts");
        aiTransfers(60);
    }
    keepPlayOnlyState(controlled);
    season.news.insert(season.news.end(), notices.begin(), notices.end());

    progressStep("Préparation de la nouvelle saison");
    museumState(userTeam);
    directorSync();
    supportersStartSeason();
    personalityInitClub(userTeam);
    if (sporting.active) {
        season.controlledTeams.clear();
        if (sporting.attached) season.controlledTeams.push_back(userTeam);
        sportingPrepare(userTeam);
        sportingTick();
    }
    // Last, before the autosave: what keeps the extensions small.
    progressStep("Rangement");
    museumTrimAll(*this);
    progressPoint();
    supportersTrim(*this);
    progressPoint();
    personalityPrune(*this);
    progressPoint();
    fitSquadRoom();
    // What the change freed (the last season's competitions, the lists it
    // rebuilt) goes back to the system rather than staying with the process.
    returnFreeMemory();
}
