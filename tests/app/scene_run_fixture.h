// A test scene's run on the real world, in French or in English: the world
// built as start-up builds it, the scene started as the program starts it,
// frames without input, the picture left in
// build/test-output/scene_<name>_<fr|en>.png and, in the English run, no
// text drawn in French. The fixture is parameterised by the scene's case, a
// plain structure with at least `scene` and `lang` ("fr" or "en"); a case
// with a `shot` names its picture (and its test) by it when set. The English
// run's steps (the names it learns, its verdict) serve the roads too.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/club_screens/staff_screen.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "club/staff.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace scene_run {

// The names an English run counts as such beside the catalogue's words.
enum NameSets : unsigned {
    WORLD_NAMES = 1,   // the world's teams, stadiums, players, referees and staff
    SEASON_NAMES = 2,  // the running season's competitions and leagues
    LEAGUE_NAMES = 4,  // the divisions of the world's own pyramids
};

inline void learn(unsigned sets) {
    if (sets & WORLD_NAMES) english_check::learnNames();
    if (sets & SEASON_NAMES) english_check::learnCompetitionNames();
    if (sets & LEAGUE_NAMES) english_check::learnLeagueNames();
}

// English selected for a run: the names of `sets` learnt and the misses
// kept so far forgotten; the miss hook is left to the caller. False when
// English cannot be selected.
[[nodiscard]] inline bool selectEnglish(unsigned sets) {
    if (!i18n::select("en", false)) return false;
    if (english_check::g_englishWords.empty()) english_check::readEnglishWords();
    learn(sets);
    english_check::g_misses.clear();
    return true;
}

// The English run drew nothing in French: the names of `relearn` learnt
// again first (the squads and seasons made as it went), the misses listed by
// `misses`.
inline void expectNothingInFrench(unsigned relearn, std::string (*misses)() = english_check::frenchMisses) {
    learn(relearn);
    const std::string list = misses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

// The words of a text count as names.
inline void learnWords(const std::string& text) {
    english_check::eachWord(text, [](const std::string& w) { english_check::g_nameWords.insert(w); });
}

inline void learnNationNames() {
    for (const NationDef& n : NATIONS) learnWords(n.name);
}

// The hosts' stadiums of every nation.
inline void learnVenueNames() {
    for (int n = 0; n < NUM_NATIONS; ++n)
        for (const std::string& venue : nationVenues(n)) learnWords(venue);
}

// The candidates of the staff screen, named from the staff pools.
inline void learnStaffCandidateNames() {
    for (int role = 0; role < NUM_STAFF_ROLES; ++role)
        for (const StaffMember& s : staffCandidates(role)) learnWords(s.name);
}

// The world as start-up builds it, its names protected as the program
// protects them; the generator seeded when a seed is given.
inline void buildWorld() {
    g_world.build();
    protectWorldNames(g_world);
}
inline void buildWorld(uint64_t seed) {
    buildWorld();
    g_rng = Rng(seed);
}

// The fixtures of the season the user's club has played.
inline int userPlayed() {
    int n = 0;
    for (const Competition& c : g_career.season.competitions)
        for (const MatchRes& m : c.matches)
            n += m.played && (m.home == g_career.userTeam || m.away == g_career.userTeam);
    return n;
}

// The cases of a table whose language is left empty run in French, then in
// English; the others run in the language they name, in the table's order.
template <class Case>
std::vector<Case> inBothLanguages(std::vector<Case> cases) {
    std::vector<Case> all;
    for (Case c : cases) {
        if (c.lang && *c.lang) {
            all.push_back(c);
            continue;
        }
        c.lang = "fr";
        all.push_back(c);
        c.lang = "en";
        all.push_back(c);
    }
    return all;
}

// The picture's name after "scene_": the case's shot when it has one.
template <class Case>
std::string shotOf(const Case& c) {
    if constexpr (requires { c.shot; }) {
        if (c.shot) return c.shot;
    }
    return c.scene;
}

// A case's name in the test list: its picture's name and language, a dash
// made an underscore.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = shotOf(info.param) + "_" + info.param.lang;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    }
};

template <class Case>
class SceneRun : public RealWorldShellTest, public ::testing::WithParamInterface<Case> {
protected:
    bool english() const { return std::string(this->GetParam().lang) == "en"; }

    // Starts the run in the case's language, the scene already built: nothing
    // to do in French; in English the catalogue selected, the names of `sets`
    // and those `more` learns counted as names, and every piece the catalogue
    // misses kept from here on. False when English cannot be selected.
    [[nodiscard]] bool startLanguage(unsigned sets = WORLD_NAMES | SEASON_NAMES,
                                     const std::function<void()>& more = {}) {
        if (!english()) return true;
        const bool standard = sets == (WORLD_NAMES | SEASON_NAMES);
        if (standard ? !english_check::startEnglishRun() : !selectEnglish(sets)) return false;
        if (more) more();
        i18n::setMissHook(english_check::recordMiss);
        return true;
    }

    void runFrames(int frames = 150) {
        for (int f = 0; f < frames; ++f) frame();
    }

    // build/test-output/scene_<name>_<lang>.png, the case's picture by default.
    void savePicture(const std::string& name) { save(("scene_" + name + "_" + this->GetParam().lang).c_str()); }
    void savePicture() { savePicture(shotOf(this->GetParam())); }

    // The English run drew nothing in French: the names of `relearn` learnt
    // again first (the squads and seasons the scene made as it went), the
    // misses listed by `misses`.
    void expectNoFrench(unsigned relearn = WORLD_NAMES, std::string (*misses)() = english_check::frenchMisses) {
        if (english()) expectNothingInFrench(relearn, misses);
    }

    // The run's end: 150 frames without input leave the screen `after`, the
    // picture is written and the English run drew nothing in French.
    void finishOn(int after, unsigned relearn = WORLD_NAMES,
                  const char* why = "no input: the scene stays on its screen") {
        runFrames();
        EXPECT_EQ(g_screen, after) << why;
        savePicture();
        expectNoFrench(relearn);
    }
};

}  // namespace scene_run
