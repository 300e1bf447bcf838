// Support for match tests: a small world of hand-made clubs, and a driver that
// runs a match from its set-up over a script of controls, the way the match
// screen does (controls copied in, one fixed step, the cue and rumble queues
// drained), and writes a normalised transcript of what a player would notice:
// phases, periods, banners, commentary, cues, rumble, events and score.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "match/match.h"
#include "tests/support/world_fixture.h"
#include "world/text.h"
#include "world/world.h"

// One step of the match: the engine runs at 60 steps a second.
constexpr float STEP = 1.0f / 60;

// Whether both coordinates of a position are finite numbers.
inline bool finite(V2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether two positions are within `eps` metres of each other.
inline bool near(V2 a, V2 b, float eps = 1e-3f) { return distance(a, b) < eps; }

// A world holding only the clubs a test adds, each with a squad of rated
// players: the first of every eleven a goalkeeper, then four defenders, four
// midfielders and two forwards.
struct MatchWorld : WorldFixture {
    static Kit kit(int32_t shirt, int32_t shorts) {
        Kit k;
        k.shirt = shirt;
        k.second = shirt;
        k.shorts = shorts;
        k.socks = shirt;
        return k;
    }

    // Appends a club with `squadSize` players rated `rating`; returns its index.
    int addClub(const char* name, const char* shortName, int squadSize, int rating = 60,
                Kit home = kit(0xC8102E, 0xFFFFFF), Kit away = kit(0x1D428A, 0x1D428A)) {
        Team t;
        t.name = name;
        t.shortName = shortName;
        t.stadium = std::string("Stade de ") + shortName;
        t.kind = 1;
        t.id = hashStr(t.name);
        t.squadReady = true;
        t.kits[0] = home;
        t.kits[1] = away;
        t.kits[2] = away;
        for (int i = 0; i < squadSize; ++i) {
            static const int POSITIONS[11] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
            Player p = ratedPlayer(g_world.nextPlayerId++, POSITIONS[i % 11], rating);
            p.name = fmt("%s %d", shortName, i + 1);
            p.number = static_cast<uint8_t>(i + 1);
            t.squad.push_back(p);
        }
        g_world.teams.push_back(t);
        return static_cast<int>(g_world.teams.size()) - 1;
    }
};

// A set-up between two team indices with everything else at its defaults.
inline MatchSetup setupFor(int home, int away) {
    MatchSetup s;
    s.home = home;
    s.away = away;
    s.stadium = g_world.teams[home].stadium;
    return s;
}

// The same, watched: the computer plays both sides (no controller is bound),
// so restarts are taken without anybody pressing a key.
inline MatchSetup watchedSetup(int home, int away) {
    MatchSetup s = setupFor(home, away);
    for (int32_t& c : s.control) c = -1;
    return s;
}

// Starts a match from a known state of every generator it draws from.
inline bool initSeeded(Match& m, const MatchSetup& setup, uint64_t seed) {
    g_rng = Rng(seed);
    seedMatchRng(seed);
    return m.init(setup);
}

// One step with the pause key pressed on a controller bound to no side: the
// ceremony ends at once with a drawn toss and the match kicks off.
inline void skipCeremony(Match& m) {
    for (Controls& c : m.input) c = Controls();
    m.input[NUM_CONTROLLERS - 1].pausePressed = true;
    m.update(1.0f / 60);
    m.input[NUM_CONTROLLERS - 1] = Controls();
    m.cueCount = m.rumbleCount = 0;
}

// Empties what a step leaves for the screen: cues, vibration requests,
// commentary and the banner.
inline void clearMatchQueues(Match& m) {
    m.cueCount = 0;
    m.rumbleCount = 0;
    m.commentary.clear();
    m.commentaryTime = m.commentaryHold = 0;
    m.bannerTitle.clear();
    m.bannerSub.clear();
    m.bannerTime = 0;
}

// Whether the last steps asked the screen for this sound cue.
inline bool cueQueued(const Match& m, int cue) {
    for (int i = 0; i < m.cueCount; ++i)
        if (m.cues[i] == cue) return true;
    return false;
}

// Controls held by one controller over the steps [from, to).
struct ScriptedControls {
    int from = 0;
    int to = 1;
    int controller = 0;
    Controls controls;
};

struct MatchScript {
    std::vector<ScriptedControls> controls;
    int maxSteps = 200000;              // 55 minutes of real time at most
    int stepsAfterOver = 0;             // steps still run once the match is over (the end scene)
    std::function<void(Match&, int)> everyStep;   // called after each step, before the transcript
};

// What a run writes: one line per change, with the match clock.
struct MatchTranscript {
    std::string text;
    int steps = 0;

    void line(const Match& m, const std::string& what) {
        char clock[16];
        std::snprintf(clock, sizeof clock, "%5.1f ", m.clock);
        text += clock + what + "\n";
    }
};

inline const char* phaseName(int phase) {
    switch (phase) {
        case Match::PreMatch: return "PreMatch";
        case Match::SetPiece: return "SetPiece";
        case Match::Play: return "Play";
        case Match::Celebration: return "Celebration";
        case Match::Stoppage: return "Stoppage";
        case Match::Break: return "Break";
        case Match::Finished: return "Finished";
        case Match::Replay: return "Replay";
        case Match::TunnelReturn: return "TunnelReturn";
        default: return "?";
    }
}

inline const char* eventName(MatchEventKind kind) {
    switch (kind) {
        case MatchEventKind::Goal: return "goal";
        case MatchEventKind::Yellow: return "yellow";
        case MatchEventKind::Red: return "red";
        case MatchEventKind::OwnGoal: return "own goal";
        case MatchEventKind::Injury: return "injury";
    }
    return "?";
}

// Runs a prepared match over the script until it is over (and the extra
// steps after) or maxSteps, and returns the transcript.
inline MatchTranscript runMatch(Match& m, const MatchScript& script = MatchScript()) {
    MatchTranscript t;
    int phase = -100, period = -1, score0 = -1, score1 = -1;
    size_t events = 0;
    std::string banner, commentary;
    float bannerTime = 0, commentaryTime = 0;
    int afterOver = 0;
    for (int step = 0; step < script.maxSteps; ++step) {
        for (int k = 0; k < NUM_CONTROLLERS; ++k) m.input[k] = Controls();
        for (const ScriptedControls& c : script.controls)
            if (step >= c.from && step < c.to && c.controller >= 0 && c.controller < NUM_CONTROLLERS)
                m.input[c.controller] = c.controls;
        m.update(1.0f / 60);
        t.steps = step + 1;
        if (script.everyStep) script.everyStep(m, step);

        if (m.phase != phase) t.line(m, std::string("phase ") + phaseName(phase = m.phase));
        if (m.period != period) {
            period = m.period;
            t.line(m, fmt("period %d attack %+d %+d", period, m.attackDir[0], m.attackDir[1]));
        }
        const std::string b = "\"" + m.bannerTitle + "\" | \"" + m.bannerSub + "\"";
        if (m.bannerTime > 0 && (b != banner || m.bannerTime > bannerTime + 0.001f)) t.line(m, "banner " + b);
        banner = m.bannerTime > 0 ? b : std::string();
        bannerTime = m.bannerTime;
        if (m.commentaryTime > 0 && (m.commentary != commentary || m.commentaryTime > commentaryTime + 0.001f))
            t.line(m, "say \"" + m.commentary + "\"");
        commentary = m.commentaryTime > 0 ? m.commentary : std::string();
        commentaryTime = m.commentaryTime;
        for (int i = 0; i < m.cueCount; ++i) t.line(m, fmt("cue %d", m.cues[i]));
        m.cueCount = 0;
        for (int i = 0; i < m.rumbleCount; ++i) t.line(m, fmt("rumble %d %d", m.rumble[i].first, m.rumble[i].second));
        m.rumbleCount = 0;
        for (; events < m.events.size(); ++events) {
            const MatchEvent& e = m.events[events];
            t.line(m, fmt("event %s side %d minute %.1f \"%s\"%s%s", eventName(e.kind), e.team, e.minute,
                          e.player.c_str(), e.assist.empty() ? "" : (" assist \"" + e.assist + "\"").c_str(),
                          e.penalty ? " penalty" : ""));
        }
        if (m.score[0] != score0 || m.score[1] != score1) {
            score0 = m.score[0];
            score1 = m.score[1];
            t.line(m, fmt("score %d-%d", score0, score1));
        }
        if (m.over && afterOver++ >= script.stepsAfterOver) break;
    }
    if (m.over && m.finalShootout[0] >= 0)
        t.line(m, fmt("shoot-out %d-%d", m.finalShootout[0], m.finalShootout[1]));
    return t;
}

// The banner titles of a transcript, in order; with `periodsOnly`, only those
// that open or close a period (what goals, cards and ceremonies show aside).
inline std::vector<std::string> bannerTitles(const std::string& transcript, bool periodsOnly = false) {
    static const char* const PERIOD_TITLES[] = {"MI-TEMPS", "RETOUR DES VESTIAIRES", "PROLONGATIONS",
                                                "MI-TEMPS DES PROLONGATIONS", "CHANGEMENT DE CÔTÉ",
                                                "TIRS AU BUT", "FIN DU MATCH"};
    std::vector<std::string> titles;
    size_t at = 0;
    while ((at = transcript.find("banner \"", at)) != std::string::npos) {
        at += 8;
        const size_t end = transcript.find('"', at);
        const std::string title = transcript.substr(at, end - at);
        at = end;
        bool period = false;
        for (const char* p : PERIOD_TITLES) period = period || title == p;
        if (period || !periodsOnly) titles.push_back(title);
    }
    return titles;
}
