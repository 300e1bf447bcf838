// Matching a scenario name and building its scene.
#include "app/test_harness.h"

#include <string_view>

namespace {

// The families that take every name beginning with their prefix.
struct ScenePrefix {
    const char* prefix;
    SceneFamily family;
};
constexpr ScenePrefix BLOCK_PREFIXES[] = {
    {"personality", SCENE_PERSONALITY}, {"supporters", SCENE_SUPPORTERS}, {"sporting", SCENE_SPORTING},
    {"director", SCENE_DIRECTOR},       {"museum", SCENE_MUSEUM},
};
constexpr ScenePrefix LAST_PREFIX{"nation-", SCENE_NATION};  // tried once the whole list is done

bool startsWith(const std::string& name, const char* prefix) { return std::string_view(name).starts_with(prefix); }

// The prefix of the family whose block starts at this row, or null.
const char* blockPrefixAt(int row) {
    SceneFamily f = g_testScenes[row].family;
    if (row > 0 && g_testScenes[row - 1].family == f) return nullptr;
    for (const ScenePrefix& p : BLOCK_PREFIXES)
        if (p.family == f) return p.prefix;
    return nullptr;
}

// The family's own row for the name, or -1 when only the prefix takes it.
SceneMatch inFamily(const std::string& name, SceneFamily family) {
    for (int row = 0; row < TEST_SCENE_COUNT; ++row)
        if (g_testScenes[row].family == family && name == g_testScenes[row].name) return {family, row};
    return {family, -1};
}

}  // namespace

SceneMatch matchScene(const std::string& name) {
    for (int row = 0; row < TEST_SCENE_COUNT; ++row) {
        if (name == g_testScenes[row].name) return {g_testScenes[row].family, row};
        const char* prefix = blockPrefixAt(row);
        if (prefix && startsWith(name, prefix)) return inFamily(name, g_testScenes[row].family);
    }
    if (startsWith(name, LAST_PREFIX.prefix)) return inFamily(name, LAST_PREFIX.family);
    return {};
}

void appTestStart(const char* name) {
    std::string scene = name ? name : "";
    SceneMatch m = matchScene(scene);
    if (m.family == SCENE_NONE) return;
    SceneFn run = m.row >= 0 ? g_testScenes[m.row].run : g_familyScenes[m.family];
    if (run) run(scene);
}
