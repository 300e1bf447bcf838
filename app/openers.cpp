// The openers of the shell's share of the screens (see openers.h). The state
// each one resets is declared with the screen that reads it.
#include "app/openers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/career_labels.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/player_card.h"
#include "app/editors/club_editor.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/director_screen.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/museum_screen.h"
#include "app/mode_screens/sporting_new.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "audio/audio.h"
#include "career/career.h"
#include "career/modes/women.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "world/names.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Prepares screens before they are shown: the openers fill the globals their screen reads, then
// set g_screen. Those that take a team or competition check it first and return with nothing
// changed when it is invalid, so the current screen stays. Squads, candidate lists and related
// sides are worked out here once, not on each frame. The helpers above the openers supply default
// clubs, labels and related sides.
constexpr int CEREMONY_JINGLE = 1;
constexpr int NEW_CLUB_YEAR = 2026;  // founding year of a club made outside a club career

// The name a new sporting director starts with.
constexpr char DIRECTOR_FIRST_NAME[] = "Thomas";
constexpr char DIRECTOR_LAST_NAME[] = "Moreau";

// A new club as the editor first shows it.
Team newClub() {
    Team t;
    t.name = "Mon Club";
    t.shortName = "MONCLUB";
    t.stadium = "Stade Municipal";
    t.town.clear();
    t.region = t.department = t.district = -1;
    t.strength = 30;
    t.nation = World::nationIndex("FRA");
    t.culture = 0;
    t.kits[0].shirt = 0x0055A4;
    t.kits[0].second = 0xFFFFFF;
    t.kits[0].shorts = 0xFFFFFF;
    t.kits[0].pattern = 0;
    // A club made during a club career is founded in the career's current year; otherwise
    // NEW_CLUB_YEAR applies.
    t.founded = g_careerActive && g_career.mode == MODE_CLUB ? g_career.year : NEW_CLUB_YEAR;
    // The time is cut to whole seconds, so the seed changes once a second: at 2 seconds it is 7919
    // * 2 + 13 = 15851.
    uint32_t seed = 7919u * (uint32_t)GetTime() + 13u;
    t.presName = randomFullName(0, seed);
    t.presAge = 50;
    t.presPlace.clear();
    return t;
}

// A side's place in its club: a youth side by its category, a reserve by its rank.
const char* relatedLabel(const Team& side) {
    switch (side.category) {
        case CAT_U19: return "Équipe U19";
        case CAT_U17: return "Équipe U17";
        case CAT_U15: return "Équipe U15";
        // Ranks below 2 share the plain reserve label; from rank 2 up the side is shown as the C
        // team.
        default: return side.reserveRank < 2 ? "Équipe réserve" : "Équipe réserve (C)";
    }
}

// The club's first team, then every other side whose first team it is, by index.
std::vector<std::pair<int, std::string>> relatedSides(int team) {
    std::vector<std::pair<int, std::string>> related;
    const Team& t = g_world.teams[team];
    if (t.kind != 1) return related;
    // A side with a valid parent belongs to that parent; without one the team is itself the first
    // team. Opened on reserve 12 of club 5, the list starts with 5 and goes on with the other
    // sides of 5, leaving out 12. Opened on 5, it has no first-team row and lists 12 among the
    // others.
    int first = g_world.validTeam(t.parent) ? t.parent : team;
    if (first != team) related.emplace_back(first, "Équipe première");
    for (int i = 0; i < (int)g_world.teams.size(); ++i) {
        const Team& side = g_world.teams[i];
        if (i == team || side.parent != first) continue;
        related.emplace_back(i, relatedLabel(side));
    }
    return related;
}

void copyName(char (&field)[32], const char* name) {
    // Keeps at most 31 bytes, which leaves room for the terminator written below; memcpy copies
    // only the name's bytes.
    const std::string_view kept = utf8Cut(name, sizeof field - 1);
    std::memcpy(field, kept.data(), kept.size());
    field[kept.size()] = '\0';
}

}  // namespace

int lastUserGroup(const Stage& stage, const std::vector<int32_t>& userTeams) {
    int found = 0;
    for (int g = 0; g < (int)stage.groups.size(); ++g)
        for (int32_t t : stage.groups[g])
            if (std::find(userTeams.begin(), userTeams.end(), t) != userTeams.end()) {
                // The break leaves only the inner loop, so a later group replaces an earlier find:
                // user teams in groups 1 and 3 give 3. With no user team the result is 0, the same
                // as a find in the first group.
                found = g;
                break;
            }
    return found;
}

void openLanguage(int back) {
    protectLanguageScreenTexts();
    g_languageBack = back;
    g_languageChoice = 0;
    const std::vector<i18n::Language>& langs = i18n::languages();
    // The choice stays on the first language when no code matches the current one.
    for (int i = 0; i < (int)langs.size(); ++i)
        if (langs[i].code == i18n::language()) g_languageChoice = i;
    g_screen = SCR_LANGUAGE;
}

void openCompView(int comp, int stage, int group) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (comp < 0 || comp >= (int)comps.size()) return;
    const Competition& c = comps[comp];
    int stages = (int)c.stages.size();
    g_cv = comp;
    g_cvStage = stage < 0 ? c.currentStage : stage;
    // With 3 stages, a request for stage 5 becomes 2. A competition without stages gives -1, which
    // is why the group lookup below tests the index before using it.
    if (g_cvStage >= stages) g_cvStage = stages - 1;
    g_cvGroup = 0;
    if (group < 0 && g_cvStage >= 0)
        g_cvGroup = lastUserGroup(c.stages[g_cvStage], g_career.season.controlledTeams);
    g_cvMode = 0;
    g_cvRound = -1;
    g_cvScroll = 0;
    g_cvLW = ListW{};
    g_screen = SCR_COMP_VIEW;
}

void openHub() {
    ++g_lvlStampCounter;
    g_screen = SCR_HUB;
    // When coaching in a national career, the coach's squad is applied again on each return to the
    // hub.
    if (g_career.coachMode && g_career.mode == MODE_NATIONAL) g_career.coachApplySquad();
}

void openCallup() {
    // The candidates are gathered once here and kept in g_poolCache, filtered by the coached
    // nation, age limit and team category.
    g_poolCache = coachPool(g_career.coachNation, g_career.coachMaxAge(), g_career.coachTeamCat());
    g_callPoolLW = ListW{};
    g_callSelLW = ListW{};
    g_callCol = 0;
    g_screen = SCR_CALLUP;
}

void openPlayer(int team, int slot, int back) {
    if (!g_world.validTeam(team)) return;
    // The squad has to exist before the slot is checked; on a squad not yet made, a good slot
    // would look out of range.
    g_world.ensureSquad(team);
    if (slot < 0 || slot >= (int)g_world.teams[team].squad.size()) return;
    g_plTeam = team;
    g_plIdx = slot;
    g_psychArchive = false;
    g_plBack = back;
    g_plLW = ListW{};
    g_screen = SCR_PLAYER;
}

void openClubEditor(int team, bool forCareer, int back) {
    // Only a non-negative index is checked, as a negative one asks for a new club.
    if (team >= 0 && !g_world.validTeam(team)) return;
    g_editTeam = team;
    g_editForCareer = forCareer;
    g_editBack = back;
    g_edRow = 0;
    g_edTyping = -1;
    g_textMode = false;
    if (team >= 0) {
        // The form edits this copy, so the world's team is not touched by typing. Empty president
        // fields, with age 0 counting as empty, are filled in the copy alone.
        g_ed = g_world.teams[team];
        if (g_ed.presName.empty()) g_ed.presName = presidentName(team);
        if (g_ed.presAge == 0) g_ed.presAge = presidentAge(team);
        if (g_ed.presPlace.empty()) g_ed.presPlace = presidentPlace(team);
        g_edU19 = false;
        // Any side below senior level turns the flag on, so a club with only a U15 side counts
        // too.
        for (const Team& side : g_world.teams)
            if (side.parent == team && side.category != CAT_SENIOR) g_edU19 = true;
    } else {
        g_ed = newClub();
        g_edU19 = true;
    }
    g_screen = SCR_CLUB_EDIT;
}

void openFiche(int team, int back) {
    if (!g_world.validTeam(team)) return;
    g_ficheTeam = team;
    g_ficheBack = back;
    g_world.ensureSquad(team);
    g_ficheLW = ListW{};
    g_fichePage = 0;
    // The division and the related sides are stored on opening, and the second needs a pass over
    // all teams.
    g_ficheDiv = divisionOf(team);
    g_ficheRelated = relatedSides(team);
    g_screen = SCR_FICHE;
}

void openLifeNew() {
    g_lifeNew = Player{};
    g_lifeNew.name = "Nouveau joueur";
    g_lifeNew.age = 17;
    g_lifeNew.pos = 3;
    g_lifeNew.skin = 0;
    g_lifeNew.hair = 0;
    g_lifeNew.female = false;
    g_lifeNat = World::nationIndex("FRA");
    g_lifeTyping = false;
    g_screen = SCR_LIFE_NEW;
}

void openSportingNew() {
    g_sdNew = SportingProfile{};
    // The names are set twice: in the profile's fixed 32-byte fields here, and in g_sdFirst and
    // g_sdLast below. Both must start out the same.
    copyName(g_sdNew.firstName, DIRECTOR_FIRST_NAME);
    copyName(g_sdNew.lastName, DIRECTOR_LAST_NAME);
    g_sdNew.age = 35;
    g_sdNew.nation = World::nationIndex("FRA");
    g_sdNew.experience = 0;
    g_sdNew.reputation = 20;
    g_sdNew.speciality = 0;
    g_sdNew.philosophy = 2;
    g_sdFirst = DIRECTOR_FIRST_NAME;
    g_sdLast = DIRECTOR_LAST_NAME;
    g_sdTyping = -1;
    g_sdNewRows = ListW{};
    g_sdPicking = false;
    g_screen = SCR_SPORTING_NEW;
}

void openDirector() {
    // The analysis runs before the screen becomes current, so its first frame already has the
    // results.
    g_career.directorAnalyse(false);
    g_dsPage = 0;
    g_dsDetail = -1;
    g_dsList = ListW{};
    g_dsText = ListW{};
    g_screen = SCR_DIRECTOR;
}

void openMuseum(int team, int back) {
    if (!g_world.validTeam(team)) return;
    g_muClub = team;
    g_muBack = back;
    g_muPage = g_muYear = g_muCategory = g_muComp = 0;
    g_muDetail = -1;
    g_muList = ListW{};
    g_muText = ListW{};
    // Called before the screen is shown, with a team already checked above.
    g_career.museumState(team);
    g_screen = SCR_MUSEUM;
}

void openBallon(bool replay) {
    g_ballonReplay = replay;
    // With 4 editions a replay shows index 3. With none it gives -1: the screen still opens, but
    // the jingle is skipped, as it is when no edition is pending.
    g_ballonEdition = replay ? (int)g_career.ballonEditions.size() - 1 : g_career.ballonPending();
    g_ballonGender = isWomenTeam(g_career.userTeam) ? 1 : 0;
    g_ballonTime = 0;
    g_screen = SCR_BALLON;
    if (g_ballonEdition >= 0) audioJingle(CEREMONY_JINGLE);
}

void openSeasonAwards(bool replay) {
    g_awardReplay = replay;
    g_awardEdition = g_career.prepareSeasonAwards();
    // A replay falls back to the last stored edition only when none was prepared; a prepared one
    // is shown first. With no stored edition either, the screen opens on a negative index and
    // returns before the jingle.
    if (g_awardEdition < 0 && replay) {
        if (g_career.seasonAwards.empty()) {
            g_awardPage = 0;
            g_awardTime = 0;
            g_screen = SCR_SEASON_AWARDS;
            return;
        }
        g_awardEdition = (int)g_career.seasonAwards.size() - 1;
    }
    g_awardPage = 0;
    g_awardTime = 0;
    g_screen = SCR_SEASON_AWARDS;
    // Outside a replay the index may still be negative here, so the jingle depends on it.
    if (g_awardEdition >= 0) audioJingle(CEREMONY_JINGLE);
}
