// Goals and celebrations: who scored (the last toucher, a deflected shot's
// shooter, or an own goal), the assist, the event, the score and the season
// counters, the banner and commentary, the golden goal, and the spot the
// scorer runs to. The celebration's motion is celebration.cpp.
#include <cmath>
#include <iterator>

#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The four ways of announcing a goal; %s is the scorer's name.
const char* const GOAL_LINES[] = {
    "BUUUUT ! %s trouve le chemin des filets !",
    "Et c'est le but ! Superbe réalisation de %s !",
    "%s fait trembler les filets ! Le stade explose !",
    "Quel but de %s !",
};
constexpr int NUM_GOAL_LINES = static_cast<int>(std::size(GOAL_LINES));

constexpr int NUM_CELEBRATIONS = 14;
constexpr float DEFLECTION_WINDOW = 3.0f;          // seconds a shot turned in by a defender stays the shooter's
constexpr float PENALTY_WINDOW = 6.0f;             // the same after a penalty kick

// The squad record behind a slot, for its season counters; null when none.
Player* squadRecord(const Match& m, int slot) {
    if (!validSlot(slot)) return nullptr;
    const int team = m.teamIndex(sideOfSlot(slot));
    const int index = m.players[slot].squadIndex;
    if (!g_world.validTeam(team)) return nullptr;
    std::vector<Player>& squad = g_world.teams[team].squad;
    return index >= 0 && index < (int)squad.size() ? &squad[index] : nullptr;
}

int32_t playerId(const Match& m, int slot) {
    const Player* p = squadRecord(m, slot);
    return p ? p->id : 0;
}

std::string shortName(const Match& m, int side) {
    const std::string code = m.sideCode(side);
    return code.empty() ? std::string("?") : code;
}

std::string teamName(const Match& m, int side) {
    const int team = m.teamIndex(side);
    return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?");
}

// A goal in training: only marked, and counted as a success for side 0.
void drillGoal(Match& m, int side) {
    const bool shortDrill = m.setup.drill == 5;   // saving penalties: a goal is a miss
    m.setBanner(shortDrill ? "BUT..." : "BUT !", "", 1.5f);
    m.ballInNet = true;
    m.phase = Match::Celebration;
    m.phaseTime = 0;
    m.pushCue(CUE_NET);
    if (side != 0 || shortDrill) {
        m.pushCue(CUE_OOH);
        return;
    }
    m.pushCue(CUE_GOAL_ROAR);
    m.successes += 1;
    for (MPlayer& p : m.players)
        if (p.team == 0 && p.onPitch && !p.isKeeper && distance(p.pos, m.ballPos) < 25) {
            p.action = 6;
            p.actionTime = 0;
        }
}

}  // namespace

void Match::goalScored(int side) {
    const int s = side & 1, o = 1 - s;
    if (shootout) {
        pendingPass = pendingShot = -1;
        ballInNet = true;
        pushCue(CUE_NET);
        return;
    }
    statsGoal(s);
    if (setup.drill != 0) {
        drillGoal(*this, s);
        return;
    }
    // The penalty is the goal's origin only while its kick is still the play:
    // open play restarts at the kick, so a later goal is no penalty goal.
    const bool fromPenalty = spKind == Penalty && phaseTime < PENALTY_WINDOW;
    if (!fromPenalty && offsideGoalCheck(s)) return;

    // The touch that put it in, and who assisted it.
    trackTouch();
    score[s] += 1;
    lastGoalSide = s;

    MatchEvent e;
    e.kind = MatchEventKind::Goal;
    e.team = s;
    e.minute = std::min(clock, periodEnd + addedMinutes);
    e.periodEnd = periodEnd;
    e.penalty = fromPenalty;
    int scorer = -1;
    if (validSlot(lastTouch)) {
        scorer = lastTouch;
        if (players[lastTouch].team != s) {
            const float window = fromPenalty ? PENALTY_WINDOW : DEFLECTION_WINDOW;
            if (validSlot(shotBy) && players[shotBy].team == s && shotAge < window) {
                scorer = shotBy;
                statsDeflectedGoal(s);
            } else {
                e.kind = MatchEventKind::OwnGoal;
            }
        }
        e.player = playerName(scorer);
        e.playerId = playerId(*this, scorer);
    }
    const bool ownGoal = e.kind == MatchEventKind::OwnGoal;
    if (!ownGoal && !e.penalty && validSlot(assistFrom) && players[assistFrom].team == s && assistFrom != scorer) {
        e.assist = playerName(assistFrom);
        e.assistId = playerId(*this, assistFrom);
        if (Player* a = squadRecord(*this, assistFrom)) a->assists += 1;
    }
    if (!ownGoal)
        if (Player* p = squadRecord(*this, scorer)) p->goals += 1;
    lastToucher = assistFrom = -1;
    events.push_back(e);

    setBanner("BUT !", ownGoal ? e.player + " (csc)" : e.player, 3.5f);
    const std::string scoreLine =
        fmt(" %s %d - %d %s.", shortName(*this, 0).c_str(), score[0], score[1], shortName(*this, 1).c_str());
    if (ownGoal) {
        say("Contre son camp de " + e.player + " ! Quelle malchance !" + scoreLine, 4.5f, true);
    } else {
        std::string line = fmt(GOAL_LINES[matchR().next() % NUM_GOAL_LINES], e.player.c_str());
        if (!e.assist.empty()) line += " Sur une passe de " + e.assist + ".";
        say(line + scoreLine, 4.5f, true);
    }

    addedBoardTime = 0;   // the goal has the screen: the board comes down
    ballInNet = true;
    phase = Celebration;
    phaseTime = 0;
    for (int i = 0; i < NUM_SLOTS; ++i)
        if (players[i].team == o && players[i].onPitch) addAnger(i, 0.05f);
    if (setup.goldenGoal && period > 1) {
        bannerTitle = "BUT EN OR !";
        afterExtraTime = true;
        say("But en or ! " + teamName(*this, s) + " l'emporte en prolongation !", 4.0f, true);
    }
    kickOffTeam = o;
    offsideReset(5);
    pushCue(CUE_NET);
    pushCue(CUE_GOAL_ROAR);
    pushRumble(-1 - s, RUMBLE_GOAL_FOR);
    pushRumble(-1 - o, RUMBLE_GOAL_AGAINST);

    celebScorer = ownGoal ? -1 : scorer;
    setCelebration(static_cast<int>(matchR().next() % NUM_CELEBRATIONS));
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (p.team == s && p.onPitch && !p.isKeeper && i != celebScorer) p.vel = {};
    }
}

void Match::setCelebration(int kind) {
    celebKind = std::clamp(kind, 0, NUM_CELEBRATIONS - 1);
    celebCuePlayed = false;
    if (!validSlot(celebScorer)) return;
    MPlayer& p = players[celebScorer];
    const bool towardFar = goalCenter(p.team).y == PITCH_LENGTH;
    const float e = towardFar ? PITCH_LENGTH - 1.5f : 1.5f;
    const float f = p.pos.y + std::min(12.0f, std::fabs(p.pos.y - e) / 2) * (towardFar ? 1.0f : -1.0f);
    const V2 touchline = {p.pos.x < 34 ? 2.0f : 66.0f, f};
    switch (celebKind) {
        case 2:
        case 6:
        case 13: celebTarget = {34 + 16 * drawR() - 8, e}; break;
        case 7: {
            // The bench, when he is near enough to run there.
            const float benchY = p.team == 0 ? 46.5f : 58.5f;
            if (distance(p.pos, {0, benchY}) <= 32) {
                celebTarget = {-0.2f, benchY};
            } else {
                celebKind = 0;
                celebTarget = touchline;
            }
            break;
        }
        case 11:
            // In front of the away end or of the home supporters.
            if (p.team == 0 && towardFar) celebTarget = {59, 104};
            else if (p.team == 1 && !towardFar) celebTarget = {34 + 12 * drawR() - 6, 1.0f};
            else {
                celebKind = 12;
                celebTarget = {p.pos.x < 34 ? 7.0f : 61.0f, f};
            }
            break;
        case 12: celebTarget = {p.pos.x < 34 ? 7.0f : 61.0f, f}; break;
        default: celebTarget = touchline; break;
    }
    p.action = 6;
    p.actionTime = 0;
}
