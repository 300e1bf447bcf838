// The head-up display: the scoreboard with the clock, its goal flash, the
// red-card marks and the added-time badge; the two-legged aggregate; the box
// of the player on the ball with his stamina and sprint gauges; the
// broadcaster's tag; the radar; the crowd's atmosphere and tifo labels. All in
// HUD units.
#include <algorithm>
#include <cmath>

#include "club/extensions/supporters.h"
#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/text.h"
#include "world/world.h"

// Kept between frames: drawScoreboard only reads it through scoreFlashLit, so the flash counts
// down only when updateScoreFlash is called on it.
ScoreFlash g_scoreFlash;

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------
Color sidePrimary(const Match& m, int side) { return hexc((uint32_t)m.kits[side & 1].shirt); }
Color sideSecondary(const Match& m, int side) { return hexc((uint32_t)m.kits[side & 1].second); }
bool validSlot(int slot) { return slot >= 0 && slot < NUM_SLOTS; }
bool hasText(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

namespace {

void gradient(int x, int y, int w, int h, Color top, Color bottom) { DrawRectangleGradientV(x, y, w, h, top, bottom); }

int redCards(const Match& m, int side) {
    // Each comparison adds 0 or 1, so players sent off stay counted as long as they remain in
    // m.players.
    int n = 0;
    for (const MPlayer& p : m.players) n += p.team == side && p.sentOff;
    return n;
}

// One red mark per card from x, advancing x.
void drawRedMarks(int& x, int count) {
    // Marks are 3 wide on a step of 4: from x = 100, two cards stand at 101 and 105 and x leaves
    // at 108. With no card x does not move.
    for (int i = 0; i < count; ++i) DrawRectangle(x + 1 + 4 * i, 6, 3, 7, Color{230, 30, 30, 255});
    x += 4 * count;
}

// A side's name box at x, nameW wide, with the name centred in it.
void drawNameBox(int x, int nameW, const std::string& name, int nameWidth) {
    gradient(x, 3, nameW, 13, Color{22, 34, 78, 235}, Color{10, 16, 42, 235});
    DrawRectangle(x, 3, nameW, 1, Color{255, 255, 255, 50});
    drawTextPx(name, x + (nameW - nameWidth) / 2, 4, 10, WHITE);
}

}  // namespace

// ---------------------------------------------------------------------------
// Scoreboard
// ---------------------------------------------------------------------------
bool clockInAddedTime(const Match& m) { return m.clock > m.periodEnd; }

std::string clockText(const Match& m) {
    // The shootout comes first, whatever the clock reads. The next case answers before the first
    // kick-off, so clockReading gets no zero or negative clock in period 0.
    if (m.shootout) return "TAB";
    const float c = m.clock, e = m.periodEnd;
    if (m.period == 0 && c <= 0) return "0'";
    return clockReadingText(clockReading(c, e));
}

// Call once a frame with the sum of both scores. A negative lastSum means no score has been seen
// yet, so joining a match at 2-1 records 3 without flashing. A falling sum, as when a new match
// starts, puts the flash out.
void updateScoreFlash(ScoreFlash& f, int scoreSum, float dt) {
    if (f.lastSum >= 0 && scoreSum > f.lastSum) f.flash = 2.5f;
    else if (scoreSum < f.lastSum) f.flash = 0;
    else if (f.flash > 0) f.flash -= dt;
    // Stored on every path, so one goal starts the 2.5 seconds once instead of on each following
    // frame.
    f.lastSum = scoreSum;
}

// Lit and unlit swap every sixth of a second: at 2.4 left, 14 is even and lit; at 2.2, 13 is odd
// and unlit. The test for > 0 matters because the last subtraction can leave a small negative
// value, which would truncate to 0 and count as lit.
bool scoreFlashLit(const ScoreFlash& f) { return f.flash > 0 && (int)(f.flash * 6) % 2 == 0; }

void drawScoreboard(const MatchView& v) {
    const Match& m = v.m;
    const std::string clock = clockText(m);
    const std::string home = m.sideCode(0), away = m.sideCode(1);
    const std::string score = fmt("%d - %d", m.score[0], m.score[1]);
    const int wC = textWidth(clock, 10), wH = textWidth(home, 10), wA = textWidth(away, 10);
    const int wS = textWidth(score, 10);
    // Both boxes take the wider name, so the scoreboard stays symmetrical about the score.
    const int nameW = std::max(wH, wA) + 8;
    const int r0 = redCards(m, 0), r1 = redCards(m, 1);
    // The 26 is the fixed part: 8 of padding round the clock, 4 for each side's colours and 10
    // round the score. Red marks are left out, and change here whatever changes in the steps of x
    // below.
    const int plainW = wS + wC + 2 * nameW + 26;

    DrawRectangle(4, 4, plainW + 4 * (r0 + r1), 13, Color{0, 0, 0, 90});
    gradient(3, 3, wC + 8, 13, Color{40, 48, 60, 235}, Color{14, 18, 26, 235});
    const bool added = clockInAddedTime(m);
    drawTextPx(clock, 7, 4, 10, added ? Color{255, 200, 90, 255} : Color{210, 255, 210, 255});

    // From here x is a cursor: each piece is drawn at x, then moves it by its own width, so the
    // home side's red marks push the score and the away side to the right.
    int x = wC + 11;
    DrawRectangle(x, 3, 4, 13, sidePrimary(m, 0));
    // The second colour takes the half next to the name; the away side mirrors this by drawing its
    // own at x instead of x + 2.
    DrawRectangle(x + 2, 3, 2, 13, sideSecondary(m, 0));
    x += 4;
    drawNameBox(x, nameW, home, wH);
    x += nameW;
    drawRedMarks(x, r0);

    const bool lit = scoreFlashLit(g_scoreFlash);
    if (lit) gradient(x, 3, wS + 10, 13, Color{255, 236, 120, 255}, Color{230, 180, 40, 255});
    else gradient(x, 3, wS + 10, 13, Color{250, 250, 252, 245}, Color{205, 210, 222, 245});
    drawTextPx(score, x + 5, 4, 10, Color{16, 20, 34, 255});
    x += wS + 10;

    drawNameBox(x, nameW, away, wA);
    x += nameW;
    DrawRectangle(x, 3, 4, 13, sidePrimary(m, 1));
    DrawRectangle(x, 3, 2, 13, sideSecondary(m, 1));
    x += 4;
    drawRedMarks(x, r1);

    DrawRectangle(3, 16, plainW, 1, Color{240, 200, 60, 200});

    // The added-time badge, where the scoreboard ends.
    if (m.addedAnnounced && m.addedShown > 0 && !m.shootout && m.clock >= m.periodEnd - 1) {
        // The badge appears one unit of the clock before the period ends. x already stands past
        // the away side's red marks, so the badge cannot cover them.
        const std::string badge = fmt("+%d", m.addedShown);
        gradient(x + 3, 3, textWidth(badge, 10) + 6, 13, Color{40, 170, 70, 240}, Color{14, 100, 34, 240});
        drawTextPx(badge, x + 6, 4, 10, WHITE);
    }
}

void drawAggregateLine(const MatchView& v) {
    const Match& m = v.m;
    if (!m.setup.secondLeg) return;
    // Goals are added by today's sides: 1 and 2 from the first leg with 2-0 now give "Cumul 3-2".
    const std::string text = fmt("Cumul %d-%d", m.setup.firstLegHome + m.score[0], m.setup.firstLegAway + m.score[1]);
    DrawRectangle(3, 16, textWidth(text, 10) + 6, 11, Color{0, 0, 0, 120});
    drawTextPx(text, 6, 16, 10, Color{220, 220, 220, 255});
}

// ---------------------------------------------------------------------------
// Player box
// ---------------------------------------------------------------------------
int shownPlayer(const Match& m) {
    // The player on the ball comes first; with a loose ball, the first controller that plays for
    // side 0 or 1 and has a valid player gives the box its subject. Otherwise -1, which callers
    // must test before indexing the players.
    if (validSlot(m.ballOwner)) return m.ballOwner;
    for (int c = 0; c < NUM_CONTROLLERS; ++c) {
        const int side = m.setup.control[c];
        if ((side == 0 || side == 1) && validSlot(m.controlled[c])) return m.controlled[c];
    }
    return -1;
}

HudRect playerBoxRect(const Match& m) {
    const int slot = shownPlayer(m);
    if (slot < 0) return {};
    const Player* squad = m.squadPlayer(slot);
    const std::string text = squad ? fmt("%d %s", squad->number, squad->name.c_str()) : std::string();
    // Must match what drawPlayerBox draws, since playerBoxShown tests this rectangle against the
    // panels. The 30 is 8 up to the text and its gauges' gap, 18 of gauge and 4 of margin; a
    // yellow card adds 8.
    return HudRect{3, 166, textWidth(text, 10) + 30 + (m.players[slot].yellowCards > 0 ? 8 : 0), 11};
}

bool playerBoxShown(const Match& m) {
    const HudRect box = playerBoxRect(m);
    if (hudRectEmpty(box)) return false;
    const std::vector<HudRect>& panels = keptHudPanels();
    return std::none_of(panels.begin(), panels.end(), [&](const HudRect& r) { return hudRectsMeet(r, box); });
}

void drawPlayerBox(const MatchView& v) {
    const Match& m = v.m;
    const int slot = shownPlayer(m);
    // The slot is tested before m.players is indexed below.
    if (slot < 0 || !playerBoxShown(m)) return;
    const MPlayer& p = m.players[slot];
    const Player* squad = m.squadPlayer(slot);
    const std::string text = squad ? fmt("%d %s", squad->number, squad->name.c_str()) : std::string();
    const int w = textWidth(text, 10);
    const bool booked = p.yellowCards > 0;
    DrawRectangle(3, 166, w + 30 + (booked ? 8 : 0), 11, Color{0, 0, 0, 140});
    DrawRectangle(3, 166, 2, 11, sidePrimary(m, p.team));
    drawTextPx(text, 8, 167, 10, WHITE);

    int x = w + 11;
    if (booked) {
        DrawRectangle(x, 167, 5, 8, Color{255, 220, 0, 255});
        DrawRectangleLines(x, 167, 5, 8, Color{0, 0, 0, 150});
        x = w + 19;
    }
    const float stamina = p.energy;
    // Below 0.6 the whole stamina gauge blinks, a quarter of a second on and a quarter off. The
    // sprint gauge is drawn outside this test and stays steady.
    if (stamina >= 0.6f || (int)(v.nowSec * 4) % 2 != 0) {
        DrawRectangle(x, 170, 18, 4, Color{0, 0, 0, 180});
        const Color fill = stamina > 0.75f  ? Color{90, 220, 90, 255}
                           : stamina > 0.6f ? Color{240, 200, 60, 255}
                                            : Color{240, 70, 60, 255};
        // Clamped so that the fill never leaves its 18 units; 0.5 fills 9.
        DrawRectangle(x, 170, (int)(std::clamp(stamina, 0.0f, 1.0f) * 18), 4, fill);
    }
    const float sprint = p.sprintReserve;
    DrawRectangle(x, 174, 18, 2, Color{0, 0, 0, 180});
    DrawRectangle(x, 174, (int)(std::clamp(sprint, 0.0f, 1.0f) * 18), 2,
                  sprint < 0.3f ? Color{255, 120, 80, 255} : Color{110, 190, 255, 255});
}

// ---------------------------------------------------------------------------
// Broadcaster tag and radar
// ---------------------------------------------------------------------------
bool broadcasterTagShown(const Match& m) { return m.setup.televised && !m.setup.channel.empty(); }

void drawBroadcasterTag(const MatchView& v) {
    const Match& m = v.m;
    if (!broadcasterTagShown(m)) return;
    const std::string& label = m.setup.channel;
    const int w = textWidth(label, 10);
    // The tag is anchored on the right: a longer label moves its left edge, while the box below
    // always ends at 317.
    DrawRectangle(302 - w, 4, w + 16, 12, Color{0, 0, 0, 80});
    gradient(301 - w, 3, w + 16, 12, Color{220, 40, 50, 215}, Color{140, 12, 22, 215});
    DrawRectangle(301 - w, 3, w + 16, 1, Color{255, 255, 255, 90});
    // The sine is brought to 0..1 and then to 120..255, so the dot pulses without vanishing and
    // the value fits the unsigned char.
    const int alpha = (int)((std::sin(v.nowSec * 4) * 0.5 + 0.5) * 135 + 120);
    DrawCircle(307 - w, 9, 2, Color{255, 255, 255, (unsigned char)alpha});
    drawTextPx(label, 312 - w, 4, 10, WHITE);
}

void radarPoint(V2 p, int& x, int& y) {
    // The 68 x 105 pitch shrinks to 26 x 40 units inside the frame. The centre (34, 52.5) gives
    // (303, 156), on the halfway line that drawRadar draws at row 156.
    x = (int)(p.x / 68 * 26) + 290;
    y = (int)(p.y / 105 * 40) + 136;
}

void drawRadar(const MatchView& v) {
    const Match& m = v.m;
    DrawRectangle(289, 135, 28, 42, Color{0, 0, 0, 120});
    DrawRectangleLines(289, 135, 28, 42, Color{255, 255, 255, 120});
    DrawLine(290, 156, 316, 156, Color{255, 255, 255, 60});
    const Snap* snaps = v.inReplay ? replaySnaps(m) : nullptr;
    int x = 0, y = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        V2 at = p.pos;
        if (v.inReplay) {
            // A replay goes by the recorded snaps, not by the live onPitch: pose 7 leaves a player
            // out, and without snaps no player is drawn.
            if (!snaps || snaps[i].pose == 7) continue;
            at = snaps[i].pos;
        } else if (!p.onPitch) {
            continue;
        }
        radarPoint(at, x, y);
        DrawRectangle(x, y, 1, 1, p.isKeeper ? hexc((uint32_t)m.keeperColour[p.team & 1]) : sidePrimary(m, p.team));
    }
    // Drawn last, so the ball stays visible over a player on the same point.
    radarPoint(shownBall(v).pos, x, y);
    DrawRectangle(x, y, 1, 1, WHITE);
}

// ---------------------------------------------------------------------------
// Crowd labels
// ---------------------------------------------------------------------------
std::string atmosphereText(int level, int chant) {
    return std::string(supporterAtmosphereName(level, chant == 6 ? 2 : 0)) + " / " + supporterChantName(chant);
}

Color atmosphereColour(int chant) {
    return chant == 4 || chant == 6 ? Color{255, 130, 80, 255} : Color{255, 220, 100, 255};
}

bool crowdLabelShown(const MatchView& v) {
    // The crowd label sits in the top right corner, so it gives way only while the added-time
    // panel is in the right half of the view.
    return !(v.m.addedBoardTime > 0 && addedPanelX(v, 2.5f) > HUD_COLUMNS / 2);
}

void drawCrowdLabels(const MatchView& v) {
    const Match& m = v.m;
    if (crowdLabelShown(v)) {
        const int chant = supportersLiveChant(m.setup, m.score[0], m.score[1], m.clock);
        const std::string text = atmosphereText(m.setup.crowdMood[0], chant);
        const int w = textWidth(text, 5);
        // The broadcaster's tag fills rows 3 to 14 of the same corner; with it shown, the label
        // moves below.
        const int y = broadcasterTagShown(m) ? 17 : 3;
        DrawRectangle(309 - w, y, w + 8, 9, Color{8, 14, 28, 200});
        drawTextPx(text, 313 - w, y + 1, 5, atmosphereColour(chant));
    }
    // Independent of crowdLabelShown, as this label stands on the left. A negative mood means no
    // tifo.
    if (m.setup.crowdMood[2] >= 0 && (m.clock < 8 || m.ceremony))
        drawTextPx("TIFO : FIERTÉ DU CLUB", 4, 20, 5, Color{255, 230, 130, 255});
}
