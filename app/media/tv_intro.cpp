// Screen 38, the television introduction of a televised match: the opening
// (three timed shots: the channel's ident, the stadium, the home supporters),
// the commentary booth and the compositions page, then the studio, the tunnel
// or the kick-off.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/french_names.h"
#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/team_form.h"
#include "app/media/tv_people.h"
#include "app/media/tv_paint.h"
#include "app/media/tv_screens.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "club/referees.h"
#include "match/match.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

// Runs the introduction as a small state machine held in shared globals and stepped by
// screenTvIntro. While g_tvIntroPhase is 0 the shots of openingFrame play until g_tvOpenPhase
// reaches 3, and boothPage follows; phase 1 is compositionsPage, which leaves for the studio or,
// through tvLeaveForKickOff, for the tunnel or the match. Each page draws first, then reads the
// input and clears what it used, so that one press moves one step. Leaving in either direction
// puts the phases and page clocks back to zero, which makes the next visit start with the opening.
float g_tvIntroT = 0;
int g_tvIntroPhase = 0;
// Seconds on the current page. screenTvIntro plays the opening only while this is 0, so it has to
// be zeroed along with the two phases for the opening to run again.
float g_tvIntroPt = 0;
// Shot 0, 1 or 2 of the opening; 3 means it is over.
int g_tvOpenPhase = 0;
float g_tvOpenT = 0;

namespace {

constexpr float LEN[3] = {3.0f, 4.8f, 4.0f};   // the opening's shots, seconds
constexpr float BOOTH_SECONDS = 6.5f;           // the booth page moves on by itself after this
constexpr float TURN_SECONDS = 2.2f;            // one speaking turn in the booth

// Unlike g_tvOpenT it is not reset between shots or visits, so the moving parts carry on across a
// cut.
float s_openClock = 0;   // running time of the opening, for its animations

using tvpaint::hash01;
using tvpaint::rgb;

bool validTeam(int t) { return t >= 0 && t < (int)g_world.teams.size(); }
// The pointer leads into g_world.teams, so it is good only until that list changes size; take it
// afresh each frame instead of keeping it.
const Team* teamOf(int t) { return validTeam(t) ? &g_world.teams[t] : nullptr; }
std::string nameOf(int t) { return validTeam(t) ? g_world.teams[t].name : std::string(); }
std::string shortOf(int t) { return validTeam(t) ? g_world.teams[t].shortName : std::string(); }

std::string channelName() { return g_tv.channel.empty() ? "FOOT TV" : g_tv.channel; }

// The two kits of the match, from a copy of the set-up; blank kits for teams
// outside the world.
void setupKits(Kit out[2]) {
    out[0] = out[1] = Kit{};
    if (!validTeam(g_setup.home) || !validTeam(g_setup.away)) return;
    const MatchSetup copy = g_setup;
    matchKits(copy, out);
}

// Back to the match set-up; the next visit starts with the opening.
void backToSetup() {
    g_tvIntroPhase = 0;
    g_tvIntroPt = 0;
    g_tvOpenPhase = 0;
    g_tvOpenT = 0;
    g_screen = SCR_SETUP;
}

// ---------------------------------------------------------------------------
// The opening
// ---------------------------------------------------------------------------

void shotIdent(float T, float clock) {
    ClearBackground(BLACK);
    for (int i = 0; i < 14; ++i) {
        // A streak is 120 px wide and runs from x = -120 to 680, so it wraps while off the canvas.
        const float x = std::fmod(200 * clock * (0.6f + hash01(i, 1)) + 700 * hash01(i, 2), 800.0f) - 120;
        DrawRectangleGradientH((int)x, 20 + i * 24, 120, 2, rgb(0, 0, 0, 0), rgb(120, 160, 255, 140));
    }
    for (int i = 0; i < 24; ++i) {
        const float a = (float)i * 2 * PI / 24 + 0.3f * hash01(i, 3);
        // Sparks fly out from the centre and fade with distance: at r = 180 the opacity is 127,
        // and near 360 it is almost nothing, which hides the jump back to 0.
        const float r = std::fmod(120 * clock + 300 * hash01(i, 4), 360.0f);
        DrawRectangle((int)(320 + r * std::cos(a)), (int)(169 + r * 0.6f * std::sin(a)), 2, 2,
                      rgb(255, 230, 160, (int)(255 * (1 - r / 360))));
    }
    const std::string name = channelName();
    const float full = (float)(textWidth(name, 40) + 60);
    const float a = std::clamp((T - 0.4f) * 2.5f, 0.0f, 1.0f);
    // Eases out with a cube: at T = 0.6, a is 0.5 and the bar has 87.5% of its width. It is
    // complete at T = 0.8, and the name waits for that.
    const float w = full * (1 - (1 - a) * (1 - a) * (1 - a));
    DrawRectangle((int)(320 - w / 2), 140, (int)w, 58, rgb(190, 30, 40));
    if (a >= 1) {
        drawTextCentered(name, 320, 149, 40, WHITE, true);
        const float sweep = std::fmod(300 * T, full + 60) - 30;
        for (int i = 0; i < 10; ++i) {
            const int x = (int)(320 - full / 2 + sweep) + i;
            if (x > 320 - full / 2 && x < 320 + full / 2) DrawRectangle(x, 140, 1, 58, rgb(255, 255, 255, 60 - 5 * i));
        }
    }
    if (T > 1.2f) {
        const int alpha = (int)(255 * std::min((T - 1.2f) * 3, 1.0f));
        drawTextCentered("LE FOOTBALL EN DIRECT", 320, 210, 10, rgb(255, 215, 90, alpha), false);
        drawTextInWidthCentered(g_setup.stageText, 320, 226, 580, 10, rgb(235, 240, 255, alpha));
    }
}

void shotStadium(float T, float clock) {
    const Team* home = teamOf(g_setup.home);
    const Team* away = teamOf(g_setup.away);
    const bool night = g_setup.evening;
    if (night) {
        DrawRectangleGradientV(0, 0, 640, 360, rgb(8, 10, 30), rgb(20, 26, 60));
        for (int i = 0; i < 60; ++i) {
            // Each star runs a one-second cycle with its own offset: bright for 0.8 s, dim for 0.2
            // s.
            const int blink = std::fmod(clock * 2 + hash01(i, 5) * 4, 2.0f) < 1.6f ? 220 : 90;
            DrawPixel((int)(640 * hash01(i, 6)), (int)(120 * hash01(i, 7)), rgb(255, 255, 255, blink));
        }
    } else {
        DrawRectangleGradientV(0, 0, 640, 360, rgb(90, 160, 230), rgb(170, 210, 245));
        for (int i = 0; i < 5; ++i) {
            const float x = std::fmod(12 * clock + 160 * (float)i + 60 * hash01(i, 8), 760.0f) - 100;
            const int y = 20 + (int)(60 * hash01(i, 9));
            DrawEllipse((int)x, y, 40, 12, rgb(255, 255, 255, 200));
            DrawEllipse((int)x + 24, y - 6, 26, 10, rgb(255, 255, 255, 200));
        }
    }
    // A slow push-in of 5% a second: at the shot's full 4.8 s the scale is 1.24 and rx has grown
    // from 250 to 310.
    const float s = 1 + 0.05f * T;
    const float cx = 320, cy = 200, rx = 250 * s, ry = 130 * s;
    DrawEllipse((int)cx, (int)cy, rx + 8, ry + 8, rgb(70, 70, 80));
    const uint32_t c1 = home ? home->kits[0].shirt : 0xCCCCCC, c2 = home ? home->kits[0].second : 0x444444;
    const uint32_t ca = away ? away->kits[0].shirt : 0x888888;
    for (int i = 0; i < 2600; ++i) {
        // hash01 gets the same arguments every frame, so a spectator keeps their place and moves
        // only with the zoom. The radius factor starts at 0.72, which leaves the middle free for
        // the pitch.
        const float a = 2 * PI * hash01(i, 10);
        const float r = 0.72f + 0.28f * hash01(i, 11);
        const bool awaySector = a > 1.2f * PI && a < 1.45f * PI;
        const uint32_t c = awaySector ? ca : (i % 3 ? c1 : c2);
        DrawPixel((int)(cx + rx * r * std::cos(a)), (int)(cy + ry * r * std::sin(a)), hexc(c));
    }
    const float pw = rx * 1.1f, ph = ry * 0.95f;
    for (int k = 0; k < 8; ++k)
        DrawRectangle((int)(cx - pw / 2 + pw * (float)k / 8), (int)(cy - ph / 2), (int)(pw / 8) + 1, (int)ph,
                      k % 2 ? rgb(50, 150, 60) : rgb(60, 170, 70));
    DrawRectangleLines((int)(cx - pw / 2), (int)(cy - ph / 2), (int)pw, (int)ph, WHITE);
    DrawLine((int)cx, (int)(cy - ph / 2), (int)cx, (int)(cy + ph / 2), WHITE);
    DrawCircleLines((int)cx, (int)cy, ph * 0.15f, WHITE);
    const float mx[4] = {cx - rx, cx + rx, cx - rx, cx + rx}, my[4] = {cy - ry, cy - ry, cy + ry, cy + ry};
    for (int m = 0; m < 4; ++m) {
        DrawRectangle((int)mx[m] - 2, (int)my[m] - 8, 4, 16, rgb(160, 160, 170));
        if (night) DrawCircleGradient((int)mx[m], (int)my[m] - 8, 26, rgb(255, 250, 210, 200), rgb(255, 250, 210, 0));
    }
    const int slide = (int)(-420 * (1 - std::min(T / 0.5f, 1.0f)));
    std::string line;
    if (home && !home->town.empty()) line = home->town + "  -  ";
    line += groupedCount(g_setup.attendance) + " spectateurs attendus";
    line += std::string("  -  ") + METEO_NAMES[std::clamp(g_setup.weather, 0, NUM_WEATHERS - 1)];
    DrawRectangle(slide, 292, std::max(textWidth(g_setup.stadium, 20), textWidth(line, 10)) + 40, 44, rgb(0, 0, 0, 170));
    DrawRectangle(slide, 292, 4, 44, rgb(190, 30, 40));
    drawTextShadow(g_setup.stadium, slide + 16, 296, 20, WHITE);
    drawTextPx(line, slide + 16, 320, 10, C_TXT);
    tvLogo(10, 8, g_tv.channel, clock);
    tvLive(630, 12, clock, "EN DIRECT");
}

void shotSupporters(float T, float clock) {
    const Team* home = teamOf(g_setup.home);
    const uint32_t c1 = home ? home->kits[0].shirt : 0xCCCCCC;
    // A kit whose two colours are the same gets a near-white second one, or the flags and the
    // banner's border would melt into one block.
    const uint32_t c2 = home && home->kits[0].second != home->kits[0].shirt ? home->kits[0].second : 0xF2F2F2;
    fxCrowd(0, 0, 640, 360, hexc(c1), hexc(c2), clock, 0.7f, (uint32_t)(g_setup.home * 13 + 5), 6);
    DrawRectangle(0, 0, 640, 360, rgb(0, 0, 0, 60));
    for (int f = 0; f < 3; ++f) {
        const int x = 90 + f * 170;
        DrawRectangle(x, 60, 3, 90, rgb(200, 200, 200));
        for (int k = 0; k < 8; ++k) {
            const int wave = (int)(4 * std::sin(5 * clock + 0.6f * (float)k + (float)f));
            DrawRectangle(x + 3 + k * 7, 60 + wave, 7, 40, hexc(k % 2 ? c2 : c1));
        }
    }
    for (int b = 0; b < 18; ++b) {
        // A balloon climbs from y = 380 to -40 at 50 px a second, so it wraps outside the canvas
        // where the jump cannot be seen.
        const float y = 380 - std::fmod(50 * clock + 400 * hash01(b, 12), 420.0f);
        const int x = (int)(640 * hash01(b, 13) + 8 * std::sin(clock + (float)b));
        DrawLine(x, (int)y + 10, x, (int)y + 26, rgb(230, 230, 230));
        DrawEllipse(x, (int)y, 8, 10, hexc(b % 2 ? c1 : c2));
    }
    const std::string shortName = home ? home->shortName : "";
    const int bw = std::min(textWidth(shortName, 40) + 80, 580);
    DrawRectangle(320 - bw / 2 - 3, 177, bw + 6, 60, hexc(c2));
    DrawRectangle(320 - bw / 2, 180, bw, 54, hexc(c1));
    drawTextInWidthCenteredShadow(shortName, 320, 186, bw - 20, 40, WHITE);
    // A missing team's index can be negative and would give negative remainders, so both are
    // raised to 0 first.
    const int h = std::max(g_setup.home, 0), a = std::max(g_setup.away, 0);
    drawFanGirl(500, 150, 130, h % 6, a % 5, h % 4, hexc(c1), hexc(c2), clock, 0);
    const int slide = (int)(-560 * (1 - std::min(T / 0.5f, 1.0f)));
    const std::string caption = "Les supporters de " + nameOf(g_setup.home) + " donnent de la voix !";
    DrawRectangle(slide, 300, textWidth(caption, 10) + 32, 22, rgb(0, 0, 0, 170));
    DrawRectangle(slide, 300, 4, 22, rgb(190, 30, 40));
    drawTextPx(caption, slide + 16, 306, 10, WHITE);
    tvLogo(10, 8, g_tv.channel, clock);
    tvLive(630, 12, clock, "EN DIRECT");
}

// One frame of the opening; false once it is over (the booth page follows
// in this frame).
bool openingFrame(float dt) {
    s_openClock += dt;
    g_tvOpenT += dt;
    const int shot = std::clamp(g_tvOpenPhase, 0, 2);
    const float T = g_tvOpenT;
    if (shot == 0) shotIdent(T, s_openClock);
    if (shot == 1) shotStadium(T, s_openClock);
    if (shot == 2) shotSupporters(T, s_openClock);
    if (shot == 1) audioCrowd(true, 0.08f);
    if (shot == 2) audioCrowd(true, 0.14f);
    // The veil fades each shot in and out over a quarter of a second: 0.1 s after the start or
    // before the end it is 0.6. T can overshoot the shot's length and push it above 1, hence the
    // cap in the next line.
    const float veil = 1 - std::min({1.0f, 4 * T, 4 * (LEN[shot] - T)});
    if (veil > 0) DrawRectangle(0, 0, 640, 360, rgb(0, 0, 0, (int)(255 * std::min(veil, 1.0f))));
    drawFooter("OK : plan suivant   Entrée : passer la présentation");
    // Skipping returns false, so the booth page is drawn in this same frame, over the shot; a Back
    // left set would make that page return to the set-up at once.
    if (IN.enter || IN.back) {
        IN.enter = IN.back = false;
        IN.ok = IN.click = false;   // Enter is a confirm too: one press, one step
        g_tvOpenPhase = 3;
        audioCrowd(false, 0);
        return false;
    }
    // Moving on still returns true, even after the last shot: this frame is already drawn, and the
    // booth starts on the next one, when screenTvIntro sees phase 3.
    if (T > LEN[shot] || IN.ok || IN.click) {
        IN.ok = IN.click = false;
        g_tvOpenPhase = shot + 1;
        g_tvOpenT = 0;
        if (g_tvOpenPhase >= 3) audioCrowd(false, 0);
    }
    return true;
}

// ---------------------------------------------------------------------------
// The booth page
// ---------------------------------------------------------------------------

void boothVoice(int x, const std::string& name, const TvPerson& look, bool speaking, int team, const char* role) {
    drawBust(x, 166, 80, look.skin, look.hair, look.woman != 0, look.clothes, hashStr(name), speaking);
    DrawRectangle(x + 8, 176, 4, 24, rgb(40, 40, 40));   // headset and microphone
    DrawRectangle(x + 8, 174, 64, 3, rgb(40, 40, 40));
    DrawRectangle(x + 12, 220, 18, 3, rgb(40, 40, 40));
    const int plateX = x - 48;
    DrawRectangle(plateX, 250, 176, 12, rgb(30, 36, 60));
    drawTextInWidthCentered(shortOf(team), plateX + 88, 251, 170, 10, C_HI);
    DrawRectangle(plateX, 263, 176, 14, speaking ? rgb(190, 30, 40) : rgb(40, 48, 80));
    drawTextInWidthCentered(name, plateX + 88, 265, 170, 10, WHITE);
    drawTextCentered(role, plateX + 88, 279, 10, C_DIM, false);
}

void boothPage(float dt) {
    g_tvIntroPt += dt;
    const bool night = g_setup.evening;
    ClearBackground(rgb(24, 20, 30));
    // The window onto the stadium.
    DrawRectangleGradientV(20, 30, 600, 90, night ? rgb(8, 10, 30) : rgb(110, 170, 230), night ? rgb(30, 30, 60) : rgb(180, 215, 245));
    if (night) {
        DrawCircleGradient(40, 40, 40, rgb(255, 250, 210, 160), rgb(255, 250, 210, 0));
        DrawCircleGradient(600, 40, 40, rgb(255, 250, 210, 160), rgb(255, 250, 210, 0));
    }
    Kit kits[2];
    setupKits(kits);
    fxCrowd(20, 60, 600, 40, hexc(kits[0].shirt), hexc(kits[1].shirt), g_tvIntroT, 0.5f,
            (uint32_t)(g_setup.home + g_setup.away), 4);
    DrawRectangle(20, 100, 600, 60, rgb(50, 150, 60));
    DrawLine(320, 100, 320, 160, rgb(230, 240, 230));
    for (int p = 0; p < 8; ++p) {
        const int side = p % 2;
        const int x = 80 + p * 60 + (int)(10 * std::sin(g_tvIntroT * 1.5f + (float)p));
        drawPlayerSprite(x, 112 + (p * 7) % 24, kits[side], p % 6, p % 7, side ? 3 : 1, (int)(g_tvIntroT * 8) % 4, 0,
                         false, 0, 2);
    }
    DrawRectangleLinesEx(Rectangle{18, 28, 604, 134}, 3, rgb(60, 60, 70));
    DrawRectangle(0, 232, 640, 64, rgb(70, 45, 30));   // the desk
    DrawRectangle(0, 232, 640, 3, rgb(110, 75, 50));
    // Turns run on the screen's clock, which also counts the opening: after a full 11.8 s opening
    // the turn is 5, odd, so the second voice speaks first.
    const int turn = (int)(g_tvIntroT / TURN_SECONDS);
    const bool leftSpeaks = turn % 2 == 0;
    boothVoice(120, g_tv.voice, tvLook(g_tv.voice, 0), leftSpeaks, g_setup.home, "Commentaires");
    boothVoice(440, g_tv.secondVoice, tvLook(g_tv.secondVoice, g_tv.secondVoiceFemale), !leftSpeaks, g_setup.away,
               g_tv.secondVoiceFemale == 1 ? "Consultante" : "Consultant");
    tvLogo(10, 4, g_tv.channel, g_tvIntroT);
    tvLive(630, 8, g_tvIntroT, "EN DIRECT DE LA CABINE");
    const std::string line = tvBoothLine(leftSpeaks ? 0 : 1, g_setup);
    DrawRectangle(20, 300, 600, 40, rgb(0, 0, 0, 190));
    std::vector<std::string> lines = wrapTextSz(line, 580, 10);
    // The box holds two lines, at y = 306 and 320; a longer text loses the rest.
    if (lines.size() > 2) lines.resize(2);
    for (size_t i = 0; i < lines.size(); ++i) drawTextPx(lines[i], 30, 306 + 14 * (int)i, 10, WHITE);
    drawFooter("OK : compositions   Retour : avant-match");
    // A confirm is cleared as it is used, and the return keeps a Back pressed in the same frame
    // from undoing the step.
    if (g_tvIntroPt > BOOTH_SECONDS || IN.ok || IN.enter || IN.click) {
        IN.ok = IN.enter = IN.click = false;
        g_tvIntroPhase = 1;
        g_tvIntroPt = 0;
        return;
    }
    if (IN.back) {
        IN.back = false;
        backToSetup();
    }
}

// ---------------------------------------------------------------------------
// The compositions page
// ---------------------------------------------------------------------------

void teamBar(int x, int side, const Kit& kit) {
    const int team = side ? g_setup.away : g_setup.home;
    const Team* t = teamOf(team);
    const Color shirt = hexc(kit.shirt);
    // The bar fades from the shirt's colour to a darker shade; a light
    // shirt's bar stays light enough for the dark text it then carries.
    const bool dark = darkShirt(kit.shirt);
    const int keep = dark ? 1 : 3, of = dark ? 3 : 4;
    DrawRectangleGradientH(x, 58, 270, 38, shirt, rgb(shirt.r * keep / of, shirt.g * keep / of, shirt.b * keep / of));
    DrawRectangleLines(x, 58, 270, 38, hexc(kit.second));
    drawKitIconOutlined(kit, x + 8, 61, 4, KIT_ICON_DARK_RING);
    // The whole name, smaller when long; white over a drop shadow on a dark shirt.
    const std::string name = t ? t->name : "";
    const Color ink = inkOnShirt(kit.shirt);
    // The shadow goes down first and with the same 210 px limit, so both copies shrink alike and
    // stay aligned.
    if (dark) drawTextInWidth(name, x + 50 + shadowOffset(20), 60 + shadowOffset(20), 210, 20, shadowColor(WHITE));
    drawTextInWidth(name, x + 50, 60, 210, 20, ink);
    drawTextInWidth(tvTeamFacts(team), x + 50, 83, 214, 10, ink);
}

void lineupPanel(int x, int side, const Kit& kit) {
    const int team = side ? g_setup.away : g_setup.home;
    if (!validTeam(team)) return;
    // -1 in the set-up means the team's own formation. The clamp then keeps either source inside
    // FORMATIONS.
    const int setupFormation = g_setup.formation[side];
    const int formation = std::clamp(setupFormation == -1 ? g_world.teams[team].formation : setupFormation, 0,
                                     NUM_FORMATIONS - 1);
    // The squad has to exist before pickLineup chooses from it, and the reference to the team is
    // taken after both calls, so it sees what they leave.
    g_world.ensureSquad(team);
    const std::vector<int> lineup = g_world.pickLineup(team, formation, careerRules());
    const Team& t = g_world.teams[team];
    const int shown = std::min<int>(11, (int)lineup.size());
    // The pitch, 90 px wide playing area, 126 px up.
    const int px = side ? x + 180 : x, py = 140;
    DrawRectangle(px, py, 100, 140, rgb(40, 130, 50));
    DrawRectangleLines(px + 5, py + 5, 90, 130, rgb(220, 240, 220));
    DrawLine(px + 5, py + 70, px + 95, py + 70, rgb(220, 240, 220));
    // The two panels mirror each other: the home pitch is on the left of its list, the away pitch
    // on the right.
    const int listX = side ? x : x + 106;
    drawTextPx(std::string("Composition  ") + FORMATIONS[formation].name, listX, 128, 10, C_HI);
    for (int k = 0; k < shown; ++k) {
        const float start = 0.5f + 0.09f * (float)k;
        // Players appear in order, 0.09 s apart: k = 3 starts at 0.77 s and k = 10 at 1.4 s. The
        // starts only grow, so the first one not yet due ends the loop.
        if (g_tvIntroPt < start) break;
        const float a = std::min((g_tvIntroPt - start) / 0.2f, 1.0f);
        const int idx = lineup[k];
        // An index outside the squad leaves a hole in the list; the other players keep their rows.
        if (idx < 0 || idx >= (int)t.squad.size()) continue;
        const Player& p = t.squad[idx];
        float sx = 0.5f, sy = 0.04f;
        // Slots hold the outfield players only, so k is shifted by one and the keeper keeps the
        // fixed spot near the goal line. Dividing by 0.72 stretches the slot's height over the
        // pitch: 0.36 becomes 0.5, or 63 px up.
        if (k > 0) sx = FORMATIONS[formation].slots[k - 1].x, sy = FORMATIONS[formation].slots[k - 1].y / 0.72f;
        // Measured up from the bottom line and capped at 126 px; the last term starts the marker
        // 10 px too high and lets it drop into place.
        const int cx = px + 5 + (int)(sx * 90), cy = py + 135 - (int)(std::min(sy, 1.0f) * 126) - (int)(10 * (1 - a));
        const bool keeper = k == 0;
        const uint32_t fill = keeper ? 0xF0C828 : (uint32_t)kit.shirt;
        DrawCircle(cx, cy, 6, hexc(keeper ? 0x202020 : (uint32_t)kit.second));
        DrawCircle(cx, cy, 5, hexc(fill));
        const Color numberColour = keeper ? rgb(20, 20, 20) : inkOnShirt(fill);
        drawTextCentered(fmt("%d", p.number), cx, cy - 2, 5, numberColour, false);
        // Home rows slide in from the right and away rows from the left, each towards its own
        // pitch.
        const int slide = (int)(30 * (1 - a)) * (side ? 1 : -1);
        const std::string row = fmt("%2d ", p.number) + uiPosName(p.pos) + " ";
        const int rowY = 142 + 13 * k;
        drawTextPx(row, listX + slide, rowY, 10, C_DIM);
        drawTextInWidth(p.name, listX + slide + textWidth(row, 10) + 2, rowY, 130, 10, C_TXT);
    }
}

void compositionsPage(float dt) {
    g_tvIntroPt += dt;
    // pt restarts with the page and times the entrances; t keeps running and drives the loops,
    // which must not jump.
    const float pt = g_tvIntroPt, t = g_tvIntroT;
    DrawRectangleGradientV(0, 0, 640, 360, rgb(14, 18, 40), rgb(4, 6, 14));
    for (int b = 0; b < 12; ++b) {
        const float a = 0.5f * std::sin(0.8f * t + (float)b);
        const float x = 30 + 53 * (float)b;
        const Vector2 top{x, 0}, l{x + 300 * std::sin(a - 0.08f), 300}, r{x + 300 * std::sin(a + 0.08f), 300};
        DrawTriangle(top, l, r, rgb(200, 220, 255, 14));   // one of the two windings fills
        DrawTriangle(top, r, l, rgb(200, 220, 255, 14));
    }
    for (int i = 0; i < 40; ++i) {
        const float y = 360 - std::fmod(30 * t + 360 * hash01(i, 14), 360.0f);
        // Opacity follows height: 200 at the bottom, 0 at the top, so a spark has faded out before
        // it wraps.
        DrawRectangle((int)(640 * hash01(i, 15)), (int)y, 2, 2, rgb(255, 200, 120, (int)(y / 360 * 200)));
    }
    tvLogo(10, 8, g_tv.channel, t);
    tvLive(630, 12, t, "EN DIRECT");
    drawTextInWidthCenteredShadow(g_setup.stageText, 320, 14, 340, 10, C_HI);
    Kit kits[2];
    setupKits(kits);
    // The bars start 300 px out and brake hard: at pt = 0.2, k is 0.5 and 37 px remain; at 0.4
    // they are in place.
    const float k = 1 - std::min(1.0f, 2.5f * pt);
    const int offset = (int)(300 * k * k * k);
    teamBar(20 - offset, 0, kits[0]);
    teamBar(350 + offset, 1, kits[1]);
    if (pt >= 0.3f) {
        const float grow = std::min((pt - 0.3f) / 0.25f, 1.0f);
        const float r = grow < 1 ? 20 * grow : 20 + std::sin(4 * t);
        DrawCircle(320, 77, r + 2, C_HI);
        DrawCircle(320, 77, r, rgb(190, 30, 40));
        if (grow >= 1) drawTextCentered("VS", 320, 68, 20, WHITE, true);
    }
    drawTextInWidthCentered(tvInfoLine(g_setup), 320, 104, 600, 10, C_TXT);
    lineupPanel(20, 0, kits[0]);
    lineupPanel(340, 1, kits[1]);
    // Officials.
    DrawRectangle(0, 300, 640, 14, rgb(0, 0, 0, 150));
    drawTextPx(tvRefereeLine(g_setup), 10, 302, 10, C_TXT);
    const std::string voices = "Commentaires : " + g_tv.voice + " et " + g_tv.secondVoice;
    drawTextPx(voices, 630 - textWidth(voices, 10), 302, 10, C_TXT);
    // The ticker: its pieces one after the other, each translated on its own.
    const std::string pieces[6] = {g_setup.stageText,
                                   nameOf(g_setup.home) + " - " + nameOf(g_setup.away),
                                   g_setup.stadium,
                                   groupedCount(g_setup.attendance) + " spectateurs attendus",
                                   "Joueurs à suivre : " + starOf(g_setup.home) + " et " + starOf(g_setup.away),
                                   "Avec PIXEL COLA, TURBO FIBRE et VOLT AUTO, partenaires de la retransmission"};
    const int bar = textWidth("   |   ", 10);
    // 40 px is the gap between two runs of the ticker. Six pieces have five separators, hence one
    // bar is taken back off after the loop.
    int tw = 40;
    for (const std::string& piece : pieces) tw += textWidth(piece, 10) + bar;
    tw -= bar;
    DrawRectangle(0, 316, 640, 16, rgb(10, 14, 30));
    const int scroll = (int)std::fmod(40 * t, (float)tw);
    // Copies of the ticker follow each other until the canvas is full. The scroll stays below tw,
    // so when it wraps the next copy takes over the place of the first without a visible jump.
    for (int x = 60 - scroll; x < 640; x += tw) {
        int px = x;
        for (int i = 0; i < 6; ++i) {
            if (i > 0) {
                drawTextPx("   |   ", px, 319, 10, C_DIM);
                px += bar;
            }
            // Pieces outside the canvas are not drawn, but px still advances so that the visible
            // ones keep their place.
            if (px < 640 && px + textWidth(pieces[i], 10) > 0) drawTextPx(pieces[i], px, 319, 10, WHITE);
            px += textWidth(pieces[i], 10);
        }
    }
    DrawRectangle(0, 316, 56, 16, rgb(190, 30, 40));
    drawTextPx("INFOS", 8, 319, 10, WHITE);
    drawFooter("OK : coup d'envoi   Retour : avant-match");
    if (IN.ok || IN.enter || IN.click) {
        IN.ok = IN.enter = IN.click = false;
        // The state is reset before leaving, whichever screen follows; otherwise the next
        // introduction would open on this page.
        g_tvIntroT = 0;
        g_tvIntroPhase = 0;
        g_tvIntroPt = 0;
        g_tvOpenPhase = 0;
        g_tvOpenT = 0;
        if (g_setup.studio) {
            g_studioPhase = 0;
            g_studioT = 0;
            g_screen = SCR_STUDIO;
            audioJingle(3);
        } else {
            tvLeaveForKickOff();
        }
    }
    if (IN.back) {
        IN.back = false;
        backToSetup();
    }
}

}  // namespace

// A limit belongs to the upper word: 44 is calme, 45 to 69 chaleureuse, 70 and above électrique.
const char* atmosphereWord(int level) {
    if (level < 45) return "calme";
    if (level < 70) return "chaleureuse";
    return "électrique";
}

// Speaker 0 welcomes the viewers and names the match; any other number gives the stage, the
// attendance and the mood. An empty stadium or stage text is replaced by a general phrase, so the
// sentence stays whole.
std::string tvBoothLine(int speaker, const MatchSetup& s) {
    if (speaker == 0)
        return (afternoonKickoff(s) ? "Bonjour" : "Bonsoir") + std::string(" à tous et bienvenue ") +
               (s.stadium.empty() ? std::string("au stade") : groundInSentence(s.stadium, NameRole::TO)) + " pour " +
               nameOf(s.home) + " - " + nameOf(s.away) + " !";
    return (s.stageText.empty() ? std::string("Une belle affiche") : s.stageText) + " : " +
           groupedCount(s.attendance) + " spectateurs attendus, ambiance " + atmosphereWord(s.crowdMood[0]) + ".";
}

// A team with no form to show loses that part of the line, while an unknown team still gets a
// rating, 0. Any fraction of the strength is cut off, not rounded.
std::string tvTeamFacts(int team) {
    std::string facts = shortLevel(team);
    const std::string form = shownForm(formOf(team));
    if (!form.empty()) facts += "   forme " + form;
    return facts + fmt("   note %d", validTeam(team) ? (int)g_world.teams[team].strength : 0);
}

// A set kickoffDate replaces the kick-off time instead of joining it. For a second leg the
// first-leg score is appended with firstLegAway in front: firstLegHome 1 and firstLegAway 2 read 2
// - 1.
std::string tvInfoLine(const MatchSetup& s) {
    std::string info = "En direct " + groundInSentence(s.stadium, NameRole::OF) + "  -  " +
                       (s.kickoffDate.empty() ? "coup d'envoi " + s.kickoffTime : s.kickoffDate) + "  -  " +
                       METEO_NAMES[std::clamp(s.weather, 0, NUM_WEATHERS - 1)];
    if (s.secondLeg) info += fmt("  -  aller : %d - %d", s.firstLegAway, s.firstLegHome);
    return info;
}

std::string tvRefereeLine(const MatchSetup& s) {
    const bool known = s.referee >= 0 && s.referee < NUM_REFEREES;
    return std::string("Arbitre : ") + (known ? REFEREES[s.referee].name : "");
}

// The walk-out is kept for televised cup matches; a drill or a match that is only a shoot-out does
// without it.
bool tvWalkOut(const MatchSetup& s) { return s.televised && s.cupMatch && s.drill == 0 && !s.shootoutOnly; }

// g_tunT is zeroed along with the switch so the tunnel starts from its beginning; without a
// walk-out the match is launched directly.
void tvLeaveForKickOff() {
    if (tvWalkOut(g_setup)) {
        g_tunT = 0;
        g_screen = SCR_TUNNEL;
        return;
    }
    launchMatch();
}

// The opening returns true while it owns the frame; when it returns false the code falls through
// and the booth is drawn at once. boothPage adds to g_tvIntroPt, so the opening cannot restart
// until the state is reset. Any phase other than 1 shows the booth.
void screenTvIntro(float dt) {
    g_tvIntroT += dt;
    if (g_tvIntroPhase == 0 && g_tvIntroPt == 0 && g_tvOpenPhase < 3) {
        if (openingFrame(dt)) return;
    }
    if (g_tvIntroPhase == 1)
        compositionsPage(dt);
    else
        boothPage(dt);
}
