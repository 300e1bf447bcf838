// The clean slate of a new game (see clean_slate.h).
#include "app/clean_slate.h"

#include <utility>

#include "app/career_lists.h"
#include "app/career_screens/hub.h"
#include "app/media/news_inbox.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/custom_comp.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/legends.h"
#include "career/save/raw_save.h"
#include "club/extensions/museum.h"
#include "club/extensions/supporters_index.h"
#include "club/gate.h"
#include "platform/localization.h"
#include "platform/progress.h"
#include "world/world.h"

namespace {

// A career has been started or loaded on the world since it was last laid anew.
bool g_careerWorld = false;

bool hasKey(int team, const TeamKey& key) {
    const Team& t = g_world.teams[team];
    return t.id == key.id && t.kind == key.kind && t.category == key.category && t.nation == key.nation &&
           t.name == key.name;
}

// The world as a load builds it, in place of the running one (about 0.15 s
// on the real world, the old one freed with it).
void rebuildWorld() {
    waitWorld();  // the start-up's build, when a test or a quick player gets here first
    World fresh;
    buildDefaultWorld(fresh);
    std::swap(g_world, fresh);
    if (i18n::language() != "fr") protectWorldNames(g_world);
}

// The career and what the career's units keep of it outside g_career.
void cleanCareer() {
    const bool rulesOff = g_career.careerRulesOff;  // a setting, not part of the career
    g_career = Career();
    g_career.careerRulesOff = rulesOff;
    g_careerActive = false;
    g_levelCache.clear();
    g_intl = IntlState();
    g_lastGate = LastGate{};
    SupporterProfileIndex::forgetAll();
    museumKeysChanged();
}

// The custom competition's selection, set up for the whole run, found again
// in the new world: a team it no longer holds leaves the selection, and the
// controlled slots follow their teams.
void findCustomSelection(const std::vector<TeamKey>& keys) {
    std::vector<int> kept, newPos(keys.size(), -1);
    for (size_t i = 0; i < keys.size(); ++i) {
        const int t = findTeam(keys[i]);
        if (t < 0) continue;
        newPos[i] = (int)kept.size();
        kept.push_back(t);
    }
    for (int& c : g_customCtrl) c = c >= 0 && c < (int)keys.size() ? newPos[c] : -1;
    g_customSel = std::move(kept);
}

// What the run keeps across games, once the world is a new one: the teams
// it chose found again, the teams it made forgotten, and the screens' state.
void afterNewWorld(const std::vector<TeamKey>& custom) {
    findCustomSelection(custom);
    legendForgetTeams();
    cleanScreens();
}

void laySlate() {
    const std::vector<TeamKey> custom = teamKeys(g_customSel);
    progressStep("Construction du monde");
    rebuildWorld();
    cleanCareer();
    afterNewWorld(custom);
}

}  // namespace

void cleanSlate() {
    laySlate();
    g_careerWorld = true;
}

void freshWorldForNewGame() {
    g_careerActive = false;
    if (!g_careerWorld) return;
    ProgressTask task("Nouvelle partie");  // the world is built again: a second or so
    laySlate();
    g_careerWorld = false;
}

bool loadOnCleanSlate(const std::function<bool()>& load) {
    const std::vector<TeamKey> custom = teamKeys(g_customSel);
    if (!load()) return false;
    afterNewWorld(custom);
    g_careerWorld = true;
    return true;
}

void cleanScreens() {
    resetHub();  // a new career serial: the screens' caches of season data start again
    g_needAdvance = false;
    g_hubNotice.clear();
    g_hubNoticeShown.clear();
    resetCareerLists();
    forgetNewsIndex();
    g_poolCache.clear();  // players of the world left behind
}

std::vector<TeamKey> teamKeys(const std::vector<int>& teams) {
    std::vector<TeamKey> keys;
    keys.reserve(teams.size());
    for (int t : teams) {
        TeamKey key;
        if (g_world.validTeam(t)) {
            const Team& team = g_world.teams[t];
            key = TeamKey{t, team.name, team.kind, team.category, team.nation, team.id};
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

int findTeam(const TeamKey& key) {
    if (g_world.validTeam(key.index) && hasKey(key.index, key)) return key.index;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (hasKey(t, key)) return t;
    return -1;
}

std::vector<int> findTeams(const std::vector<TeamKey>& keys) {
    std::vector<int> teams;
    for (const TeamKey& key : keys) {
        const int t = findTeam(key);
        if (t >= 0) teams.push_back(t);
    }
    return teams;
}
