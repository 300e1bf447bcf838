// Anger, scuffles and brawls.
//
// Every player on the pitch carries a temper (0..1) that fouls, cards, goals
// and a bad scoreline raise and time lowers. A confrontation between a fouled
// player (or a human hitting back) and the fouler turns into a scuffle or a
// brawl when tempers are high. A scuffle is broken up by the referee; a brawl
// between computer sides ends in the referee's cards; a brawl involving a
// human side becomes a short fighting mini-game (guard with the stick, strike
// with the keys) after which both fighters are sent off. A side left below
// seven players loses the match 3-0.
//
// Every draw of a fight comes from R2, apart from the one that lets team-mates
// join a brawl, which comes from R.
#include <cstdint>

#include "club/referees.h"
#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int FIGHTING = 11;                 // the players' action while they fight
constexpr float DUEL_RUNNING = 99.0f;        // fightTimer while the mini-game runs
constexpr float DUEL_LENGTH = 15.0f;         // seconds before a mini-game ends on health
constexpr float STRIKE_POSE = 0.22f;         // seconds a strike is shown
constexpr float STRIKE_COOLDOWN = 0.42f;     // seconds before the next strike
constexpr float BLOCKED_BLOW = 2.0f;         // health a blocked blow still takes

float drawR2() { return matchR2().uniform(); }

bool onPitch(const Match& m, int slot) { return validSlot(slot) && m.players[slot].onPitch; }

void calmDown(MPlayer& p, float amount) { p.anger = std::max(0.0f, p.anger - amount); }

// The first controller (in controller order) bound to a side, -1 none.
int firstController(const Match& m, int side) {
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (m.setup.control[k] == side) return k;
    return -1;
}

// The team-mate of `fighter` who joins in: the nearest outfield player of his
// side on the pitch within 12 m of the fight, neither fighter; -1 none.
int nearestJoiner(const Match& m, int fighter, V2 mid) {
    const int side = m.players[fighter].team;
    int best = -1;
    float bestDistance = 12.0f;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (p.team != side || !p.onPitch || p.isKeeper || i == m.fighterA || i == m.fighterB) continue;
        const float d = distance(p.pos, mid);
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// A side's peacemaker: its outfield player on the pitch nearest the fight
// within 16 m, other than the fighters and the joiners; -1 none.
int peacemaker(const Match& m, int side, V2 mid) {
    int best = -1;
    float bestDistance = 16.0f;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (p.team != side || !p.onPitch || p.isKeeper) continue;
        if (i == m.fighterA || i == m.fighterB || i == m.joinerA || i == m.joinerB) continue;
        const float d = distance(p.pos, mid);
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Runs a player straight at `target` (at most 4.5 m/s, slower as he nears it)
// or, once within 0.25 m, stands facing the fight.
void walkTo(MPlayer& p, V2 target, V2 mid, float dt) {
    const V2 d = target - p.pos;
    const float gap = length(d);
    if (gap > 0.25f) {
        const V2 dir = d * (1 / gap);
        const float speed = std::min(3 * gap, 4.5f);
        const float step = std::min(speed * dt, gap);
        p.pos += step * dir;
        p.vel = speed * dir;
        p.distanceRun += step;
        p.facing = dir;
        return;
    }
    p.vel = {};
    const V2 face = normalize(mid - p.pos);
    if (dot(face, face) > 0.5f) p.facing = face;
}

// The view's seed for the words drawn over a fight, from the fight itself
// (the two fighters and the moment): neither generator is drawn.
float wordSeed(int a, int b, float clock) {
    uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(b) * 0x85EBCA77u;
    h ^= static_cast<uint32_t>(clock * 600.0f) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x27D4EB2Fu;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace

float Match::refSeverity() const {
    if (setup.refSeverity >= 0) return static_cast<float>(setup.refSeverity);
    if (setup.referee >= 0 && setup.referee < NUM_REFEREES) return static_cast<float>(REFEREES[setup.referee].severity);
    return 60.0f;
}

// Raises (or lowers) a player's temper, announcing each level once per climb:
// level 1 at 0.5, level 2 at 0.8; below 0.4 he is calm again.
void Match::addAnger(int slot, float amount) {
    if (setup.drill != 0 || !onPitch(*this, slot)) return;
    MPlayer& p = players[slot];
    p.anger = clampf(p.anger + amount, 0, 1);
    if (p.anger >= 0.5f && p.angerState == 0) {
        p.angerState = 1;
        say(playerName(slot) + " commence à perdre son calme...", 2.8f, false);
    }
    if (p.anger >= 0.8f && p.angerState <= 1) {
        p.angerState = 2;
        say(playerName(slot) + " est très nerveux, il pourrait craquer !", 3.0f, true);
    }
    if (p.anger < 0.4f) p.angerState = 0;
}

// A confronts b. The hotter of the two tempers (plus 0.35 when a provoked
// it) decides: a brawl from 1, a scuffle from 0.6; below that a provocation
// only winds b up and the referee calms things down. Keepers never fight.
void Match::escalate(int a, int b, bool provoked) {
    if (setup.drill != 0 || fightTimer > 0 || a == b || !onPitch(*this, a) || !onPitch(*this, b)) return;
    if (players[a].isKeeper || players[b].isKeeper) return;
    const float c = std::max(players[a].anger, players[b].anger) + (provoked ? 0.35f : 0.0f);
    if (c >= 0.6f) {
        fightKind = c >= 1.0f ? 2 : 1;
        startFight(a, b);
        return;
    }
    if (!provoked) return;
    addAnger(b, 0.15f);
    say(playerName(a) + " va au contact de " + playerName(b) + ", l'arbitre calme le jeu.", 2.6f, true);
}

void Match::startFight(int a, int b) {
    if (setup.drill != 0 || fightTimer > 0 || a == b || !onPitch(*this, a) || !onPitch(*this, b)) return;
    if (fightKind == 0) fightKind = 2;
    const bool brawl = fightKind == 2;
    fighterA = a;
    fighterB = b;
    fightTimer = brawl ? 2.6f : 1.6f;
    fightDelay = false;
    duel = false;
    joinerA = joinerB = -1;
    MPlayer& pa = players[a];
    MPlayer& pb = players[b];
    const V2 mid = (pa.pos + pb.pos) * 0.5f;

    // A brawl with a human side involved: the fighting mini-game.
    const int deviceA = firstController(*this, pa.team), deviceB = firstController(*this, pb.team);
    if (brawl && (humanSide(pa.team) || humanSide(pb.team))) {
        duel = true;
        for (int i = 0; i < 2; ++i) {
            duelHealth[i] = 100;
            duelCooldown[i] = 0.6f;
            duelStrikeTime[i] = 0;
            duelFlash[i] = 0;
            duelGuard[i] = 0;
            duelMove[i] = 0;
        }
        duelDevice[0] = deviceA;
        duelDevice[1] = deviceB;
        duelClock = 0;
        duelResult = -1;
        fightTimer = DUEL_RUNNING;
    } else if (brawl && drawR() < 0.35f) {
        joinerA = nearestJoiner(*this, a, mid);
        joinerB = nearestJoiner(*this, b, mid);
    }

    pa.action = pb.action = FIGHTING;
    pa.actionTime = pb.actionTime = 0;
    pa.vel = pb.vel = {};
    pa.pos = mid - V2{0.4f, 0};
    pb.pos = mid + V2{0.4f, 0};
    pa.facing = {1, 0};
    pb.facing = {-1, 0};
    phase = Stoppage;
    fightWordSeed = wordSeed(a, b, clock);

    setBanner(brawl ? "BAGARRE !" : "ÉCHAUFFOURÉE !", playerTag(a) + " / " + playerTag(b), 3.0f);
    if (brawl)
        say("Ça dégénère entre " + playerName(a) + " et " + playerName(b) + " ! Ils en viennent aux mains !", 3.5f,
            true);
    else
        say("Bousculade entre " + playerName(a) + " et " + playerName(b) + " ! Les esprits s'échauffent...", 3.0f,
            true);
    if (brawl) pushCue(CUE_BOOS);
    pushCue(CUE_OOH);
}

namespace {

// One fighter's turn in the mini-game: timers, guard, and perhaps a strike at
// the other fighter. `i` is 0 for fighter A, 1 for fighter B.
void duelTurn(Match& m, int i, float dt) {
    const int j = 1 - i;
    const MPlayer& me = m.players[i == 0 ? m.fighterA : m.fighterB];
    m.duelCooldown[i] = std::max(0.0f, m.duelCooldown[i] - dt);
    m.duelFlash[i] = std::max(0.0f, m.duelFlash[i] - dt);
    if (m.duelStrikeTime[i] > 0) {
        m.duelStrikeTime[i] = std::max(0.0f, m.duelStrikeTime[i] - dt);
        if (m.duelStrikeTime[i] <= 0) m.duelMove[i] = 0;
    }

    int move = 0;
    const int device = m.duelDevice[i];
    if (device < 0 || device >= NUM_CONTROLLERS) {
        if (drawR2() < 1.6f * dt) m.duelGuard[i] = static_cast<int>(matchR2().next() % 3);
        if (m.duelCooldown[i] <= 0 && drawR2() < (me.tackling / 60 + 1.6f) * dt) move = 1 + drawBit(matchR2());
    } else {
        const Controls& c = m.input[device];
        m.duelGuard[i] = c.y < -0.5f ? 1 : (c.y > 0.5f ? 2 : 0);
        if (m.duelCooldown[i] <= 0) {
            if (c.passPressed) move = 1;
            else if (c.shootPressed || c.lobPressed) move = 2;
        }
    }
    if (move == 0) return;

    m.duelMove[i] = move;
    m.duelStrikeTime[i] = STRIKE_POSE;
    m.duelCooldown[i] = STRIKE_COOLDOWN;
    float blow = BLOCKED_BLOW;
    if (m.duelGuard[j] != move) {
        blow = 8 + 0.06f * me.tackling + 3 * me.energy + 4 * drawR2();
        m.duelFlash[j] = 0.2f;
        m.pushCue(CUE_PUNCH);
    }
    m.duelHealth[j] = std::max(0.0f, m.duelHealth[j] - blow);
}

}  // namespace

// While a fight runs: the players around it, the referee, the fighters, and
// either the fight's timer or the mini-game. True while a fight owns the step.
bool Match::updateFight(float dt) {
    if (fightTimer <= 0) return false;
    if (!validSlot(fighterA) || !validSlot(fighterB)) {
        endFight();
        return true;
    }
    const V2 mid = (players[fighterA].pos + players[fighterB].pos) * 0.5f;
    const int peace[2] = {peacemaker(*this, 0, mid), peacemaker(*this, 1, mid)};

    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch || p.isKeeper || i == fighterA || i == fighterB) continue;
        if (distance(p.pos, mid) > 18.0f) continue;
        V2 target;
        if (i == peace[p.team & 1]) {
            // He pulls his own man away: just beyond him, a little toward larger y.
            const int own = players[fighterA].team == p.team ? fighterA : fighterB;
            const V2 from = players[own].pos;
            target = from + 0.75f * normalize(from - mid) + V2{0, 0.35f};
        } else if (i == joinerA || i == joinerB) {
            const V2 opponent = players[i == joinerA ? fighterB : fighterA].pos;
            target = opponent + 0.9f * normalize(p.pos - opponent);
            if (distance(p.pos, target) < 0.5f) {
                if (p.action != FIGHTING) {
                    p.action = FIGHTING;
                    p.actionTime = 0;
                } else {
                    p.actionTime += dt;
                }
            }
        } else {
            const float angle = 0.57f * i + 0.1f * std::sin(duelClock + fightTimer + i);
            const float radius = 2.6f + 0.5f * static_cast<float>(i % 3);
            target = mid + radius * V2{std::cos(angle), std::sin(angle)};
        }
        walkTo(p, target, mid, dt);
    }

    refMove(mid - V2{0, 1.3f}, 6.5f, V2{0, 1}, dt);
    for (int f : {fighterA, fighterB}) {
        players[f].actionTime += dt;
        players[f].distanceRun += 8 * dt;
    }

    if (!duel) {
        fightTimer -= dt;
        if (fightTimer <= 0) endFight();
        return true;
    }
    duelClock += dt;
    for (int i = 0; i < 2; ++i) {
        duelTurn(*this, i, dt);
        if (duelHealth[0] <= 0 || duelHealth[1] <= 0 || duelClock > DUEL_LENGTH) {
            duelResult = duelHealth[0] >= duelHealth[1] ? 1 : 0;
            endFight();
            break;
        }
    }
    return true;
}

// The fight is settled: cards by its kind, the captains calming their sides,
// the fighters' tempers capped, and play waits for the referee's restart.
// Once a card has ended the match (a side below seven), no further card is
// shown: the match is over.
void Match::endFight() {
    fightDelay = true;
    const bool pair = validSlot(fighterA) && validSlot(fighterB);
    const int kind = fightKind;
    const bool wasDuel = duel;
    fightTimer = 0;
    duel = false;
    fightKind = 0;
    if (!pair) {
        joinerA = joinerB = -1;
        return;
    }
    const int a = fighterA, b = fighterB;
    for (int f : {a, b}) {
        if (players[f].action == FIGHTING) players[f].action = 0;
        players[f].actionTime = 0;
    }
    const float s = refSeverity() / 100.0f;
    auto canBook = [&](int slot) { return !over && onPitch(*this, slot); };

    if (wasDuel) {
        const int loser = duelResult == 1 ? b : a, winner = loser == a ? b : a;
        MPlayer& lp = players[loser];
        lp.energy = std::max(0.25f, lp.energy - 0.35f);
        players[winner].energy = std::max(0.25f, players[winner].energy - 0.1f);
        lp.action = 2;
        lp.actionTime = 0;
        say(playerName(winner) + " a pris le dessus sur " + playerName(loser) +
                "... Scène lamentable, l'arbitre sort le rouge !",
            4.0f, true);
        if (drawR2() < 0.3f && !lp.injured) {
            lp.injured = true;
            lp.topSpeed *= 0.8f;
            MatchEvent e;
            e.kind = MatchEventKind::Injury;
            e.team = lp.team & 1;
            e.minute = clock;
            e.periodEnd = periodEnd;
            e.player = playerName(loser);
            const Player* record = squadPlayer(loser);
            e.playerId = record ? record->id : 0;
            events.push_back(e);
        }
        pushCue(CUE_BOOS);
        if (canBook(a)) giveCard(a, 2);
        if (canBook(b)) giveCard(b, 2);
    } else if (kind == 1) {
        setBanner("L'ARBITRE SÉPARE LES JOUEURS", "", 2.0f);
        if (drawR2() < 0.25f + 0.25f * s && canBook(a)) giveCard(a, 1);
        if (onPitch(*this, b) && drawR2() < 0.2f + 0.2f * s && canBook(b)) giveCard(b, 1);
        calmDown(players[a], 0.3f);
        calmDown(players[b], 0.3f);
    } else {
        const int cardA = drawR2() < 0.3f * s + 0.25f ? 2 : 1;
        if (canBook(a)) giveCard(a, cardA);
        if (onPitch(*this, b)) {
            const float f = drawR2();
            const int cardB = f < 0.15f * s + 0.1f ? 2 : (f < 0.65f ? 1 : 0);
            if (cardB != 0 && canBook(b)) giveCard(b, cardB);
        }
    }

    for (int joiner : {joinerA, joinerB}) {
        if (!onPitch(*this, joiner)) continue;
        MPlayer& p = players[joiner];
        if (p.action == FIGHTING) p.action = 0;
        if (drawR2() < 0.3f * s + 0.55f && canBook(joiner)) {
            giveCard(joiner, 1);
            say(playerName(joiner) + " est averti pour s'être mêlé de l'échauffourée.", 3.0f, false);
        }
    }
    joinerA = joinerB = -1;

    for (int side = 0; side < 2; ++side) {
        if (!onPitch(*this, captain[side])) continue;
        for (int i = side * 11; i < side * 11 + 11; ++i)
            if (players[i].onPitch) calmDown(players[i], 0.12f);
    }
    for (int f : {a, b}) {
        if (!players[f].onPitch) continue;
        players[f].anger = std::min(players[f].anger, 0.35f);
        players[f].angerState = 0;
    }
    if (over) return;
    phase = Stoppage;
    phaseTime = 0.2f;
    checkAbandon();
}

// A side left with fewer than seven players on the pitch loses the match on
// the spot: its goals become 0, the opponents' at least 3. The events stay as
// they happened; only the score is the awarded one.
void Match::checkAbandon() {
    if (abandoned || over || phase == Finished || setup.drill != 0 || shootout) return;
    for (int side = 0; side < 2; ++side) {
        const int left = teamPlayersCount(side);
        if (left >= 7) continue;
        abandoned = true;
        abandonedSide = side;
        score[side] = 0;
        score[1 - side] = std::max(score[1 - side], 3);
        const Team& team = g_world.teams[teamIndex(side)];
        say(fmt("L'arbitre arrête le match : %s n'a plus que %d joueurs sur le terrain. Défaite 3-0 sur tapis vert !",
                team.name.c_str(), left),
            5.0f, true);
        finishMatch();
        setBanner("MATCH ARRÊTÉ", team.shortName + fmt(" à %d : défaite 3-0 sur tapis vert", left), bannerTime);
        return;
    }
}
