/*
 * Draws the pieces of a show stage one at a time (backdrop, podium block, audience) and checks
 * their pixels against positions and colours worked out here. Time is passed in as an argument, so
 * lights and crowd can be tested at chosen moments and give the same picture again. The backdrop
 * is drawn at two heights in some tests, to show that its parts move with top.
 */
#include <string>

#include "render_fixture.h"

// A namespace of its own: "Stage" here is the fixture, not a competition's stage.
namespace stage_tests {

class Stage : public RenderCanvas {
protected:
    // Runs of one colour along a row: (first x, length) of each.
    std::vector<std::pair<int, int>> runs(int y, Color c) const {
        std::vector<std::pair<int, int>> out;
        for (int x = 0; x < 640; ++x) {
            if (!sameColor(at(x, y), c)) continue;
            // A pixel directly after the last run extends it; any gap starts a new one. Matches at
            // x 20, 21 and 23 give (20, 2) and (23, 1).
            if (!out.empty() && out.back().first + out.back().second == x)
                ++out.back().second;
            else
                out.push_back({x, 1});
        }
        return out;
    }
};

TEST_F(Stage, SpotlightsCoolOrWarm) {
    struct Case {
        bool celebrating;
        int lamps;
    } cases[] = {{false, 3}, {true, 5}};
    long warmth[2] = {0, 0};  // red minus blue over the lit hall
    for (const auto& c : cases) {
        for (int top : {52, 62}) {
            clear();
            stageBackdrop(top, 1.0f, c.celebrating);
            EXPECT_EQ((int)runs(top - 2, rgb(0x3C3C46)).size(), c.lamps) << "top " << top;
        }
        // The canvas still holds the picture for top 62 here, so both sums cover the same area of
        // the same layout.
        for (int y = 140; y < 260; ++y)
            for (int x = 60; x < 580; ++x) warmth[c.celebrating] += at(x, y).r - at(x, y).b;
    }
    EXPECT_GT(warmth[1], warmth[0]) << "celebration lamps are warm, the others cool";
}

TEST_F(Stage, ValanceFringe) {
    for (int top : {52, 62}) {
        clear();
        // The celebrating flag changes along with top, so the fringe is checked in both moods.
        stageBackdrop(top, 0.4f, top == 62);
        auto tassels = runs(top + 7, rgb(0xE6B43C));
        // The assertion stops the test on a wrong count, so front and back below are not called on
        // an empty list. Tassels are 2 wide with a gap of 1: 20 + 199 * 3 = 617.
        ASSERT_EQ(tassels.size(), 200u) << "top " << top;
        EXPECT_EQ(tassels.front().first, 20);
        EXPECT_EQ(tassels.back().first, 617);
        for (const auto& t : tassels) EXPECT_EQ(t.second, 2);
        EXPECT_COLOR(at(300, top + 2), rgb(0x5E1023)) << "the valance";
        EXPECT_COLOR(at(19, top + 20), BG) << "the stage starts at x 20";
        EXPECT_COLOR(at(620, top + 20), BG) << "and ends before x 620";
        EXPECT_FALSE(sameColor(at(300, 303), BG)) << "the hall reaches y 303";
        EXPECT_COLOR(at(300, 304), BG);
    }
}

TEST_F(Stage, LightsTwinkle) {
    // One light in five is off, the set changing 2.5 times a second. Lights
    // behind the video wall or the curtains are hidden.
    for (float t : {0.0f, 0.4f, 0.8f, 3.3f}) {
        clear();
        stageBackdrop(52, t, false);
        int shown = 0, off = 0;
        for (int i = 0; i < 46; ++i) {
            // Repeats the placement of the lights: number 1 is at x 129, y 111. The remainders
            // spread them over 576 columns and 70 rows.
            int x = 32 + (97 * i) % 576, y = 52 + (53 * i) % 70 + 6;
            // The wall covers x 202 to 437 down to y 112, the curtains cover both sides, and the
            // valance hides the first 8 rows.
            bool hidden = (x >= 202 && x < 438 && y < 52 + 61) || x < 54 || x >= 586 || y < 52 + 8;
            if (hidden) continue;
            Color c = at(x, y);
            // At t 0 lights 0, 5, 10 and so on are off. At 0.4 the step is 1 and number 2 follows,
            // as 1 + 14 = 15.
            bool expectedOff = ((int)(2.5f * t) + 7 * i) % 5 == 0;
            // An unlit light shows more blue than red, a lit one does not.
            EXPECT_EQ(c.r < c.b, expectedOff) << "light " << i << " t " << t;
            ++shown;
            off += expectedOff;
        }
        // These guards keep the loop from passing with nearly all lights hidden, none off or all
        // off.
        EXPECT_GT(shown, 10);
        EXPECT_GT(off, 0) << "t " << t;
        EXPECT_LT(off, shown);
    }
}

// Ranks count from 0. Those outside 0 to 2 are bronze, including -1, and still show rank plus one.
TEST_F(Stage, PodiumColoursAndNumbers) {
    const Color ink = rgb(0x1E181E);
    struct Case {
        int rank;
        const char* number;
        int metal;  // 0 gold, 1 silver, 2 bronze
    } cases[] = {{0, "1", 0}, {1, "2", 1}, {2, "3", 2}, {7, "8", 2}, {-1, "0", 2}, {99, "100", 2}};
    const Color body[3] = {rgb(0xF0C43C), rgb(0xC4CEDE), rgb(0xCD8446)};
    for (const auto& c : cases) {
        clear();
        // The block is centred on x 200, 80 wide, and runs from y 150 to its foot at 250, so it
        // covers x 160 to 239.
        podiumBlock(200, 150, 250, 80, c.rank);
        // Below the top highlight and right of the side one: the gradient's upper rows.
        Color face = at(200 + 30, 150 + 4);
        Color top = body[c.metal];
        EXPECT_NEAR(face.r, top.r, 8) << "rank " << c.rank;
        EXPECT_NEAR(face.g, top.g, 8) << "rank " << c.rank;
        EXPECT_NEAR(face.b, top.b, 8) << "rank " << c.rank;
        Color low = at(200 + 30, 249);
        EXPECT_NEAR(low.r, (int)(top.r * 0.55f), 4) << "the step darkens to 0.55 at its foot";
        // The number is the rank plus one, centred, size 20, in ink.
        std::vector<Color> podium = grab(160, 150, 80, 40);
        clear();
        // Draws the expected number alone on white at the same place. Only the ink pixels are
        // compared, because the backgrounds differ.
        DrawRectangle(160, 150, 80, 40, WHITE);
        drawTextCentered(c.number, 200, 158, 20, ink, false);
        std::vector<Color> text = grab(160, 150, 80, 40);
        int inked = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            EXPECT_EQ(sameColor(podium[i], ink), sameColor(text[i], ink)) << "rank " << c.rank << " pixel " << i;
            inked += sameColor(text[i], ink);
        }
        // A blank text would match a blank podium, so some ink is required.
        EXPECT_GT(inked, 10);
    }
    clear();
    DrawRectangle(100, 100, 200, 200, WHITE);
    podiumBlock(200, 150, 250, 80, 2);
    // One pixel outside the block on each side, just below its foot: the white ground is darkened
    // on the right only.
    EXPECT_LT(at(200 + 41, 251).r, 255) << "the shadow falls right and below";
    EXPECT_EQ(at(200 - 41, 251).r, 255);
}

TEST_F(Stage, QuietAudienceIsStill) {
    const Color hand = rgb(0xE0B48C);
    auto count = [&](Color c) {
        int n = 0;
        for (int y = 200; y < 360; ++y)
            for (int x = 0; x < 640; ++x) n += sameColor(at(x, y), c);
        return n;
    };
    // Counts nearly white pixels, the mark by which lit phones are recognised.
    auto phoneScreens = [&]() {
        int n = 0;
        for (int y = 200; y < 360; ++y)
            for (int x = 0; x < 640; ++x) n += at(x, y).r > 240 && at(x, y).g > 240 && at(x, y).b > 240;
        return n;
    };
    clear();
    stageAudience(316, 36, 0.2f, false);
    // The quiet picture is the reference for both halves: quiet frames must equal it at other
    // times, cheering frames must all differ from it.
    std::vector<Color> still = grab(0, 200, 640, 160);
    for (float t : {0.45f, 1.3f, 3.7f}) {
        clear();
        stageAudience(316, 36, t, false);
        EXPECT_TRUE(samePixels(still, grab(0, 200, 640, 160))) << "t " << t;
        EXPECT_EQ(count(hand), 0);
        EXPECT_EQ(phoneScreens(), 0);
    }
    int hands = 0, phones = 0, moved = 0;
    for (float t : {0.2f, 0.45f, 1.3f, 3.7f}) {
        clear();
        stageAudience(316, 36, t, true);
        hands += count(hand);
        phones += phoneScreens();
        moved += !samePixels(still, grab(0, 200, 640, 160));
    }
    EXPECT_GT(hands, 0);
    EXPECT_GT(phones, 0);
    // Even the frame at 0.2, the time of the reference, has to differ.
    EXPECT_EQ(moved, 4);
    // Row spacing (step 171 mod 65536) / 512: 12 for 36, 10 for 32.
    for (int step : {36, 32}) {
        clear();
        stageAudience(300, step, 0.0f, false);
        // 36 * 171 / 512 is cut to 12 and 32 * 171 / 512 to 10, so the last drawn row is 342 or
        // 336.
        int v = step == 36 ? 12 : 10;
        Box b = drawnBox(0, 250, 640, 360);
        EXPECT_EQ(b.y1, 300 + 2 * v + 2 * 2 + 3 + v - 1) << "the front row's shoulders end, step " << step;
    }
}

}  // namespace stage_tests
