// The scripted test harness: VRLX_TEST names a scenario that start-up builds
// once, before the first frame; the frame loop then runs it unchanged, taking
// its screenshots and stopping after VRLX_FRAMES frames.
//
// The names are data: g_testScenes lists all of them in matching order, each
// with its family and the function that builds it. A family's issue writes its
// scene functions (declared in app/test_scenes.h) into its rows, and into
// g_familyScenes for a prefix family's names that are not listed. A row
// without a function behaves like an unknown name: nothing is built.
#pragma once

#include <string>

// The families of scenes, as their issues build them.
enum SceneFamily : int {
    SCENE_NONE = -1,
    SCENE_REGIONAL = 0,    // French regional divisions and cups of a club career
    SCENE_IN_PLAY,         // a friendly at a chosen moment of play
    SCENE_FRIENDLY,        // live friendlies, extra friendlies and training drills
    SCENE_BROADCAST,       // broadcast, match-day and media screens
    SCENE_CLUB_CAREER,     // club career: hub, season steps, draws and awards
    SCENE_CLUB_SCREENS,    // club career: club, competition and management screens
    SCENE_OTHER_MODES,     // national coach, player life, continents, legends, women
    SCENE_PERSONALITY,     // prefix "personality"
    SCENE_SUPPORTERS,      // prefix "supporters"
    SCENE_SPORTING,        // prefix "sporting"
    SCENE_DIRECTOR,        // prefix "director"
    SCENE_MUSEUM,          // prefix "museum"
    SCENE_SHELL,           // shell, menu and editor screens
    SCENE_NATION,          // prefix "nation-": a club career in another country
    SCENE_FAMILY_COUNT
};

// Builds one scene; receives the scenario name exactly as given.
using SceneFn = void (*)(const std::string& name);

struct TestScene {
    const char* name;      // the scenario name, compared byte for byte
    SceneFamily family;
    SceneFn run;           // null until the family's issue builds the scene
};

constexpr int TEST_SCENE_COUNT = 243;
// Every scenario name in matching order: the five regional names, the sixteen
// in-play names, then the rest. Not const, so that a test can put a fixture
// scene into a row and restore it afterwards.
extern TestScene g_testScenes[TEST_SCENE_COUNT];
// The scene a prefix family builds for a name it takes that is not listed
// (its default scene); null for the other families and until built.
extern SceneFn g_familyScenes[SCENE_FAMILY_COUNT];

// What a name matched: its family and its row in g_testScenes; row -1 for a
// name only a family prefix took; SCENE_NONE for a name that matches nothing.
struct SceneMatch {
    SceneFamily family = SCENE_NONE;
    int row = -1;
};
// The first match in list order wins. The five prefixes ("personality",
// "supporters", "sporting", "director", "museum") take any name that begins
// with them at the place of their family in the list, and "nation-" takes any
// name left at the end. Case and spaces count: "Match" and " match" match nothing.
SceneMatch matchScene(const std::string& name);

// Builds the scenario `name` once, before the first frame. A name that matches
// nothing, or whose scene is not built yet, changes nothing at all: the
// program goes on from the screen start-up chose. A scene may end the process
// (a self-checking scene, or a fixture the world lacks).
void appTestStart(const char* name);
