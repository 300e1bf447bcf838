// The coin toss's panel over the match view: the visiting captain's call, the
// referee's flip with the coin flying, landing and bouncing, the winner's
// choice, the choice of direction, the summary, and the other side choosing.
// It reads the toss from the match; its only write is the coin's style.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/localization.h"
#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/text.h"
#include "world/text_case.h"
#include "world/world.h"

// Draws one picture per value of m.tossUI: drawTossUIAt settles the coin style, draws the shared
// frame, hands over to the function of that phase and adds the captains last for the first two.
// The functions after the unnamed namespace hold the rules, such as who chooses, what the two
// options say and where the coin is at a given moment, and the phase functions ask them. Two
// clocks run side by side: t feeds the idle animations, while m.ceremonyTime moves the flip. The
// pointer declared here is an optional hook that names a side's confirm key.
std::string (*g_confirmKeyName)(const Match& m, int side) = nullptr;

std::string choiceHint(const Match& m, int side, const char* choose) {
    // An unset hook and a hook that returns an empty name end the same way: the generic "Tir :
    // valider" is shown instead of a key name.
    const std::string key = g_confirmKeyName ? g_confirmKeyName(m, side) : std::string();
    return i18n::text(choose) + "    " + (key.empty() ? i18n::text("Tir : valider") : fmt("%s : valider", key.c_str()));
}

namespace {

constexpr int X0 = 42, Y0 = 22;   // the panel's top-left corner; it is 236 x 140
// Moving X0 or Y0 alone would tear the panel apart: the shadow, inner border, corner marks and
// captains are placed in absolute pixels, and so is the centre column 160, which is 42 + 236 / 2.
constexpr int PANEL_W = 236, PANEL_H = 140;
constexpr float PI_F = 3.14159265f;

// The alpha is narrowed to a byte, so callers must keep it within 0..255; a value outside would
// wrap around.
Color tossColour(uint32_t rgb, int alpha = 255) { return hexc(rgb, (unsigned char)alpha); }

// A side below 1 counts as side 0, so a negative winnerSide still yields a team. Code that must
// tell "no winner yet" apart has to test the sign itself.
int teamOfSide(const Match& m, int side) { return m.teamIndex(side < 1 ? 0 : 1); }
std::string shortOf(const Match& m, int side) { return teamShortName(teamOfSide(m, side)); }
std::string fullOf(const Match& m, int side) { return teamFullName(teamOfSide(m, side)); }
Color colourOf(const Match& m, int side) { return sidePrimary(m, side < 1 ? 0 : 1); }

// Diagonal hatching, every 10 units, cut to the panel.
void drawHatching() {
    const int left = X0, top = Y0, right = X0 + PANEL_W - 1, bottom = Y0 + PANEL_H - 1;
    // Each line is y = x - c, and the bounds are the values of c that touch the panel's corners.
    // The first, 42 - 161 = -119, meets only the bottom-left pixel (42, 161); the last one drawn,
    // 251, crosses the top right from x = 273 to 277.
    for (int c = left - bottom; c <= right - top; c += 10) {
        const int xa = std::max(left, top + c), xb = std::min(right, bottom + c);
        if (xa > xb) continue;
        DrawLine(xa, xa - c, xb + 1, xb + 1 - c, Color{255, 255, 255, 6});
    }
}

void drawFrame(const Match& m) {
    // Painted back to front: the shadow, 3 pixels down and right, must come before the panel, and
    // the title band after the borders because it covers their top edge.
    DrawRectangle(45, 25, PANEL_W, PANEL_H, Color{0, 0, 0, 120});
    DrawRectangleGradientV(X0, Y0, PANEL_W, PANEL_H, tossColour(0x142046, 240), tossColour(0x080C1E, 245));
    drawHatching();
    DrawEllipse(160, 142, 99.12f, 18, tossColour(0xFFF0BE, 14));
    DrawRectangleLines(X0, Y0, PANEL_W, PANEL_H, tossColour(0xF0C83C));
    DrawRectangleLines(44, 24, 232, 136, tossColour(0xF0C83C, 70));
    // Four L-shaped corner marks, each made of two 5-pixel strips sharing one pixel: (43, 36) at
    // top left, (276, 156) at bottom right. The upper pair starts at row 36 because the title band
    // reaches down to row 34.
    const Color mark = tossColour(0xFFE16E);
    DrawRectangle(43, 36, 5, 1, mark);
    DrawRectangle(43, 36, 1, 5, mark);
    DrawRectangle(272, 36, 5, 1, mark);
    DrawRectangle(276, 36, 1, 5, mark);
    DrawRectangle(43, 156, 5, 1, mark);
    DrawRectangle(43, 152, 1, 5, mark);
    DrawRectangle(272, 156, 5, 1, mark);
    DrawRectangle(276, 152, 1, 5, mark);
    DrawRectangleGradientH(X0, Y0, PANEL_W, 13, tossColour(0xFFD65A), tossColour(0xDCA028));
    DrawRectangle(X0, Y0, 10, 13, colourOf(m, 0));
    DrawRectangle(X0 + PANEL_W - 10, Y0, 10, 13, colourOf(m, 1));
    // Row 34 is the last row of the 13-pixel band. Drawn after the two team colour blocks, this
    // line underlines them as well.
    DrawRectangle(X0, 34, PANEL_W, 1, tossColour(0x785014));
}

void drawTitle(const std::string& title) { drawTextCentered(title, 160, Y0 + 1, 10, BLACK, false); }
void drawHint(const Match& m, int side) {
    // Y0 + 144 is row 166, outside the panel and just under its shadow, which ends at row 164.
    drawTextCentered(choiceHint(m, side, "< > : choisir"), 160, Y0 + 144, 10, WHITE, false);
}

// Option i of a two-way choice, h the highlighted one; returns the centre
// of its picture.
Vector2 drawChoiceBox(int i, int h, const std::string& label, const std::string& sub, double t) {
    // An h that is neither 0 nor 1 leaves both boxes unlit.
    const bool lit = i == h;
    // The boxes start at x = 54 and 166 and are centred on 104 and 216, evenly placed around
    // column 160.
    const int x = X0 + 112 * i + 12, cx = X0 + 112 * i + 62;
    DrawRectangle(x, Y0 + 18, 100, 86, tossColour(lit ? 0x3C466E : 0x1E2848));
    DrawRectangleLines(x, Y0 + 18, 100, 86, tossColour(lit ? 0xFFE15A : 0x506496));
    if (lit) {
        DrawRectangleLines(x - 1, Y0 + 17, 102, 88, tossColour(0xFFE15A, 160));
        // Truncating to whole pixels makes the marker hop by single pixels instead of sliding
        // between them.
        const float g = (float)(int)(2 * std::sin(6 * t));
        // raylib wants a triangle's corners counter-clockwise as seen on screen: top left, bottom
        // tip, top right. In the opposite order it would not appear.
        DrawTriangle(Vector2{(float)cx - 5, Y0 + 11 + g}, Vector2{(float)cx, Y0 + 17 + g},
                     Vector2{(float)cx + 5, Y0 + 11 + g}, tossColour(0xFFE15A));
    }
    drawTextCentered(label, cx, Y0 + 82, 10, lit ? tossColour(0xFFE15A) : WHITE, false);
    drawTextCentered(sub, cx, Y0 + 92, 10, tossColour(0xAAB9DC), false);
    return Vector2{(float)cx, (float)(Y0 + 48)};
}

// The two captains beside the panel, each with his armband, and the coin's name.
// The captains either side, and the coin's name between them until the
// winner's line takes its place.
void drawCaptains(const Match& m, bool coinName) {
    for (int side = 0; side < 2; ++side) {
        // The slot indexes m.players directly, so trCaptain has to return a valid one. The squad
        // entry is looked up separately and may be null, in which case skin and hair fall back to
        // 0.
        const int slot = m.trCaptain(side);
        const Player* p = m.squadPlayer(slot);
        const MPlayer& mp = m.players[slot];
        g_sprLongHair = p && p->female;
        drawPlayerSprite(side == 0 ? 58 : 262, 158, m.kits[side], p ? p->skin : 0, p ? p->hair : 0, side == 0 ? 2 : 3,
                         0, 0, mp.isKeeper, (uint32_t)m.keeperColour[side], 2);
        // The long-hair flag is a global shared by sprite drawing; left set, it would carry over
        // to the next player drawn.
        g_sprLongHair = false;
    }
    // The armbands are painted over the finished sprites, at places mirrored around column 160
    // like the sprites at 58 and 262. Moving a captain means moving his armband too.
    DrawRectangle(54, 140, 3, 2, tossColour(0xFFDC28));
    DrawRectangle(264, 140, 3, 2, tossColour(0xFFDC28));
    if (!coinName) return;
    // The style indexes COIN_NAMES, so it is clamped to keep the access inside the table.
    drawTextCentered(COIN_NAMES[std::clamp(g_coinStyle, 0, NUM_COIN_STYLES - 1)], 160, Y0 + 131, 5,
                     tossColour(0xFFE16E, 230), false);
}

void drawPhaseCall(const Match& m, double t) {
    drawTitle("PILE OU FACE ? - " + shortOf(m, 1) + " annonce");
    const int h = m.tossSelection;
    for (int i = 0; i < 2; ++i) {
        const Vector2 c = drawChoiceBox(i, h, i == 0 ? "PILE" : "FACE", i == 0 ? "le chiffre" : "le profil", t);
        // The highlighted coin turns by having its width follow |cos(3t)|; the other stays at full
        // width. The index i also selects the face drawn, so 0 must stay PILE and 1 FACE.
        const float squash = i == h ? std::fabs(std::cos(3 * (float)t)) : 1.0f;
        drawCoinAt((int)c.x, (int)c.y, 20, squash, i, t);
    }
    drawHint(m, 1);
}

void drawPhaseFlip(const Match& m, double t) {
    drawTitle("L'ARBITRE LANCE LA PIÈCE...");
    const float e = m.ceremonyTime;
    drawPlayerSprite(190, 158, refereeKit(m.setup.refereeKit), 1, 0, 0, 0, e < 0.35f ? 5 : 0, false, 0, 2);
    const CoinFlight f = coinFlight(e, m.tossCoin);
    const float d = std::min(e, 2.4f);
    // The ground shadow narrows and fades as the coin climbs: on the ground it is 18 wide in
    // radius with alpha 110, at the peak of 46 pixels 18 - 11.5 = 6.5 with alpha 64.
    DrawEllipse(160, Y0 + 102, std::max(4.0f, 18 - 0.25f * f.height), 3,
                Color{0, 0, 0, (unsigned char)std::max(30, 110 - (int)f.height)});
    if (d < 2.4f) {
        const int alphas[3] = {38, 26, 14};
        for (int j = 0; j < 3; ++j) {
            // Three ghosts trail the coin by 0.04, 0.08 and 0.12 seconds, fainter the older they
            // are. Near the start their time is held at 0, so they wait at the launch point.
            const float dj = std::max(0.0f, d - 0.04f * (j + 1));
            // This repeats the height and spin formulas of coinFlight at an earlier time. Change
            // them together, or the trail leaves the coin's path.
            const int gy = Y0 + 78 - (int)(46 * std::sin(PI_F * dj / 2.4f));
            DrawEllipse(160, gy, std::fabs(std::cos((22 - 6 * dj) * dj)) * 20 + 1, 22, tossColour(0xF0C846, alphas[j]));
        }
    }
    drawCoinAt(160, f.y, 24, f.squash, f.face, t);
    // For 0.6 seconds after landing, eight rays about 45 degrees apart (0.785 radians) grow
    // outwards from radius 28, outside the coin's 24. They start 10 pixels long and fade from
    // alpha 200 to nothing, and being centred on f.y they follow the bounce.
    if (e >= 2.4f && e < 3.0f) {
        const float p = (e - 2.4f) / 0.6f;
        const Color ray = tossColour(0xFFE678, (int)((1 - p) * 200));
        const float outer = 28 + (int)(14 * p + 10);
        for (int i = 0; i < 8; ++i) {
            const float a = 0.785f * i;
            DrawLineEx(Vector2{160 + 28 * std::cos(a), f.y + 28 * std::sin(a)},
                       Vector2{160 + outer * std::cos(a), f.y + outer * std::sin(a)}, 1, ray);
        }
    }
    drawTextPx(std::string("Annonce : ") + (m.tossCall == 0 ? "PILE" : "FACE"), X0 + 8, Y0 + 18, 10,
               tossColour(0xAAB9DC));
    if (e >= 2.4f) {
        const std::string result = m.tossCoin == 0 ? "PILE !" : "FACE !";
        drawTextPx(result, 195, Y0 + 69, 20, BLACK);
        drawTextPx(result, 194, Y0 + 68, 20, tossColour(0xFFE15A));
        if (e < 3.8f) {
            const float q = (e - 2.4f) / 1.4f;
            for (int i = 0; i < 24; ++i) {
                const float a = 0.6318f * i;
                // The flecks fly at five different speeds: as q goes from 0 to 1 the radius grows
                // from 8 to 38 for the slowest and to 62 for the fastest. The 0.7 flattens the
                // ring and 20 * q * q pulls it down like gravity.
                const float R = ((i % 5) * 6 + 30) * q + 8;
                DrawRectangle(160 + (int)(R * std::cos(a)), f.y + (int)(0.7f * R * std::sin(a) + 20 * q * q), 2, 1,
                              tossFleckColour(m, i));
            }
        }
    }
    if (m.winnerSide >= 0) {
        const std::string line = fitText(fullOf(m, m.winnerSide) + " gagne le tirage", 216, 10);
        // Swatch and text are centred as one block: it begins at 156 - w / 2 and ends at 164 + w /
        // 2. Capping w at 216 keeps it between 48 and 272, inside the panel.
        const int w = std::min(textWidth(line, 10), 216);
        DrawRectangle(X0 + 114 - w / 2, Y0 + 127, 5, 9, colourOf(m, m.winnerSide));
        drawTextPx(line, X0 + 122 - w / 2, Y0 + 126, 10, WHITE);
    }
}

void drawBallIcon(float x, float y, float r) { drawMiniBall(x, y, r); }

void drawPhaseWinnerChoice(const Match& m, double t) {
    const int winner = m.winnerSide < 1 ? 0 : 1;
    drawTitle(shortOf(m, winner) + " A GAGNÉ : VOTRE CHOIX");
    const TossChoices c = tossChoices(m);
    const int h = m.tossSelection;
    // While the first option is highlighted the ball swells in whole-pixel steps from radius 16.
    const float pulse = h == 0 ? 16 + (int)(2 * std::fabs(std::sin(5 * t))) : 16;
    const Vector2 a = drawChoiceBox(0, h, c.label[0], c.sub[0], t);
    drawBallIcon(a.x, a.y, pulse);
    const Vector2 b = drawChoiceBox(1, h, c.label[1], c.sub[1], t);
    // In the toss before a shoot-out the second option means shooting second, shown as two balls;
    // otherwise it is the choice of side, shown by a pitch with both arrows.
    if (m.miniToss == 2) {
        drawBallIcon(b.x - 8, b.y, 10);
        drawBallIcon(b.x + 8, b.y, 10);
    } else {
        drawMiniPitch((int)b.x - 22, (int)b.y - 26, 3, colourOf(m, winner));
    }
    drawHint(m, winner);
}

void drawPhaseDirection(const Match& m, double t) {
    const int side = tossChooser(m);
    drawTitle(shortOf(m, side) + " : DANS QUEL SENS ATTAQUER ?");
    const TossChoices c = tossChoices(m);
    for (int i = 0; i < 2; ++i) {
        const Vector2 at = drawChoiceBox(i, m.tossSelection, c.label[i], c.sub[i], t);
        // Option 0 is "VERS LE HAUT" and takes mode 1, the upward arrow; option 1 takes mode 2.
        // The order must match the labels in tossChoices.
        drawMiniPitch((int)at.x - 22, (int)at.y - 26, i == 0 ? 1 : 2, colourOf(m, side));
    }
    drawHint(m, side);
}

void drawSummaryLines(const std::string& first, const std::string& second, bool fitSecond) {
    // The first line, which holds a full team name, shrinks or wraps down to fit 226 pixels, 5
    // short of each panel edge, rather than being cut. The second is cut with "..." when fitSecond
    // is set and otherwise drawn as it is.
    drawTextInWidthCentered(first, 160, Y0 + 114, 226, 10, tossColour(0xFFE15A));
    drawTextCentered(fitSecond ? fitText(second, 226, 10) : second, 160, Y0 + 126, 10, WHITE, false);
}

void drawPhaseSummary(const Match& m) {
    const int situation = m.miniToss;
    drawTitle(situation == 1   ? "TIRAGE AU SORT - PROLONGATION"
              : situation == 2 ? "TIRAGE AU SORT - TIRS AU BUT"
                               : "TIRAGE AU SORT");
    // Without a winner there is nothing to sum up, so just the frame and title remain.
    if (m.winnerSide < 0) return;
    std::string first, second;
    tossSummaryLines(m, first, second);
    if (situation == 2) {
        drawSummaryLines(first, second, false);
        drawMiniPitch(138, Y0 + 22, m.shootEnd != 0 ? 2 : 1, colourOf(m, m.shootFirst));
    } else if (situation == 1) {
        drawSummaryLines(first, second, true);
        drawBallIcon(160, Y0 + 50, 14);
    } else {
        drawSummaryLines(first, second, true);
        const int side = tossChooser(m);
        const int mode = m.endsChoice != 0 ? 2 : 1;
        if (m.winnerChoice == 0) {
            // Ball and pitch form one centred group: the ball covers 116 to 144 and the pitch 160
            // to 204, whose middle is 160. When the winner took the side, the pitch stands alone,
            // centred from 138.
            drawBallIcon(130, Y0 + 50, 14);
            drawMiniPitch(160, Y0 + 22, mode, colourOf(m, side));
        } else {
            drawMiniPitch(138, Y0 + 22, mode, colourOf(m, side));
        }
    }
}

void drawPhaseOtherSide(const Match& m, double t) {
    drawTitle("CHOIX DU CÔTÉ");
    const int side = m.endsChooser < 1 ? 0 : 1;
    drawTextCentered(fullOf(m, side), 160, Y0 + 114, 10, tossColour(0xFFE15A), false);
    drawTextCentered("choisit son côté...", 160, Y0 + 126, 10, WHITE, false);
    // The arrow flips every half second to show the choice is still open: t = 0.2 gives mode 2
    // (down), t = 0.7 gives mode 1 (up).
    drawMiniPitch(138, Y0 + 22, 2 - (int)(2 * t) % 2, colourOf(m, side));
}

// Names typed in an editor or taken from history ("Coupe du monde 1982",
// "Ligue des nations") are matched whatever their letter case.
bool contains(const std::string& text, const char* piece) { return containsIgnoringCase(text, piece); }

// Both sides are national teams: a match of selections, whatever its competition.
bool betweenNationalTeams(const MatchSetup& s) {
    // The validity tests come first because the ids then index g_world.teams.
    return g_world.validTeam(s.home) && g_world.validTeam(s.away) && g_world.teams[s.home].kind == 0 &&
           g_world.teams[s.away].kind == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The toss's rules
// ---------------------------------------------------------------------------
int coinStyleFor(const std::string& name, bool continental, bool nationalTeams, bool regional) {
    // The first matching test wins, so the order carries the rule: specific names stand before
    // broad ones. "Ligue des Champions" must reach 3 and "Ligue des nations" 5 before "Ligue"
    // alone would give 1, and a regional championship must give 2 before "Championnat" does. A
    // name that matches nothing gets style 0.
    auto any = [&](std::initializer_list<const char*> pieces) {
        for (const char* p : pieces)
            if (contains(name, p)) return true;
        return false;
    };
    // A match of national teams takes their coin before any name is read: the
    // European championship's name holds "Europe" too.
    if (nationalTeams) return 5;
    if (continental || any({"Europe", "Champions", "Europa", "Conference"})) return 3;
    if (any({"Coupe de France"})) return 4;
    if (any({"Coupe du Monde"})) return 5;
    if (any({"Euro", "Continents", "Nations"})) return 5;
    if (regional || any({"District", "Régional", "Régionale", "Départemental"})) return 2;
    if (any({"Ligue", "Championnat"})) return 1;
    if (any({"National", "Division"})) return 1;
    return 0;
}

int coinStyleOf(const MatchSetup& s) {
    // The stage text stands in when the match has no competition name.
    const std::string& name = s.competition.empty() ? s.stageText : s.competition;
    return coinStyleFor(name, s.continentalClubs, s.nationalTeams || betweenNationalTeams(s), s.regionalComp);
}

CoinFlight coinFlight(float e, int result) {
    CoinFlight f;
    const float d = std::min(e, 2.4f);
    if (d < 2.4f) {
        // Half a sine over 2.4 seconds: 0 at launch, 46 pixels at 1.2 seconds, 0 again at landing.
        f.height = 46 * std::sin(PI_F * d / 2.4f);
        // The spin begins at 22 radians a second and loses 12 each second. The size of the cosine
        // gives the coin's visible width, its sign the face turned towards the viewer.
        const float c = std::cos((22 - 6 * d) * e);
        f.squash = std::fabs(c);
        f.face = c < 0 ? 1 : 0;
    } else {
        f.height = 0;
        f.squash = 1;
        // From landing on, the face comes from the toss result alone, whatever the spin was
        // showing a moment before.
        f.face = result == 0 ? 0 : 1;
    }
    // Rows grow downwards, so the height is subtracted from the landing row, 100; at the peak the
    // coin is at row 54.
    f.y = Y0 + 78 - (int)f.height;
    // A small hop of at most 5 pixels during the 0.35 seconds after landing. It changes y but not
    // height, so the ground shadow keeps its full size meanwhile.
    if (e >= 2.4f && e < 2.75f) f.y -= (int)(5 * std::sin(PI_F * (e - 2.4f) / 0.35f));
    return f;
}

Color tossFleckColour(const Match& m, int i) {
    if (i % 3 == 0) return tossColour(0xFFE678);
    return m.winnerSide >= 0 ? colourOf(m, m.winnerSide) : WHITE;
}

int tossChooser(const Match& m) {
    // An explicit chooser of ends takes priority; a negative one means the winner of the toss
    // decides. If that is negative too, side 0 is returned.
    if (m.endsChooser >= 0) return m.endsChooser < 1 ? 0 : 1;
    return m.winnerSide < 1 ? 0 : 1;
}

TossChoices tossChoices(const Match& m) {
    TossChoices c;
    // Entry 0 of each pair belongs to tossSelection 0. The wording for phase 1 is also written out
    // in drawPhaseCall, so a change there belongs in both places. Phases without options return an
    // untouched TossChoices.
    switch (m.tossUI) {
        case 1: c = {{"PILE", "FACE"}, {"le chiffre", "le profil"}}; break;
        case 3:
            if (m.miniToss == 2) c = {{"EN PREMIER", "EN SECOND"}, {"tirer le 1er", "tirer le 2e"}};
            else c = {{"LE BALLON", "LE CÔTÉ"}, {"coup d'envoi", "choisir le sens"}};
            break;
        case 4: c = {{"VERS LE HAUT", "VERS LE BAS"}, {"1re période", "1re période"}}; break;
        default: break;
    }
    return c;
}

void tossSummaryLines(const Match& m, std::string& first, std::string& second) {
    // Cleared before anything else so that a caller reusing its strings gets two empty lines, not
    // old text, when nobody has won yet.
    first.clear();
    second.clear();
    if (m.winnerSide < 0) return;
    // The shoot-out names who shoots first instead of what the winner picked, so it returns before
    // the winner's line is built.
    if (m.miniToss == 2) {
        first = fullOf(m, m.shootFirst) + " tire en premier";
        second = std::string("Tirs dans le but ") + (m.shootEnd == 0 ? "du haut" : "du bas");
        return;
    }
    first = fullOf(m, m.winnerSide) + (m.winnerChoice != 0 ? " : le côté" : " : le ballon");
    if (m.miniToss == 1) {
        second = "Coup d'envoi de la prolongation : " + shortOf(m, m.etKickOff);
        return;
    }
    // With endsChoice 0 this reads, for teams AAA and BBB, "AAA attaque vers le haut, engagement
    // BBB": first the side that picked the direction, then the one kicking off.
    second = shortOf(m, tossChooser(m)) + " attaque " + (m.endsChoice != 0 ? "vers le bas" : "vers le haut") +
             ", engagement " + shortOf(m, m.firstKickOff);
}

// ---------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------
void drawTossUIAt(const Match& m, double t) {
    // Set before the visibility test, so the coin style follows the match even when no panel is
    // drawn.
    g_coinStyle = coinStyleOf(m.setup);
    const int situation = m.miniToss;
    const int phase = m.tossUI;
    // The panel needs a running ceremony or one of the smaller tosses (miniToss other than 0), and
    // a phase above 0.
    if ((!m.ceremony && situation == 0) || phase <= 0) return;
    drawFrame(m);
    switch (phase) {
        case 1: drawPhaseCall(m, t); break;
        case 2: drawPhaseFlip(m, t); break;
        case 3: drawPhaseWinnerChoice(m, t); break;
        case 4: drawPhaseDirection(m, t); break;
        case 5: drawPhaseSummary(m); break;
        case 6: drawPhaseOtherSide(m, t); break;
        default: return;   // an unknown phase: the empty frame
    }
    // Once a winner is known in phase 2, his line at Y0 + 126 runs through the place of the coin's
    // name at Y0 + 131, so the name is left out.
    if (phase <= 2) drawCaptains(m, !(phase == 2 && m.winnerSide >= 0));
}

void drawTossUI(const Match& m) { drawTossUIAt(m, GetTime()); }
