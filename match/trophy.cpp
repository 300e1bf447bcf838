// Trophy presentation: after a won final or a decided league title the match
// turns into a short script played on the pitch by a podium at the near
// touchline. Six phases: both sides line up (0), the beaten finalists collect
// their medals (1, cups only), the winners theirs and the captain the trophy
// (2), the lift (3), the guard of honour (4) and the winners' lap with the
// trophy (5). In each phase every player gets a few waypoints to walk, a delay,
// a speed and the direction to face once there; the view draws the poses, the
// medals, the podium and the trophy from that state.
#include <algorithm>
#include <vector>

#include "match/match_internal.h"
#include "platform/localization.h"
#include "world/french_articles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr float ARRIVE = 0.25f;            // a waypoint is reached within this
constexpr float MEDAL_PAUSE = 0.55f;
constexpr float TROPHY_PAUSE = 1.6f;
constexpr float LINE_SECONDS = 5.0f;       // commentary of the presentation
constexpr float LIFT_AT = 1.4f;            // seconds into phase 3

// Spots on the podium: 0..4 in the front row, 5..10 behind it (x, offset from P).
constexpr V2 PODIUM_SPOTS[11] = {
    {10.4f, -4}, {10.4f, -2}, {10.4f, 0}, {10.4f, 2}, {10.4f, 4},
    {8.9f, -5}, {8.9f, -3}, {8.9f, -1}, {8.9f, 1}, {8.9f, 3}, {8.9f, 5},
};
// The podium spots of the winners other than the captain, in walking order;
// any player beyond them takes the last one.
constexpr int MEDAL_ORDER[10] = {1, 3, 0, 4, 5, 10, 6, 9, 7, 8};

using Path = std::vector<Match::TrStep>;

// Writes a line of the presentation straight into the commentary.
void trSay(Match& m, const std::string& text, float seconds = LINE_SECONDS) {
    m.commentary = text;
    m.commentaryTime = seconds;
    m.commentaryHold = 1.2f;
}

// The side's players on the pitch in slot order, the captain (captain rule)
// left in his place, moved last or moved first.
enum class CaptainAt { InOrder, Last, First };
std::vector<int> sideList(const Match& m, int side, CaptainAt at) {
    std::vector<int> list;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch) list.push_back(i);
    if (at == CaptainAt::InOrder) return list;
    const int captain = m.trCaptain(side);
    const auto it = std::find(list.begin(), list.end(), captain);
    if (it == list.end()) return list;
    list.erase(it);
    if (at == CaptainAt::Last) list.push_back(captain);
    else list.insert(list.begin(), captain);
    return list;
}

void setScript(Match& m, int slot, Path path, float delay, float speed, V2 facing) {
    m.trPath[slot] = std::move(path);
    m.trDelay[slot] = delay;
    m.trSpeed[slot] = speed;
    m.trFacing[slot] = facing;
}

// In a row out from the touchline, one every 1.3 m from x0.
void lineUp(Match& m, const std::vector<int>& list, float x0, float y, float speed) {
    for (size_t k = 0; k < list.size(); ++k)
        setScript(m, list[k], {{x0 + 1.3f * k, y, 0}}, 0.1f * k, speed, {-1, 0});
}

// A block four wide with its first row at y0, rows `rowStep` apart.
V2 blockSpot(float x0, float xStep, float y0, float rowStep, int k) {
    return {x0 + xStep * (k % 4), y0 + rowStep * (k / 4)};
}

void beginPhase0(Match& m, int W, int L, float P) {
    const std::vector<int> losers = sideList(m, L, CaptainAt::InOrder);
    const std::vector<int> winners = sideList(m, W, CaptainAt::Last);
    if (m.trLeague == 1) {
        for (size_t k = 0; k < losers.size(); ++k) {
            const V2 s = blockSpot(20, 1.9f, P - 6.5f, -1.9f, (int)k);
            setScript(m, losers[k], {{s.x, s.y, 0}}, 0.1f * k, 2.2f, {-1, 0});
        }
        lineUp(m, winners, 12.4f, P + 9.4f, 3);
    } else {
        lineUp(m, losers, 12.4f, P + 9.4f, 2.2f);
        for (size_t k = 0; k < winners.size(); ++k) {
            const V2 s = blockSpot(30, 2.1f, P + 6.5f, 2.2f, (int)k);
            setScript(m, winners[k], {{s.x, s.y, 0}}, 0, 4, {-1, 0});
        }
    }
}

// The beaten finalists pass the podium for their medals and gather behind it;
// the winners line up to wait for their turn.
void beginPhase1(Match& m, int W, int L, float P) {
    const std::vector<int> losers = sideList(m, L, CaptainAt::InOrder);
    for (size_t k = 0; k < losers.size(); ++k) {
        const V2 s = blockSpot(20, 1.9f, P - 6.5f, -1.9f, (int)k);
        setScript(m, losers[k],
                  {{9.4f, P + 7.4f, 0}, {9.4f, P, 1}, {9.4f, P - 7.4f, 0}, {14, P - 9, 0}, {s.x, s.y, 0}}, 0.5f * k,
                  3.4f, {1, 0});
    }
    const std::vector<int> winners = sideList(m, W, CaptainAt::Last);
    for (size_t k = 0; k < winners.size(); ++k)
        setScript(m, winners[k], {{13 + 1.3f * k, P + 11.6f, 0}}, 2 + 0.15f * k, 3, {-1, 0});
}

// The winners climb the podium, the captain last to take the trophy.
void beginPhase2(Match& m, int W, float P) {
    const std::vector<int> winners = sideList(m, W, CaptainAt::Last);
    const int captain = m.trCaptain(W);
    int others = 0;
    for (size_t k = 0; k < winners.size(); ++k) {
        const bool isCaptain = winners[k] == captain;
        const int spot = isCaptain ? 2 : MEDAL_ORDER[std::min(others++, 9)];
        const V2 at = {PODIUM_SPOTS[spot].x, P + PODIUM_SPOTS[spot].y};
        setScript(m, winners[k], {{9.4f, P + 7.4f, 0}, {9.4f, P, isCaptain ? 2 : 1}, {at.x, at.y, 0}}, 0.5f * k,
                  3.2f, {1, 0});
    }
}

// The beaten side forms two facing rows: the guard of honour.
void beginPhase4(Match& m, int L, float P) {
    const std::vector<int> losers = sideList(m, L, CaptainAt::InOrder);
    for (size_t k = 0; k < losers.size(); ++k) {
        const bool even = k % 2 == 0;
        setScript(m, losers[k], {{15 + 1.8f * (k / 2), even ? P - 2.4f : P + 2.4f, 0}}, 0, 3,
                  even ? V2{0, 1} : V2{0, -1});
    }
}

// The winners run round the far half with the trophy, four abreast; the
// beaten side leaves for the tunnel.
void beginPhase5(Match& m, int W, int L, float P) {
    const std::vector<int> winners = sideList(m, W, CaptainAt::First);
    for (size_t k = 0; k < winners.size(); ++k) {
        const float c = 1.4f * ((k % 4) - 1.5f), row = 1.5f * (k / 4);
        setScript(m, winners[k], {{65 + c, P - 2 + row, 0}, {65 + c, 101 + row, 0}, {3 + c, 101 + row, 0}},
                  0.2f + 0.06f * k, 3.6f, {0, 1});
    }
    const std::vector<int> losers = sideList(m, L, CaptainAt::InOrder);
    for (size_t k = 0; k < losers.size(); ++k)
        setScript(m, losers[k], {{-1.6f, P + 3 + 0.8f * (k % 3), 0}}, 1 + 0.3f * k, 1.8f, {-1, 0});
}

// The winners walk through the guard of honour, their captain first.
void launchGuardWalk(Match& m, int W, float P) {
    std::vector<int> winners = sideList(m, W, CaptainAt::First);
    for (size_t k = 0; k < winners.size(); ++k) {
        const V2 s = blockSpot(28, 1.7f, P - 2.5f, 2, (int)k);
        setScript(m, winners[k], {{12, P, 0}, {26, P, 0}, {s.x, s.y, 0}}, 0.45f * k, 2.3f, {0, 1});
    }
    m.launched = true;
}

std::string phase0Line(const Match& m) {
    const int W = m.trWinner;
    const std::string team = sideInSentence(m, W, NameRole::PLAIN);
    const std::string opening = sideInSentence(m, W, NameRole::PLAIN, true);   // a sentence's subject
    const std::string trophy = trArticle(m.trName);
    const std::string atGround = groundInSentence(m.setup.stadium, NameRole::TO, i18n::language() == "fr");
    switch (m.trTier) {
        case 0:
            return fmt("Champion et promu ! Le délégué du district remet la coupe %s, au bord du terrain, "
                       "entre amis et bénévoles.",
                       sideInSentence(m, W, NameRole::TO).c_str());
        case 1:
            return fmt("%s est sacré au niveau régional ! La ligue a installé une petite estrade pour la remise de %s.",
                       opening.c_str(), trophy.c_str());
        case 4:
            return fmt("Nuit européenne %s ! Les projecteurs s'éteignent, place à la cérémonie : %s va soulever %s !",
                       atGround.c_str(), team.c_str(), trophy.c_str());
        default:
            if (m.trLeague == 1)
                return fmt("C'est officiel, %s est champion ! Place à la remise du trophée de %s.", team.c_str(),
                           m.trName.c_str());
            return fmt("Place à la remise des trophées %s ! %s va recevoir %s.", atGround.c_str(), opening.c_str(),
                       trophy.c_str());
    }
}

void sayPhaseLine(Match& m, int phase) {
    const int W = m.trWinner, L = 1 - W;
    switch (phase) {
        case 0: trSay(m, phase0Line(m)); break;
        case 1:
            trSay(m, "Les joueurs " + sideInSentence(m, L, NameRole::OF) +
                         " montent chercher leur médaille de finaliste. La déception se lit sur les visages.");
            break;
        case 2:
            trSay(m, "Au tour " + sideInSentence(m, W, NameRole::OF) +
                         " ! Les joueurs reçoivent leur médaille sous les acclamations.");
            break;
        case 3:
            trSay(m, fmt("%s reçoit le trophée des mains des officiels...", m.playerName(m.trCaptain(W)).c_str()), 3);
            break;
        case 4:
            trSay(m, "Beau geste " + sideInSentence(m, L, NameRole::OF) +
                         " qui forme une haie d'honneur pour saluer le vainqueur.");
            break;
        case 5:
            trSay(m, "Tour d'honneur pour " + sideInSentence(m, W, NameRole::PLAIN) +
                         " ! Le trophée passe de main en main devant des tribunes en fusion.");
            break;
        default: break;
    }
}

// The captain lifts the trophy (he takes it now if nobody did at the podium).
void liftTrophy(Match& m) {
    m.trLifted = true;
    if (m.trLifter < 0) {
        m.trLifter = m.trCaptain(m.trWinner);
        m.trOnStand = false;
    }
    m.pushCue(CUE_GOAL_ROAR);
    const std::string lifter = m.playerName(m.trLifter);
    const std::string team = sideInSentence(m, m.trWinner, NameRole::PLAIN, true);
    if (m.trLeague == 1)
        trSay(m, fmt("%s soulève le trophée ! %s est sacré champion de %s !", lifter.c_str(), team.c_str(),
                     m.trName.c_str()));
    else
        trSay(m, fmt("%s soulève le trophée ! %s remporte %s !", lifter.c_str(), team.c_str(),
                     trArticle(m.trName).c_str()));
}

// A player standing still: facing his script's direction, in the pose the
// moment asks for.
void stand(Match& m, int slot, float dt) {
    MPlayer& p = m.players[slot];
    p.vel = {};
    p.facing = m.trFacing[slot];
    if (p.team != m.trWinner) {
        p.action = 0;
        return;
    }
    if (m.trLifter == slot && m.trLifted) {
        p.action = 5;
        return;
    }
    const bool joy = (m.trPhase == 0 && m.trLeague != 1) || m.trPhase == 3 || (m.trPhase == 4 && m.trTime > 1) ||
                     m.trPhase == 5;
    p.action = joy ? 6 : 0;
    if (joy) p.distanceRun += 3 * dt;   // the jumping animation
}

// One step of a player's script: his delay, his pause at a stop, or his walk
// to the next waypoint; standing when there is nothing left.
void stepScript(Match& m, int slot, float dt) {
    MPlayer& p = m.players[slot];
    if (m.trDelay[slot] > 0) {
        m.trDelay[slot] -= dt;
        stand(m, slot, dt);
        return;
    }
    if (m.trHold[slot] > 0) {
        m.trHold[slot] -= dt;
        p.vel = {};
        p.facing = {-1, 0};
        p.action = 0;
        return;
    }
    Path& path = m.trPath[slot];
    if (path.empty()) {
        stand(m, slot, dt);
        return;
    }
    const Match::TrStep next = path.front();
    const V2 d = V2{next.x, next.y} - p.pos;
    const float l = length(d);
    if (l >= ARRIVE) {
        const V2 dir = d * (1 / l);
        p.vel = dir * std::min(m.trSpeed[slot], 4 * l);
        p.pos += p.vel * dt;
        p.distanceRun += length(p.vel) * dt;
        p.facing = dir;
        p.action = m.trPhase == 5 && p.team == m.trWinner && m.trLifter == slot ? 5 : 0;
        return;
    }
    p.pos = {next.x, next.y};
    p.vel = {};
    path.erase(path.begin());
    if (next.stop == 1 || next.stop == 2) {
        m.trReached[slot] = true;
        m.trHold[slot] = next.stop == 1 ? MEDAL_PAUSE : TROPHY_PAUSE;
    }
    if (next.stop == 2) {
        m.pushCue(CUE_GOAL_ROAR);
        m.trLifter = slot;
        m.trOnStand = false;
    }
}

bool everyLoserHasAMedal(const Match& m) {
    const int L = 1 - (m.trWinner & 1);
    for (int i = L * 11; i < L * 11 + 11; ++i)
        if (m.players[i].onPitch && !m.trReached[i]) return false;
    return true;
}

// The phase changes, by phase: when everybody is done, or at the latest after
// a fixed time so that a player who never arrives holds nothing up.
void nextPhase(Match& m, float dt) {
    const int W = m.trWinner & 1, L = 1 - W;
    switch (m.trPhase) {
        case 0:
            if ((m.trTime > 3.5f && m.trTeamDone(0) && m.trTeamDone(1)) || m.trTime > 9)
                m.trBegin(m.trLeague == 1 ? 2 : 1);
            break;
        case 1:
            if (everyLoserHasAMedal(m)) m.allT += dt;
            if (m.allT > 1.5f || m.trTime > 30) m.trBegin(2);
            break;
        case 2:
            if ((m.trTime > 4 && m.trTeamDone(W)) || m.trTime > 32) m.trBegin(3);
            break;
        case 3:
            if (!m.trLifted && m.trTime > LIFT_AT) liftTrophy(m);
            if (m.trTime > 7.5f) m.trBegin(4);
            break;
        case 4:
            if (!m.launched && (m.trTeamDone(L) || m.trTime > 7)) launchGuardWalk(m, W, m.trPodium.y);
            if ((m.launched && m.trTime > 4 && m.trTeamDone(W)) || m.trTime > 30) m.trBegin(5);
            break;
        case 5:
            if (m.trTime > 14) m.endTrophy();
            break;
        default: break;
    }
}

}  // namespace

void Match::startTrophy(int winnerSide, int leagueTitle, int style, const std::string& trophyName) {
    trophy = true;
    trWinner = winnerSide & 1;
    trLeague = leagueTitle;
    trStyle = style;
    trKind = style;
    trName = trophyName;
    trPhase = 0;
    trTime = 0;
    trTotal = 0;
    trLifter = -1;
    trLifted = false;
    trOnStand = true;
    trPodium = {8.4f, 52.5f};
    allT = 0;
    launched = false;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        trReached[i] = false;
        setScript(*this, i, {}, 0, 3, {-1, 0});
        trHold[i] = 0;
        if (players[i].onPitch) players[i].vel = {};
    }
    // Nothing else may move now: the pending changes, walkers and card go,
    // the board and the banner are hidden, the ball leaves the pitch and the
    // referee waits by the podium.
    pendingSubs.clear();
    walkers.clear();
    cardSlot = -1;
    cardKind = 0;
    cardTime = 0;
    cardAnnounced = false;
    boardTime = 0;
    bannerTitle.clear();
    bannerSub.clear();
    bannerTime = 0;
    ballPos = {-30, -30};
    ballZ = 0;
    ballVel = {};
    ballVz = 0;
    ballOwner = -1;
    ballInNet = false;
    refHasBall = false;
    refPos = {4.6f, trPodium.y + 10.5f};
    refVel = {};
    refFacing = {1, 0};
    trBegin(0);
}

void Match::trBegin(int phase) {
    trTime = 0;
    if (phase < 0 || phase > 5) return;
    trPhase = phase;
    const int W = trWinner & 1, L = 1 - W;
    const float P = trPodium.y;
    switch (phase) {
        case 0: beginPhase0(*this, W, L, P); break;
        case 1:
            allT = 0;
            beginPhase1(*this, W, L, P);
            break;
        case 2: beginPhase2(*this, W, P); break;
        case 4:
            launched = false;
            beginPhase4(*this, L, P);
            break;
        case 5: beginPhase5(*this, W, L, P); break;
        default: break;
    }
    sayPhaseLine(*this, phase);
}

void Match::updateTrophy(float dt) {
    trTime += dt;
    trTotal += dt;
    phaseTime += dt;
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    for (int i = 0; i < NUM_SLOTS; ++i)
        if (players[i].onPitch) stepScript(*this, i, dt);
    nextPhase(*this, dt);

    const float P = trPodium.y;
    V2 target = {18, P - 3};
    if (trPhase == 3) target = {12, P};
    else if (trPhase == 5 && validSlot(trLifter)) target = players[trLifter].pos;
    camera += (target - camera) * std::min(1.0f, 2.5f * dt);
}

void Match::endTrophy() {
    trophy = false;
    trLifted = false;
    phaseTime = 0;
    bannerTime = 0;
    commentaryTime = 0;
}

// The recorded captain while he plays; else the first outfield player on the
// pitch, else anybody on it, else the side's first slot.
int Match::trCaptain(int side) const {
    side &= 1;
    const int recorded = captain[side];
    if (validSlot(recorded) && sideOfSlot(recorded) == side && players[recorded].onPitch) return recorded;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (players[i].onPitch && !players[i].isKeeper) return i;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (players[i].onPitch) return i;
    return side * 11;
}

bool Match::trTeamDone(int side) const {
    side &= 1;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (players[i].onPitch && (!trPath[i].empty() || trDelay[i] > 0 || trHold[i] > 0)) return false;
    return true;
}

// "la Coupe de France", "le Trophée des Champions", "l'Europa League",
// "le trophée de Ligue 1".
std::string trArticle(const std::string& name) {
    static const char* const FEMININE[] = {"Coupe", "Ligue des", "Supercoupe", "Copa", "Gold"};
    static const char* const MASCULINE[] = {"Trophée", "Championnat", "Mondial"};
    const auto startsWith = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    for (const char* p : FEMININE)
        if (startsWith(p)) return "la " + name;
    for (const char* p : MASCULINE)
        if (startsWith(p)) return "le " + name;
    if (!name.empty() && std::string("AEIOUaeiou").find(name[0]) != std::string::npos) return "l'" + name;
    return "le trophée de " + name;
}
