// Periods: their start (clock, ends, kick-off), their added time, their end
// (half-time, extra time, shoot-out or full time) and the end of the match.
#include <cmath>

#include "match/match_internal.h"
#include "platform/localization.h"
#include "world/text.h"
#include "world/world.h"

constexpr float EXTRA_HALF_MINUTES = 15.0f;

void Match::startPeriod(int p) {
    period = p;
    const float half = static_cast<float>(setup.halfMinutes);
    const float start = p < 2 ? p * half : 2 * half + (p - 2) * EXTRA_HALF_MINUTES;
    clock = start;
    periodEnd = start + (p < 2 ? half : EXTRA_HALF_MINUTES);
    addedMinutes = 0;
    addedAnnounced = false;
    addedBoardTime = 0;
    periodSubs = 0;

    // Ends: the pre-match toss for the halves, the extra-time toss for extra time.
    bool reversed = (p == 1 || p == 3) != endsReversed;
    if (p >= 2 && etEnds >= 0) reversed = (etEnds == 1) != (p == 3);
    attackDir[0] = reversed ? 1 : -1;
    attackDir[1] = -attackDir[0];

    switch (p) {
        case 0: kickOffTeam = firstKickOff; break;
        case 1: kickOffTeam = 1 - firstKickOff; break;
        case 2:
            // Without a toss a drawn side kicks off; it is kept with the toss's
            // result so the second extra-time half knows who kicked off.
            if (etKickOff < 0) etKickOff = drawBit(matchR());
            kickOffTeam = etKickOff;
            break;
        default: kickOffTeam = 1 - (etKickOff >= 0 ? etKickOff : kickOffTeam); break;
    }

    for (MPlayer& pl : players) {
        if (!pl.onPitch) continue;
        pl.action = 0;
        pl.vel = {};
    }
    beginSetPiece(KickOff, kickOffTeam, CENTRE_SPOT);

    if (p == 1 && setup.drill == 0 && halfTimeTunnel) {   // the sides come back out of the tunnel
        halfTimeTunnel = false;
        lockerDone = false;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& pl = players[i];
            if (!pl.onPitch) continue;
            pl.pos = {-3.0f - 0.9f * (slotInSide(i) + 1), pl.team == 0 ? 51.5f : 53.5f};
            pl.facing = {1, 0};
        }
        refPos = {-3, 52.5f};
        phase = TunnelReturn;
        phaseTime = 0;
        sceneTime = 0;
        setBanner("RETOUR DES VESTIAIRES", "", 2.5f);
    } else {
        pushCue(CUE_WHISTLE);
    }
    checkAbandon();   // a side short of seven players at a kick-off loses
}

// Level on aggregate, after the away-goals rule where it applies.
static bool scoreLevel(const Match& m) {
    const MatchSetup& s = m.setup;
    const int a = s.firstLegHome + m.score[0];
    const int b = s.firstLegAway + m.score[1];
    if (s.awayGoals && s.secondLeg && a == b && s.firstLegHome != m.score[1]) return false;
    return a == b;
}

void Match::endPeriod() {
    const bool level = scoreLevel(*this);
    phase = Break;
    phaseTime = 0;
    ballOwner = -1;
    const Team& home = g_world.teams[setup.home];
    const Team& away = g_world.teams[setup.away];
    std::string title;
    float seconds = 3.0f;
    switch (period) {
        case 0:
            title = "MI-TEMPS";
            restartKind = BreakHalfTime;
            say(fmt("C'est la mi-temps : %s %d - %d %s.", home.name.c_str(), score[0], score[1], away.name.c_str()),
                4.0f, true);
            break;
        case 1:
            if (level && setup.needWinner) {
                title = setup.straightPens ? "TIRS AU BUT" : "PROLONGATIONS";
                restartKind = setup.straightPens ? BreakShootout : BreakExtraTime;
            } else {
                title = "FIN DU MATCH";
                seconds = 4.0f;
                restartKind = BreakFullTime;
            }
            break;
        case 2:
            title = "MI-TEMPS DES PROLONGATIONS";
            restartKind = BreakEnds;
            endsReady = false;
            break;
        default:
            afterExtraTime = true;
            if (level && !setup.drawAfterExtra) {
                title = "TIRS AU BUT";
                restartKind = BreakShootout;
            } else {
                title = "FIN DU MATCH";
                seconds = 4.0f;
                restartKind = BreakFullTime;
            }
            break;
    }
    if (restartKind == BreakFullTime) {
        pushCue(CUE_FINAL_WHISTLE);
        pushRumble(-1, RUMBLE_FULL_TIME);
        pushRumble(-2, RUMBLE_FULL_TIME);
    } else {
        pushCue(CUE_LONG_WHISTLE);
    }
    setBanner(title, fmt("%s %d - %d %s", sideCode(0).c_str(), score[0], score[1], sideCode(1).c_str()),
              seconds);
    autoSubs(0);
    autoSubs(1);
}

void Match::finishMatch() {
    if (shootout || abandoned) pushCue(CUE_FINAL_WHISTLE);
    over = true;
    sceneTime = 0;
    phase = Finished;
    phaseTime = 0;
    std::string sub = fmt("%s %d - %d %s", sideCode(0).c_str(), score[0], score[1], sideCode(1).c_str());
    if (shootout) {
        finalShootout[0] = shootGoals[0];
        finalShootout[1] = shootGoals[1];
        sub += fmt(" (tab %d-%d)", shootGoals[0], shootGoals[1]);
    }
    setBanner("FIN DU MATCH", sub, 4.5f);
}

// Once a period, a minute before its end, the fourth official shows the added
// time: a base, a draw, the substitutions of the period and the events of the
// period (goals count more), capped at 8 minutes (3 in extra time) and at least
// 1 after the first half.
void stepAddedTime(Match& m) {
    if (m.addedAnnounced || m.clock < m.periodEnd - 1) return;
    const bool normalTime = m.period < 2;
    const float window = normalTime ? static_cast<float>(m.setup.halfMinutes) : EXTRA_HALF_MINUTES;
    int goals = 0, others = 0;
    for (const MatchEvent& e : m.events) {
        if (e.minute < m.periodEnd - window || e.minute > m.periodEnd) continue;
        if (e.kind == MatchEventKind::Goal || e.kind == MatchEventKind::OwnGoal) ++goals;
        else ++others;
    }
    const float raw = (m.period == 1 ? 1.0f : 0.0f) + 1.2f * drawR() + 0.3f * m.periodSubs + 0.35f * others +
                      0.5f * goals + (normalTime ? 1.0f : 0.5f) + (m.fightDelay ? 1.0f : 0.0f);
    int added = static_cast<int>(std::round(raw));
    added = std::min(added, normalTime ? 8 : 3);
    if (m.period != 0) added = std::max(added, 1);
    m.addedShown = added;
    m.addedMinutes = static_cast<float>(added);
    m.addedAnnounced = true;
    if (added == 0) return;
    m.addedBoardTime = 5.0f;
    m.say(fmt("Le quatrième arbitre annonce %d minute%s de temps additionnel.", added, i18n::plural(added, "", "s")), 3.5f,
          false);
}
