// startSetup: the first half of the preparation of a played match (rules,
// input devices, venue, career-only effects), then the match context, the
// supporters and the national cup final's ceremony.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/matchday/setup.h"
#include "app/matchday/fixture_venue.h"
#include "app/settings.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "career/modes/legends.h"
#include "club/extensions/supporters.h"
#include "club/referees.h"
#include "club/stadium.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "world/positions.h"
#include "world/world.h"

// Builds the record of the next match from a career fixture or a friendly and opens the set-up
// screen on it. startSetup clears g_setup, looks the fixture up in the season, lets the career or
// friendly branch fill rules and devices, then adds the settings, the venue, the match context,
// the supporters and the cup final's ceremony. The order matters because later steps overwrite
// what earlier ones wrote, the stadium name above all. fixtureVenue runs the same venue steps on a
// local record, so a fixture's ground can be asked for without filling g_setup.
MatchSetup g_setup;
MatchContext g_mctx;
int g_setupRow = 0;

namespace {

constexpr char MONACO_STADIUM[] = "Stade de Fontvieille (Monaco)";
constexpr char FINAL_STADIUM[] = "Stade de la finale européenne";

// The fixture being prepared, null for a friendly or indices outside the season.
struct Fixture {
    // Both pointers lead into the vectors of g_career.season, so a Fixture must not outlive a
    // change to them. They are set together: if one is null, so is the other.
    const Competition* comp = nullptr;
    const MatchRes* match = nullptr;
    int stage = -1;           // stage whose rounds list it, -1 none
    const Round* round = nullptr;  // the last round of that stage listing it
};

Fixture findFixture(int comp, int match) {
    Fixture f;
    const Season& season = g_career.season;
    // Bad indices return the empty Fixture, which callers detect by its null match or comp.
    if (comp < 0 || comp >= (int)season.competitions.size()) return f;
    const Competition& c = season.competitions[comp];
    if (match < 0 || match >= (int)c.matches.size()) return f;
    f.comp = &c;
    f.match = &c.matches[match];
    f.stage = c.stageOfMatch(match);
    if (f.stage >= 0)
        for (const Round& r : c.stages[f.stage].rounds)
            if (std::find(r.matches.begin(), r.matches.end(), match) != r.matches.end()) f.round = &r;
    return f;
}

bool controlled(int team) {
    const std::vector<int32_t>& teams = g_career.season.controlledTeams;
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// The input devices in the order they receive a side: the gamepads present,
// then the two keyboard layouts.
std::vector<int> deviceOrder() {
    std::vector<int> order;
    // Devices 0 and 1 are appended without a test, so the list has at least two entries;
    // setCareerDevices relies on that when it serves both sides. With one gamepad on device 2 the
    // order is 2, 0, 1.
    for (int d = 2; d < NUM_CONTROLLERS; ++d)
        if (inputAvailable(d)) order.push_back(d);
    order.push_back(0);
    order.push_back(1);
    return order;
}

// The squad index of the team's best outfield player (the first on a tie), -1 for none.
int bestOutfieldPlayer(int team) {
    const std::vector<Player>& squad = g_world.teams[team].squad;
    int best = -1;
    // Position 0 is skipped, and best < 0 is tested first so that squad[-1] is never read.
    for (int i = 0; i < (int)squad.size(); ++i)
        if (squad[i].pos != 0 && (best < 0 || squad[i].overall() > squad[best].overall())) best = i;
    return best;
}

void setCareerDevices(MatchSetup& s) {
    const Career& career = g_career;
    const bool clubCareer = career.mode == MODE_CLUB;
    const bool userPlays = career.userTeam >= 0 && (career.userTeam == s.home || career.userTeam == s.away);
    // The manager's match returns before any device is handed out, so the controls stay at the -1
    // that prepareCareerFixture filled in.
    if (clubCareer && career.manager.fullManagerMode && userPlays) {
        s.managedSide = career.userTeam == s.home ? 0 : 1;
        s.highlights = false;
        s.autoSubs = career.manager.assistantSubs != 0;
        return;
    }
    const std::vector<int> order = deviceOrder();
    // The index advances only when the home side takes a device, so a controlled away side gets
    // the first device if the home side is not controlled, and the second if both are.
    int next = 0;
    if (controlled(s.home)) s.control[order[next++]] = 0;
    if (controlled(s.away)) s.control[order[next]] = 1;
    s.autoSubs = clubCareer && career.manager.assistantSubs != 0;
}

void setLifePlayer(MatchSetup& s) {
    Career& career = g_career;
    if (career.mode != MODE_CLUB || !career.life.asPlayer) return;
    // The saved eleven goes even when the footballer turns out not to be in this match.
    if (g_world.validTeam(career.userTeam)) g_world.teams[career.userTeam].savedEleven.clear();
    int team = -1;
    const Player* footballer = career.lifePlayer(&team);
    if (footballer && (team == s.home || team == s.away)) {
        // The squad index is the pointer's distance from the start of the squad, which requires
        // lifePlayer to return an element of that very vector.
        s.lifePlayer[team == s.home ? 0 : 1] = (int32_t)(footballer - g_world.teams[team].squad.data());
    } else {
        // His team is not playing, so the devices given by setCareerDevices are taken back and
        // both sides go to the computer.
        std::fill(std::begin(s.control), std::end(s.control), -1);
    }
}

void applyBribe(MatchSetup& s, int comp, int match) {
    const PlayerLife& life = g_career.life;
    // The bribe counts for one exact pair of competition and fixture, and below only if its target
    // is one of the two sides.
    if (g_career.mode != MODE_CLUB || life.bribeCompetition != comp || life.bribeMatch != match) return;
    if (!g_world.validTeam(life.bribeTarget)) return;
    const int side = life.bribeTarget == s.home ? 0 : life.bribeTarget == s.away ? 1 : -1;
    if (side < 0) return;
    // The remainder keeps the index inside the three factors: a stored 4 becomes 1, which gives
    // 0.97 and also marks one player.
    const int kind = life.bribeKind % 3;
    s.sideFactor[side] = BRIBE_FACTOR[kind];
    if (kind == 1) s.bribedPlayer[side] = bestOutfieldPlayer(life.bribeTarget);
}

void prepareCareerFixture(MatchSetup& s, const Fixture& f, int comp, int match) {
    std::fill(std::begin(s.control), std::end(s.control), -1);
    s.ruleSet = careerRules();
    // The context is stored even when the fixture was not found; the fixture's rules then keep
    // their defaults.
    g_mctx = MatchContext{true, comp, match, SCR_HUB};
    if (f.match) {
        const Competition& c = *f.comp;
        const MatchRes& m = *f.match;
        s.needWinner = m.decisive != 0;
        s.specialFormat = c.format == FMT_CHAMPIONS_2003 || c.format == FMT_CUP_2003 ||
                          c.format == FMT_LEAGUE_PHASE || c.kind == KIND_WOMEN_CUP;
        s.neutral = m.neutral != 0;
        s.straightPens = m.pensOnly != 0;
        s.awayGoals = c.awayGoalsRule ? 1 : 0;
        s.yellowsPerBan = c.cardsPerBan;
        s.referee = refereeFor(comp, match);
        // A second leg carries the first leg's score as this match's sides scored it.
        if (m.leg == 1 && m.tie >= 0 && f.stage >= 0 && m.tie < (int)c.stages[f.stage].ties.size()) {
            const int first = c.stages[f.stage].ties[m.tie].firstLeg;
            if (first >= 0 && first < (int)c.matches.size() && c.matches[first].played) {
                s.secondLeg = true;
                // The sides swap grounds between legs, so the goals cross over: a first leg that
                // ended 2 - 1 gives 1 to today's home side and 2 to today's away side.
                s.firstLegHome = c.matches[first].awayGoals;
                s.firstLegAway = c.matches[first].homeGoals;
            }
        }
        s.stageText = c.name;
        if (f.round && !f.round->name.empty()) s.stageText += " - " + f.round->name;
    }
    // Devices come first because setLifePlayer may clear them again.
    setCareerDevices(s);
    setLifePlayer(s);
    applyBribe(s, comp, match);
}

void prepareFriendly(MatchSetup& s, int comp, int match) {
    s.ruleSet = 0;
    std::fill(std::begin(s.control), std::end(s.control), -1);
    g_mctx = MatchContext{false, comp, match, SCR_MAIN};
    s.stageText = "Match amical";
    // One device takes the home side, gamepad 2 if present, else device 0; the away side starts
    // with the computer.
    s.control[inputAvailable(2) ? 2 : 0] = 0;
    s.needWinner = false;
}

// The neutral venues of a club career's finals; a later rule overwrites an earlier one.
void applyFinalVenues(MatchSetup& s, const Competition& c, int comp) {
    const Career& career = g_career;
    // A match that is not neutral keeps its home ground, whatever its competition.
    if (career.mode != MODE_CLUB || !s.neutral) return;
    const bool french = isFrenchCompetition(comp);
    if (french && (c.kind == KIND_NATIONAL_CUP || c.kind == 6 || c.kind == KIND_LEAGUE_CUP || c.kind == 15))
        s.stadium = "Stade de France";
    if (c.kind == 6 && french && !career.frSuperCupVenue.empty()) s.stadium = career.frSuperCupVenue;
    if (c.kind == 3) s.stadium = career.uclFinalVenue.empty() ? FINAL_STADIUM : career.uclFinalVenue;
    if (c.kind == 8) s.stadium = career.uelFinalVenue.empty() ? FINAL_STADIUM : career.uelFinalVenue;
    if (c.kind == 7) s.stadium = MONACO_STADIUM;
    auto venue = career.finalVenues.find(comp);
    // An entry for this competition beats the choices above; an empty one is ignored.
    if (venue != career.finalVenues.end() && !venue->second.empty()) s.stadium = venue->second;
}

void applyModeVenues(MatchSetup& s, const Fixture& f, int comp, int match) {
    const Career& career = g_career;
    if (career.mode == MODE_NATIONAL) {
        std::string venue = matchVenue(comp, match);
        // An empty answer keeps the ground chosen so far.
        if (!venue.empty()) s.stadium = venue;
    }
    if (career.mode == MODE_CUSTOM && f.comp && f.comp->kind == KIND_LEGENDS) {
        std::string venue = legendVenue(comp, match);
        if (!venue.empty()) s.stadium = venue;
        const int edition = f.comp->contextId;
        int year = 0;
        std::string host;
        // The golden goal also needs a match that must have a winner, which prepareCareerFixture
        // has already decided from the fixture.
        if (legendEdition(edition, year, host) && legendGoldenGoal(edition) && s.needWinner) s.goldenGoal = true;
        // Replaces the text that prepareCareerFixture built, so the round's name is dropped.
        s.stageText = f.comp->name;
    }
}

void applySheetRules(MatchSetup& s, const Fixture& f, int comp) {
    if (f.comp && f.comp->kind == KIND_YOUTH_CENTRE) {
        s.halfMinutes = 20;
        s.straightPens = true;
        s.neutral = true;
    }
    int size = 18, subs = 3;
    bool unlimited = false;
    // The three values go in as defaults for sheetRules to change. A sheet of 18 leaves 18 - 11 =
    // 7 on the bench, and unlimited substitutions are stored as -1 beside their flag.
    g_career.sheetRules(comp, size, subs, unlimited);
    s.bench = size - 11;
    s.subs = unlimited ? -1 : subs;
    s.unlimitedSubs = unlimited;
}

// The French cup final is played to one anthem, and its head of state greets the sides.
void applyCupFinalCeremony(MatchSetup& s, const Fixture& f) {
    if (g_career.mode != MODE_CLUB || !f.comp || !f.round) return;
    const Competition& c = *f.comp;
    if (c.kind != KIND_NATIONAL_CUP && c.kind != 41) return;
    if (c.name.find("Coupe de France") == std::string::npos || f.round->name != "Finale") return;
    s.anthems = true;
    s.anthemCode = "FRA";
    // Kind 41 gets the anthem but no head of state.
    s.headOfState = c.kind == KIND_NATIONAL_CUP;
}

// The ground of the match: the home side's (under its sponsor's name when
// the naming rights are sold), "Terrain neutre" at a neutral site, a final's
// venue, the venues of the national-team and legends modes; the sheet rules
// in between (the youth-centre cup makes the match neutral).
void placeVenue(MatchSetup& s, const Fixture& f, bool career, int comp, int match) {
    const bool teamsValid = g_world.validTeam(s.home) && g_world.validTeam(s.away);
    s.stadium = s.neutral ? NEUTRAL_GROUND : teamsValid ? g_world.teams[s.home].stadium : "";
    if (career && f.comp) applyFinalVenues(s, *f.comp, comp);
    if (career) {
        applyModeVenues(s, f, comp, match);
        applySheetRules(s, f, comp);
    }
    // Unknown teams stop here, before ensureStadium is asked about the home side.
    if (!teamsValid) return;
    // The sponsor's name comes last and replaces any earlier one, unless the match is neutral; the
    // flag is read after applySheetRules may have set it. strnlen stops at the array's size, so a
    // name that fills it needs no terminator.
    const StadiumInfo& ground = ensureStadium(s.home);
    if (ground.namingIncome > 0 && !s.neutral && ground.namingName[0])
        s.stadium.assign(ground.namingName, strnlen(ground.namingName, sizeof ground.namingName));
}

}  // namespace

FixtureVenue fixtureVenue(int comp, int match) {
    const Fixture f = findFixture(comp, match);
    if (!f.match) return {};
    MatchSetup s;
    s.home = f.match->home;
    s.away = f.match->away;
    s.neutral = f.match->neutral != 0;
    placeVenue(s, f, true, comp, match);
    // The flag is read back from the record because placeVenue can turn it on, as it does for the
    // youth-centre cup.
    return {s.stadium, s.neutral};
}

bool isFrenchCompetition(int comp) {
    const Career& career = g_career;
    if (comp < 0 || comp >= (int)career.season.competitions.size()) return false;
    const Competition& c = career.season.competitions[comp];
    if (c.kind == KIND_NATIONAL_CUP) {
        const std::vector<int32_t>& foreign = career.foreignCupComps;
        return std::find(foreign.begin(), foreign.end(), comp) == foreign.end();
    }
    if (c.kind == 6)
        return c.contextId >= 0 && c.contextId < (int)career.pyramids.size() &&
               career.pyramids[c.contextId].key == "FRA";
    // Other kinds answer true, leagues included, so a caller has to test the kind as well, as
    // applyFinalVenues does.
    return true;
}

void startSetup(int home, int away, bool career, int comp, int match) {
    MatchSetup& s = g_setup;
    // Starting from a fresh record keeps anything from the previous match out of this one.
    s = MatchSetup();
    s.home = home;
    s.away = away;
    const Fixture f = career ? findFixture(comp, match) : Fixture{};
    if (career) prepareCareerFixture(s, f, comp, match);
    else prepareFriendly(s, comp, match);

    s.halfSeconds = g_settings.halfSeconds();
    s.difficulty = g_settings.difficulty;
    s.pitch = g_settings.pitch;

    const bool teamsValid = g_world.validTeam(home) && g_world.validTeam(away);
    // The preparation goes on after this message: the screen still opens, and screenSetup shows an
    // error there with a way back.
    if (!teamsValid) std::fprintf(stderr, "SETUP: team %d or %d is not a team of the world\n", home, away);
    placeVenue(s, f, career, comp, match);
    if (teamsValid) matchContext(s, career, comp, match);
    supportersApplySetup(career ? &g_career : nullptr, s, comp, match);
    // Runs after matchContext, which sets the presentation flags, so that the final's anthem has
    // the last word.
    if (career) applyCupFinalCeremony(s, f);

    g_setupRow = 0;
    g_screen = SCR_SETUP;
}
