// Texts drawn from kept glyph runs write the pixels that drawing their glyphs
// one by one writes, alpha included: at fractional places and scales, with
// glyphs overlapping, tinted, through a transform, over several lines, into an
// image, the first time and from the cache, and again over the pixels they
// left before (copied back) or over others.
#include <algorithm>
#include <string>

#include "platform/raylib/internal.h"
#include "platform_fixture.h"

namespace {

constexpr int RUN_W = 240, RUN_H = 90;

// Draws the text as DrawTextEx places its glyphs, one DrawTextCodepoint each.
void drawGlyphByGlyph(Font font, const char* text, Vector2 at, float size, float spacing, Color tint) {
    const float scale = size / font.baseSize;
    float x = 0, y = 0;
    for (const char* p = text; *p;) {
        int n = 0;
        const int cp = GetCodepoint(p, &n);
        p += n;
        if (cp == '\n') {
            y += size + 2;  // the default line spacing
            x = 0;
            continue;
        }
        const int i = GetGlyphIndex(font, cp);
        if (cp != ' ') DrawTextCodepoint(font, cp, Vector2{at.x + x, at.y + y}, size, tint);
        x += (font.glyphs[i].advanceX ? (float)font.glyphs[i].advanceX : font.recs[i].width) * scale + spacing;
    }
}

// A background of many colours and alphas, so that blending order shows.
void background() {
    ClearBackground(Color{0, 0, 0, 0});
    DrawRectangleGradientH(0, 0, RUN_W, RUN_H, Color{20, 40, 200, 120}, Color{250, 200, 10, 255});
    for (int y = 0; y < RUN_H; y += 4) DrawRectangle(0, y, RUN_W, 2, Color{255, 255, 255, 40});
}

int differing(RenderTexture2D a, RenderTexture2D b) {
    Image ia = LoadImageFromTexture(a.texture), ib = LoadImageFromTexture(b.texture);
    int n = 0;
    for (int i = 0; i < RUN_W * RUN_H; ++i) n += !sameColor(((Color*)ia.data)[i], ((Color*)ib.data)[i]);
    UnloadImage(ia);
    UnloadImage(ib);
    return n;
}

class GlyphRuns : public HeadlessWindow {
protected:
    Font dejavu{};
    RenderTexture2D runs{}, glyphs{};
    void SetUp() override {
        HeadlessWindow::SetUp();
        dejavu = LoadFontEx(DEJAVU, 20, nullptr, 0);
        SetTextureFilter(dejavu.texture, TEXTURE_FILTER_POINT);
        runs = LoadRenderTexture(RUN_W, RUN_H);
        glyphs = LoadRenderTexture(RUN_W, RUN_H);
    }
    void TearDown() override {
        UnloadRenderTexture(runs);
        UnloadRenderTexture(glyphs);
        UnloadFont(dejavu);
        HeadlessWindow::TearDown();
    }
};

}  // namespace

TEST_F(GlyphRuns, DrawTheSamePixelsAsTheirGlyphs) {
    struct Case {
        const char* what;
        bool trueType;
        const char* text;
        Vector2 at;
        float size, spacing, scale;  // scale: a transform around the drawing
        Color tint;
    } cases[] = {
        {"built-in font", false, "Zorvane 2 - 1", {4, 4}, 10, 1, 1, WHITE},
        {"built-in font, doubled", false, "Éèàç MATCH", {3.5f, 20.25f}, 20, 2, 1, Color{255, 225, 90, 200}},
        {"half size, fractional place", true, "Entrée des joueurs", {7.25f, 3.5f}, 10, 1, 1, WHITE},
        {"overlapping glyphs", true, "WAVAW wawa", {2, 30}, 22, -4, 1, Color{10, 200, 250, 150}},
        {"through a transform", true, "France - Argentine", {5, 5}, 10, 1, 1.5f, Color{235, 240, 255, 255}},
        {"two lines", true, "Coupe du monde\nCAN, Euro", {11.5f, 40}, 13, 1, 1, Color{0, 0, 0, 170}},
    };
    for (const Case& c : cases) {
        const Font font = c.trueType ? dejavu : GetFontDefault();
        for (int pass = 0; pass < 2; ++pass) {  // the second from the kept runs
            for (RenderTexture2D* rt : {&runs, &glyphs}) {
                BeginTextureMode(*rt);
                background();
                rlPushMatrix();
                rlScalef(c.scale, c.scale, 1);
                if (rt == &runs) DrawTextEx(font, c.text, c.at, c.size, c.spacing, c.tint);
                else drawGlyphByGlyph(font, c.text, c.at, c.size, c.spacing, c.tint);
                rlPopMatrix();
                EndTextureMode();
            }
            EXPECT_EQ(differing(runs, glyphs), 0) << c.what << ", pass " << pass;
        }
    }
}

// A text drawn again where it was, over the same pixels with the same tint,
// gets back what it left; over a pixel that changed, in another tint, cut
// by a scissor or into another target, it is drawn anew.
TEST_F(GlyphRuns, DrawnAgainOverOtherPixelsTheyBlendAnew) {
    RenderTexture2D other = LoadRenderTexture(RUN_W, RUN_H);
    struct Step {
        const char* what;
        RenderTexture2D* target;  // null: `runs`
        int changedPixel;         // a pixel under the text drawn over first, -1 none
        Color tint;
        bool scissor;
    } steps[] = {
        {"first", nullptr, -1, WHITE, false},          {"the same again", nullptr, -1, WHITE, false},
        {"a pixel changed", nullptr, 30, WHITE, false}, {"the same again", nullptr, -1, WHITE, false},
        {"another tint", nullptr, -1, Color{255, 200, 0, 180}, false},
        {"through a scissor", nullptr, -1, WHITE, true}, {"another target", &other, -1, WHITE, false},
        {"back", nullptr, -1, WHITE, false},
    };
    for (const Step& st : steps) {
        for (RenderTexture2D* rt : {st.target ? st.target : &runs, &glyphs}) {
            BeginTextureMode(*rt);
            background();
            if (st.changedPixel >= 0) DrawPixel(st.changedPixel, 14, Color{255, 0, 0, 255});
            if (st.scissor) BeginScissorMode(0, 0, 60, 40);
            if (rt == &glyphs) drawGlyphByGlyph(dejavu, "Coup franc", Vector2{20, 8}, 20, 1, st.tint);
            else DrawTextEx(dejavu, "Coup franc", Vector2{20, 8}, 20, 1, st.tint);
            if (st.scissor) EndScissorMode();
            EndTextureMode();
        }
        EXPECT_EQ(differing(st.target ? *st.target : runs, glyphs), 0) << st.what;
    }
    UnloadRenderTexture(other);
}

TEST_F(GlyphRuns, IntoAnImageAndUnderAScissorToo) {
    Image a = GenImageColor(RUN_W, RUN_H, Color{40, 80, 120, 200}), b = ImageCopy(a);
    ImageDrawTextEx(&a, dejavu, "Tirs au but", Vector2{6.5f, 9}, 17, 1, Color{250, 250, 250, 180});
    rlx::drawIntoImage(&b, [&] { drawGlyphByGlyph(dejavu, "Tirs au but", Vector2{6.5f, 9}, 17, 1, Color{250, 250, 250, 180}); });
    int n = 0;
    for (int i = 0; i < RUN_W * RUN_H; ++i) n += !sameColor(((Color*)a.data)[i], ((Color*)b.data)[i]);
    EXPECT_EQ(n, 0) << "image";
    UnloadImage(a);
    UnloadImage(b);

    for (RenderTexture2D* rt : {&runs, &glyphs}) {
        BeginTextureMode(*rt);
        background();
        BeginScissorMode(20, 5, 50, 12);
        if (rt == &runs) DrawTextEx(dejavu, "Prolongation", Vector2{10, 4}, 20, 2, WHITE);
        else drawGlyphByGlyph(dejavu, "Prolongation", Vector2{10, 4}, 20, 2, WHITE);
        EndScissorMode();
        EndTextureMode();
    }
    EXPECT_EQ(differing(runs, glyphs), 0) << "scissor";
}

TEST_F(GlyphRuns, AChangedAtlasIsReadAgain) {
    DrawTextEx(dejavu, "Olympique", Vector2{4, 4}, 20, 2, WHITE);
    Image atlas = LoadImageFromTexture(dejavu.texture);
    for (int i = 0; i < atlas.width * atlas.height; ++i) {  // every glyph's ink inverted
        Color& c = ((Color*)atlas.data)[i];
        c.a = (unsigned char)(255 - c.a);
    }
    UpdateTexture(dejavu.texture, atlas.data);
    UnloadImage(atlas);
    for (RenderTexture2D* rt : {&runs, &glyphs}) {
        BeginTextureMode(*rt);
        background();
        if (rt == &runs) DrawTextEx(dejavu, "Olympique", Vector2{4, 4}, 20, 2, WHITE);
        else drawGlyphByGlyph(dejavu, "Olympique", Vector2{4, 4}, 20, 2, WHITE);
        EndTextureMode();
    }
    EXPECT_EQ(differing(runs, glyphs), 0);
}

// The kept texts are those the last half second drew: a text drawn at a new
// place every frame, or a page left, is let go, while a text drawn every
// frame stays kept and draws as its glyphs do.
TEST_F(GlyphRuns, TextsNotDrawnForHalfASecondAreLetGo) {
    const int frames = 3 * rlx::TEXT_RUNS_IDLE_FRAMES;
    auto frame = [&](int f, bool moving) {
        for (RenderTexture2D* rt : {&runs, &glyphs}) {
            BeginTextureMode(*rt);
            background();
            if (rt == &runs) DrawTextEx(dejavu, "Temps additionnel", Vector2{4, 4}, 20, 1, WHITE);
            else drawGlyphByGlyph(dejavu, "Temps additionnel", Vector2{4, 4}, 20, 1, WHITE);
            if (moving && rt == &runs) DrawTextEx(dejavu, "Contre-attaque", Vector2{(float)(f % 100), 40}, 20, 1, WHITE);
            EndTextureMode();
        }
        EndDrawing();
        BeginDrawing();
    };
    for (int f = 0; f < frames; ++f) frame(f, true);
    EXPECT_LE(rlx::textRunsKept(), (size_t)(1 + 2 * rlx::TEXT_RUNS_IDLE_FRAMES)) << "the moving text's old places";
    for (int f = 0; f < frames; ++f) frame(f, false);
    EXPECT_EQ(rlx::textRunsKept(), 1u) << "only the text drawn every frame";
    EXPECT_GT(rlx::textRunsBytes(), 0u);
    EXPECT_EQ(differing(runs, glyphs), 0) << "the kept text";
}

// Texts drawn with no frame ended, each at once a new one and large (its
// kept pixels as many as a kept text may have), stay within the cache's room.
TEST_F(GlyphRuns, ManyNewTextsStayWithinTheirRoom) {
    BeginTextureMode(runs);
    size_t most = 0;
    for (int i = 0; i < 1500; ++i) {
        background();
        DrawTextEx(dejavu, TextFormat("Journée %04d", i), Vector2{2, 2}, 40, 1, WHITE);
        most = std::max(most, rlx::textRunsBytes());
    }
    EndTextureMode();
    EXPECT_LE(most, rlx::TEXT_RUNS_MAX_BYTES + (rlx::TEXT_RUNS_MAX_BYTES >> 4));
    EXPECT_GT(most, rlx::TEXT_RUNS_MAX_BYTES / 2) << "the texts are kept while there is room";
}
