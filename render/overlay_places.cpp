// Where the overlays of the match view go, so that none covers another. The
// panels of the screen (kept room), the cut-aways, the boards, the
// scoreboard, the labels, the player box, the radar and the coin toss keep
// places of their own; the captions that move (the commentary box, the
// message banner, the card caption, in captions.cpp) then take, in that
// order, the first of their places that meets none of those, none of the
// captions placed before them and not the goal the ball is near. A caption
// with no place left waits (is not drawn). Everything is worked out afresh
// each time it is asked, from the match, the room the screen keeps and the
// cut-away of the frame.
#include <algorithm>
#include <cstdlib>

#include "club/extensions/supporters.h"
#include "render/hud_room.h"
#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/text.h"

// ---------------------------------------------------------------------------
// The room the screen keeps
// ---------------------------------------------------------------------------
namespace {
int s_keptRow = HUD_ROWS;            // the first HUD row a screen keeps for its own panel
std::vector<HudRect> s_keptRects;    // the rectangles it keeps
}  // namespace

bool hudRectEmpty(const HudRect& r) { return r.w <= 0 || r.h <= 0; }

bool hudRectsMeet(const HudRect& a, const HudRect& b) {
    if (hudRectEmpty(a) || hudRectEmpty(b)) return false;
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void keepHudBottom(int row) { s_keptRow = std::clamp(row, 0, HUD_ROWS); }
int keptHudBottom() { return s_keptRow; }
void keepHudRect(const HudRect& r) {
    if (!hudRectEmpty(r)) s_keptRects.push_back(r);
}
void releaseHudRoom() {
    s_keptRow = HUD_ROWS;
    s_keptRects.clear();
}

const std::vector<HudRect>& keptHudPanels() { return s_keptRects; }

std::vector<HudRect> keptHudRects() {
    std::vector<HudRect> out = s_keptRects;
    if (s_keptRow < HUD_ROWS) out.push_back(HudRect{0, s_keptRow, HUD_COLUMNS, HUD_ROWS - s_keptRow});
    return out;
}

// ---------------------------------------------------------------------------
// The overlays that keep their place
// ---------------------------------------------------------------------------
namespace {

bool liveView(const MatchView& v) { return !v.inReplay; }
bool drillView(const MatchView& v) { return v.m.setup.drill != 0; }

int sentOff(const Match& m, int side) {
    int n = 0;
    for (const MPlayer& p : m.players) n += p.team == side && p.sentOff;
    return n;
}

// The scoreboard with its shadow, gold line and added-time badge.
HudRect scoreboardRect(const Match& m) {
    const int wC = textWidth(clockText(m), 10);
    const int nameW = std::max(textWidth(m.sideCode(0), 10), textWidth(m.sideCode(1), 10)) + 8;
    const int wS = textWidth(fmt("%d - %d", m.score[0], m.score[1]), 10);
    const int marks = 4 * (sentOff(m, 0) + sentOff(m, 1));
    const int plainW = wS + wC + 2 * nameW + 26;
    int right = 4 + plainW + marks;
    if (m.addedAnnounced && m.addedShown > 0 && !m.shootout && m.clock >= m.periodEnd - 1)
        right = std::max(right, plainW + marks + 6 + textWidth(fmt("+%d", m.addedShown), 10) + 6);
    return HudRect{3, 3, right - 3, 14};
}

HudRect broadcasterTagRect(const Match& m) {
    const int w = textWidth(m.setup.channel, 10);
    return HudRect{301 - w, 3, w + 17, 13};
}

HudRect crowdLabelRect(const Match& m) {
    const int chant = supportersLiveChant(m.setup, m.score[0], m.score[1], m.clock);
    const int w = textWidth(atmosphereText(m.setup.crowdMood[0], chant), 5);
    return HudRect{309 - w, broadcasterTagShown(m) ? 17 : 3, w + 8, 9};
}

bool tifoShown(const Match& m) { return m.setup.crowdMood[2] >= 0 && (m.clock < 8 || m.ceremony); }

// The coin toss's panel with its frame, its shadow and the hint under it.
bool tossPanelShown(const Match& m) { return (m.ceremony || m.miniToss != 0) && m.tossUI > 0; }
constexpr HudRect TOSS_PANEL{42, 22, 236, 154};

// The cut-away's box with its shadow and its caption, the larger of its sizes.
constexpr HudRect CUT_AWAY_BOX{2, 20, 104, 78};

// The boards in their place once slid in: they claim it for the whole time
// they show, so that nothing moves while they slide.
constexpr HudRect SUBSTITUTION_BOARD{184, 30, 128, 56};

HudRect addedTimeBoardRect(const MatchView& v) {
    const int X = addedPanelX(v, 2.5f);   // its place once slid in
    return HudRect{X - 2, 22, 92, 74};
}

HudRect goalCaptionRect() {
    const int w = textWidth("BUT !", 40);
    return HudRect{158 - w / 2, 38, w + 6, 44};
}

bool goalCaptionShown(const Match& m) {
    return m.phase == Match::Celebration && m.phaseTime < 1.8f && (m.lastGoalSide == 0 || m.lastGoalSide == 1);
}

void addPlace(std::vector<OverlayRect>& out, OverlayKind kind, const HudRect& r) {
    if (!hudRectEmpty(r)) out.push_back(OverlayRect{kind, r});
}

}  // namespace

std::vector<OverlayRect> fixedOverlays(const MatchView& v) {
    const Match& m = v.m;
    std::vector<OverlayRect> out;
    for (const HudRect& r : keptHudRects()) addPlace(out, OverlayKind::Kept, r);
    if (drillView(v)) addPlace(out, OverlayKind::Scoreboard, HudRect{0, 0, HUD_COLUMNS, 20});   // the training header
    else addPlace(out, OverlayKind::Scoreboard, scoreboardRect(m));
    if (m.setup.secondLeg) {
        const std::string text = fmt("Cumul %d-%d", m.setup.firstLegHome + m.score[0], m.setup.firstLegAway + m.score[1]);
        addPlace(out, OverlayKind::Aggregate, HudRect{3, 16, textWidth(text, 10) + 6, 11});
    }
    if (broadcasterTagShown(m)) addPlace(out, OverlayKind::BroadcasterTag, broadcasterTagRect(m));
    if (v.showRadar) addPlace(out, OverlayKind::Radar, HudRect{289, 135, 28, 42});
    if (!liveView(v)) return out;
    if (!drillView(v)) {
        if (crowdLabelShown(v)) addPlace(out, OverlayKind::CrowdLabel, crowdLabelRect(m));
        if (tifoShown(m)) addPlace(out, OverlayKind::Tifo, HudRect{4, 20, textWidth("TIFO : FIERTÉ DU CLUB", 5), 6});
    }
    // The card's cut-away, and the supporters' one while the scheduler shows
    // it (it has been brought up to date by the frame's first overlay).
    const bool fanScene = std::getenv("VRLX_SCENE") || (g_cutAway.started && g_cutAway.serial == m.serial && g_cutAway.st >= 0);
    if (cardSceneShown(m) || fanScene) addPlace(out, OverlayKind::CutAway, CUT_AWAY_BOX);
    if (!m.trophy && playerBoxShown(m)) addPlace(out, OverlayKind::PlayerBox, playerBoxRect(m));
    if (tossPanelShown(m)) addPlace(out, OverlayKind::TossPanel, TOSS_PANEL);
    if (m.boardTime > 0) addPlace(out, OverlayKind::SubstitutionBoard, SUBSTITUTION_BOARD);
    if (m.addedBoardTime > 0) addPlace(out, OverlayKind::AddedTimeBoard, addedTimeBoardRect(v));
    if (m.trophy) addPlace(out, OverlayKind::TrophyCaption, HudRect{0, 20, HUD_COLUMNS, 48});
    if (m.lap) addPlace(out, OverlayKind::LapCaption, HudRect{0, 20, HUD_COLUMNS, 24});
    if (goalCaptionShown(m)) addPlace(out, OverlayKind::GoalCaption, goalCaptionRect());
    return out;
}

// ---------------------------------------------------------------------------
// The goal the ball is near
// ---------------------------------------------------------------------------
HudRect nearGoalArea(const MatchView& v) {
    constexpr float NEAR = 25;     // metres from the goal line
    constexpr int MARGIN = 4;
    const float by = shownBall(v).pos.y;
    const bool top = by < NEAR, bottom = by > PITCH_LENGTH - NEAR;
    if (!top && !bottom) return {};
    // The posts at x = 34 -/+ 3.66 m; the net behind the line and the
    // crossbar and posts drawn upwards from it (see the goals' drawing).
    const int line = pitchPx(top ? 0.0f : PITCH_LENGTH);
    const int y0 = top ? line - 16 : line - 10, y1 = top ? line + 1 : line + 5;
    const float z = v.viewZoom;
    const int x0 = (int)((209 - v.camX) * z), x1 = (int)((251 - v.camX) * z);
    return HudRect{x0 - MARGIN, (int)((y0 - v.camY) * z) - MARGIN, x1 - x0 + 2 * MARGIN,
                   (int)((y1 - y0) * z) + 2 * MARGIN};
}

// ---------------------------------------------------------------------------
// The captions that move
// ---------------------------------------------------------------------------
bool placeFree(const std::vector<OverlayRect>& taken, const HudRect& r) {
    if (r.y < 0 || r.y + r.h > HUD_ROWS) return false;
    return std::none_of(taken.begin(), taken.end(), [&](const OverlayRect& o) { return hudRectsMeet(o.r, r); });
}

std::vector<OverlayRect> frameOverlays(const MatchView& v) {
    std::vector<OverlayRect> out = fixedOverlays(v);
    const HudRect commentary = commentaryRect(v);
    addPlace(out, OverlayKind::Commentary, commentary);
    const HudRect banner = bannerRect(v);
    addPlace(out, OverlayKind::Banner, banner);
    addPlace(out, OverlayKind::CardCaption, cardCaptionRect(v));
    return out;
}
