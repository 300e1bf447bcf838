// Fouls and cards: what the referee does with a foul (advantage, injury,
// free kick or penalty, a card to come), how a card is shown (second yellow,
// red, suspensions in the squad record, banners and commentary, a side's
// count of expulsions) and how a sent-off player leaves, a keeper being
// replaced in goal.
#include <cmath>

#include "club/referees.h"
#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The side's count of players sent off, in words: index 1 is the first expulsion.
const char* const LEFTW[7] = {"onze", "dix", "neuf", "huit", "sept", "six", "cinq"};

// A null result is normal here: callers then use their own neutral figures, 0.71 for playing on
// and an authority of 60.
const Referee* matchReferee(const Match& m) {
    return m.setup.referee >= 0 && m.setup.referee < NUM_REFEREES ? &REFEREES[m.setup.referee] : nullptr;
}

// The squad record behind a slot, for writing; null without a valid one.
Player* squadRecord(const Match& m, int slot) {
    return const_cast<Player*>(m.squadPlayer(slot));
}

// The crowd takes the part of side 0, so its whistles, boos and applause are left out on neutral
// ground and in drills.
bool crowdReacts(const Match& m) { return !isNeutralGround(m.setup) && m.setup.drill == 0; }

// Stops at 255, because a wrap to 0 would wipe a season's count.
uint8_t plusOne(uint8_t v) { return v < 255 ? static_cast<uint8_t>(v + 1) : v; }

// Indexes the slot unchecked, so callers validate it first. A player without a squad record gets
// id 0.
MatchEvent playerEvent(const Match& m, int slot, MatchEventKind kind) {
    MatchEvent e;
    e.kind = kind;
    e.team = m.players[slot].team & 1;
    e.minute = m.clock;
    e.periodEnd = m.periodEnd;
    e.player = m.playerName(slot);
    const Player* p = m.squadPlayer(slot);
    e.playerId = p ? p->id : 0;
    return e;
}

// Nobody of the offender's side but its keepers stands nearer the goal the
// victim attacks than the victim does.
bool lastManBeaten(const Match& m, int offender, int victim) {
    const MPlayer& v = m.players[victim];
    // Both sides are measured along the victim's line of attack, so a larger progress means nearer
    // the goal he attacks. A defender exactly level with him does not count as cover.
    const float g = m.progress(v.team, v.pos);
    const int side = m.players[offender].team & 1;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (i == offender || !p.onPitch || p.isKeeper) continue;
        if (m.progress(v.team, p.pos) > g) return false;
    }
    return true;
}

}  // namespace

// Settles a foul in one pass: temper, pending card, injury, then either advantage or a stopped
// game with its restart. The draws from R are taken in a fixed order and some only when their
// conditions hold, so moving one changes the outcome of those after it.
void Match::foul(int offender, int victim, bool fromBehind) {
    if (!validSlot(offender) || !validSlot(victim)) return;
    MPlayer& off = players[offender];
    MPlayer& vic = players[victim];
    const int offSide = off.team & 1, vicSide = vic.team & 1;
    fouls[offSide] += 1;
    if (vic.controller >= 0) pushRumble(vic.controller, RUMBLE_LOST_BALL);

    vic.action = 2;
    vic.actionTime = 0;
    vic.vel = 3.0f * off.tackleDir;
    // Only the victim loses the ball. A team-mate who already has it keeps it, which the advantage
    // test below relies on.
    if (ballOwner == victim) ballOwner = -1;

    // The chances of a card: the referee's severity (and a career player's temper).
    float s = refSeverity() / 60.0f;
    if (setup.personality) s *= off.foulMul;
    float red = s * (fromBehind ? 0.01f : 0.002f);
    // With severity 60, s is 1: a tackle from behind gives red below 0.01 and yellow from there to
    // 0.51. With severity 90, s is 1.5 and the limits become 0.015 and 0.765.
    const float base = fromBehind ? 0.5f : 0.28f;
    const bool inBox = inOwnBox(offSide, vic.pos);
    // The extra for stopping a player who is through on goal is added after the scaling, so
    // severity does not change it. It is smallest in the box.
    if (progress(vicSide, vic.pos) > 0.7f && lastManBeaten(*this, offender, victim))
        red += inBox ? 0.015f : (fromBehind ? 0.09f : 0.04f);
    const float u = drawR();

    setBanner("FAUTE", playerTag(offender), 2.2f);
    const std::string offName = playerName(offender), vicName = playerName(victim);
    say(fromBehind ? "Tacle par derrière de " + offName + " sur " + vicName + " !" : "Faute de " + offName + ".", 2.6f,
        false);
    foulOffender = offender;
    foulVictim = victim;
    sinceFoul = 0;
    addAnger(victim, fromBehind ? 0.32f : 0.16f);
    addAnger(offender, 0.05f);
    // Read after the temper was raised, so this foul counts: a victim at 0.3 hit from behind
    // reaches 0.62 and may hit back. The answer is kept until the restart is set up.
    const bool retaliates =
        !vic.isKeeper && !humanSide(vicSide) && vic.anger >= 0.6f && drawR() < 0.5f;

    // One draw decides both whether there is a card and its colour, red being the lowest part of
    // the range. The card is only queued here, and one already waiting is not replaced.
    if (u < base * s + red && cardSlot < 0) {
        cardSlot = offender;
        cardKind = u < red ? 2 : 1;
        cardTime = 0;
        cardAnnounced = false;
    }

    // A player already hurt is skipped, so his top speed is not cut a second time.
    if (!vic.injured && drawR() < 0.04f) {
        vic.injured = true;
        vic.topSpeed *= 0.8f;
        events.push_back(playerEvent(*this, victim, MatchEventKind::Injury));
        say(vicName + " reste au sol... il semble blessé et devra sortir.", 3.5f, true);
        setBanner("JOUEUR BLESSÉ", playerTag(victim) + " - faute de " + offName, 2.6f);
    }

    // Keeps the restart at least half a metre inside the 68 by 105 m pitch, even if the victim was
    // fouled on or over a line.
    const V2 spot = {clampf(vic.pos.x, 0.5f, 67.5f), clampf(vic.pos.y, 0.5f, 104.5f)};
    const bool penalty = inOwnBox(offSide, spot);

    // Advantage: a team-mate of the fouled player has the ball in open play.
    if (!penalty && validSlot(ballOwner) && ballOwner != victim && (players[ballOwner].team & 1) == vicSide &&
        phase == Play) {
        const Referee* ref = matchReferee(*this);
        // The chance runs from 0.35 at an advantage rating of 0 to 0.95 at 100; the 0.71 used
        // without a referee equals a rating of 60.
        const float playOn = ref ? 0.35f + 0.6f * ref->advantage / 100.0f : 0.71f;
        if (drawR() < playOn) {
            setBanner("AVANTAGE", "", 1.8f);
            // Play goes on without whistle, restart or retaliation, but the foul count, tempers,
            // injury and queued card all stand.
            return;
        }
    }

    pushCue(CUE_WHISTLE);
    if (crowdReacts(*this)) {
        if (offSide == 0) pushCue(CUE_CROWD_WHISTLES);
        else if (fromBehind || penalty) pushCue(CUE_BOOS);
    }
    phase = Stoppage;
    phaseTime = 0;
    ballVel = {};
    ballVz = 0;
    restartTeam = vicSide;
    if (penalty) {
        restartKind = Penalty;
        // The spot is 11 m from the offenders' own goal line: a side attacking towards larger y
        // defends y = 0, the other defends y = 105, hence 94.
        restartSpot = attackDir[offSide] > 0 ? V2{34, 11} : V2{34, 94};
        bannerTitle = "PENALTY !";
    } else {
        restartKind = FreeKick;
        restartSpot = spot;
    }
    if (offsidePending >= 0) offsideWhistle();
    offsideReset(4);

    // Comes last because a fight sets its own phase and banner over the ones above. The victim's
    // temper is at least 0.6, enough for a scuffle; a brawl needs one of the two at 1, as no
    // provocation is added.
    if (retaliates && vic.onPitch && off.onPitch) {
        // Starting a fight replaces the banner, so the title is saved first and the penalty is
        // added back to the subtitle.
        const std::string title = bannerTitle;
        escalate(victim, offender, false);
        if (title == "PENALTY !" && fightTimer > 0) bannerSub += " - PENALTY";
    }
}

// Kind 1 is a yellow and 2 a red; a yellow for a player already booked takes the red path. That
// path can end the match through checkAbandon, so a caller showing several cards must test for it
// between them.
void Match::giveCard(int slot, int kind) {
    if (!validSlot(slot)) return;
    MPlayer& p = players[slot];
    const int side = p.team & 1;
    const bool secondYellow = kind == 1 && p.yellowCards > 0;
    if (crowdReacts(*this)) pushCue(side == 0 ? CUE_CROWD_WHISTLES : CUE_APPLAUSE);
    const std::string name = playerName(slot);
    Player* record = squadRecord(*this, slot);

    refCardSlot = slot;
    refCardTime = 2.2f;
    refCardSecondYellow = false;
    pushRumble(-1 - side, RUMBLE_CARD);

    if (kind == 1 && !secondYellow) {
        refCardColour = 1;
        p.yellowCards += 1;
        const Referee* ref = matchReferee(*this);
        const float authority = ref ? static_cast<float>(ref->authority) : 60.0f;
        // An authority of 60 gives a protest chance of 0.24; the range is 0.12 at 100 to 0.42 at
        // 0. A protest raises the temper by 0.35 instead of 0.1.
        const bool protest = drawR() < (1 - authority / 100) * 0.3f + 0.12f;
        addAnger(slot, protest ? 0.35f : 0.1f);
        setBanner("CARTON JAUNE", playerTag(slot), 2.2f);
        bannerKind = 1;
        events.push_back(playerEvent(*this, slot, MatchEventKind::Yellow));
        if (record) {
            record->yellows = plusOne(record->yellows);
            record->yellowsOfSeason = plusOne(record->yellowsOfSeason);
            // Reaching the limit restarts the count towards the next ban, while the season's total
            // keeps growing.
            if (record->yellows >= setup.yellowsPerBan) {
                record->suspension = 2;
                record->yellows = 0;
            }
        }
        pushCue(CUE_CARD_WHISTLE);
        // A protest follows the warning on the same line.
        say("Avertissement pour " + name + "." + (protest ? " " + name + " conteste vivement cet avertissement !" : ""),
            3.0f, true);
        return;
    }

    if (secondYellow) {
        refCardTime = 3.8f;
        refCardSecondYellow = true;
    }
    refCardColour = 2;
    // Starts at 1 for this player, whose sentOff is set only later in sendOff. With one team-mate
    // already flagged, n is 2 and the word is "neuf".
    int n = 1;
    for (int i = side * 11; i < side * 11 + 11; ++i) n += players[i].sentOff;
    // Capped at the last entry of the table, so a higher count cannot read past it.
    const char* w = LEFTW[std::min(n, 6)];
    const Team& team = g_world.teams[teamIndex(side)];
    if (secondYellow) setBanner("2E CARTON JAUNE", playerTag(slot), 1.9f);
    else if (n >= 2) setBanner(fmt("%dE ROUGE POUR %s !", n, team.shortName.c_str()), playerTag(slot) + " - à " + w, 2.4f);
    else setBanner("CARTON ROUGE !", playerTag(slot), 2.4f);
    bannerKind = 2;
    if (secondYellow) events.push_back(playerEvent(*this, slot, MatchEventKind::Yellow));
    events.push_back(playerEvent(*this, slot, MatchEventKind::Red));
    if (record) {
        // A second yellow stores 2, a straight red 2 to 4. Only the straight red draws from R, and
        // only when there is a record to write.
        record->suspension = static_cast<uint8_t>(secondYellow ? 2 : 2 + matchR().next() % 3);
        record->redsOfSeason = plusOne(record->redsOfSeason);
    }
    pushCue(CUE_CARD_WHISTLE);

    std::string line;
    // The club as the sentence places it: "pour l'Olympique de Marseille",
    // "L'Olympique de Marseille va devoir...", "expulsé du FC Nantes".
    const std::string club = sideInSentence(*this, side, NameRole::PLAIN);
    if (n == 1 && secondYellow)
        line = name + " prend un deuxième jaune : il est expulsé ! " +
               sideInSentence(*this, side, NameRole::PLAIN, true) + " va devoir finir à dix.";
    else if (n == 1)
        line = "Carton rouge pour " + name + " ! Son équipe va devoir finir à dix.";
    else if (n == 2 && secondYellow)
        line = "Deuxième jaune pour " + name + " et deuxième expulsion pour " + club + " ! Les voilà réduits à neuf.";
    else if (n == 2)
        line = "Et de deux ! Nouveau carton rouge pour " + club + " : " + name + " est expulsé, ils ne sont plus que neuf !";
    else if (n == 3)
        line = "Incroyable, un troisième carton rouge pour " + club + " ! " + name +
               " quitte à son tour le terrain, ils finiront à huit.";
    else
        line = fmt("C'est la débandade : %s est le %s joueur expulsé %s, qui n'est plus qu'à %s !", name.c_str(),
                   ordinal(n).c_str(), sideInSentence(*this, side, NameRole::OF).c_str(), w);
    say(line, 4.0f, true);
    // Must follow the events, record and commentary: for a keeper it can put another man in this
    // slot, and the name would then be his. The abandonment check comes after it, to count the
    // side without him.
    sendOff(slot);
    checkAbandon();
}

void Match::sendOff(int slot) {
    if (!validSlot(slot)) return;
    MPlayer& p = players[slot];
    const int side = p.team & 1;
    const Player* record = squadPlayer(slot);
    // Copies his looks and position now, since his slot may be reused below. He walks off past the
    // touchline at x = 0, near the halfway line, a metre to his side's part of it.
    Walker w;
    w.pos = p.pos;
    w.target = {-3.2f, side == 0 ? 51.5f : 53.5f};
    w.side = side;
    w.skin = record ? record->skin : 0;
    w.hair = record ? record->hair : 0;
    w.keeper = p.isKeeper ? 1 : 0;
    w.colour = keeperColour[side];
    w.sentOff = true;
    walkers.push_back(w);

    p.sentOff = true;
    p.onPitch = false;
    p.action = 7;
    updateCaptain(side);
    if (ballOwner == slot) ballOwner = -1;
    if (!p.isKeeper) return;

    // A keeper sent off: one from the bench, or an outfield player, goes in goal.
    const int ti = teamIndex(side);
    const Team& team = g_world.teams[ti];
    int benchKeeper = -1;
    // Searches from the end of the bench, so the last listed keeper is chosen. Stale squad indices
    // are skipped.
    for (int b = static_cast<int>(bench[side].size()) - 1; b >= 0 && benchKeeper < 0; --b) {
        const int index = bench[side][b];
        if (index >= 0 && index < static_cast<int>(team.squad.size()) && team.squad[index].pos == 0) benchKeeper = b;
    }
    int sacrificed = -1;
    // Slot 0 of the side is the keeper's, so the search covers 10 down to 1 and gives up the
    // highest one still on the pitch.
    for (int i = side * 11 + 10; i >= side * 11 + 1 && sacrificed < 0; --i)
        if (players[i].onPitch) sacrificed = i;
    if (sacrificed < 0) return;

    MPlayer& out = players[sacrificed];
    // An outfield player leaves even when a bench keeper comes on, so the side ends one man short:
    // from eleven, two go and one returns.
    out.onPitch = false;
    out.action = 7;
    // The copy also takes the cleared onPitch and the action 7 just set, so both are reset below.
    MPlayer keeper = out;
    keeper.isKeeper = true;
    keeper.slot = 0;
    keeper.detailedPos = 0;
    keeper.tactic = SlotTactic();
    keeper.role = RoleEffects();
    keeper.onPitch = true;
    keeper.action = 0;
    if (benchKeeper >= 0 && subsLeft[side] >= 1) {
        const int index = bench[side][benchKeeper];
        const Player& player = team.squad[index];
        keeper.squadIndex = index;
        loadAttrs(keeper, player, benchMultiplier(*this, side, player), ti, matchRules(setup));
        // A fresh player: none of the outfield player's cards, injury or temper.
        keeper.yellowCards = 0;
        keeper.injured = false;
        keeper.anger = 0;
        keeper.angerState = 0;
        // Done after the last use of benchKeeper, which no longer points at him once the list
        // shifts.
        bench[side].erase(bench[side].begin() + benchKeeper);
        subsLeft[side] -= 1;
    } else {
        keeper.keeping = std::max(0.5f * keeper.tackling, 20.0f);
    }
    keeper.pos = {34, attackDir[side] > 0 ? 1.0f : 104.0f};
    keeper.vel = {};
    players[side * 11] = keeper;
    // Needed a second time, because the outfield player who gave up his slot may have been the
    // captain.
    updateCaptain(side);
}
