/*
 * Finds the teams, nations, pyramids and clubs that test scenes start from, then drives matches
 * and careers from them. Lookups return an index or -1, and the require forms pass that result
 * through requireFixture, which ends the process on a negative one. Match helpers fill g_setup
 * before launching g_match, then adjust the running match directly. Career helpers work on the
 * global g_career: options come first, then the new career, then its season is advanced fixture by
 * fixture.
 */
#include "app/test_blocks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "career/career.h"
#include "competition/simulation.h"
#include "match/match.h"
#include "world/pyramid.h"
#include "world/world.h"

int findTeamByName(const std::string& name, int from) {
    int found = -1;
    // The scan goes on after a match, so a later duplicate replaces an earlier one: the same name
    // at 12 and 340 gives 340. A negative `from` counts as 0.
    for (int t = std::max(from, 0); t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].name == name) found = t;
    return found;
}

int findNation(const std::string& code) { return World::nationIndex(code.c_str()); }

int frenchSeniorPyramid() { return seniorPyramidOf(g_basePyramids, "FRA"); }

int firstClubOfTier(const Pyramid& pyramid, int tier) {
    // Empty pools of the tier are passed over, so a later pool of the same tier can still supply
    // the club.
    for (const Pool& pool : pyramid.pools)
        if (pool.tier == tier && !pool.teams.empty()) return pool.teams[0];
    return -1;
}

void missingFixture(const std::string& name) {
    std::fprintf(stderr, "FAIL missing fixture %s\n", name.c_str());
    // _Exit need not flush stdio buffers, so all output streams are flushed here or pending output
    // could be lost.
    std::fflush(nullptr);
    std::_Exit(MISSING_FIXTURE_STATUS);
}

int requireFixture(int index, const std::string& name) {
    if (index < 0) missingFixture(name);
    return index;
}

int requireTeam(const std::string& name, int from) { return requireFixture(findTeamByName(name, from), name); }

int requireNation(const std::string& code) { return requireFixture(findNation(code), code); }

int requireFrenchPyramid() { return requireFixture(frenchSeniorPyramid(), "FRA"); }

int requireFrenchTierClub(int tier) {
    // The pyramid index is checked before the subscript is applied, so -1 never reaches
    // g_basePyramids.
    const Pyramid& france = g_basePyramids[requireFrenchPyramid()];
    return requireFixture(firstClubOfTier(france, tier), "FRA tier " + std::to_string(tier));
}

// ---------------------------------------------------------------------------
// Friendly matches
// ---------------------------------------------------------------------------
void friendlySetup(int home, int away) {
    startSetup(home, away, false, -1, -1);
    // Comes after startSetup because that call fills g_setup too.
    std::fill(std::begin(g_setup.control), std::end(g_setup.control), -1);
}

Match* launchFriendly() {
    launchMatch();
    return g_match;
}

void skipCeremony(Match& m) { m.ceremony = false; }

void kickOffInPlay(Match& m, int period) {
    skipCeremony(m);
    m.startPeriod(period);
    // Set last, so the match is in open play whatever phase startPeriod left.
    m.phase = Match::Play;
}

void placeOnFormation(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        m.formationTarget(i, p.pos);
        // With the target equal to the position and no velocity, the player has nowhere left to
        // run.
        p.target = p.pos;
        p.vel = V2{};
    }
}

// ---------------------------------------------------------------------------
// Club careers
// ---------------------------------------------------------------------------
void setCareerOptions(bool withLife) {
    Career::Opts& o = g_career.opts;
    o[OPT_LEAGUE_CUP] = 1;
    o[OPT_AWAY_GOALS] = 1;
    o[OPT_CUP_EXTRA_TIME] = 1;
    o[OPT_LEAGUE_PHASE] = 0;
    o[OPT_PLAY_ONLY] = 0;
    // These two options are negative, so withLife writes 0 to allow the feature and 1 to forbid
    // it.
    o[OPT_NO_MANAGER_LIFE] = withLife ? 0 : 1;
    o[OPT_NO_BRIBES] = withLife ? 0 : 1;
    o[OPT_UNUSED] = 0;
}

int clubCareer(const std::string& name) { return startClubCareer(requireTeam(name)); }

int startClubCareer(int club) {
    g_career.newClubCareer(club, 2026);
    g_careerActive = true;
    forgetUserMatches();
    resetHub();
    return club;
}

// The calendar played up to the user's next fixture, past the best-player
// ceremony; negative when the season holds none.
static FixtureRef nextUserFixture() {
    FixtureRef next = g_career.season.advance(false);
    while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
    return next;
}

int simulateUserFixtures(int count, unsigned steps) {
    Season& season = g_career.season;
    int played = 0;
    while (played < count) {
        const FixtureRef next = nextUserFixture();
        // With 4 fixtures left and a count of 10, the loop ends here and returns 4.
        if (next < 0) break;
        const int comp = fixtureCompetition(next), match = fixtureMatch(next);
        simulateMatch(season.competitions[comp].matches[match], &season.competitions[comp]);
        season.recordResult(comp, match, false);
        // `steps` is a bit mask: 3 asks for both extras. They run after the result is recorded and
        // before the round is checked.
        if (steps & FIXTURE_ROUND_OTHERS) season.finishRoundOthers(comp, match);
        if (steps & FIXTURE_MANAGER) g_career.mgrAfterMatch(comp, match);
        season.checkRound(comp);
        ++played;
    }
    return played;
}

void pendNextFixture() {
    const FixtureRef next = nextUserFixture();
    g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)}
                          : std::pair<int, int>{-1, -1};
    g_needAdvance = false;
}

bool runOutSeason() {
    FixtureRef r = g_career.season.advance(true);
    // The guard bounds the loop to 1000 further advances, so a season that keeps returning
    // fixtures cannot hang the run.
    for (int guard = 0; guard < 1000 && (r >= 0 || r == ADVANCE_AWARD); ++guard) r = g_career.season.advance(true);
    return g_career.season.finished;
}

bool playOutSeason() {
    if (!runOutSeason()) return false;
    g_career.endSeason();
    return true;
}
