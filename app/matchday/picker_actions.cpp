// The picker's Back, activations and starts (see picker_actions.h).
#include "app/matchday/picker_actions.h"

#include <algorithm>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/french_names.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/league_start.h"
#include "app/matchday/managers.h"
#include "app/matchday/picker.h"
#include "app/matchday/train_mode.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/intl_screen.h"
#include "app/mode_screens/intl_setup.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "app/openers.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/continents.h"
#include "career/modes/legends.h"
#include "career/modes/women.h"
#include "platform/progress.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

// Turns Back and activated rows into changes of state: a level pushed or popped, a team toggled in
// a selection, another screen, or a new career. pickActivate dispatches on the row's type,
// pickTeam on the mode, and validate on the mode and then on the purpose flags. The career starts
// written here share one order: record the teams as keys, call cleanSlate, find the teams again in
// the new world, fill g_career, then beginCareer and openHub. Team indices taken before cleanSlate
// must not be used after it.
const char* const EURO_FORMAT_QUESTION =
    "Quelle formule pour les coupes d'Europe ? Formule 2003 : Ligue des champions (groupes) et Coupe UEFA. "
    "Nouvelle formule : C1, C3 et C4 avec phase de ligue à 36 clubs.";

namespace {

// The notices in startEuroFormat spell out "2026-27", so they have to change together with this
// year.
constexpr int CAREER_YEAR = 2026;
constexpr int MAX_INTL = 4;      // teams of a mode-3 choice
constexpr int MAX_CUSTOM = 64;   // teams of a custom competition
constexpr int MAX_INVITES = 3;   // clubs invited to friendlies
constexpr int OPTIONS_LAST_ROW = 11;  // the career options' last row, where a picked club lands

// There is one message slot: a new toast replaces the text on show and restarts its time.
void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

const std::string& teamName(int team) {
    // Static, so the reference returned for an invalid index still points to a live string.
    static const std::string none;
    return g_world.validTeam(team) ? g_world.teams[team].name : none;
}

// Removes the team when listed, else adds it unless the list is full (then
// the refusal is shown).
void toggle(std::vector<int>& list, int team, int most, const char* refusal) {
    // The search comes before the size test, so a listed team can still be removed from a full
    // list. Erasing keeps the others in the order they were chosen.
    auto it = std::find(list.begin(), list.end(), team);
    if (it != list.end())
        list.erase(it);
    else if ((int)list.size() >= most)
        toast(refusal);
    else
        list.push_back(team);
}

// Exactly one of the two teams is a women's team.
bool sexesDiffer(int a, int b) { return isWomenTeam(a) != isWomenTeam(b); }

// Gives -1 for an invalid team or a nation outside the table, a value that matches no
// confederation index.
int confOfTeam(int team) {
    const int n = g_world.validTeam(team) ? g_world.teams[team].nation : -1;
    return n >= 0 && n < NUM_NATIONS ? NATIONS[n].confed : -1;
}

const char* intlName(int type) { return type >= 0 && type < NUM_INTL_TYPES ? INTL_NAMES[type] : "Tournoi international"; }

void beginCareer() {
    g_careerActive = true;
    resetHub();
}

// The chosen teams found again in the world of the clean slate; false, with
// the picker's refusal shown, when none is left (a club that lived only in
// the world left behind).
bool foundAgain(const std::vector<TeamKey>& keys, std::vector<int>& teams) {
    teams = findTeams(keys);
    if (teams.empty()) toast("Sélectionnez au moins une équipe");
    return !teams.empty();
}

// ---------------------------------------------------------------------------
// A team, by mode
// ---------------------------------------------------------------------------
void pickHome(int t) {
    if (t == g_friendlyAway) {
        toast("Cette équipe joue déjà à l'extérieur");
        return;
    }
    g_friendlyHome = t;
    // While this is non-zero, pickBack at the root returns to the versus screen; a completed
    // choice clears it.
    g_frVsPick = 0;
    g_screen = SCR_FRIENDLY_VS;
    // The home side takes precedence: an away side of the other sex is dropped here, whereas
    // pickAway refuses a team that does not match the home side.
    if (g_friendlyAway >= 0 && sexesDiffer(t, g_friendlyAway)) g_friendlyAway = -1;
}

void pickAway(int t) {
    if (t == g_friendlyHome) {
        toast("Choisissez une autre équipe");
        return;
    }
    // A negative home index means there is no side to match yet, so the check is skipped.
    if (g_friendlyHome >= 0 && sexesDiffer(t, g_friendlyHome)) {
        toast(isWomenTeam(g_friendlyHome) ? "Séparation stricte : choisissez un club ou une sélection féminine"
                                          : "Séparation stricte : choisissez une équipe masculine");
        return;
    }
    g_friendlyAway = t;
    g_frVsPick = 0;
    g_screen = SCR_FRIENDLY_VS;
}

void pickCareerClub(int t) {
    if (g_sdPicking) {
        sdBegin(t);
        return;
    }
    if (g_lifePick) {
        std::string refusal;
        // The result can differ from t: for a female player, a men's club that has a valid women's
        // team yields that team's index.
        const int club = lifePickTeam(t, g_lifeNew.female, refusal);
        if (club < 0)
            toast(refusal);
        else
            lifeStartCareer(club);
        return;
    }
    g_newTeam = t;
    g_newBack = 1;
    g_coptLW = ListW{OPTIONS_LAST_ROW, 0, -1.0f};
    g_screen = SCR_CAREER_OPT;
}

void pickNations(int t) {
    if (g_coachModePick) {
        // A coach has one nation, so the choice replaces the list instead of toggling. The career
        // does not start here: validate() does that from the validate row.
        g_intlSel = {t};
        toast("Sélection choisie : " + teamName(t));
        // Goes back up one level after the choice, but never pops the root, since the path must
        // not become empty.
        if (g_stack.size() >= 2) g_stack.pop_back();
        return;
    }
    toggle(g_intlSel, t, MAX_INTL, "4 sélections maximum");
}

void pickInvite(int t) {
    const int user = g_career.userTeam;
    // Refuses the user's club and the teams attached to it. The user >= 0 test keeps a negative
    // userTeam from matching a parent field that holds the same value.
    if (t == user || (user >= 0 && g_world.teams[t].parent == user)) {
        toast("Choisissez un autre club");
        return;
    }
    if (sexesDiffer(t, user)) {
        toast("Séparation stricte hommes / femmes : choisissez un autre club");
        return;
    }
    toggle(g_inviteSel, t, MAX_INVITES, "3 clubs maximum");
}

void pickTeam(int t) {
    // The handlers below rely on this check; pickInvite, for one, indexes g_world.teams with t
    // directly.
    if (!g_world.validTeam(t)) return;
    switch (g_pickMode) {
        case 0: pickHome(t); break;
        case 1: pickAway(t); break;
        case 2: pickCareerClub(t); break;
        case 3: pickNations(t); break;
        case 4:
        case 7: openFiche(t, SCR_PICK); break;
        case 5: toggle(g_customSel, t, MAX_CUSTOM, "64 équipes maximum"); break;
        case 6: openClubEditor(t, false, SCR_PICK); break;
        case 8: pickInvite(t); break;
        case 9:
            g_trainTeam = t;
            g_screen = SCR_TRAIN_MODE;
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// The validate row
// ---------------------------------------------------------------------------
void startLegends(const std::vector<int>& picked) {
    const int edition = g_legendEd;
    // Cleared before the start, with the edition kept in a local, so that validate() does not take
    // a later mode 3 choice for a legends one.
    g_legendEd = -1;
    // Taken before cleanSlate(), because the picked indices belong to the world being left.
    const std::vector<TeamKey> keys = teamKeys(picked);
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    legendTeams(edition);  // the edition's historic sides, made again in the new world
    std::vector<int> chosen;
    if (!foundAgain(keys, chosen)) return;
    legendStart(g_career, edition, chosen);
    beginCareer();
    g_hubNotice = g_career.customDef.name;
    openHub();
}

void startContinents(const std::vector<int>& picked) {
    g_contPick = false;
    const std::vector<TeamKey> keys = teamKeys(picked);
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    // Has to run before foundAgain(), which looks the keys up in the new world and would otherwise
    // not find these selections.
    continentTeams();  // the continents' selections, made again in the new world
    std::vector<int> chosen;
    if (!foundAgain(keys, chosen)) return;
    continentsStart(g_career, chosen);
    beginCareer();
    g_hubNotice = "Coupe des Continents : groupe unique de 6, matchs aller-retour, puis Final Four";
    openHub();
}

// Declared ahead because startCoach hands validate to requireManager, while validate itself calls
// startCoach.
void validate();

void startCoach(int nation) {
    // Categories 2 and 3 need confederation 0. A team without a known confederation gives -1 and
    // is refused as well.
    if ((g_coachCatPick == 2 || g_coachCatPick == 3) && confOfTeam(nation) != 0) {
        toast("Catégorie U19 / U17 : réservée aux sélections européennes (Euro U19 / U17)");
        return;
    }
    if (!requireManager(SCR_PICK, validate)) return;   // "Terminé" there validates the same choice again
    // Cleared only once a manager exists: when requireManager returns false, the repeated
    // validate() still needs this flag to come back to startCoach.
    g_coachModePick = false;
    const std::vector<TeamKey> keys = teamKeys({nation});
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    std::vector<int> found;
    if (!foundAgain(keys, found)) return;
    applyChosenManager();
    // Set between cleanSlate() and newCoachCareer(), so the category is in the new career before
    // it is built.
    g_career.coachCat = g_coachCatPick;
    g_career.newCoachCareer(found.front());
    beginCareer();
    g_hubNotice = fmt("Sélectionneur %s : %s %d", teamInSentence(g_career.coachTeam(), NameRole::OF).c_str(),
                      intlName(g_career.intlType), g_career.year);
    openHub();
    autosave();
}

void startTournament() {
    // A women's or youth side is made again with the new world: its nation
    // names it across the rebuild.
    std::vector<int> nations;
    // A national side (kind 0) is recorded by its nation number, which then serves as a team
    // index: a youth side at index 900 with nation 12 becomes 12. Clubs keep their own index.
    for (int t : g_intlSel) nations.push_back(g_world.validTeam(t) && g_world.teams[t].kind == 0 ? g_world.teams[t].nation : t);
    const std::vector<TeamKey> keys = teamKeys(nations), hostKeys = teamKeys(g_intlHosts);
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    std::vector<int> chosen;
    if (!foundAgain(keys, chosen)) return;
    g_career.newInternational(g_intlType, g_intlQual, chosen, 0, findTeams(hostKeys), g_intlFormat);
    beginCareer();
    g_hubNotice = fmt("%s %d", intlName(g_intlType), g_career.year);
    // A type that has only a final stage announces the final phase even when g_intlQual is set.
    g_hubNotice += g_intlQual && !intlFinalOnly(g_intlType) ? " - début des qualifications" : " - phase finale";
    openHub();
}

void validate() {
    // Modes 8 and 5 leave before the empty check, so an empty selection is accepted for them.
    // Their lists stay in the globals for the next screen to read.
    if (g_pickMode == 8) {
        g_screen = SCR_FRIENDLIES;
        return;
    }
    if (g_pickMode == 5) {
        g_screen = SCR_CUSTOM;
        return;
    }
    if (g_intlSel.empty()) {
        toast("Sélectionnez au moins une équipe");
        return;
    }
    // A copy, because the confirmation's callbacks run later and capture it by value instead of
    // depending on g_intlSel.
    const std::vector<int> chosen(g_intlSel.begin(), g_intlSel.begin() + std::min((int)g_intlSel.size(), MAX_INTL));
    if (g_legendEd >= 0) {
        startLegends(chosen);
    } else if (g_euroModePick) {
        // No flag is cleared when the question is asked; startEuroFormat does it once one of the
        // two answers is given.
        askConfirm(EURO_FORMAT_QUESTION, [chosen] { startEuroFormat(true, chosen); }, "Nouvelle formule",
                   "Formule 2003", [chosen] { startEuroFormat(false, chosen); });
    } else if (g_leagueModePick) {
        startLeagueMode();
    } else if (g_contPick) {
        startContinents(chosen);
    } else if (g_coachModePick) {
        startCoach(chosen.front());
    } else {
        startTournament();
    }
}

// The top level's group row of the league browser opens the competition that plays it, if any.
void openGroupCompetition(const Item& item) {
    // p1 selects the pyramid, p2 a pool in it and p3 the group's slot in that pool's leagueComps.
    // Each index is checked before use, and a negative entry opens nothing.
    const std::vector<Pyramid>& pyrs = pickPyramids();
    if (item.p1 < 0 || item.p1 >= (int)pyrs.size()) return;
    const Pyramid& pyr = pyrs[item.p1];
    if (item.p2 < 0 || item.p2 >= (int)pyr.pools.size()) return;
    const std::vector<int32_t>& comps = pyr.pools[item.p2].leagueComps;
    if (item.p3 >= 0 && item.p3 < (int)comps.size() && comps[item.p3] >= 0) openCompView(comps[item.p3], 0, 0);
}

// Row types that add a level to the path. 0, 11, 12, 16, 18 and anything above 23 fall through to
// the later tests in pickActivate.
bool isChildKind(int type) {
    return (type >= 1 && type <= 10) || (type >= 13 && type <= 15) || type == 17 || (type >= 19 && type <= 23);
}

}  // namespace

// Returns the team to play for, or -1. The refusal is filled in when the sexes do not match and
// left untouched for an invalid index. The mapping goes one way: a woman is moved from a men's
// club to its women's team, but a man who picks a women's team is refused.
int lifePickTeam(int team, bool woman, std::string& refusal) {
    if (!g_world.validTeam(team)) return -1;
    if (woman && !isWomenTeam(team)) {
        auto it = g_world.clubWomen.find(team);
        if (it != g_world.clubWomen.end() && g_world.validTeam(it->second)) return it->second;
        refusal = "Une joueuse évolue dans un club féminin (Football féminin)";
        return -1;
    }
    if (!woman && isWomenTeam(team)) {
        refusal = "Un joueur évolue dans un club masculin";
        return -1;
    }
    return team;
}

void startEuroFormat(bool newFormat, const std::vector<int>& picked) {
    static constexpr uint8_t NEW_OPTS[8] = {1, 0, 1, 1, 0, 0, 0, 0};
    static constexpr uint8_t OLD_OPTS[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    g_euroModePick = false;
    g_leagueModePick = false;
    const std::vector<TeamKey> keys = teamKeys(picked);
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    std::vector<int> clubs;
    if (!foundAgain(keys, clubs)) return;
    // Written after cleanSlate() and before newEuroCareer(), so the career is built with the
    // chosen format's options. The notice below reads them back from g_career.
    for (int i = 0; i < 8; ++i) g_career.opts[i] = newFormat ? NEW_OPTS[i] : OLD_OPTS[i];
    g_career.newEuroCareer(clubs, CAREER_YEAR);
    beginCareer();
    g_hubNotice = g_career.opts[OPT_LEAGUE_PHASE]
                      ? "Coupes d'Europe 2026-27 : Ligue des champions, Ligue Europa et Ligue Conférence"
                      : "Coupes d'Europe 2026-27 : Ligue des champions et Coupe UEFA";
    openHub();
}

void pickBack() {
    // Back climbs one level at a time; the mode decides the next screen only when the root alone
    // is left.
    if (g_stack.size() >= 2) {
        g_stack.pop_back();
        return;
    }
    const int mode = g_pickMode;
    // Tested first because modes 0 and 1 otherwise fall to the last branch and return to the main
    // screen.
    if (g_frVsPick != 0 && (mode == 0 || mode == 1)) {
        g_frVsPick = 0;
        g_screen = SCR_FRIENDLY_VS;
    } else if (mode == 4) {
        g_screen = SCR_COMPS;
    } else if (mode == 2 && g_lifePick) {
        g_screen = SCR_LIFE_NEW;
    } else if (mode == 3 && g_legendEd >= 0) {
        g_screen = SCR_LEGENDS;
        g_legendEd = -1;
    } else if (mode == 3) {
        // The destination depends on the purpose flags, so it must be worked out before the next
        // statement clears them.
        g_screen = g_euroModePick || g_coachModePick || g_contPick ? SCR_MAIN
                   : g_leagueModePick                              ? SCR_LEAGUE_MODE
                                                                   : SCR_INTL;
        g_euroModePick = g_leagueModePick = g_coachModePick = g_contPick = false;
    } else if (mode == 8) {
        g_screen = SCR_FRIENDLIES;
    } else if (mode == 6) {
        g_screen = SCR_EDIT_MENU;
    } else if (mode == 5) {
        g_screen = SCR_CUSTOM;
    } else {
        g_screen = SCR_MAIN;
    }
}

void pickActivate(const Item& item) {
    // Type 8 is also a child kind, so this test has to come first; in the other modes the same row
    // opens a level.
    if (item.type == 8 && g_pickMode == 4) {
        openGroupCompetition(item);
    } else if (isChildKind(item.type)) {
        g_stack.push_back(childNode(item));
    } else if (item.type == PICK_TEAM) {
        pickTeam(item.team);
    } else if (item.type == PICK_VALIDATE) {
        validate();
    } else if (item.type == PICK_CREATE_CLUB) {
        openClubEditor(-1, true, SCR_PICK);
    } else if (item.type == PICK_COACH_CAT) {
        // Cycles 0, 1, 2, 3 and back to 0. The nation is not checked here: startCoach compares it
        // with the category on validation.
        g_coachCatPick = (g_coachCatPick + 1) % 4;
    }
}
