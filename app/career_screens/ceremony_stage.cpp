// The award ceremonies' shared stage (see ceremony_stage.h).
#include "app/career_screens/ceremony_stage.h"

#include <utility>

#include "career/modes/women.h"
#include "render/text.h"
#include "world/world.h"

// Gives a laureate's appearance and draws the stage's basic shapes. The looks come from the live
// squad entry when the player is found, otherwise from arithmetic on his identifier, so the same
// laureate keeps the same face from frame to frame.
Looks laureateLooks(int team, int playerId) {
    Looks looks;
    if (g_world.validTeam(team))
        for (const Player& p : g_world.teams[team].squad)
            if (p.id == playerId) {
                looks.skin = p.skin;
                looks.hair = p.hair;
                looks.longHair = p.female;
                return looks;
            }
    // Ids are positive; a corrupt one still gives a valid look.
    const unsigned id = (unsigned)playerId;
    // For id 100 the skin is 100 mod 6 = 4 and the hair 14 mod 7 = 0.
    looks.skin = (int)(id % 6);
    looks.hair = (int)(id / 7 % 7);
    looks.longHair = isWomenTeam(team);
    return looks;
}

void drawStageFloor(int top, int height) {
    DrawRectangleGradientV(54, top, 532, height, Color{58, 44, 40, 255}, Color{26, 20, 22, 255});
    DrawRectangle(54, top, 532, 2, C_HI);
    for (int x = 54; x <= 558; x += 24) DrawRectangle(x, top + 3, 12, 1, Color{255, 255, 255, 24});
}

void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
    // With y growing downwards a positive cross product means clockwise on screen: (0,0), (10,0),
    // (0,10) gives 100, so b and c are swapped.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cross > 0) std::swap(b, c);
    DrawTriangle(a, b, c, colour);
}
