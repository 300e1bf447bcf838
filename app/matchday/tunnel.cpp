// Screen 92, the tunnel. Everything comes from the prepared set-up and the
// world: the match does not exist yet.
#include "app/matchday/tunnel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "audio/audio.h"
#include "match/match.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/world.h"

// Plays the walk-out on a single clock, g_tunT, which screenTunnel advances by dt each frame. The
// time since WALK_START, u, moves both the line-ups and the referees towards the viewer, while the
// clock itself chooses the referee's call, the caption and the crowd level. Painting runs back to
// front: tunnel, players, referees, white fade, then the television overlay. When the clock passes
// TUNNEL_END or the user skips, the crowd sound is stopped and launchMatch takes over.
float g_tunT = 0;

namespace {

constexpr float WALK_START = 5.4f;     // the walk and the fade begin
constexpr float CALL_START = 4.6f;     // the referee calls the players
constexpr float CALL_END = 6.0f;
// The fade in screenTunnel takes 3.4 s, which is this value minus WALK_START, so the picture is
// fully white just as the match is launched; change the three together.
constexpr float TUNNEL_END = 8.8f;
constexpr uint32_t KEEPER_SHIRT = 0x30A050;

const Kit MASCOT_KIT{0xF4F4F4, 0xD0D0D0, 0xF4F4F4, 0xF4F4F4, 0};
const Kit REFEREE_KIT{0x151515, 0x101010, 0x151515, 0x151515, 0};

Vector2 v2(float x, float y) { return Vector2{x, y}; }

void drawTunnel() {
    ClearBackground(Color{16, 18, 26, 255});
    DrawTriangle(v2(0, 0), v2(0, 360), v2(260, 110), Color{40, 44, 58, 255});
    DrawTriangle(v2(640, 0), v2(380, 110), v2(640, 360), Color{36, 40, 54, 255});
    DrawTriangle(v2(0, 360), v2(640, 360), v2(380, 110), Color{60, 62, 70, 255});
    DrawTriangle(v2(0, 360), v2(380, 110), v2(260, 110), Color{60, 62, 70, 255});
    DrawRectangle(260, 60, 120, 50, Color{24, 26, 34, 255});
    struct Light {
        int x, y, w;
        unsigned char alpha;
    };
    // From far to near each lamp sits lower, is wider and is more opaque, which gives the ceiling
    // its depth.
    static constexpr Light LIGHTS[6] = {{300, 23, 40, 60},   {267, 26, 106, 80}, {234, 34, 173, 100},
                                        {200, 47, 240, 120}, {167, 66, 306, 140}, {134, 90, 373, 160}};
    for (const Light& l : LIGHTS) DrawRectangle(l.x, l.y, l.w, 2, Color{255, 250, 220, l.alpha});
    DrawRectangle(262, 64, 116, 14, Color{190, 30, 40, 255});
    std::string competition = g_setup.stageText;
    // The stage text is cut at its first " - ", so the banner shows just the part before it; a
    // text without that separator is shown whole.
    const size_t dash = competition.find(" - ");
    if (dash != std::string::npos) competition.resize(dash);
    drawTextInWidthCentered(competition, 320, 67, 110, 5, WHITE);
}

// The starting eleven of a side in formation-slot order, -1 for an empty place.
std::vector<int> lineUp(int team, int formation) {
    // ensureSquad comes first because pickLineup chooses from the squad, and drawPlayers indexes
    // the same squad afterwards.
    g_world.ensureSquad(team);
    std::vector<int> eleven = g_world.pickLineup(team, std::clamp(formation, 0, NUM_FORMATIONS - 1), PlainRules);
    // Exactly 11 entries are returned whatever pickLineup gives, so drawPlayers can index slots 0
    // to 10 without a check.
    eleven.resize(11, -1);
    return eleven;
}

void drawPlayers(float u, const Kit kits[2]) {
    std::vector<int> eleven[2];
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? g_setup.home : g_setup.away;
        // A negative formation in the set-up means none was chosen, and the team's own is used.
        const int formation = g_setup.formation[side] >= 0 ? g_setup.formation[side] : g_world.teams[team].formation;
        eleven[side] = lineUp(team, formation);
    }
    // The farthest pair is painted first so that nearer players cover those behind them.
    for (int k = 10; k >= 0; --k) {
        // Slot k starts at depth k and comes 2.2 nearer each second. Slot 0 passes the viewer at
        // -2.5, about 1.14 s into the walk, and is then skipped.
        const float z = static_cast<float>(k) - 2.2f * u;
        if (z < -2.5f) continue;
        // Scale s is 1 at depth 0 and falls towards the back. At rest slot 0 has s = 1, size 4, y
        // = 300 and an offset of 138, so its players stand at x = 182 and 458; slot 10 has s =
        // 0.09, size 2 and y = 126.
        const float s = 1.0f - std::max(z, -2.5f) / 11.0f;
        const int size = s > 0.85f ? 4 : s > 0.55f ? 3 : 2;
        const int y = 122 + static_cast<int>(178.0f * std::pow(s, 1.5f));
        const int offset = static_cast<int>(120.0f * s) + 18;
        // Adding k puts neighbours in the file on different steps; before the walk everyone holds
        // frame 0.
        const int frame = u > 0 ? k + static_cast<int>(7.0f * u) : 0;
        for (int side = 0; side < 2; ++side) {
            const int team = side == 0 ? g_setup.home : g_setup.away;
            const int index = eleven[side][k];
            const std::vector<Player>& squad = g_world.teams[team].squad;
            const Player* p = index >= 0 && index < (int)squad.size() ? &squad[index] : nullptr;
            const int x = side == 0 ? 320 - offset : 320 + offset;
            // The keeper's shirt needs both slot 0 and a player whose own position is 0, so an
            // outfield player standing in goal keeps the team kit.
            const bool keeper = k == 0 && p && p->pos == 0;
            // This flag is shared with the sprite drawing, so it is set for the player and cleared
            // at once; otherwise the mascot drawn next would get long hair too.
            g_sprLongHair = p && p->female;
            drawPlayerSprite(x, y, kits[side], p ? p->skin : 0, p ? p->hair : 0, 0, frame, 0, keeper, KEEPER_SHIRT,
                             size);
            g_sprLongHair = false;
            const int mx = side == 0 ? x + 5 * size : x - 5 * size;
            // The mascot's looks come from k and side alone, so they stay the same from frame to
            // frame.
            drawPlayerSprite(mx, y, MASCOT_KIT, (3 * k + side) % 6, (k + 2 * side) % 7, 0, frame, 0, false, 0,
                             size - 1);
            // A skin-coloured bar in the gap between player and mascot stands for their joined
            // hands.
            DrawRectangle(std::min(x, mx) + 2 * size, y - 6 * size, 2 * size, std::max(size / 2, 1),
                          Color{230, 190, 150, 255});
        }
    }
}

void drawReferees(float t, float u) {
    // The referees start 0.6 in front of the first pair and move at the players' speed, so they
    // leave the picture first, about 0.86 s into the walk.
    const float zr = -2.2f * u - 0.6f;
    if (zr <= -2.5f) return;
    const int yr = static_cast<int>(178.0f * std::pow(1.0f - zr / 11.0f, 1.5f));
    if (yr >= 264) return;
    for (int i = 0; i < 3; ++i) {
        const int frame = u > 0 ? static_cast<int>(7.0f * u) - 1 + i : 0;
        // The middle referee holds the calling pose from 4.6 s until the walk starts at 5.4 s; his
        // speech bubble stays until 6.0 s.
        const int pose = i == 1 && t > CALL_START && t < WALK_START ? 5 : 0;
        drawPlayerSprite(280 + 40 * i, yr + 136, REFEREE_KIT, i, 0, 0, frame, pose, false, 0, 5);
    }
    if (t > CALL_START && t < CALL_END) {
        const char* call = "Messieurs, on y va !";
        const int w = textWidth(call, 10) + 12;
        DrawRectangle(320 - w / 2, yr + 16, w, 18, WHITE);
        DrawTriangle(v2(316, (float)(yr + 34)), v2(320, (float)(yr + 42)), v2(324, (float)(yr + 34)), WHITE);
        drawTextCentered(call, 320, yr + 20, 10, Color{20, 20, 30, 255}, false);
    }
}

void drawOverlay(float t) {
    const float clock = static_cast<float>(GetTime());
    tvLogo(10, 8, g_tv.channel, clock);
    tvLive(630, 12, clock, "EN DIRECT");
    DrawRectangle(20, 314, 300, 20, Color{10, 14, 34, 220});
    DrawRectangle(20, 314, 4, 20, Color{240, 200, 60, 255});
    drawTextPx(t < CALL_START ? "Dans le tunnel, les joueurs attendent le signal..."
                              : "Les deux équipes entrent sur la pelouse !",
               28, 319, 10, WHITE);
    drawFooter("OK : passer");
}

}  // namespace

void screenTunnel(float dt) {
    const float t = g_tunT + dt;
    g_tunT = t;
    const float u = std::max(t - WALK_START, 0.0f);
    // drawPlayers indexes g_world.teams with both numbers, so an invalid team leaves the tunnel
    // without line-ups instead of reading out of range.
    const bool teamsValid = g_world.validTeam(g_setup.home) && g_world.validTeam(g_setup.away);
    drawTunnel();
    if (teamsValid) {
        Kit kits[2];
        matchKits(g_setup, kits);
        drawPlayers(u, kits);
    }
    drawReferees(t, u);
    if (t > WALK_START) {
        // Squaring makes the fade start gently: halfway through, a = 0.5 gives an alpha of 63 out
        // of 255. The overlay is drawn later and stays readable on the white.
        const float a = std::min(u / 3.4f, 1.0f);
        DrawRectangle(0, 0, 640, 360, Color{255, 255, 240, static_cast<unsigned char>(255.0f * a * a)});
    }
    // The crowd swells from 0.05 and levels off at 0.17 once the clock reaches 8 s.
    audioCrowd(true, 0.05f + std::min(0.015f * t, 0.12f));
    drawOverlay(t);
    if (t > TUNNEL_END || IN.ok || IN.enter || IN.click || IN.back) {
        audioCrowd(false, 0);
        launchMatch();
    }
}
