// The match screen's rules that do not draw (see match_rules.h).
#include "app/matchday/match_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/matchday/post_record.h"
#include "audio/audio.h"
#include "career/career.h"
#include "competition/competition.h"
#include "match/match.h"
#include "platform/raylib/raylib.h"
#include "platform/rumble.h"
#include "world/world.h"
#include "world/world_tables.h"

// ---------------------------------------------------------------------------
// Stepping
// ---------------------------------------------------------------------------
int takeFixedSteps(float& acc, float dt, int factor) {
    // The cap applies before the factor, so a long stall cannot ask for a burst of catch-up steps.
    // What is left below one step stays in acc for the next frame: 0.02 s from an empty
    // accumulator gives one step and leaves about 0.0033 s.
    acc += std::min(dt, 0.1f) * (float)factor;
    int steps = 0;
    while (acc >= MATCH_STEP) {
        acc -= MATCH_STEP;
        ++steps;
    }
    return steps;
}

int nextFmSpeed(int speed) { return speed < 8 ? speed * 2 : 1; }

bool highlightTitleCard(int steps) { return steps >= HIGHLIGHT_CARD_STEPS; }

int stepFactor(const Match& m, int fmSpeed) {
    // A match in which no side is managed runs at 1 whatever the chosen speed.
    if (m.setup.managedSide >= 0 && m.phase == Match::Play && !m.hotPhase()) return fmSpeed;
    return 1;
}

static void emptyQueues(Match& m) {
    // Only the counts are cleared; the old entries stay in the arrays and are overwritten or
    // ignored.
    m.cueCount = 0;
    m.rumbleCount = 0;
}

int skipQuietPlay(Match& m) {
    int steps = 0;
    while (steps < HIGHLIGHT_MAX_STEPS) {
        // The test comes before the step, so a match that is already hot or stopped makes none and
        // returns 0.
        if (m.hotPhase() || m.over || m.halfTimeTunnel || m.ceremony) break;
        m.update(MATCH_STEP);
        emptyQueues(m);   // nothing of the skipped play is heard or felt
        ++steps;
    }
    return steps;
}

// ---------------------------------------------------------------------------
// Vibration and sound cues
// ---------------------------------------------------------------------------
static bool gamepadSlot(int slot) { return slot >= 2 && slot < NUM_CONTROLLERS; }

void serveRumble(Match& m, bool vibrationOn) {
    // The count is held within the queue's size so that the loop cannot read past the array.
    const int n = std::clamp(m.rumbleCount, 0, QUEUE_SIZE);
    for (int i = 0; i < n && vibrationOn; ++i) {
        const int target = m.rumble[i].first, pattern = m.rumble[i].second;
        if (target >= 0) {
            // Slots 0 and 1 are not gamepads, so slot 2 is gamepad 0. A slot with a negative
            // control steers no side and gets no pulse.
            if (gamepadSlot(target) && m.setup.control[target] >= 0) rumblePlay(target - 2, pattern);
            continue;
        }
        // A negative target names a side: -1 is side 0 and -2 is side 1. The side is never
        // negative here, so slots that control nobody cannot match it.
        const int side = -1 - target;
        for (int slot = 2; slot < NUM_CONTROLLERS; ++slot)
            if (m.setup.control[slot] == side) rumblePlay(slot - 2, pattern);
    }
    m.rumbleCount = 0;
}

void penaltyHeartbeat(const Match& m, float dt, float& beat) {
    if (m.phase != Match::SetPiece || m.spKind != Match::Penalty) return;
    if (m.spTaker < 0 || m.spTaker >= NUM_SLOTS) return;
    const int slot = m.players[m.spTaker].controller;
    if (!gamepadSlot(slot)) return;
    // The early returns above leave the countdown as it stands, so it resumes from there at the
    // next penalty. At 0 or below the pulse comes at once, and the countdown restarts from 0.85
    // without carrying over the overshoot.
    beat -= dt;
    if (beat <= 0) {
        beat = 0.85f;
        rumblePlay(slot - 2, 10);
    }
}

bool goalTuneWanted(const Match& m) {
    if (m.lastGoalSide != 0 || isNeutralGround(m.setup) || m.setup.drill != 0 || m.invasion) return false;
    return m.setup.goalTune || m.setup.crowdMood[0] >= 60;
}

void playCues(Match& m) {
    const int n = std::clamp(m.cueCount, 0, QUEUE_SIZE);
    for (int i = 0; i < n; ++i) {
        audioPlay(m.cues[i]);
        // The tune is decided when the roar is played, from the match's state at that moment, so
        // lastGoalSide must already name the scorer's side.
        if (m.cues[i] == CUE_GOAL_ROAR && goalTuneWanted(m)) audioJingle(8);
    }
    m.cueCount = 0;
}

// ---------------------------------------------------------------------------
// Walk-out music and anthems
// ---------------------------------------------------------------------------
static std::string lowered(const std::string& s) {
    // Only A to Z are changed, whatever the locale. The bytes of accented letters pass through
    // untouched, so a key with "É" does not match a name with "é".
    std::string out = s;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') c = static_cast<char>(u - 'A' + 'a');
    }
    return out;
}

std::string walkMusicFor(const std::map<std::string, std::string>& files, const std::string& name) {
    const std::string n = lowered(name);
    const std::string* best = nullptr;
    size_t bestLen = 0;
    for (const auto& [key, file] : files) {
        const std::string k = lowered(key);
        if (k == n) return file;
        // A key longer than the name cannot match, as the compared part is then shorter than the
        // key. With keys "Coupe" and "Coupe de France", the name "Coupe de France 2030" takes the
        // second. The strict > keeps the first key in map order, and an empty key serves only an
        // empty name.
        if (!k.empty() && k.size() > bestLen && n.compare(0, k.size(), k) == 0) {
            best = &file;
            bestLen = k.size();
        }
    }
    return best ? *best : std::string();
}

std::string anthemCodeFor(const Match& m, int side) {
    if (!m.setup.anthemCode.empty()) return m.setup.anthemCode;
    const int team = side == 0 ? m.setup.home : m.setup.away;
    int nation = -1;
    // A team number outside the world leaves the nation at -1, which falls to "FRA" just below.
    if (team >= 0 && team < (int)g_world.teams.size()) nation = g_world.teams[team].nation;
    if (nation < 0 || nation >= NUM_NATIONS) return "FRA";
    return NATIONS[nation].code;
}

float anthemLengthFor(float seconds) { return std::clamp(seconds + 0.5f, 8.0f, 90.0f); }

std::string anthemTitleFor(const std::string& code) {
    const std::string file = audioAnthemFile(code);
    if (file.empty()) return audioAnthemName(code);
    // raylib returns a pointer to a static buffer here; the std::string result copies it before
    // another call can overwrite it.
    return GetFileNameWithoutExt(file.c_str());
}

void serveAnthemRequest(Match& m) {
    if (m.anthemRequest == 0 || m.anthemRequest == 1) {
        const std::string code = anthemCodeFor(m, m.anthemRequest);
        // The code is handed to the audio first, because the length asked for next is that of the
        // current anthem. Setting the request to -1 at the end keeps the anthem from starting
        // again on the next frame.
        audioAnthemCode(code);
        m.anthemLength = anthemLengthFor(audioAnthemSeconds());
        m.anthemTitle = anthemTitleFor(code);
        m.anthemRequest = -1;
    } else if (m.anthemRequest == -2) {
        audioStopAnthem();
        m.anthemRequest = -1;
    }
}

// ---------------------------------------------------------------------------
// Crowd
// ---------------------------------------------------------------------------
std::string typedPart(const std::string& text, float seconds, float perSecond, float delay) {
    // Time before the delay counts as 0, so nothing is typed yet. At 20 bytes a second, 1.5 s with
    // a delay of 0.5 gives 20 bytes. If the cut falls on a UTF-8 continuation byte (10xxxxxx), the
    // loop below moves it on to the end of that letter.
    size_t n = (size_t)std::max(0.0f, perSecond * std::max(seconds - delay, 0.0f));
    if (n >= text.size()) return text;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(0, n);
}

std::string setupCompetitionName(const MatchSetup& setup) {
    const size_t cut = setup.stageText.find(" - ");
    return cut == std::string::npos ? setup.stageText : setup.stageText.substr(0, cut);
}

int possessionShare(const Match& m) {
    const float total = m.possessionTime[0] + m.possessionTime[1];
    return total > 0 ? (int)std::lround(100 * m.possessionTime[0] / total) : 50;
}

int homeMargin(const Match& m) { return isNeutralGround(m.setup) ? 0 : m.score[0] - m.score[1]; }

float applauseLevel(const Match& m) {
    if (m.trophy || m.lap) return 0.6f;
    if (!m.over) return 0;
    // A neutral venue always gives margin 0 and so the factor 0.65. The level fades for 30 s down
    // to a quarter: a home win after 10 s gives 0.75 x 0.9 = 0.675.
    const int d = homeMargin(m);
    const float factor = d > 0 ? 0.9f : d == 0 ? 0.65f : d >= -2 ? 0.5f : 0.15f;
    return std::max(1 - m.phaseTime / 40, 0.25f) * factor;
}

float crowdExtra(const Match& m) {
    // The cheer starts at 0.14 and reaches 0 after 35 s.
    if (m.over && !m.trophy && !m.lap) return std::max(0.14f - 0.004f * m.phaseTime, 0.0f);
    return m.phase == Match::Celebration ? 0.12f : 0.0f;
}

float attackExcitement(const Match& m) {
    const int side = m.possessionTeam;
    if (m.phase != Match::Play || side < 0 || side > 1) return 0;
    // Nothing counts before 62 % of the way, and the rest is stretched to 0..1: progress 0.81
    // gives 0.5, or 0.3 for the away side at the home ground.
    float x = std::max(m.progress(side, m.ballPos) - 0.62f, 0.0f) / 0.38f;
    if (side == 1 && !isNeutralGround(m.setup)) x *= 0.6f;
    return x;
}

int chantMood(const Match& m, int liveChant) {
    const bool homeGoal = m.lastGoalSide == 0 && !isNeutralGround(m.setup);
    const bool celebrating = m.phase == Match::Celebration || (m.phase == Match::Replay && !m.offsideReplay);
    // A home goal comes before the full-time tests, so its mood holds through the celebration and
    // replay even once the match is over.
    if (celebrating && homeGoal) return 5;
    if (m.trophy || m.lap) return 5;
    if (m.over) {
        const int d = homeMargin(m);
        return d > 0 ? 5 : d >= -2 ? 2 : 4;
    }
    return liveChant;
}

// ---------------------------------------------------------------------------
// Full time
// ---------------------------------------------------------------------------
int tieWinnerSide(const Match& m) {
    const MatchSetup& s = m.setup;
    const int home = m.score[0] + s.firstLegHome, away = m.score[1] + s.firstLegAway;
    if (home != away) return home > away ? 0 : 1;
    // On a level aggregate, this compares what each side scored away: score[1] for today's
    // visitors, firstLegHome for today's hosts. After a first leg of 0 for today's hosts and 1 for
    // the visitors, a 2-1 home win makes it 2-2, and the visitors go through by 1 to 0. Equal away
    // goals pass on to the shoot-out.
    if (s.secondLeg && s.awayGoals && m.score[1] != s.firstLegHome) return m.score[1] > s.firstLegHome ? 1 : 0;
    if (m.shootout) return m.shootGoals[0] > m.shootGoals[1] ? 0 : 1;
    return -1;
}

// Runs fn with this match's score put into the fixture as played, then puts
// the fixture back exactly as it was.
template <typename Fn>
static auto withScore(const Competition& comp, int matchIndex, const Match& m, Fn fn) {
    // The cast lets callers keep a const competition while the fixture is briefly changed. fn must
    // return a value, not a reference into the fixture, because the old bytes are put back before
    // the result is handed on.
    Competition& c = const_cast<Competition&>(comp);
    MatchRes& f = c.matches[matchIndex];
    MatchRes saved;
    std::memcpy(&saved, &f, sizeof saved);
    f.homeGoals = static_cast<int16_t>(m.score[0]);
    f.awayGoals = static_cast<int16_t>(m.score[1]);
    f.played = 1;
    auto result = fn(f);
    std::memcpy(&f, &saved, sizeof saved);
    return result;
}

int leagueTitleSide(const Competition& comp, int matchIndex, const Match& m) {
    if (comp.format != FMT_LEAGUE || matchIndex < 0 || matchIndex >= (int)comp.matches.size()) return -1;
    const int stage = comp.stageOfMatch(matchIndex);
    if (stage < 0 || stage != (int)comp.stages.size() - 1) return -1;
    const Stage& st = comp.stages[stage];
    if (st.type != STAGE_LEAGUE || st.rounds.empty()) return -1;
    const Round& last = st.rounds.back();
    if (std::find(last.matches.begin(), last.matches.end(), matchIndex) == last.matches.end()) return -1;
    // Another fixture of the round still to be played, or an invalid index, means the title is not
    // settled yet, so only the last match to finish can give it.
    for (int32_t other : last.matches)
        if (other != matchIndex && (other < 0 || other >= (int)comp.matches.size() || !comp.matches[other].played))
            return -1;
    const int leader = withScore(comp, matchIndex, m, [&](const MatchRes& f) {
        const std::vector<Standing> table = comp.table(stage, std::max<int>(f.group, 0));
        return table.empty() ? -1 : table[0].team;
    });
    if (leader < 0) return -1;
    if (leader == m.setup.home) return 0;
    if (leader == m.setup.away) return 1;
    return -1;
}

int homePlaceWithScore(const Competition& comp, int matchIndex, const Match& m) {
    if (matchIndex < 0 || matchIndex >= (int)comp.matches.size()) return -1;
    const int stage = comp.stageOfMatch(matchIndex);
    if (stage < 0) return -1;
    return withScore(comp, matchIndex, m, [&](const MatchRes& f) {
        const std::vector<Standing> table = comp.table(stage, std::max<int>(f.group, 0));
        for (int i = 0; i < (int)table.size(); ++i)
            if (table[i].team == m.setup.home) return i;
        return -1;
    });
}

bool invasionWanted(const Match& m, int compIndex, int matchIndex, bool forced) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (compIndex < 0 || compIndex >= (int)comps.size()) return false;
    const Competition& comp = comps[compIndex];
    if (comp.format != FMT_LEAGUE || matchIndex < 0 || matchIndex >= (int)comp.matches.size()) return false;
    int p = -1, q = -1, g = -1;
    // The three positions start at -1 and are used as indexes only once tierOfTeam has found the
    // team; g gets its own range check below.
    if (g_career.tierOfTeam(m.setup.home, &p, &q, &g) < 0) return false;
    const Pyramid& pyramid = g_career.pyramids[p];
    const Pool& pool = pyramid.pools[q];
    if (g < 0 || g >= (int)pool.leagueComps.size() || pool.leagueComps[g] != compIndex) return false;
    if (pool.tier <= 0 || !pyramid.validTier(pool.tier)) return false;
    // At least one place counts, even in a tier that promotes nobody. With 3 promoted, the 0-based
    // places 0 to 2 qualify.
    const int places = std::max(1, (int)pyramid.tiers[pool.tier].promoted);
    for (int i = 0; i < (int)comp.matches.size(); ++i) {   // its last home match of the season
        const MatchRes& f = comp.matches[i];
        if (i != matchIndex && f.home == m.setup.home && !f.played) return false;
    }
    const int place = homePlaceWithScore(comp, matchIndex, m);
    if (place < 0 || place >= places) return false;
    // GetRandomValue includes both ends, so 55 of its 100 values pass. A forced call skips the
    // draw altogether.
    return forced || GetRandomValue(0, 99) < 55;
}

// The round of the stage that lists the fixture, null when none.
static const Round* roundOf(const Stage& st, int matchIndex) {
    // The pointer returned leads into the stage's own rounds and holds only while that list is
    // unchanged.
    for (const Round& r : st.rounds)
        if (std::find(r.matches.begin(), r.matches.end(), matchIndex) != r.matches.end()) return &r;
    return nullptr;
}

static bool envSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty text counts as not set.
    return v && v[0];
}

FullTimeScene fullTimeDecision(Match& m, int compIndex, int matchIndex) {
    FullTimeScene scene;
    std::vector<Competition>& comps = g_career.season.competitions;
    if (compIndex < 0 || compIndex >= (int)comps.size() || m.setup.drill != 0) return scene;
    const Competition& comp = comps[compIndex];
    if (matchIndex < 0 || matchIndex >= (int)comp.matches.size()) return scene;
    const int stage = comp.stageOfMatch(matchIndex);
    if (stage < 0 || comp.format == FMT_GROUPS_ONLY) return scene;
    const Stage& st = comp.stages[stage];
    const Round* round = roundOf(st, matchIndex);
    const bool finalRound = round && round->name == "Finale";

    int side = -1, league = 0, style = 0;
    if (comp.format == FMT_LEAGUE) {
        side = leagueTitleSide(comp, matchIndex, m);
        league = 1;
        style = 2;
    } else if (comp.format != FMT_QUALIFYING && finalRound && comp.matches[matchIndex].decisive) {
        // A side of -1, from an undecided final or a league title that neither side takes, moves
        // on to the lap and invasion tests below.
        side = tieWinnerSide(m);
        style = comp.kind == 3 ? 1 : 0;
    }
    if (side >= 0) {
        const int team = side == 0 ? m.setup.home : m.setup.away;
        const int tier = trophyTierFor(comp, team, style);
        m.trTier = tier;
        m.startTrophy(side, league, style, comp.name);
        return {FullTimeScene::Trophy, side, tier};
    }
    // This stands after the trophy and before the rest: an abandoned match can get neither a lap
    // of honour nor an invasion.
    if (m.abandoned) return scene;
    const int f = comp.format;
    if (m.setup.needWinner && f != FMT_LEAGUE && f != FMT_SUPER_CUP && st.type == STAGE_KNOCKOUT && round &&
        !finalRound) {
        const int w = tieWinnerSide(m);
        // A knockout tie with no winner yet ends the decision here, with no scene started.
        if (w < 0) return scene;
        m.startLap(w);
        return {FullTimeScene::Lap, w, -1};
    }
    if (f != FMT_LEAGUE || isNeutralGround(m.setup)) return scene;
    const bool forced = envSet("VRLX_INVASION");
    // VRLX_TEST rules out invasions, so test runs do not depend on the draw, unless VRLX_INVASION
    // is set too. Forcing replaces only the draw: the league, last home match and promotion place
    // are still required.
    if (envSet("VRLX_TEST") && !forced) return scene;
    if (!invasionWanted(m, compIndex, matchIndex, forced)) return scene;
    m.startInvasion(0);
    return {FullTimeScene::Invasion, 0, -1};
}
