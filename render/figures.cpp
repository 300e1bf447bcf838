// The 22 players on the pitch: which sprite each one shows (direction, run
// frame, pose and special pose, kit and looks) and the markers over it
// (celebration heart, handshake arm, injury cross, anger, captain's armband,
// medals and the trophy, sweat, panting, the controller's arrow with its aim
// and charge bar, and the selection hint). In a replay a player shows only his
// figure and, as captain, the armband.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/match_view.h"
#include "world/world.h"

// Turns match state, or a recorded snapshot during a replay, into a sprite and its markers.
// planFigure decides first: figureOf gathers the raw state, baseDirection and celebrationOf refine
// it, and the resulting FigurePlan holds screen position, direction, pose and frame.
// drawPlayerFigure then draws from that plan, with dust below the sprite and markers above it. The
// sprite routine also depends on the globals g_sprLongHair and g_sprPose, which are set just
// before a call and reset after it, so that one player's looks do not leak into the next.
const uint32_t SK[4] = {0xF2C9A0, 0xD9A066, 0xA86B3C, 0x6B4226};

int facingDirection8(V2 f) {
    // Too short a vector has no usable angle, so the figure faces down the pitch.
    if (f.x * f.x + f.y * f.y < 0.0001f) return 0;
    static const int BY_OCTANT[8] = {2, 4, 0, 5, 3, 7, 1, 6};   // 0 towards +x, 2 down the pitch (+y)
    // Eighths of a turn, from -4 to 4: (0, -1) gives -2, which wraps to 6 and selects direction 1.
    // Both -4 and 4 mean -x and wrap to the same entry.
    const long octant = std::lround(std::atan2(f.y, f.x) / (std::numbers::pi / 4));
    return BY_OCTANT[wrapIndex((int)octant, 8)];
}

namespace {

inline void pixel(int x, int y, Color c) { DrawRectangle(x, y, 1, 1, c); }

// One player as the frame shows him.
struct Figure {
    // A replay fills no velocity, so code that reads vel has to use facing there or be limited to
    // live play.
    V2 pos, vel, facing, kick;
    float h = 0;
    int pose = 0, frame = 0;
};

Figure figureOf(const MatchView& v, int i) {
    Figure f;
    const MPlayer& p = v.m.players[i];
    if (v.inReplay) {
        const Snap* snaps = replaySnaps(v.m);
        if (snaps) {
            const Snap& s = snaps[i];
            f.pos = s.pos;
            f.h = s.z;
            // Snapshots hold the facing in hundredths: 70 stands for 0.7.
            f.facing = V2{s.fx / 100.0f, s.fy / 100.0f};
            f.kick = f.facing;
            f.pose = s.pose;
            f.frame = s.run;
        }
        return f;
    }
    f.pos = p.pos;
    f.vel = p.vel;
    f.h = p.z;
    f.facing = p.facing;
    f.kick = p.tackleDir;
    f.pose = p.action;
    // Frames follow the distance covered, not the clock, so the legs keep pace with the ground: 10
    // run gives frame 18. Below a speed of 0.4 the figure stands.
    f.frame = length(p.vel) < 0.4f ? 0 : (int)(p.distanceRun * 1.8f);
    return f;
}

struct Looks {
    int skin = 0, hair = 0;
    bool longHair = false;
    bool known = false;   // the squad entry exists
};

// Both indices are checked before use; a failed check returns default looks with known still
// false, which the caller uses to pick a fallback skin colour.
Looks looksOf(const Match& m, int i) {
    Looks l;
    const MPlayer& p = m.players[i];
    const int team = m.teamIndex(p.team);
    if (team < 0 || team >= (int)g_world.teams.size()) return l;
    const std::vector<Player>& squad = g_world.teams[team].squad;
    if (p.squadIndex < 0 || p.squadIndex >= (int)squad.size()) return l;
    const Player& pl = squad[p.squadIndex];
    l.skin = pl.skin;
    l.hair = pl.hair;
    l.longHair = pl.female;
    l.known = true;
    return l;
}

// The sprite direction of steps 3: diving sideways, else four ways.
int baseDirection(const MatchView& v, const Figure& f) {
    if (f.pose == 3) return (v.inReplay ? f.facing.x : f.vel.x) >= 0 ? 2 : 3;
    // A live player in pose 1 points along his tackle, which may differ from where he faces.
    const V2 r = !v.inReplay && f.pose == 1 ? f.kick : f.facing;
    // The factor 1.1 settles near-diagonals as vertical: (1, 0.95) compares 1 with 1.045 and gives
    // direction 0.
    if (std::fabs(r.x) > 1.1f * std::fabs(r.y)) return r.x > 0 ? 2 : 3;
    return r.y > 0 ? 0 : 1;
}

// The scorer and his team-mates in a celebration that shows a special figure.
struct Celebration {
    bool override = false;   // the figure below replaces the player's own
    bool heart = false;      // celebration 13: a heart over the head, no bounce
    int pose = 0, special = 0, dir = 0, frame = -1;   // frame -1 keeps his own
    int jitter = 0;
};

// A result with override false leaves the player's own pose alone. Each case lists its fields by
// position, so their order in the struct matters.
Celebration celebrationOf(const MatchView& v, int i, const Figure& f) {
    Celebration c;
    const Match& m = v.m;
    const int scorer = m.celebScorer;
    // The scorer's index is tested here because it is used to read players two lines below.
    if (v.inReplay || m.phase != Match::Celebration || scorer < 0 || scorer >= NUM_SLOTS) return c;
    const MPlayer& p = m.players[i];
    if (p.team != m.players[scorer].team || p.isKeeper) return c;
    const int k = m.celebKind;
    const bool still = length(f.vel) < 1.2f;
    // Goes with direction 0 in the cases below, the one baseDirection gives for +y.
    const bool facingUp = m.celebTarget.y >= 52.5f;
    // Comes before the scorer test because kind 10 also includes team-mates; the later kinds
    // concern the scorer alone.
    if (k == 10 && f.pose == 6 && still) {
        c = {true, false, 6, 7, 0, -1, (int)std::lround(1.4 * std::sin(4 * v.nowSec))};
    } else if (i != scorer) {
        return c;
    } else if (k == 11 && still) {
        c = {true, false, 0, facingUp ? 3 : 5, facingUp ? 0 : 1};
    } else if (k == 12 && still) {
        c = {true, false, 6, 2, 0};
    } else if (k == 13 && still) {
        c = {true, true, 6, 0, facingUp ? 0 : 1, 0};
    } else if (k == 7 && still) {
        c = {true, false, 0, 5, 3};
    } else if (k == 9 && p.actionTime >= 20 && f.h <= 0) {
        c = {true, false, 6, 6, 0};
    }
    return c;
}

void drawDust(const MatchView& v, const MPlayer& p, int pose) {
    const float speed = length(p.vel);
    // Besides limiting dust to fast players, this keeps speed above 0 for the division below,
    // given a top speed that is not negative.
    if ((pose != 0 && pose != 1) || !(speed > 0.8f * p.topSpeed)) return;
    if (!(v.pitchSlot >= 1 && v.pitchSlot <= 3) && pose != 1) return;
    const int state = v.m.setup.pitch;
    const Color c = state == 3 ? Color{90, 60, 30, 150} : state == 2 ? Color{200, 220, 255, 130}
                                                                    : Color{200, 190, 150, 110};
    const V2 back = p.vel * (-1 / speed);
    // Cycles through 0.5, 0.85 and 1.2 behind the player as he runs: a distance of 10.4 gives 31,
    // remainder 1, so 0.85.
    const float d = ((int)(p.distanceRun * 3) % 3) * 0.35f + 0.5f;
    const V2 a = p.pos + back * d, b = p.pos + back * (d + 0.35f);
    pixel(viewX(v, a.x) - 1, viewY(v, a.y), c);
    pixel(viewX(v, b.x) + 1, viewY(v, b.y) - 1, c);
}

void drawHeart(const MatchView& v, int X, int Y) {
    const int T = Y - (int)(2 * std::fabs(std::sin(3 * v.nowSec)));
    const Color red{235, 40, 70, 255};
    DrawRectangle(X - 2, T - 17, 2, 1, red);
    DrawRectangle(X + 1, T - 17, 2, 1, red);
    DrawRectangle(X - 3, T - 16, 7, 2, red);
    DrawRectangle(X - 2, T - 14, 5, 1, red);
    DrawRectangle(X - 1, T - 13, 3, 1, red);
    DrawRectangle(X, T - 12, 1, 1, red);
}

void drawInjury(int X, int Y) {
    const Color cross{220, 30, 30, 255};
    DrawRectangle(X - 2, Y - 16, 5, 5, WHITE);
    DrawRectangle(X - 1, Y - 15, 3, 3, cross);
    DrawRectangle(X, Y - 16, 1, 5, cross);
    DrawRectangle(X - 2, Y - 14, 5, 1, cross);
}

void drawAnger(const MatchView& v, int i, float anger, int X, int Y) {
    const bool furious = anger >= 0.8f;
    // Flips between 0 and 1, twice as fast when furious. Adding i puts neighbouring slots out of
    // step, and the two marks move in opposite directions.
    const int k = (int)(v.nowSec * (furious ? 8 : 4) + i) % 2;
    const Color c = furious ? Color{255, 60, 40, 230} : Color{255, 150, 40, 230};
    DrawRectangle(X + k - 3, Y - 17, 2, 2, c);
    DrawRectangle(X - k + 2, Y - 18, 2, 2, c);
    if (furious) DrawRectangle(X - 1, Y - k - 20, 2, 2, c);
}

void drawCeremonyMarks(const MatchView& v, int i, int pose, int X, int Y) {
    const Match& m = v.m;
    if (m.trReached[i]) {
        DrawRectangle(X, Y - 10, 1, 2, Color{40, 90, 200, 255});
        DrawRectangle(X - 1, Y - 8, 2, 2,
                      m.players[i].team == m.trWinner ? Color{255, 205, 50, 255} : Color{210, 215, 225, 255});
    }
    if (m.trLifter == i) {
        // Held overhead with a slight bob once lifted, otherwise carried low at the side.
        if (pose == 5 || m.trLifted) drawTrophy(X, Y - (int)(2 * std::fabs(std::sin(5 * v.nowSec))) - 12, m.trStyle, 1);
        else drawTrophy(X + 3, Y - 4, m.trStyle, 1);
    }
}

void drawSweatAndBreath(const MatchView& v, int i, const MPlayer& p, int pose, int dir, int X, int Y) {
    if (!p.onPitch || pose != 0) return;
    if (p.energy < 0.55f && !p.isKeeper) {
        const int k = (int)(3 * v.nowSec + i) % 3;
        const Color drop{150, 200, 255, 220};
        DrawRectangle(X + 3, Y + k - 14, 1, 2, drop);
        // The second drop runs one step ahead of the first, so the two do not fall together.
        if (p.energy < 0.42f) DrawRectangle(X - 4, Y + (k + 1) % 3 - 13, 1, 2, drop);
    }
    if (p.sprintReserve < 0.3f) {
        // A breath lasts 0.4 seconds, and 0.37 per slot spreads the players over the cycle.
        const double ph = std::fmod(2.5 * v.nowSec + 0.37 * i, 1.0);
        static const int OFFSET[5] = {-3, 3, -3, 3, -3}, DRIFT[5] = {-1, 1, -1, 1, -1};   // directions 3..7
        const bool table = dir >= 3 && dir <= 7;
        // The puff leaves on the side the player faces; directions 0 to 2 use the right. At ph =
        // 0.5 it has moved 1 outwards and 1 up, with alpha 85.
        const int offset = table ? OFFSET[dir - 3] : 3, drift = table ? DRIFT[dir - 3] : 1;
        DrawRectangle(X + offset + (int)(3 * ph) * drift, Y - (int)(2 * ph) - 12, 2, 1,
                      Color{235, 240, 255, (unsigned char)(int)((1 - ph) * 170)});
    }
}

// The controller's arrow over the head, the aim of a carrier and the charge
// of a kick.
void drawControllerMarks(const MatchView& v, int i, const MPlayer& p, int pose, int X, int Y) {
    const int c = p.controller;
    if (c < 0 || c >= NUM_CONTROLLERS) return;
    const Match& m = v.m;
    const int b = (int)(1.5 * std::fabs(std::sin(5 * v.nowSec)));
    const float T = (float)(Y - b - 16);
    const Color colour = hexc(CTRL_COL[c]);
    DrawTriangle(Vector2{(float)X - 4, T - 1}, Vector2{(float)X, T + 3}, Vector2{(float)X + 4, T - 1},
                 Color{0, 0, 0, 160});
    DrawTriangle(Vector2{(float)X - 3, T}, Vector2{(float)X, T + 3}, Vector2{(float)X + 3, T}, colour);
    if (m.ballOwner == i && pose == 0) {
        // Three dots along the facing, fainter with distance. Vertical distances shrink to three
        // quarters: facing straight down they land 5, 8 and 10 below Y.
        const int ds[3] = {7, 10, 13}, alphas[3] = {180, 130, 80}, sizes[3] = {1, 1, 2};
        for (int k = 0; k < 3; ++k)
            DrawRectangle(X + (int)std::lround(ds[k] * p.facing.x), Y + (int)std::lround(0.75f * ds[k] * p.facing.y),
                          sizes[k], sizes[k], Color{colour.r, colour.g, colour.b, (unsigned char)alphas[k]});
    }
    if (!p.kickCharging) return;
    const float q = p.kickCharge;
    float fill;
    Color bar;
    if (p.kickKind == 0) {
        fill = std::min(q / 0.55f, 1.0f);
        // Red climbs to 250 at half charge, then green falls from 230 to 80, so the colour runs
        // from green through yellow to red without a jump.
        bar = fill < 0.5f ? Color{(unsigned char)(int)(340 * fill + 80), 230, 60, 255}
                          : Color{250, (unsigned char)(int)(230 - 300 * (fill - 0.5f)), 40, 255};
    } else if (p.kickKind == 1) {
        fill = std::min(q / 0.6f, 1.0f);
        bar = Color{80, (unsigned char)(int)(60 * fill + 170), 255, 255};
    } else {
        // The bar stays empty up to a charge of 0.14 and is full at 0.74.
        fill = std::clamp((q - 0.14f) / 0.6f, 0.0f, 1.0f);
        bar = Color{230, 255, (unsigned char)(int)(100 * fill + 120), 255};
    }
    // Kinds 0 and 1 are capped only from above, so a negative charge would otherwise give a
    // negative width.
    fill = std::max(fill, 0.0f);
    DrawRectangle(X - 8, Y - b - 22, 16, 4, Color{0, 0, 0, 190});
    DrawRectangle(X - 7, Y - b - 21, (int)(14 * fill), 2, bar);
    if (fill >= 1 && (int)(12 * v.nowSec) % 2 == 1) DrawRectangleLines(X - 8, Y - b - 22, 16, 4, WHITE);
}

}  // namespace

// Later steps override earlier ones: position, the clapping of beaten players, celebration, then
// direction. Markers use the plan too, so a shift made here carries them along.
FigurePlan planFigure(const MatchView& v, int i) {
    FigurePlan plan;
    const Match& m = v.m;
    const MPlayer& p = m.players[i];
    const bool live = !v.inReplay;
    Figure f = figureOf(v, i);
    plan.dir = baseDirection(v, f);
    plan.x = viewX(v, f.pos.x);
    plan.y = viewY(v, f.pos.y) - heightPx(f.h);
    if (live && m.trophy && f.pos.x > 6 && f.pos.x < 11.2f && std::fabs(f.pos.y - m.trPodium.y) < 8.4f)
        plan.y -= 3;   // standing on the presentation stage
    const bool stillLoser = live && m.trophy && m.trPhase == 4 && p.team != m.trWinner && m.trPath[i].empty() &&
                            length(f.vel) < 0.1f;
    // Changes f before its pose is copied to the plan, alternating 4 and 0 seven times a second; i
    // keeps the clapping from being uniform.
    if (stillLoser) f.pose = ((int)(7 * v.nowSec) + i) % 2 == 1 ? 4 : 0;   // clapping
    plan.frame = f.frame;
    plan.pose = f.pose;
    // Returns before celebration and the eight-way direction, because drawPlayerFigure treats this
    // pose separately.
    if (f.pose == 11) {
        plan.angry = true;
        return plan;
    }
    const Celebration celebration = celebrationOf(v, i, f);
    if (celebration.override) {
        plan.pose = celebration.pose;
        plan.special = celebration.special;
        plan.dir = celebration.dir;
        if (celebration.frame >= 0) plan.frame = celebration.frame;
        plan.x += celebration.jitter;
        // An overridden figure skips the bounce below, so the heart stays over a steady head.
        plan.heart = celebration.heart;
    } else if (plan.pose == 6) {   // bouncing with joy
        plan.y -= (int)(std::fabs(std::sin(7 * v.nowSec + 1.3 * i)) * 3);
        plan.frame = i + (int)(4 * v.nowSec);
    }
    // Eight directions apply to the plain pose 0. A special figure keeps the direction its
    // celebration chose, even when its pose is 0.
    if (plan.pose == 0 && plan.special == 0) plan.dir = facingDirection8(f.facing);
    return plan;
}

// An out-of-range slot draws nothing. The plan is worked out once and shared by the sprite and the
// markers.
void drawPlayerFigure(const MatchView& v, int i) {
    if (i < 0 || i >= NUM_SLOTS) return;
    const Match& m = v.m;
    const MPlayer& p = m.players[i];
    const bool live = !v.inReplay;
    const int side = p.team & 1;
    const Looks looks = looksOf(m, i);
    const FigurePlan plan = planFigure(v, i);
    const int X = plan.x, Y = plan.y, dir = plan.dir, pose = plan.pose;

    if (plan.angry) {   // a shaking, arms-waving figure and nothing else
        g_sprLongHair = looks.longHair;
        // Shakes by -1, 0 or 1 sideways, fourteen steps a second, and is drawn with pose 6 in
        // place of 11.
        drawPlayerSprite(X + ((int)(14 * v.nowSec) + i) % 3 - 1, Y, m.kits[side], looks.skin, looks.hair, dir,
                         plan.frame, 6, p.isKeeper, (uint32_t)m.keeperColour[side], 1);
        g_sprLongHair = false;
        if ((int)(6 * v.nowSec) % 2 == 1) {
            const Color red{255, 60, 60, 255};
            DrawRectangle(X - 1, Y - 17, 2, 3, red);
            DrawRectangle(X - 1, Y - 13, 2, 1, red);
        }
        return;
    }
    if (live) drawDust(v, p, pose);

    // Works on a copy, so a swapped shirt does not alter the team's kit for other players.
    Kit kit = m.kits[side];
    if (live && p.shirtSide >= 0 && p.shirtSide != side) {   // a swapped shirt over his own shorts and socks
        const Kit& other = m.kits[p.shirtSide & 1];
        kit.shirt = other.shirt;
        kit.second = other.second;
        kit.pattern = other.pattern;
    }
    g_sprLongHair = looks.longHair;
    g_sprPose = plan.special;
    // Pose 12 uses the standing sprite; the outstretched arm is added separately below, at a
    // height that depends on the side.
    drawPlayerSprite(X, Y, kit, looks.skin, looks.hair, dir, plan.frame, pose == 12 ? 0 : pose, p.isKeeper,
                     (uint32_t)m.keeperColour[side], 1);
    g_sprLongHair = false;
    g_sprPose = 0;

    if (plan.heart) drawHeart(v, X, Y);
    if (pose == 12)
        DrawRectangle(X, side == 0 ? Y - 5 : Y - 9, 1, 3, hexc(looks.known ? SK[looks.skin % 4] : 0xE0B090));
    if (live) {
        if (p.injured && pose != 2) drawInjury(X, Y);
        if (p.anger >= 0.5f && pose != 2 && !m.over) drawAnger(v, i, p.anger, X, Y);
    }
    // Poses 1 to 3 and goalkeepers show no armband. Direction 3 puts it on the other side of the
    // body.
    if (m.captain[side] == i && (pose < 1 || pose > 3) && !p.isKeeper)
        DrawRectangle(dir == 3 ? X + 3 : X - 3, Y - 8, 1, 2, Color{255, 220, 40, 255});
    if (!live) return;
    if (m.trophy) drawCeremonyMarks(v, i, pose, X, Y);
    drawSweatAndBreath(v, i, p, pose, dir, X, Y);
    drawControllerMarks(v, i, p, pose, X, Y);
    // On during alternate tenths of a second. The ring uses the player's ground position, not the
    // plan, so it stays on the pitch while the figure hops or is in the air.
    if ((int)(10 * v.nowSec) % 2 == 1 && p.controller < 0)
        for (int k = 0; k < NUM_CONTROLLERS; ++k)
            if (m.passReceiver[k] == i && m.receiverWait[k] > 0)
                DrawEllipseLines(viewX(v, p.pos.x), viewY(v, p.pos.y), 6, 2.5f, hexc(CTRL_COL[k]));
}
