// Preparing a match from its set-up: both line-ups and the 22 player records
// with their match attributes, each side's mentality, instructions, formation
// and substitutions, the kits, the ground and the wind, the kick-off toss, the
// opening places and the greeting, and the special openings of a training
// drill and of a match that is only a shoot-out.
#include <cmath>
#include <cstdio>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "competition/condition.h"
#include "match/match_internal.h"
#include "platform/localization.h"
#include "world/french_articles.h"
#include "world/text.h"
#include "world/world.h"

// The result multiplies a side's ratings. A human side gets 1.0 whatever the difficulty. For the
// computer, 0 weakens to 0.86, 2 strengthens to 1.1 and other values change nothing.
float difficultyFactor(int difficulty, bool human) {
    if (human) return 1.0f;
    if (difficulty == 0) return 0.86f;
    if (difficulty == 2) return 1.1f;
    return 1.0f;
}

// Values a set-up cannot mean are read as the defaults of a fresh set-up;
// formations are clamped to the table.
void normalizeSetup(MatchSetup& s) {
    // Serves as the source of default values, so a change to the defaults in MatchSetup carries
    // over here.
    const MatchSetup fresh;
    for (int32_t& c : s.control)
        if (c != 0 && c != 1) c = -1;
    // NaN compares false with everything, so the sign test alone would let it through; hence the
    // separate finite check.
    if (!std::isfinite(s.halfSeconds) || s.halfSeconds <= 0) s.halfSeconds = fresh.halfSeconds;
    if (s.halfMinutes < 1 || s.halfMinutes > 90) s.halfMinutes = fresh.halfMinutes;
    if (s.pitch < 0 || s.pitch > 4) s.pitch = fresh.pitch;
    if (s.turf < 0 || s.turf > 100) s.turf = fresh.turf;
    for (int side = 0; side < 2; ++side) {
        if (!std::isfinite(s.sideFactor[side]) || s.sideFactor[side] <= 0) s.sideFactor[side] = 1.0f;
        // Here -1 means "no choice": prepareSide then takes the team's own formation. The next
        // line holds larger numbers to the last table entry.
        if (s.formation[side] < 0) s.formation[side] = -1;
        s.formation[side] = std::min(s.formation[side], NUM_FORMATIONS - 1);
        if (s.kit[side] < -1 || s.kit[side] > 2) s.kit[side] = -1;
    }
    if (s.difficulty < 0 || s.difficulty > 2) s.difficulty = fresh.difficulty;
    if (s.yellowsPerBan < 1) s.yellowsPerBan = fresh.yellowsPerBan;
    if (s.weather < 0 || s.weather >= NUM_WEATHERS) s.weather = fresh.weather;
    if (s.precipitation != 2 && s.precipitation != 3) s.precipitation = 0;
    if (s.drill < 0) s.drill = 0;
    if (s.refSeverity < -1 || s.refSeverity > 100) s.refSeverity = -1;
    // For bench and subs, -1 means "no limit given". prepareSide then leaves the bench uncut, or
    // at three with unlimited substitutions, and grants five changes.
    if (s.bench < -1) s.bench = -1;
    if (s.subs < -1) s.subs = -1;
    if (s.managedSide != 0 && s.managedSide != 1) s.managedSide = -1;
    if (!std::isfinite(s.crowdIntensity)) s.crowdIntensity = 0;
    s.crowdIntensity = clampf(s.crowdIntensity, 0, 1);
    if (!std::isfinite(s.crowdNoise) || s.crowdNoise < 0) s.crowdNoise = 0;
    // Instructions have three steps, 0 to 2. The values are unsigned, so only the top needs a
    // limit.
    for (auto& side : s.instructions)
        for (uint8_t& v : side) v = std::min<uint8_t>(v, 2);
}

// Turns a squad player's ratings into match attributes. mult carries the side and player factors
// collected by prepareSide. p.detailedPos must already be set, since career rules read it for
// position familiarity.
void loadAttrs(MPlayer& p, const Player& player, float mult, int teamIndex, RuleProfile rules) {
    if (rules == CareerRules) {
        const float familiarity = static_cast<float>(positionFamiliarity(player, p.detailedPos));
        // Familiarity is worth up to 20 percent and morale moves the result by 3 percent either
        // way. Familiarity 50 with morale 50 gives 0.9 * 1.0 = 0.9; both at 100 give 1.03.
        mult *= (0.8f + 0.2f * familiarity / 100.0f) * (0.97f + 0.06f * player.morale / 100.0f);
        if (player.female) mult *= 0.95f;
        if (g_career.personalityEnabled()) {
            const PlayerPersonality traits = personalityTraits(g_career, player);
            p.stressMul = personalityStressMultiplier(traits);
            p.foulMul = personalityFoulMultiplier(traits);
            // Aggression 50 is neutral. 100 gives 1.05 and 0 gives 0.95, so the clamp only acts on
            // values outside that range.
            p.traitMul = clampf(1 + (traits.aggression - 50) * 0.001f, 0.95f, 1.05f);
        }
    } else if (player.female) {
        mult *= 0.95f;
    }
    // Boosts stop at 99: a rating of 95 with mult 1.1 would be 104.5 and becomes 99. There is no
    // lower limit.
    auto scaled = [mult](int rating) { return std::min(99.0f, rating * mult); };
    p.dribbling = scaled(player.drib());
    p.heading = scaled(player.head());
    p.positioning = scaled(player.posi());
    p.composure = scaled(player.comp());
    p.staminaRating = player.stamina / 100.0f;
    p.condition = static_cast<float>(playerCond(teamIndex, player));
    // Condition 100 starts with energy 1.0, condition 60 with 0.8 and condition 0 still with 0.5.
    // Condition and stamina are not scaled by mult.
    p.startEnergy = p.energy = 0.5f + p.condition / 200.0f;
    // Pace is scaled without the cap of 99. Pace 80 with mult 1 gives 5 + 2.48 = 7.48.
    p.topSpeed = 5 + 3.1f * player.pace * mult / 100.0f;
    p.shooting = scaled(player.shooting);
    p.passing = scaled(player.passing);
    p.tackling = scaled(player.tackling);
    p.keeping = scaled(player.goalkeeping);
}

// Gives the eleven slots of a side their position, line, tactic and role for formation f. Players
// keep their slots and this loop leaves their ratings alone. Only career rules use slot tactics;
// otherwise tactic and role are reset to neutral defaults.
void Match::setFormation(int side, int f) {
    f = std::clamp(f, 0, NUM_FORMATIONS - 1);
    formation[side] = f;
    const Team& team = g_world.teams[teamIndex(side)];
    const bool career = matchRules(setup) == CareerRules;
    for (int slot = 0; slot < 11; ++slot) {
        MPlayer& p = players[side * 11 + slot];
        p.detailedPos = career ? teamSlotPosition(team, f, slot) : slotPosition(f, slot);
        // The keeper, slot 0, has no entry in the formation table, so slot 1 reads entry 0 and the
        // keeper's line is left as it was.
        if (slot > 0) p.line = FORMATIONS[f].slots[slot - 1].line;
        if (career) {
            // Without tactics of its own, a team gets a default that depends on position, slot and
            // whether its id is odd, so it is the same each time.
            p.tactic = team.tacticsSet ? team.slotTactics[slot]
                                       : defaultSlotTactic(p.detailedPos, static_cast<int>(team.id & 1u), slot);
            p.role = roleEffects(p.detailedPos, p.tactic);
        } else {
            p.tactic = SlotTactic();
            p.role = RoleEffects();
        }
    }
    applyMentality(side);
}

// A squad index the team's squad holds, else -1.
static int squadIndexOrNone(const Team& team, int index) {
    return index >= 0 && index < (int)team.squad.size() ? index : -1;
}

// Line-up, players, mentality, instructions, formation and substitutions of a side.
static void prepareSide(Match& m, int side) {
    const int ti = m.teamIndex(side);
    // The squad has to exist before pickLineup chooses from it and before the indices below are
    // checked against it.
    g_world.ensureSquad(ti);
    const RuleProfile rules = matchRules(m.setup);
    const int own = std::clamp(g_world.teams[ti].formation, 0, NUM_FORMATIONS - 1);
    const int f = m.setup.formation[side] >= 0 ? m.setup.formation[side] : own;
    m.formation[side] = f;

    const std::vector<int> sheet = g_world.pickLineup(ti, f, rules);
    const Team& team = g_world.teams[ti];
    // Starting from -1 leaves slots vacant when the sheet has fewer than eleven entries. An
    // invalid starter also stays as -1 to keep the slot numbers aligned, while an invalid
    // substitute is simply dropped.
    m.lineup[side].assign(11, -1);
    m.bench[side].clear();
    for (int k = 0; k < (int)sheet.size(); ++k) {
        const int index = squadIndexOrNone(team, sheet[k]);
        if (k < 11) m.lineup[side][k] = index;
        else if (index >= 0) m.bench[side].push_back(index);
    }
    m.setup.bribedPlayer[side] = squadIndexOrNone(team, m.setup.bribedPlayer[side]);
    m.setup.lifePlayer[side] = squadIndexOrNone(team, m.setup.lifePlayer[side]);

    // A side that a human plays or manages is exempt from the difficulty factor.
    const float difficulty = difficultyFactor(m.setup.difficulty, m.humanSide(side) || m.setup.managedSide == side);
    for (int slot = 0; slot < 11; ++slot) {
        MPlayer& p = m.players[side * 11 + slot];
        p = MPlayer();
        p.team = side;
        p.slot = slot;
        p.isKeeper = slot == 0;
        p.squadIndex = m.lineup[side][slot];
        p.detailedPos = rules == CareerRules ? teamSlotPosition(team, f, slot) : slotPosition(f, slot);
        if (p.squadIndex < 0) {   // nobody to fill the slot: he stays off the pitch
            p.onPitch = false;
            p.action = 7;
            continue;
        }
        const Player& player = team.squad[p.squadIndex];
        float mult = supporterPlayerMultiplier(m.setup, side, player.age) * difficulty;
        if (m.setup.personality)
            mult *= personalityMatchMultiplier(g_career, player, ti, m.setup.matchKey, m.setup.bigMatch,
                                               m.setup.crowdIntensity);
        // Crowd noise lifts the home side only: 0.05 adds 5 percent.
        if (side == 0) mult *= 1 + m.setup.crowdNoise;
        mult *= m.setup.sideFactor[side];
        // Vacant slots have already been skipped, so a bribedPlayer of -1 matches nobody. The
        // factors multiply: a computer side at difficulty 2 gives its bribed player 1.1 * 0.6 =
        // 0.66 before any others.
        if (p.squadIndex == m.setup.bribedPlayer[side]) mult *= 0.6f;
        loadAttrs(p, player, mult, ti, rules);
    }
    m.mentality[side] = std::clamp(team.mentality, 0, 4);

    // The team's own instructions replace whatever the set-up carried for these five entries.
    uint8_t* instr = m.setup.instructions[side];
    instr[TACTIC_PRESSING] = std::min<uint8_t>(team.pressing, 2);
    instr[TACTIC_DEF_LINE] = std::min<uint8_t>(team.defLine, 2);
    instr[TACTIC_WIDTH] = std::min<uint8_t>(team.width, 2);
    instr[TACTIC_TEMPO] = std::min<uint8_t>(team.tempo, 2);
    instr[TACTIC_PASS_STYLE] = std::min<uint8_t>(team.passStyle, 2);
    if (rules == CareerRules) {
        if (!m.humanSide(side) && m.setup.managedSide != side) {   // a computer side plays its own way
            const uint32_t h = team.id * 0x9E3779B1u;
            const bool even = (team.id & 1u) == 0;
            instr[TACTIC_WIDTH] = static_cast<uint8_t>((h >> 7) % 3);
            instr[TACTIC_PRESSING] = instr[TACTIC_DEF_LINE] = even ? 2 : 0;
            instr[TACTIC_TEMPO] = instr[TACTIC_PASS_STYLE] = even ? 0 : 2;
        }
    } else {
        // Outside career rules these two are held at the middle step, while pressing, width and
        // pass style stay as the team has them.
        instr[TACTIC_DEF_LINE] = 1;
        instr[TACTIC_TEMPO] = 1;
    }

    m.tacticalSubDone[side] = false;
    // Comes after the mentality and the instructions are stored, because setFormation ends by
    // applying the mentality.
    m.setFormation(side, f);

    m.subsLeft[side] = m.setup.subs >= 0 ? m.setup.subs : 5;
    std::vector<int32_t>& bench = m.bench[side];
    // The limit can only shorten the bench. Comparing first keeps resize from padding it with
    // zeros, which would be read as squad index 0.
    if (m.setup.bench >= 0 && m.setup.bench < (int)bench.size()) bench.resize(m.setup.bench);
    // This overrides the number of changes set above. The bench is cut to three only when the
    // set-up gave no bench size.
    if (m.setup.unlimitedSubs) {
        if (m.setup.bench < 0 && bench.size() > 3) bench.resize(3);
        m.subsLeft[side] = 99;
    }
}

// Ground factors (roll, bounce) by pitch state; the turf's wear adds to the roll.
static void prepareGround(Match& m) {
    float roll = 1.0f, bounce = 0.5f;
    switch (m.setup.pitch) {
        case 1: roll = 0.8f, bounce = 0.62f; break;                         // dry
        case 2: roll = 0.62f, bounce = 0.35f; break;                        // wet
        case 3: roll = 1.9f, bounce = 0.25f; break;                         // muddy
        case 4:                                                             // frozen, or under snow
            if (m.setup.weather == 5) roll = 1.35f, bounce = 0.3f;
            else roll = 0.45f, bounce = 0.7f;
            break;
        default: break;
    }
    m.ballBounce = bounce;
    if (m.setup.weather == 4) {   // a storm blows a wind
        // Angle and strength are drawn in separate statements, which fixes their order; swapping
        // them would change the wind obtained from the same random sequence. A strength draw of
        // 0.5 gives 1.9.
        const float angle = drawR() * 6.2831f;
        const float strength = 1.2f + 1.4f * drawR();
        m.wind = {strength * std::cos(angle), strength * std::sin(angle)};
    }
    // Turf of 75 or more counts as unworn. Turf 30 gives 45 / 75 = 0.6, which multiplies the roll
    // by 1.33, so a wet pitch goes from 0.62 to about 0.82.
    m.turfWear = clampf((75.0f - m.setup.turf) / 75.0f, 0, 1);
    m.ballRoll = roll * (1 + 0.55f * m.turfWear);
}

static void greet(Match& m) {
    const char* hello = afternoonKickoff(m.setup) ? "Bonjour" : "Bonsoir";
    const std::string place = isNeutralGround(m.setup)
                                  ? "sur terrain neutre"
                                  : groundInSentence(m.setup.stadium, NameRole::TO, i18n::language() == "fr");
    m.say(fmt("%s à tous et bienvenue %s pour %s - %s !", hello, place.c_str(),
              g_world.teams[m.setup.home].name.c_str(), g_world.teams[m.setup.away].name.c_str()),
          4.5f, true);
}

// Every player stands still on his formation spot.
static void placeOnFormation(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        m.formationTarget(i, p.pos);
        // With target equal to position, nobody has a run left to finish.
        p.target = p.pos;
        p.vel = {};
    }
}

// Both teams are checked before anything is changed, so a refused set-up leaves the match as it
// was. s must not refer to this match's own setup, which the reset wipes before s is copied.
bool Match::init(const MatchSetup& s) {
    if (!g_world.validTeam(s.home) || !g_world.validTeam(s.away)) {
        std::fprintf(stderr, "MATCH: set-up refused: team %d or %d is not a team of the world (%d teams)\n", s.home,
                     s.away, (int)g_world.teams.size());
        return false;
    }
    // The serial has to outlive the reset, which puts all other fields back to their defaults.
    const uint32_t keepSerial = serial;
    *this = Match();
    serial = keepSerial;
    setup = s;
    normalizeSetup(setup);

    // One number from the world's generator seeds the match's own, and this must precede the
    // random draws for wind and toss.
    const uint64_t state = g_rng.next();
    g_matchRng.R = Rng(state);   // a zero state becomes the golden-ratio constant
    makeAssistants();
    for (int side = 0; side < 2; ++side) prepareSide(*this, side);
    matchKits(setup, kits);
    chooseKeeperColours();
    prepareGround(*this);

    snaps.assign(static_cast<size_t>(REPLAY_FRAMES) * NUM_SLOTS, Snap());
    ballSnaps.assign(REPLAY_FRAMES, BallSnap());
    firstKickOff = kickOffTeam = drawBit(matchR());

    const bool realMatch = setup.drill == 0;
    camera = realMatch ? V2{4.0f, 52.5f} : CENTRE_SPOT;
    ceremony = realMatch;
    ceremonyState = setup.cupMatch ? 0 : 2;
    updateCaptain(0);
    updateCaptain(1);

    for (int i = 0; i < 11; ++i) {
        MPlayer& home = players[i];
        MPlayer& away = players[11 + i];
        if (ceremonyState == 0) {
            home.pos = {34 - (1.1f * i + 6), 66.5f + 0.3f * i};
            away.pos = {34 + 1.1f * i + 6, 66.5f + 0.3f * i};
        } else {
            home.pos = {21 + 2.4f * i, 51.1f};
            away.pos = {51 + 2.4f * i, 53.9f};
        }
        // The facing set here still holds after the tunnel, drill and shoot-out code below, which
        // moves the players without turning them.
        home.facing = {0, 1};
        away.facing = {0, -1};
        home.vel = away.vel = {};
    }
    ballPos = CENTRE_SPOT;
    ballOwner = -1;
    refPos = {18, 52.5f};

    if (ceremony) {   // the sides queue in the tunnel; the match ball waits on its stand
        for (int i = 0; i < 11; ++i) {
            // Each side forms a file going back from x = -3.9 to -12.9, two apart in y, with the
            // referee between them at the front.
            players[i].pos = {-3.9f - 0.9f * i, 51.5f};
            players[11 + i].pos = {-3.9f - 0.9f * i, 53.5f};
        }
        ceremonyState = -1;
        ceremonyBall = 1;
        ballPos = ballStand;
        ballZ = 0.95f;
        refPos = {-3, 52.5f};
    }

    const Team& home = g_world.teams[setup.home];
    const Team& away = g_world.teams[setup.away];
    setBanner(home.name + " - " + away.name, setup.stadium.empty() ? setup.stageText : setup.stadium, 3.0f);
    if (realMatch) greet(*this);

    // A drill takes precedence over shootoutOnly. trainingNext runs last, once the players are
    // placed and the counters are zero, so nothing here overwrites what it sets up.
    if (!realMatch) {
        attackDir[0] = -1;
        attackDir[1] = 1;
        placeOnFormation(*this);
        attempt = successes = 0;
        attemptTime = 0;
        trainingNext();
    } else if (setup.shootoutOnly) {
        // A shoot-out must produce a winner, whatever the set-up said. The lines below undo the
        // tunnel scene set earlier: ceremony off, ball back on the centre spot at height 0,
        // referee back on the pitch.
        setup.needWinner = true;
        ceremony = false;
        ceremonyState = 99;
        ceremonyBall = 0;
        ballPos = CENTRE_SPOT;
        ballZ = 0;
        refPos = {18, 52.5f};
        placeOnFormation(*this);
        period = 1;
        // The match opens in a break whose restart kind is the shoot-out, so no ordinary kick-off
        // is prepared here.
        phase = Break;
        phaseTime = 0;
        restartKind = BreakShootout;
        setBanner("SÉANCE DE TIRS AU BUT", sideCode(0) + " - " + sideCode(1), 3.0f);
        say("Place à une séance de tirs au but entre " + home.name + " et " + away.name + " !", 3.5f, true);
    }
    return true;
}
