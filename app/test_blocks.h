// The building blocks the test scenes share: finding the teams, nations,
// pyramids and clubs a scene is built on.
//
// Each lookup has two forms. The find forms answer -1 for what the world
// lacks; the regional and nation scenes use them and do nothing then. The
// require forms are for every other scene: a fixture the world lacks ends the
// run at once with "FAIL missing fixture <name>" on standard error and status
// 5, rather than passing -1 on to an index.
#pragma once

#include <string>
#include <vector>

struct Pyramid;

constexpr int MISSING_FIXTURE_STATUS = 5;

// Tiers of the French senior pyramid, 0 the top.
constexpr int FR_TIER_LIGUE_1 = 0;
constexpr int FR_TIER_REGIONAL_1 = 5;
constexpr int FR_TIER_DEPARTEMENTAL_1 = 8;
constexpr int FR_TIER_DEPARTEMENTAL_2 = 9;
constexpr int FR_TIER_DEPARTEMENTAL_8 = 15;

// Team by name: the last team of the world, from index `from` on (0, or the
// first club for the scenes that skip national teams), whose display name is
// exactly `name`; -1 none.
int findTeamByName(const std::string& name, int from = 0);
// Nation by three-letter code ("FRA", "ARG"); -1 none.
int findNation(const std::string& code);
// The French senior pyramid among the default pyramids: keyed "FRA", neither
// a youth nor an overseas pyramid; -1 none.
int frenchSeniorPyramid();
// The first club of a tier: the first team of the first pool of that tier
// holding a team; -1 none (also for a tier the pyramid does not have).
int firstClubOfTier(const Pyramid& pyramid, int tier);

// Ends the run: "FAIL missing fixture <name>" on standard error, status 5.
[[noreturn]] void missingFixture(const std::string& name);
// `index` when it names something, else the run ends as missing `name`.
int requireFixture(int index, const std::string& name);
int requireTeam(const std::string& name, int from = 0);
int requireNation(const std::string& code);
int requireFrenchPyramid();
// The first club of a tier of the French senior pyramid.
int requireFrenchTierClub(int tier);

// ---------------------------------------------------------------------------
// Friendly matches
// ---------------------------------------------------------------------------
struct Match;

// The friendly set-up: startSetup for the two teams (g_setup filled, the
// set-up screen shown), then every controller slot at -1, so that the
// computer plays both sides.
void friendlySetup(int home, int away);
// launchMatch: g_match made from g_setup and the match screen shown; the
// running match, null when the launch was refused.
Match* launchFriendly();
// Skipping the pre-match ceremony: the ceremony flag is cleared; the scene
// then starts a period with Match::startPeriod.
void skipCeremony(Match& m);
// The ceremony skipped and `period` started, the match in open play.
void kickOffInPlay(Match& m, int period);
// Every player with a squad place on the pitch at his formation target,
// standing still.
void placeOnFormation(Match& m);

// ---------------------------------------------------------------------------
// Club careers
// ---------------------------------------------------------------------------
// The career's eight option bytes, written before a career starts, in two
// presets. Standard: league cup, away goals and national-cup extra time on,
// classic European format, league mode off, no manager's private life and no
// referee bribes. With life: the same with the private life and the bribes on.
void setCareerOptions(bool withLife);
// A fresh club career of the last team named `name` (the run ends when the
// world has none), started in 2026 with the career options as they stand;
// the career is active and the hub's state forgotten. The club.
int clubCareer(const std::string& name);
// The same for a team found otherwise.
int startClubCareer(int club);
// What simulating a user's fixture does besides recording its result and
// checking its round: the round's other matches played, the manager's match
// day (prize money, gates) settled.
enum FixtureSteps : unsigned { FIXTURE_ONLY = 0, FIXTURE_ROUND_OTHERS = 1, FIXTURE_MANAGER = 2 };
// Simulates up to `count` of the user's fixtures, one at a time: the calendar
// played up to the next one, its result simulated and recorded, the `steps`
// asked for, its round checked. Stops early when the season holds none; the
// number simulated.
int simulateUserFixtures(int count, unsigned steps = FIXTURE_ONLY);
// The user's next fixture made the pending one, the calendar played up to it;
// the hub does not advance on its next frame.
void pendNextFixture();
// The rest of the season played out, the user's fixtures with the others,
// past the best-player ceremony; whether the season finished (false when it
// got stuck).
bool runOutSeason();
// The season run out, then the season change; false (and no season change)
// when the season got stuck.
bool playOutSeason();
