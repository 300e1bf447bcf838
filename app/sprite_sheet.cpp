#include "app/sprite_sheet.h"

#include "render/render.h"
#include "world/world.h"

namespace {

Kit testKit() {
    Kit k;
    k.shirt = 0x1B2A63;
    k.second = 0x000000;
    k.shorts = 0xFFFFFF;
    k.socks = 0xE2001A;
    k.pattern = 0;
    return k;
}

// The first kit of a nation's team, when the world holds it.
const Kit* nationKit(const char* code) {
    int n = World::nationIndex(code);
    if (n < 0 || n >= (int)g_world.teams.size()) return nullptr;
    return &g_world.teams[n].kits[0];
}

}  // namespace

void drawSpriteSheet() {
    ClearBackground(Color{40, 110, 40, 255});
    const Kit kit = testKit();
    const int t = (int)(8 * GetTime());
    // Directions by row, run frames by column, large.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) drawPlayerSprite(60 + 70 * c, 90 + 70 * r, kit, 1, 0, r, c, 0, false, 0, 5);
    // Running, in four directions.
    for (int c = 0; c < 4; ++c) drawPlayerSprite(400 + 50 * c, 200, kit, 1, 0, c, t, 0, false, 0, 3);
    // Two national kits with varied looks.
    if (const Kit* fra = nationKit("FRA"))
        for (int c = 0; c < 4; ++c) drawPlayerSprite(400 + 50 * c, 300, *fra, c + 1, c, c, t, 0, false, 0, 3);
    if (const Kit* arg = nationKit("ARG"))
        for (int c = 0; c < 4; ++c) drawPlayerSprite(400 + 50 * c, 350, *arg, c, c + 2, c, t, 0, false, 0, 3);
}
