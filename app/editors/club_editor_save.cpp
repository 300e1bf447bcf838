// The club editor's save row: the working copy tidied, checked and written
// into the world and the edit files (see club_editor.h).
#include <algorithm>

#include "app/club_screens/club_card.h"
#include "app/editors/club_editor.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/mode_screens/career_opt.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"
#include "world/youth_pyramids.h"

namespace {

// Counted in bytes, so accented letters use up two of the ten.
constexpr int SHORT_NAME_BYTES = 10;
constexpr int CAREER_OPTIONS_ROW = 11;   // the career options' last row, where a new club lands

// Handles the space character alone, not tabs. A string made only of spaces ends up empty, which
// finishClubEditor then refuses as a club name.
void trimSpaces(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

// The first bytes of the name, at most ten, ending on a whole character.
std::string shortNameOf(const std::string& name) {
    // name[cut] is the first byte left out; if it is a UTF-8 continuation byte, the cut would
    // split a character, so it moves back. In "Sportivité" the é takes bytes 9 and 10, so a cut at
    // 10 moves to 9 and gives "Sportivit".
    size_t cut = std::min<size_t>(name.size(), SHORT_NAME_BYTES);
    if (cut < name.size())
        while (cut > 0 && ((unsigned char)name[cut] & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

bool plainClubCareer() { return g_careerActive && g_career.mode == MODE_CLUB; }

// Another club (not `self`) whose name folds to the same key.
bool nameTaken(const std::string& name, int self) {
    // Compares sort keys, so names differing just in case or accents count as the same. Only teams
    // of kind 1 are considered, and a self of -1 excludes none of them.
    const std::string key = sortKey(name);
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (t != self && team.kind == 1 && sortKey(team.name) == key) return true;
    }
    return false;
}

// Youth sides are left out, so they do not use up the MAX_CUSTOM_CLUBS allowance.
int createdClubs() {
    int n = 0;
    for (const Team& t : g_world.teams)
        if (t.customClub && t.category == CAT_SENIOR) ++n;
    return n;
}

// The deepest division of pyramid p with a pool for the club's area; -1 none.
int startingDivision(const Pyramid& p, const Team& club) {
    // A higher tier number is a deeper division. If a club's region has a pool in tier 5 and its
    // district one in tier 8, the result is 8.
    int division = -1;
    for (const Pool& pool : p.pools) {
        if (!p.validTier(pool.tier)) continue;
        int key = 0;
        // What a pool's key means depends on its tier's scope: a district, a region, a zone, or 0
        // where the division is not split by area.
        switch (p.tiers[pool.tier].scope) {
            case SCOPE_DISTRICT: key = club.district; break;
            case SCOPE_REGIONAL: key = club.region; break;
            case SCOPE_ZONE: key = club.region >= 0 ? zoneOfRegion(club.region) : -1; break;
            default: key = 0; break;
        }
        if (pool.key == key) division = std::max(division, (int)pool.tier);
    }
    return division;
}

bool fail(const std::string& message) {
    editorToast(message);
    return false;
}

// Both edit files written; false with the toast of the first that failed.
bool savedBoth(bool president, bool clubs) {
    // Both results are already known on entry, so one failed write does not prevent the other from
    // being tried.
    if (!clubs) return saveFailedToast(CLUBS_EDIT_FILE), false;
    if (!president) return saveFailedToast(PLAYERS_EDIT_FILE), false;
    return true;
}

// The checks all come before addCustomClub, so a refusal leaves the world and the files untouched
// and the player still in the form.
void createClub() {
    const int p = editorPyrForNation(g_ed.nation);
    if (p < 0) return (void)fail("Choisissez un pays possédant un championnat");
    const Pyramid& pyr = g_basePyramids[p];
    if (pyr.key == "FRA" && (g_ed.district < 0 || g_ed.region < 0))
        return (void)fail("Choisissez la région et le district du club");
    // Replaces whatever tier the form held: a new club starts at the bottom of its own area.
    g_ed.baseTier = startingDivision(pyr, g_ed);
    if (g_ed.baseTier < 0) return (void)fail("Choisissez un district possédant un championnat");
    const int scope = pyr.tiers[g_ed.baseTier].scope;
    if ((scope == SCOPE_ZONE || scope == SCOPE_REGIONAL) && g_ed.region < 0)
        return (void)fail("Choisissez la région du club");
    if (scope == SCOPE_DISTRICT && g_ed.district < 0) return (void)fail("Choisissez le district du club");
    if (nameTaken(g_ed.name, -1)) return (void)fail("Un club porte déjà ce nom");
    if (createdClubs() >= MAX_CUSTOM_CLUBS)
        return (void)fail(fmt("Nombre maximal de clubs créés atteint (%d)", MAX_CUSTOM_CLUBS));

    Team club = g_ed;
    club.kind = 1;
    club.culture = g_ed.nation >= 0 && g_ed.nation < NUM_NATIONS ? NATIONS[g_ed.nation].culture : 0;
    // The ids in use are gathered first so that the one derived from the name can be checked
    // against them.
    std::unordered_set<uint32_t> ids = teamIds(g_world);
    club.id = takeClubId(ids, clubIdOfName(club.name));
    club.formation = 0;
    club.squadReady = false;
    club.squad.clear();
    club.honours.clear();
    club.parent = -1;
    // From here the club is reached by index, since adding youth sides can move the teams and
    // would leave a reference dangling.
    const int i = g_world.addCustomClub(club);
    const bool president = savePresident(g_world.teams[i]);
    // Youth sides are added directly to the world unless the club is joining a running club
    // career, which creates them through g_career further down.
    if (g_edU19 && (!g_careerActive || g_career.mode != MODE_CLUB || g_editForCareer)) {
        makeU19Team(g_world, i);
        makeU17Team(g_world, i);
    }
    bool clubs = saveCustomClubs();

    // A failed write is reported but does not stop the new career: the club exists in the world
    // and is handed to the options screen.
    if (g_editForCareer) {
        savedBoth(president, clubs);
        g_newTeam = i;
        g_newBack = SCR_MAIN;
        g_coptLW = ListW{CAREER_OPTIONS_ROW, 0, -1.0f};
        g_screen = SCR_CAREER_OPT;
        return;
    }
    const std::string name = g_world.teams[i].name;
    std::string done;
    if (plainClubCareer()) {
        g_career.addClubToPyramid(i);
        if (g_edU19) {
            std::string message;
            g_career.createU19(i, message);
            g_career.createYouth(i, CAT_U17, message);
            // The youth sides came after the first write, so the file is written again. The call
            // stands first so that it runs even if the earlier write failed, and that failure is
            // still kept.
            clubs = saveCustomClubs() && clubs;
        }
        done = name + " entrera en compétition la saison prochaine" + (g_edU19 ? " (avec son équipe U19)" : "");
    } else {
        done = name + " a été créé" + (g_edU19 ? " avec son équipe U19" : "");
    }
    if (savedBoth(president, clubs)) editorToast(done);
    g_screen = g_editBack == SCR_PICK ? SCR_EDIT_MENU : g_editBack;
}

void saveExisting() {
    const int e = g_editTeam;
    if (!g_world.validTeam(e)) return (void)fail("Club introuvable");
    Team& team = g_world.teams[e];
    // A rename may not take another club's name.
    if (sortKey(g_ed.name) != sortKey(team.name) && nameTaken(g_ed.name, e))
        return (void)fail("Un club porte déjà ce nom");
    // Kept before the overwrite because carryClubRename needs the old name to find the records to
    // move.
    const std::string oldName = team.name;
    team.name = g_ed.name;
    team.shortName = g_ed.shortName;
    team.stadium = g_ed.stadium;
    team.town = g_ed.town;
    for (int k = 0; k < 3; ++k) team.kits[k] = g_ed.kits[k];
    team.hasThirdKit = g_ed.hasThirdKit;
    team.shirtSponsor = g_ed.shirtSponsor;
    team.presName = g_ed.presName;
    team.presAge = g_ed.presAge;
    team.presPlace = g_ed.presPlace;
    team.presFemale = g_ed.presFemale;
    // The records that name the club follow it before its president is kept under the new name.
    const char* carryFailed = carryClubRename(g_world, e, oldName);
    const bool president = savePresident(g_world.teams[e]);

    // Looks for an existing U19 side so that saving the form again does not add a second one.
    bool hasU19 = false;
    for (const Team& side : g_world.teams)
        if (side.category == CAT_U19 && side.parent == e) hasU19 = true;
    if (g_edU19 && !hasU19) {
        if (!g_careerActive || g_career.mode != MODE_CLUB) {
            makeU19Team(g_world, e);
            makeU17Team(g_world, e);
        } else {
            std::string message;
            g_career.createU19(e, message);
            g_career.createYouth(e, CAT_U17, message);
        }
    }
    Team& saved = g_world.teams[e];   // the youth sides may have moved the teams
    // Mirrors the form's locks: strength and stadium are written for player-created clubs, and the
    // location too when no career is running. Other clubs are just marked as edited.
    if (saved.customClub) {
        saved.stadiumInfo = g_ed.stadiumInfo;
        saved.strength = g_ed.strength;
        if (!g_careerActive) {
            saved.nation = g_ed.nation;
            saved.culture = g_ed.culture;
            saved.region = g_ed.region;
            saved.department = g_ed.department;
            saved.district = g_ed.district;
            saved.baseTier = g_ed.baseTier;
        }
    } else {
        saved.editedClub = true;
    }
    if (savedBoth(president, saveCustomClubs())) {
        // A failed rename of the records is reported once both edit files are written; an earlier
        // failure has already shown its own toast.
        if (carryFailed) saveFailedToast(carryFailed);
        else editorToast("Club modifié et enregistré");
    }
    if (g_editBack == SCR_FICHE) openFiche(e, g_ficheBack);
    else g_screen = g_editBack;
}

}  // namespace

void finishClubEditor() {
    // Trimming comes first so that a name of spaces counts as empty and the duplicate check sees
    // the name as it will be stored.
    for (std::string* s : {&g_ed.name, &g_ed.shortName, &g_ed.stadium, &g_ed.town}) trimSpaces(*s);
    if (g_ed.name.empty()) return (void)fail("Le club doit avoir un nom");
    if (g_ed.shortName.empty()) g_ed.shortName = shortNameOf(g_ed.name);
    g_ed.kits[0].socks = g_ed.kits[0].shirt;
    // Must follow the socks line, so that the away kit is derived from a finished home kit.
    deriveAwayKit(g_ed);
    g_edTyping = -1;
    g_textMode = false;
    if (g_editTeam < 0) createClub();
    else saveExisting();
    editorsChanged();
}
