// The functions that build the test scenes, by family. Each family's issue
// declares its functions here, defines them in its own app/test_scenes_*.cpp
// and puts them into its rows of g_testScenes (app/test_scene_table.cpp).
// Scenes build their state from the blocks of app/test_blocks.h and read their
// parameters through app/test_params.h.
#pragma once

#include <string>

// Shell, menu and editor screens (app/test_scenes_shell.cpp) -----------------------
void sceneMain(const std::string& name);          // "main": the main menu
void sceneLanguage(const std::string& name);      // "language": the language choice, then the splash
void sceneLanguageFlow(const std::string& name);  // "language-flow": the built-in language test
void sceneDrelvo(const std::string& name);        // "drelvo": the splash from its start
void sceneOptions(const std::string& name);       // "options": the options, returning to the main menu
void sceneControls(const std::string& name);      // "controls": the controls; VRLX_CTL_ROW selects the row
void sceneHelp(const std::string& name);          // "help"
void sceneAbout(const std::string& name);         // "about", "aboutthanks"
void sceneAboutTech(const std::string& name);     // "abouttech": the about screen's second page
void sceneSoundTest(const std::string& name);     // "soundtest"
void scenePick(const std::string& name);          // "pick": the picker for a friendly
void sceneCustomComp(const std::string& name);    // "customcomp": a preset (VRLX_PRESET, else 1)
void sceneCustom(const std::string& name);        // "custom": twelve teams chosen
void sceneManagers(const std::string& name);      // "managers"
void sceneSponsors(const std::string& name);      // "sponsors"
void sceneLeagueMode(const std::string& name);    // "leaguemode"
void sceneIntlOpt(const std::string& name);       // "intlopt"
void sceneEditMenu(const std::string& name);      // "editmenu"
void sceneClubEdit(const std::string& name);      // "clubedit": a club with a third kit, on its kits row
void sceneEditDb(const std::string& name);        // "editdb": the database searching "brest"
void sceneDeptPick(const std::string& name);      // "deptpick": a new club's department
void sceneEditor(const std::string& name);        // "editor": a new club
void sceneCompEdit(const std::string& name);      // "compedit"; VRLX_PYR, VRLX_CEMODE
void sceneAnthems(const std::string& name);       // "anthems"; VRLX_SEL names a nation
// The club editor on a club career (app/test_scenes_club_editor.cpp)
void sceneClubEdit2(const std::string& name);        // "clubedit2": Brest's editor in a Brest career
void sceneClubCreateBottom(const std::string& name); // "club-create-bottom": a new club in a Marne club's career

// National-team screens (app/test_scenes_nations.cpp) -------------------------------
void sceneLegends(const std::string& name);       // "legends": the legends editions
void sceneCoachPage(const std::string& name);     // "callup", "hosts", "coachlog", "coachend" (a coach of France)
void sceneCoachPick(const std::string& name);     // "coachpick": the eligible nations, France chosen

// Player-life screens (app/test_scenes_life.cpp) ------------------------------------
void sceneLifeNew(const std::string& name);       // "lifenew": the new-player form
// "lifehub", "life", "life2", "life3", "lifesim", "bribe", "lifematch": a made-up
// footballer of 17 ("lifehub") or 22 starting at Laval
void sceneLife(const std::string& name);
// "lifesim"'s season: up to `maxFixtures` of the user's fixtures simulated one
// at a time with the club's monthly cycle and the promotion check, stopping
// when none is left; before the sixth a bribe, a windfall of 500,000 EUR, a
// home and a date are tried. The fixtures simulated.
int simulateLifeSeason(int maxFixtures);

// Friendly matches at a chosen moment, set pieces, shoot-outs and drills
// (app/test_scenes_match.cpp) -------------------------------------------------------
struct Match;
void sceneInPlay(const std::string& name);         // France against Argentina: "lap" .. "offside"
void sceneLiveMatch(const std::string& name);      // France against Argentina: "match" .. "invasion"
void sceneExtraFriendly(const std::string& name);  // "setup", "penonly", "penpick", "throw", "rain", "snow"
void sceneTraining(const std::string& name);       // "trainfk", "trainpen", "trainmode"

// The trophy table of the scenes by tier 0..4: the competition, the trophy's
// style and whether it is a cup.
struct SceneTrophy {
    const char* name;
    int style;
    bool cup;
};
extern const SceneTrophy SCENE_TROPHIES[5];
// Steps the match at 1/60 s while its clock is below `minute`, at most
// `maxSteps` steps, emptying its sound-cue queue after each; the steps made.
int stepMatchUntil(Match& m, float minute, int maxSteps);
// The team the training scenes train: the last "Olympique de Marseille",
// else the world's first club.
int trainingSceneTeam();

// Personalities on a club career (app/test_scenes_club.cpp): the first French
// club of tier 0 (tier 8 for "-amateur"), the player card of the first player
// of the club (of the first German club for the "-scout-" scenes), on its
// personality page; "personality-navigation" and "personality-tabs" drive
// the card for three frames and end with status 11 when it does not follow.
void scenePersonality(const std::string& name);

// The computer sporting director (app/test_scenes_director.cpp): "director-amateur",
// "director-detail", "director-negotiation", "director-club", "director-staff"
// and any other "director" name; VRLX_DIRECTOR_PAGE.
void sceneDirector(const std::string& name);

// The club museum (app/test_scenes_museum.cpp): "museum-empty", "museum-detail",
// "museum-filter", "museum-switch" and any other "museum" name; VRLX_MUSEUM_SAVE
// (a career save read instead of a new career), VRLX_MUSEUM_PAGE, VRLX_MUSEUM_DEMO
// (nine trophies added to the user's museum).
void sceneMuseum(const std::string& name);

// Club screens on a club career of a named club (app/test_scenes_club.cpp) --------
void sceneCareerOpt(const std::string& name);  // "careeropt" (Brest), "copt" (the fourth club): the career options, no career
void sceneClubParis(const std::string& name);   // "clubmenu", "staff", "reserves", "referees" (next fixture pending), "finance2"
void sceneClubRennes(const std::string& name);  // "clubmenu2", "academy": three offers received
void sceneClubBrest(const std::string& name);   // "u19res": the reserves screen
// "finance", "finance3", "stadium" .. "stadium7", "stadcrash": up to 14 fixtures simulated;
// "archive", "fiche3": then one or three seasons played out, the club card
void sceneClubLaval(const std::string& name);
void scenePlayerCard(const std::string& name);  // "player", "role-player": the card of a Brest player
void sceneTrainingClub(const std::string& name);  // "training": Paris after up to six fixtures
void sceneSquad(const std::string& name);  // "squad": Laval's squad screen in a new career
// "tactics", "role-plan", "simple-tactics": Laval's tactics screen
void sceneTactics(const std::string& name);
void sceneKits(const std::string& name);  // "kits": Brest's kits screen in a new career
// "fiche", "fiche2" (no career), "fichecal": the club card of Brest, Rennes, a Brest side
void sceneFiche(const std::string& name);
void sceneMarket(const std::string& name);  // "market", "market4", "market5", "nego" (Laval), "role-scout" (Brest)
void sceneOffers(const std::string& name);  // "offers": Rennes with three offers received

// Broadcast and media scenes of a career and of a televised friendly
// (app/test_scenes_broadcast.cpp): "tunnel", "htitw", "friendlyvs" (France's
// friendly), the Paris group ("studio" .. "cdlbracket") and the televised
// fixture group ("tv", "tvmatch", "tdcmatch", "amateur", "article", "post",
// "controls2").
void sceneBroadcastCareer(const std::string& name);

// A club career's season (app/test_scenes_season.cpp): "hub", "hub-menu"
// (self-checking), "matchday", "matchday2", the draw scenes, "seasonend",
// "euromode" and "drawall" (plays whole seasons and ends the process).
void sceneClubSeason(const std::string& name);

// Awards and club scenes of a season (app/test_scenes_awards.cpp):
// "ballondor", "season-awards", "team-plans", "pole-scout", "pole-match",
// "marne-cups", "status".
void sceneClubAwards(const std::string& name);
// The French regional scenes and the club careers of other countries
// (app/test_scenes_regional.cpp): "bretagne", "finistere", "normandie",
// "officialreg", "officialdist"; every "nation-" name.
void sceneRegional(const std::string& name);
void sceneNation(const std::string& name);

// The competitions, coefficients and the Laval group's remaining screens
// (app/test_scenes_comps.cpp).
void sceneCompetitionScreens(const std::string& name);

// The other career modes (app/test_scenes_modes.cpp): the continents cup, the
// national coach's hub, women's football, the legends editions, and the
// international tournaments' rules.
void sceneOtherModes(const std::string& name);
