// Substitutions, mentality and captain: substitutions asked by the player or
// made by the computer, the queue that holds them until play stops, the walk
// off and on with the substitution board, the referee's walk to a player
// before a card, the injured player who has to leave when no change is left,
// the side's mentality and the armband.
#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

static const char* const MENTALITY_NAMES[5] = {"Ultra défensive", "Défensive", "Neutre", "Offensive",
                                               "Ultra offensive"};

const char* mentalityName(int mentality) {
    return MENTALITY_NAMES[std::clamp(mentality, 0, 4)];
}

namespace {

// What the referee says as he walks to a player with a card in mind.
const char* const CARD_WALK_LINES[3] = {
    "L'arbitre se dirige vers %s... Va-t-il sortir un carton ?",
    "%s est appelé par l'arbitre...",
    "L'arbitre met la main à la poche... %s craint le pire.",
};

const Player* benchPlayer(const Match& m, int side, int benchIndex) {
    if (benchIndex < 0 || benchIndex >= static_cast<int>(m.bench[side].size())) return nullptr;
    const Team& team = g_world.teams[m.teamIndex(side)];
    const int index = m.bench[side][benchIndex];
    return index >= 0 && index < static_cast<int>(team.squad.size()) ? &team.squad[index] : nullptr;
}

// The first bench player of the general position `pos`, else the first who
// is not a goalkeeper; -1 none.
int benchFor(const Match& m, int side, int pos) {
    int fallback = -1;
    for (int b = 0; b < static_cast<int>(m.bench[side].size()); ++b) {
        const Player* p = benchPlayer(m, side, b);
        if (!p) continue;
        if (p->pos == pos) return b;
        if (fallback < 0 && p->pos != 0) fallback = b;
    }
    return fallback;
}

bool queued(const Match& m, int side, int slot) {
    for (const PendSub& s : m.pendingSubs)
        if (s.side == side && s.slot == slot) return true;
    return false;
}

bool underTreatment(const Match& m, int slot) { return m.medicPatient == slot && m.medicState <= 1; }

// A walk-on target inside the touchlines: within 0.3 m of it (where the walk
// stops) a player stands on the pitch.
bool targetOnPitch(const MPlayer& p) { return p.target.x >= 0.5f && p.target.x <= PITCH_WIDTH - 0.5f; }

bool computerRun(const Match& m, int side) { return !m.humanSide(side) || m.setup.autoSubs; }

Walker walkerFor(const Match& m, int slot, V2 target) {
    const MPlayer& p = m.players[slot];
    const Player* record = m.squadPlayer(slot);
    Walker w;
    w.pos = p.pos;
    w.target = target;
    w.side = p.team & 1;
    w.skin = record ? record->skin : 0;
    w.hair = record ? record->hair : 0;
    w.keeper = p.isKeeper ? 1 : 0;
    w.colour = m.keeperColour[w.side];
    return w;
}

// An injured player who cannot be replaced walks off; his side plays on short.
void injuredWalksOff(Match& m, int slot) {
    MPlayer& p = m.players[slot];
    const int side = p.team & 1;
    m.walkers.push_back(walkerFor(m, slot, {-3.2f, side == 0 ? 51.5f : 53.5f}));
    p.onPitch = false;
    p.action = 7;
    if (m.ballOwner == slot) m.ballOwner = -1;
    const std::string& club = g_world.teams[m.teamIndex(side)].shortName;
    m.say(m.playerName(slot) + " ne peut pas continuer et aucun changement n'est possible : " + club +
              fmt(" termine à %d.", m.teamPlayersCount(side)),
          3.5f, true);
    m.updateCaptain(side);
    m.checkAbandon();
}

// The computer's one tactical change: an attacker on when behind after the
// 62nd minute, a defender on when ahead after the 78th.
void tacticalChange(Match& m, int side) {
    const int own = m.score[side] + (m.setup.secondLeg ? (side == 0 ? m.setup.firstLegHome : m.setup.firstLegAway) : 0);
    const int other =
        m.score[1 - side] + (m.setup.secondLeg ? (side == 0 ? m.setup.firstLegAway : m.setup.firstLegHome) : 0);
    int outLine, inPos;
    if (own < other) outLine = 1, inPos = 3;
    else if (own > other && m.clock > 78) outLine = 3, inPos = 1;
    else return;
    m.tacticalSubDone[side] = true;
    int out = -1;
    for (int i = side * 11 + 1; i < side * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (p.onPitch && p.line == outLine && (out < 0 || p.energy < m.players[out].energy)) out = i;
    }
    const int in = benchFor(m, side, inPos);
    if (out >= 0 && in >= 0) m.substitute(side, slotInSide(out), in);
}

}  // namespace

float benchMultiplier(const Match& m, int side, const Player& player) {
    float mult = supporterPlayerMultiplier(m.setup, side, player.age);
    if (m.setup.personality)
        mult *= personalityMatchMultiplier(g_career, player, m.teamIndex(side), m.setup.matchKey, m.setup.bigMatch,
                                           m.setup.crowdIntensity);
    return mult;
}

void Match::substitute(int side, int slot, int benchIndex) {
    if ((side != 0 && side != 1) || slot < 0 || slot > 10) return;
    if (benchIndex < 0 || subsLeft[side] <= 0 || benchIndex >= static_cast<int>(bench[side].size())) return;
    const MPlayer& p = players[side * 11 + slot];
    if (!p.onPitch || p.sentOff || queued(*this, side, slot)) return;
    const int squadIndex = bench[side][benchIndex];
    bench[side].erase(bench[side].begin() + benchIndex);
    subsLeft[side] -= 1;
    if (phase == PreMatch || phase == Break || setup.drill != 0) {
        doSub(side, slot, squadIndex, false);
        return;
    }
    pendingSubs.push_back({side, slot, squadIndex});
    if (humanSide(side)) setBanner("REMPLACEMENT PRÉVU", "au prochain arrêt de jeu", 1.6f);
}

void Match::doSub(int side, int slot, int squadIndex, bool animated) {
    if ((side != 0 && side != 1) || slot < 0 || slot > 10) return;
    const int at = side * 11 + slot;
    MPlayer& p = players[at];
    if (!p.onPitch || p.sentOff) return;
    const int ti = teamIndex(side);
    Team& team = g_world.teams[ti];
    if (squadIndex < 0 || squadIndex >= static_cast<int>(team.squad.size())) return;
    Player& incoming = team.squad[squadIndex];
    const Player* outgoing = squadPlayer(at);
    const std::string outName = playerName(at);

    if (setup.personality && outgoing && !p.injured && clock <= 70)
        g_career.personalityDecision(const_cast<Player&>(*outgoing), ti, 1);
    if (animated) {
        const V2 exit = p.pos.x >= 40.8f ? V2{69.8f, p.pos.y} : V2{-2.0f, side == 0 ? 45.0f : 60.0f};
        Walker w = walkerFor(*this, at, exit);
        w.subOut = true;
        walkers.push_back(w);
        if (setup.drill == 0) pushCue(CUE_APPLAUSE);
        boardTime = 3.4f;
        boardTeam = side;
        boardOutNumber = outgoing ? outgoing->number : 0;
        boardOutName = outgoing ? outgoing->name : std::string();
        boardInNumber = incoming.number;
        boardInName = incoming.name;
    }
    if (setup.unlimitedSubs && outgoing && !p.injured) bench[side].push_back(p.squadIndex);

    const V2 standing = p.pos;
    const float mult = benchMultiplier(*this, side, incoming) * difficultyFactor(setup.difficulty, humanSide(side));
    p.squadIndex = squadIndex;
    loadAttrs(p, incoming, mult, ti, matchRules(setup));
    p.yellowCards = 0;
    p.injured = false;
    p.action = 0;
    p.vel = {};
    if (animated) {
        // He walks on to where the other stood, but never to a spot beyond the
        // touchline (a throw-in taker's), where he would hold the board up.
        p.pos = {-0.9f, side == 0 ? 49.0f : 56.0f};
        p.target = {clampf(standing.x, 0.5f, PITCH_WIDTH - 0.5f), standing.y};
    }
    periodSubs += 1;
    updateCaptain(side);

    setBanner("REMPLACEMENT", incoming.name + " (" + team.shortName + ")", 2.2f);
    if (animated)
        say(fmt("Changement pour %s : %s cède sa place à %s.", team.shortName.c_str(), outName.c_str(),
                incoming.name.c_str()),
            3.0f, false);
}

// Makes a queued change; false when the player has left the pitch meanwhile
// and the change is given back.
static bool makeQueuedSub(Match& m, const PendSub& sub, bool animated) {
    const MPlayer& p = m.players[sub.side * 11 + sub.slot];
    if (!p.onPitch || p.sentOff) {
        m.bench[sub.side].push_back(sub.squadIndex);
        m.subsLeft[sub.side] += 1;
        return false;
    }
    m.doSub(sub.side, sub.slot, sub.squadIndex, animated);
    return true;
}

void Match::updatePending(float dt) {
    // 1. Figures walking off (or on).
    for (size_t i = 0; i < walkers.size();) {
        Walker& w = walkers[i];
        if (distance(w.pos, w.target) <= 0.3f) {
            walkers.erase(walkers.begin() + static_cast<long>(i));
            continue;
        }
        const float speed = w.subOut ? 3.4f : w.sentOff ? 2.4f : 2.2f;
        const V2 before = w.pos;
        stepToward(w.pos, w.target, speed * dt);
        w.distance += distance(before, w.pos);
        w.timer += dt;
        ++i;
    }
    // 2. The board stays up while the change is still being made.
    if (boardTime > 0) {
        boardTime -= dt;
        if (phase == Stoppage) {
            // Only a player still walking on counts: one whose target lies beyond
            // the line would never get there, and the board would stay up for ever.
            bool walking = subOutWalking();
            for (const MPlayer& p : players)
                walking = walking || (p.onPitch && p.pos.x < -0.05f && targetOnPitch(p));
            if (walking) boardTime = std::max(boardTime, 0.4f);
        }
    }
    // 3. The referee walks to the player before showing him the card.
    if (cardSlot >= 0 && (!validSlot(cardSlot) || !players[cardSlot].onPitch)) cardSlot = -1;
    if (cardSlot >= 0 && (phase == Celebration || phase == Stoppage) && fightTimer <= 0) {
        cardTime += dt;
        if (cardTime > 0.3f && !cardAnnounced) {
            cardAnnounced = true;
            const char* line = CARD_WALK_LINES[matchR().next() % 3];
            say(fmt(line, playerName(cardSlot).c_str()), 2.4f, true);
            setBanner("L'ARBITRE S'APPROCHE...", playerTag(cardSlot), 1.6f);
        }
        const bool near = distance(refPos, players[cardSlot].pos) <= 2.6f;
        if (cardTime > 3.2f || (cardTime > 1.8f && near)) {
            const int slot = cardSlot;
            cardSlot = -1;
            if (phase == Stoppage) phaseTime = std::min(phaseTime, 0.2f);
            giveCard(slot, cardKind);
        }
    }
    // 4. In a break within the match, every change asked for before the whistle,
    //    at once (the sides are off the pitch or changing ends).
    if (phase == Break && (restartKind == BreakHalfTime || restartKind == BreakExtraTime || restartKind == BreakEnds)) {
        for (const PendSub& sub : pendingSubs) makeQueuedSub(*this, sub, false);
        pendingSubs.clear();
    }
    // 5. At a stoppage, the next queued change.
    if (phase == Stoppage && cardSlot < 0 && boardTime <= 0 && !pendingSubs.empty()) {
        const PendSub sub = pendingSubs.front();
        pendingSubs.erase(pendingSubs.begin());
        if (makeQueuedSub(*this, sub, true)) phaseTime = 0;   // the restart waits again
    }
}

void Match::autoSubs(int side) {
    if (side != 0 && side != 1) return;
    // Nothing is changed once the final whistle has gone: the match is over.
    if (phase == Break && restartKind == BreakFullTime) return;
    const bool computer = computerRun(*this, side);
    // 1. Injured players, and tired ones on a computer side late on.
    for (int slot = 1; slot <= 10 && subsLeft[side] > 0; ++slot) {
        const int at = side * 11 + slot;
        const MPlayer& p = players[at];
        if (!p.onPitch || underTreatment(*this, at)) continue;
        const bool tired = computer && !p.injured && p.energy < 0.62f && clock > 58 && drawR() < 0.5f;
        if (!p.injured && !tired) continue;
        const int in = benchFor(*this, side, p.line);
        if (in >= 0) substitute(side, slot, in);
    }
    // 2. Injured players nobody can replace leave the side short.
    if (setup.drill == 0) {
        const bool noChange = subsLeft[side] <= 0 || benchFor(*this, side, -1) < 0;
        for (int slot = 1; slot <= 10 && noChange; ++slot) {
            const int at = side * 11 + slot;
            const MPlayer& p = players[at];
            if (p.onPitch && p.injured && !underTreatment(*this, at) && !queued(*this, side, slot))
                injuredWalksOff(*this, at);
        }
    }
    // 3. The one tactical change of a computer side.
    if (computer && !tacticalSubDone[side] && subsLeft[side] > 0 && clock > 62) tacticalChange(*this, side);
}

// What the commentator says of a side's new mentality, after the team's name.
static const char* const MENTALITY_ANNOUNCEMENTS[5] = {
    " ferme le jeu et passe en ultra défensive.",
    " recule d'un cran : consigne défensive.",
    " revient à une organisation équilibrée.",
    " se projette vers l'avant : consigne offensive.",
    " met le paquet, tout le monde à l'attaque !",
};

void Match::setMentality(int side, int value, bool announce) {
    side &= 1;
    value = std::clamp(value, 0, 4);
    if (value == mentality[side]) return;
    mentality[side] = value;
    applyMentality(side);
    if (!announce) return;
    say(g_world.teams[teamIndex(side)].name + MENTALITY_ANNOUNCEMENTS[value], 3.0f, false);
}

void Match::updateCaptain(int side) {
    if (side != 0 && side != 1) return;
    const Team& team = g_world.teams[teamIndex(side)];
    int captainSlot = -1, vice = -1, senior = -1;
    int bestScore = 0;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        const MPlayer& p = players[i];
        const Player* record = p.onPitch ? squadPlayer(i) : nullptr;
        if (!record) continue;
        if (team.captainId != 0 && record->id == team.captainId && captainSlot < 0) captainSlot = i;
        if (team.viceCaptainId != 0 && record->id == team.viceCaptainId && vice < 0) vice = i;
        if (slotInSide(i) < 1) continue;
        const int score = record->age * 3 + record->shooting + record->passing + record->tackling;
        if (senior < 0 || score > bestScore) senior = i, bestScore = score;
    }
    captain[side] = captainSlot >= 0 ? captainSlot : vice >= 0 ? vice : senior >= 0 ? senior : side * 11 + 1;
}
