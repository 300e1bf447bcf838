#include <string>

#include "platform_fixture.h"

namespace {

class DefaultFont : public HeadlessWindow {};

// Every printable ASCII character leaves ink inside its own advance (a glyph
// row wider than the glyph would be cut off, as the full stop once was).
TEST_F(DefaultFont, EveryPrintableCharacterShows) {
    for (int c = 33; c < 127; ++c) {
        ClearBackground(BLACK);
        char text[2] = {(char)c, 0};
        DrawText(text, 10, 10, 10, WHITE);
        int w = MeasureText(text, 10);
        int inside = count(10, 8, 10 + w, 24, WHITE);
        int all = count(0, 0, width, height, WHITE);
        EXPECT_GT(inside, 0) << "'" << text << "'";
        EXPECT_EQ(inside, all) << "'" << text << "'";
    }
}

}  // namespace
