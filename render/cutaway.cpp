// The cut-aways of the live view, like a television picture-in-picture: the
// supporter scenes (chosen and timed here, drawn by cutaway_scenes.cpp) and
// the close-up of the referee showing a card. Both slide in at the top left
// before the scoreboard; neither runs, nor advances, during a replay.
//
// The scheduler offers a scene at a stoppage or a set piece at most once in
// five match minutes, decided by the clock alone (so the same minute always
// gives the same answer), and the fans of the scoring side after a goal on a
// televised match. Its state belongs to one match: a match of another serial
// starts it afresh.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "club/referees.h"
#include "platform/env.h"
#include "platform/localization.h"
#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/world.h"

// Runs the supporter scenes of a match and draws the close-up of a card. drawMatchScenes hands the
// match to updateCutAway, which tests the conditions, lets startScene choose a kind and advances
// g_cutAway.st by dt, so it must run once per frame; a true result leads to drawCutAwayScene. A
// negative st means that no scene is running. g_fanSeed and g_fanTeam are set when a scene starts
// and read by the fan scenes as they draw. The card close-up keeps no state here: its visibility,
// colour and slide follow from refCardTime and the other card fields of the match.
CutAwayState g_cutAway;
int g_fanSeed = 3;
int g_fanTeam = 0;

// ---------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------
bool goalCutAwayTrigger(const Match& m, const CutAwayState& s) {
    // The goal total marks which goal has had its scene: startScene stores it, so at 2-1 the
    // stored 3 keeps this false until the total changes.
    return m.setup.televised && m.phase == Match::Celebration && m.phaseTime > 2.2f &&
           (m.lastGoalSide == 0 || m.lastGoalSide == 1) && !isNeutralGround(m.setup) &&
           m.score[0] + m.score[1] != s.goalCamSum;
}

bool cutAwaysAllowed(const Match& m, const CutAwayState& s) {
    // These vetoes come before the goal test, so even a goal's scene cannot start while one of
    // them holds.
    if (m.setup.drill != 0 || m.refCardTime > 0 || m.ceremony || m.over || m.phase == Match::Finished) return false;
    if (m.trophy || m.lap || m.fightTimer > 0 || m.shootUI != 0) return false;
    if (m.boardTime > 0 || m.addedBoardTime > 0 || m.cardSlot >= 0) return false;
    if (goalCutAwayTrigger(m, s) || m.phase == Match::Stoppage) return true;
    return m.phase == Match::SetPiece && m.spKind != Match::KickOff && !m.spConcentration;
}

float cutAwayDuration(bool goalShot) { return goalShot ? 5.6f : 3.4f; }

// ---------------------------------------------------------------------------
// The scheduler
// ---------------------------------------------------------------------------
namespace {

void resetFor(CutAwayState& s, uint32_t serial) {
    // Going back to the defaults drops the old match's lastClock and goalCamSum; storing the
    // serial keeps updateCutAway from resetting again on the next frame.
    s = CutAwayState{};
    s.started = true;
    s.serial = serial;
}

// Closes the scene but leaves lastClock and goalCamSum, so the five-minute gap and the one scene
// per goal total outlive it.
void endScene(CutAwayState& s) {
    s.st = -1;
    s.goalShot = false;
}

// A scene begins, or the clock says there is none this time.
void startScene(const Match& m, CutAwayState& s, bool goal) {
    const float c = m.clock;
    if (goal) {
        // A goal skips the five-minute test but still restarts the gap for ordinary scenes.
        s.lastClock = c;
        s.goalCamSum = m.score[0] + m.score[1];
        // At clock 20.4 the product is cut to 61, which leaves 1 by 3 and gives the fan camera
        // (9); at 20.0 it is 60 and gives the pair (10).
        s.kind = (int)(3 * c) % 3 == 0 ? 10 : 9;
        s.st = 0;
        s.goalShot = true;
        g_fanTeam = m.lastGoalSide;
        g_fanSeed = (int)(977 * c) + 11;
        return;
    }
    if (!(c - s.lastClock > 5)) return;
    // Stored before the draw below, so a refusal uses up the five minutes too. Otherwise the draw
    // would be repeated on later frames of the same stoppage until the clock said yes.
    s.lastClock = c;
    if ((int)(7.3f * c) % 3 == 0) return;
    // At clock 31 and 1-0, q is 403 + 5 = 408, which leaves 3 by 9: the warm-up. If televised, 3.1
    // * 31 is cut to 96, a multiple of 3, so a fan scene replaces it: 155 leaves 3 by 4, hence 9.
    const int q = (int)(13 * c + 5.0f * (float)m.score[0] + 3.0f * (float)m.score[1]);
    const int r = wrapIndex(q, 9);
    // The plain draw gives 0 to 8; the home stand (0) gives way to the away end (6) while the
    // visitors lead.
    s.kind = r == 0 && m.score[1] > m.score[0] ? 6 : r;
    if (m.setup.televised && (int)(3.1f * c) % 3 == 0) s.kind = (int)(5 * c) % 4 == 0 ? 10 : 9;
    s.st = 0;
    s.goalShot = false;
    g_fanSeed = (int)(977 * c) + 7;
    g_fanTeam = isNeutralGround(m.setup) ? (int)c % 2 : ((int)(2.3f * c) % 4 == 0 ? 1 : 0);
}

}  // namespace

bool updateCutAway(const Match& m, float dt) {
    CutAwayState& s = g_cutAway;
    if (!s.started || s.serial != m.serial) resetFor(s, m.serial);
    // A total that falls clears the mark. Without this, going from 3 to 2 and back to 3 would
    // leave the new goal without a scene.
    if (m.score[0] + m.score[1] < s.goalCamSum) s.goalCamSum = -1;
    // Read before startScene, which stores the new total and so turns the trigger off.
    const bool goal = goalCutAwayTrigger(m, s);
    const bool allowed = cutAwaysAllowed(m, s);
    if (s.st < 0) {
        if (!allowed) {
            s.wait = 0;
            return false;
        }
        // Permission must last more than 0.6 s without a break, since a refused frame sets wait
        // back to 0.
        s.wait += dt;
        if (!(s.wait > 0.6f)) return false;
        startScene(m, s, goal);
        if (s.st < 0) return false;
    }
    s.st += dt;
    if (s.st > cutAwayDuration(s.goalShot)) {
        endScene(s);
        return false;
    }
    // Once begun, a scene stays until st passes 1.2 even if play resumes. A goal's scene needs the
    // last test because its own trigger went false when it started, and a celebration is not
    // otherwise an allowed phase.
    if (allowed || s.st <= 1.2f || (s.goalShot && m.phase == Match::Celebration)) return true;
    endScene(s);
    return false;
}

// ---------------------------------------------------------------------------
// The forced scene
// ---------------------------------------------------------------------------
int forcedSceneKind(const char* value) {
    // The value's remainder by 11 digit by digit, so that any length of
    // number reads, and never negative; no number reads as 0.
    std::string_view s = value ? value : "";
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int r = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        // Reducing at each digit keeps r below the number of kinds, so the product cannot
        // overflow: 25 goes to 2, then to 25 % 11 = 3.
        r = (r * 10 + (c - '0')) % NUM_CUTAWAY_KINDS;
    }
    return negative ? wrapIndex(-r, NUM_CUTAWAY_KINDS) : r;
}

int forcedFanSeed(const char* value) {
    if (!value) return 3;
    int n = 0;
    if (parseInt(value, n)) return n;
    // A number too long for an int stands at the nearest end; anything else is unset.
    std::string_view s = value;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // The empty test matters because all_of is true for an empty range: a lone sign would
    // otherwise pass as a huge number.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return 3;
    return negative ? INT32_MIN : INT32_MAX;
}

void drawMatchScenes(const MatchView& v) {
    if (v.inReplay) return;
    if (const char* forced = std::getenv("VRLX_SCENE")) {
        CutAwayState& s = g_cutAway;
        if (!s.started || s.serial != v.m.serial) resetFor(s, v.m.serial);
        s.kind = forcedSceneKind(forced);
        // At 1 the slide-in is over and the slide-out is not yet due for either duration, so the
        // box stays fully in view.
        s.st = 1;
        g_fanSeed = forcedFanSeed(std::getenv("VRLX_FANSEED"));
        drawCutAwayScene(v, s.kind, 1, cutAwayDuration(s.goalShot));
        return;
    }
    if (updateCutAway(v.m, v.dt)) drawCutAwayScene(v, g_cutAway.kind, g_cutAway.st, cutAwayDuration(g_cutAway.goalShot));
}

// ---------------------------------------------------------------------------
// The card cut-away
// ---------------------------------------------------------------------------
float cardSceneDuration(const Match& m) { return m.refCardSecondYellow ? 3.4f : 2.0f; }

bool cardSceneShown(const Match& m) {
    const float t = m.refCardTime;
    // The slot test must pass before cardSceneShirt or drawCardScene index m.players, as neither
    // checks the slot itself.
    return m.setup.drill == 0 && validSlot(m.refCardSlot) && t > 0 && t < cardSceneDuration(m);
}

int cardSceneKind(const Match& m) {
    // For a second yellow, times above 1.75 show the yellow card; from 1.75 down the card follows
    // refCardColour.
    if (m.refCardSecondYellow && m.refCardTime > 1.75f) return 1;
    return m.refCardColour == 2 ? 2 : 1;
}

std::string cardSceneTitle(const Match& m) {
    const int k = cardSceneKind(m);
    if (m.refCardSecondYellow) return k == 1 ? "2E CARTON JAUNE..." : "... ET C'EST LE ROUGE !";
    return k == 2 ? "CARTON ROUGE" : "CARTON JAUNE";
}

Color cardSceneShirt(const Match& m) {
    const MPlayer& p = m.players[m.refCardSlot];
    return p.isKeeper ? Color{48, 160, 80, 255} : sidePrimary(m, p.team);
}

void drawCardScene(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !cardSceneShown(m)) return;
    const float t = m.refCardTime, D = cardSceneDuration(m);
    const float time = (float)v.nowSec;
    const int k = cardSceneKind(m);
    // Offset to the left, from 120 (out of view) to 0, with a ramp of 0.2 at each end of the time:
    // t = 0.1 gives (1 - 0.5) * 120 = 60.
    const int s = (int)((1 - std::min(std::min(5 * t, 1.0f), std::min(5 * (D - t), 1.0f))) * 120);
    const MPlayer& p = m.players[m.refCardSlot];
    const int side = p.team & 1;

    DrawRectangle(6 - s, 24, 100, 74, Color{0, 0, 0, 120});
    DrawRectangle(2 - s, 20, 100, 64, Color{230, 230, 240, 255});
    fxCrowd(4 - s, 22, 96, 46, Color{90, 90, 110, 255}, sidePrimary(m, side), time, 0.2f, 7, 3);
    DrawRectangle(4 - s, 22, 96, 60, Color{0, 0, 0, 70});
    DrawRectangleGradientV(4 - s, 66, 96, 16, Color{50, 130, 60, 255}, Color{34, 100, 44, 255});

    // The booked player, forearms raised.
    const Player* sq = m.squadPlayer(m.refCardSlot);
    // Without a squad entry, skin and hair both fall back to index 0.
    const Color skin = hexc(skinColorOf(sq ? sq->skin % 6 : 0));
    const Color hair = hexc(hairColorOf(sq ? sq->hair % 7 : 0));
    const Color shirt = cardSceneShirt(m);
    // White stands in when the second colour equals the shirt, as the collar band would not show
    // on it.
    const Color trim = m.kits[side].second == m.kits[side].shirt ? Color{242, 242, 242, 255} : sideSecondary(m, side);
    DrawRectangle(10 - s, 60, 30, 22, shirt);
    DrawRectangle(10 - s, 60, 30, 2, trim);
    DrawRectangle(20 - s, 55, 8, 6, scaleColor(skin, 0.85f));
    DrawRectangle(17 - s, 40, 14, 16, skin);
    DrawRectangle(16 - s, 38, 16, 5, hair);
    DrawRectangle(16 - s, 42, 2, 5, hair);
    const Color eye{30, 24, 24, 255}, lips{120, 50, 50, 255};
    DrawRectangle(20 - s, 47, 2, 2, eye);
    DrawRectangle(26 - s, 47, 2, 2, eye);
    DrawRectangle(21 - s, 52, 6, 1, lips);
    DrawRectangle(21 - s, 53, 1, 1, lips);
    DrawRectangle(26 - s, 53, 1, 1, lips);
    DrawRectangle(10 - s, 42, 6, 18, shirt);
    DrawRectangle(32 - s, 42, 6, 18, shirt);
    DrawRectangle(13 - s, 36, 7, 5, skin);
    DrawRectangle(28 - s, 36, 7, 5, skin);

    // The referee.
    const int r = m.setup.referee;
    int rSkin = 0, rHair = 0;
    // The range test comes first so that REFEREES is not read out of bounds; any other index takes
    // the else branch, where it is wrapped.
    if (r >= 0 && r < NUM_REFEREES && REFEREES[r].woman) {
        rSkin = 1;
        rHair = 3;
        // Drawn before the head, which covers the middle and leaves hair showing on both sides.
        DrawRectangle(61 - s, 38, 22, 20, hexc(hairColorOf(rHair)));
    } else {
        rSkin = MS[wrapIndex(r + 6, 6)][0];
        rHair = MS[wrapIndex(r + 6, 6)][1];
    }
    const Color rs = hexc(skinColorOf(rSkin)), rh = hexc(hairColorOf(rHair));
    const Color rShirt = hexc((uint32_t)refereeKit(m.setup.refereeKit).shirt);
    DrawRectangle(58 - s, 60, 32, 22, rShirt);
    DrawRectangle(58 - s, 60, 32, 2, Color{20, 20, 24, 255});
    DrawRectangle(61 - s, 64, 4, 4, Color{250, 210, 60, 255});
    DrawRectangle(78 - s, 63, 1, 7, Color{30, 30, 40, 255});
    DrawRectangle(77 - s, 69, 3, 2, Color{205, 210, 220, 255});
    DrawRectangle(70 - s, 55, 8, 6, scaleColor(rs, 0.85f));
    DrawRectangle(67 - s, 40, 14, 16, rs);
    DrawRectangle(66 - s, 38, 16, 4, rh);
    DrawRectangle(69 - s, 46, 3, 1, scaleColor(rh, 0.9f));
    DrawRectangle(76 - s, 46, 3, 1, scaleColor(rh, 0.9f));
    DrawRectangle(70 - s, 48, 2, 2, eye);
    DrawRectangle(76 - s, 48, 2, 2, eye);
    DrawRectangle(72 - s, 52, 4, 1, Color{110, 60, 50, 255});

    // The raised arm and the card.
    const float b = std::sin(18 * time) * 0.6f;
    const Color card = k == 2 ? Color{230, 30, 30, 255} : Color{255, 220, 0, 255};
    // b stays within 0.6 of 0, so after truncation the arm and hand move by a single unit.
    DrawRectangle(85 - s, (int)(14 + b) + 22, 5, 25, rShirt);
    DrawRectangle(85 - s, (int)(10 + b) + 22, 5, 5, rs);
    DrawRectangle(83 - s, (int)b + 22, 10, 13, card);
    DrawRectangle(91 - s, (int)(b + 1) + 22, 2, 12, scaleColor(card, 0.75f));
    DrawRectangle(84 - s, (int)(b + 1) + 22, 3, 1, Color{255, 255, 230, 255});
    // Three flashes a second, each lasting 0.05 s.
    if (std::fmod(3 * time, 1.0f) < 0.15f) DrawCircle(88 - s, 28, 10, Color{255, 255, 255, 50});

    // The caption.
    DrawRectangle(2 - s, 84, 100, 10, k == 2 ? Color{200, 25, 35, 255} : Color{220, 170, 0, 255});
    const Color ink = k == 2 ? WHITE : BLACK;
    const std::string text = i18n::text(cardSceneTitle(m)) + " - " + teamShortName(m.teamIndex(side));
    drawTextInWidth(text, 6 - s, 85, 96, 5, ink);
    if ((int)(2 * time) % 2 != 0) DrawCircle(96 - s, 89, 2, ink);
}
