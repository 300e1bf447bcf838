// The ground of the match view: its cache key, the stadium it describes, and
// what the painting shows (stands, boards, wear, mud, frost).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "match_view_fixture.h"
#include "platform/localization.h"
#include "render/text_verbatim.h"
#include "tests/support/tree_paths.h"

namespace {

class PitchTest : public MatchViewTest {
protected:
    MatchSetup setup() const { return m.setup; }

    // The ground of a set-up, with the board order drawn from a fixed seed.
    static Image paint(const MatchSetup& s, unsigned seed = 7) {
        SetRandomSeed(seed);
        return paintPitch(s, stadiumLookFor(s));
    }
    static uint32_t rgbAt(const Image& img, int x, int y) {
        const Color c = GetImageColor(img, x, y);
        return (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b;
    }
    static bool sameImage(const Image& a, const Image& b) {
        return a.width == b.width && a.height == b.height &&
               std::memcmp(a.data, b.data, (size_t)a.width * a.height * 4) == 0;
    }
    static std::string boardsDir() {
        const std::string dir = std::string(ZV_BUILD_DIR) + "/test-output/boards";
        std::filesystem::create_directories(dir);
        return dir;
    }
    // A picture of one colour written for the boards; its path, "" when it fails.
    static std::string writePicture(const char* name, int w, int h, Color colour) {
        const std::string path = boardsDir() + "/" + name;
        Image img = GenImageColor(w, h, colour);
        const bool ok = ExportImage(img, path.c_str());
        UnloadImage(img);
        return ok ? path : std::string();
    }
    // Gives a team a stadium of four stands of `places` each.
    static void giveStadium(int team, int places, uint8_t comfort) {
        StadiumInfo& info = g_world.teams[team].stadiumInfo;
        info.initialised = 1;
        for (StandInfo& stand : info.stands) {
            stand.capacity = places;
            stand.vipSeats = 0;
            stand.comfort = comfort;
        }
    }
};

// ---------------------------------------------------------------------------
// The cache key
// ---------------------------------------------------------------------------

TEST_F(PitchTest, KeyChangesWithEachInputButNotWithStandsOrSponsor) {
    MatchSetup base = setup();
    base.turf = 97;
    struct Case {
        const char* what;
        std::function<void(MatchSetup&)> change;
        bool changes;
    } cases[] = {
        {"home team", [&](MatchSetup& s) { s.home = away; }, true},
        {"neutral venue", [](MatchSetup& s) { s.neutral = true; }, true},
        {"training drill", [](MatchSetup& s) { s.drill = 3; }, true},
        {"turf into the next five", [](MatchSetup& s) { s.turf = 94; }, true},
        {"crowd fill", [](MatchSetup& s) { s.crowdFill = 0.71f; }, true},
        {"board adverts", [](MatchSetup&) { setCustomBoardAds({"pub.png"}); }, true},
        {"turf within the same five", [](MatchSetup& s) { s.turf = 99; }, false},
        {"pitch state (it picks the slot)", [](MatchSetup& s) { s.pitch = 3; }, false},
        {"weather", [](MatchSetup& s) { s.weather = 5; }, false},
        {"stands", [&](MatchSetup&) { giveStadium(home, 20000, 1); }, false},
        {"sponsor", [&](MatchSetup&) { g_world.teams[home].shirtSponsor = "BRASSERIE"; }, false},
    };
    for (const Case& c : cases) {
        MatchSetup s = base;
        const uint64_t before = pitchKey(s);
        c.change(s);
        EXPECT_EQ(pitchKey(s) != before, c.changes) << c.what;
    }
}

TEST_F(PitchTest, TurfAndBoardRevisionNeverShareBits) {
    // 100 / 5 = 20 with revision 0, and 20 / 5 = 4 with revision 1, are two grounds.
    MatchSetup a = setup(), b = setup();
    a.turf = 100;
    b.turf = 20;
    g_boardAdsVer = 0;
    const uint64_t first = pitchKey(a);
    g_boardAdsVer = 1;
    EXPECT_NE(pitchKey(b), first);
    // Nor does a large home index reach the flags or the turf.
    a.home = 0xFFFFFF;
    b = a;
    b.neutral = true;
    EXPECT_NE(pitchKey(a), pitchKey(b));
}

TEST_F(PitchTest, AnEqualBoardListKeepsTheRevision) {
    setCustomBoardAds({"a.png", "b.png"});
    const uint32_t version = g_boardAdsVer;
    setCustomBoardAds({"a.png", "b.png"});
    EXPECT_EQ(g_boardAdsVer, version);
    setCustomBoardAds({"b.png", "a.png"});   // same names, another order
    EXPECT_EQ(g_boardAdsVer, version + 1);
    setCustomBoardAds({"b.png"});
    EXPECT_EQ(g_boardAdsVer, version + 2);
    setCustomBoardAds({});
    EXPECT_EQ(g_boardAdsVer, version + 3);
}

TEST_F(PitchTest, ASlotIsRepaintedOnlyWhenItsKeyChanges) {
    MatchSetup s = setup();
    EXPECT_TRUE(ensurePitch(s, 0));
    EXPECT_FALSE(ensurePitch(s, 0));
    s.turf = 50;
    EXPECT_TRUE(ensurePitch(s, 0));
    setCustomBoardAds({"pub.png"});
    EXPECT_TRUE(ensurePitch(s, 0));
    EXPECT_FALSE(ensurePitch(s, 0));
    EXPECT_TRUE(ensurePitch(s, 3));   // another slot has its own texture
    EXPECT_FALSE(ensurePitch(s, 0));
}

TEST_F(PitchTest, EachSlotKeepsTheStadiumItWasPaintedFor) {
    giveStadium(home, 600, 0);   // a small ground of terraces
    MatchSetup small = setup();
    MatchSetup neutral = setup();
    neutral.neutral = true;
    neutral.pitch = 3;
    ensurePitch(small, 0);
    ensurePitch(neutral, 3);
    EXPECT_FALSE(g_look.small);
    // Back to the small ground's slot, still current: its own stands come back.
    EXPECT_FALSE(ensurePitch(small, 0));
    EXPECT_TRUE(g_look.small);
    EXPECT_EQ(g_look.kind[0], 0);
    EXPECT_FALSE(ensurePitch(neutral, 3));
    EXPECT_FALSE(g_look.small);
    EXPECT_EQ(g_look.kind[0], 2);
}

// ---------------------------------------------------------------------------
// The stadium
// ---------------------------------------------------------------------------

TEST_F(PitchTest, StadiumDescription) {
    giveStadium(home, 8100, 1);
    g_world.teams[home].shirtSponsor = "BRASSERIE";
    MatchSetup s = setup();
    StadiumLook look = stadiumLookFor(s);
    EXPECT_FLOAT_EQ(look.depth[0], 10.0f);   // sqrt(8100) / 9
    EXPECT_EQ(look.kind[2], 1);
    EXPECT_FALSE(look.small);
    EXPECT_EQ(look.sponsor, "BRASSERIE");
    EXPECT_EQ(look.sponsorImage, "");        // no hook yet

    g_sponsorImagePath = [](const std::string& name) { return "logos/" + name + ".png"; };
    EXPECT_EQ(stadiumLookFor(s).sponsorImage, "logos/BRASSERIE.png");

    giveStadium(home, 100, 0);               // 400 places: small, shallow terraces
    look = stadiumLookFor(s);
    EXPECT_TRUE(look.small);
    EXPECT_FLOAT_EQ(look.depth[3], 1.2f);   // sqrt(100) / 9, at least 1.2

    s.neutral = true;                        // a neutral venue: four covered 9 m stands, no sponsor
    look = stadiumLookFor(s);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(look.depth[i], 9.0f);
        EXPECT_EQ(look.kind[i], 2);
    }
    EXPECT_FALSE(look.small);
    EXPECT_EQ(look.sponsor, "");

    s.neutral = false;
    s.drill = 2;                             // a training pitch: empty 1.2 m terraces
    look = stadiumLookFor(s);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(look.depth[i], 1.2f);
        EXPECT_EQ(look.kind[i], 0);
    }
    EXPECT_TRUE(look.small);
    EXPECT_FLOAT_EQ(look.fill, 0);
    EXPECT_EQ(look.sponsor, "");
}

TEST_F(PitchTest, StandsAndWhatLiesBehindThem) {
    const std::set<uint32_t> seats = {0x3A3F58, 0x323650}, terrace = {0x4A6B3A, 0x44633A},
                             roof = {0x8A90A8, 0x7C8298, 0x5A607A}, grass = {0x2E6B2E, 0x3A7F3A, 0x1F4F24};
    std::set<uint32_t> crowd(std::begin(CROWD), std::end(CROWD));
    crowd.insert(0x2A1E14);   // hair
    auto seatedCrowd = [&](uint32_t c) { return seats.count(c) || crowd.count(c); };

    MatchSetup neutral = setup();
    neutral.neutral = true;
    Image img = paint(neutral);
    int seen = 0;
    for (int py = 0; py < 25; ++py)   // the top stand, 9 m deep: seats and people all through
        for (int px = 40; px < 420; ++px) seen += seatedCrowd(rgbAt(img, px, py));
    EXPECT_EQ(seen, 25 * 380);
    for (int py = 0; py < 25; ++py)   // a corner of a bowl of 9 m stands is seated crowd too
        for (int px = 0; px < 25; ++px) EXPECT_TRUE(seatedCrowd(rgbAt(img, px, py))) << px << "," << py;
    UnloadImage(img);

    MatchSetup drill = setup();
    drill.drill = 1;
    img = paint(drill);
    EXPECT_TRUE(terrace.count(rgbAt(img, 200, 26)));   // 0.6 m into the top terrace: empty
    EXPECT_TRUE(grass.count(rgbAt(img, 200, 10)));     // 3.8 m: the grass behind
    EXPECT_TRUE(terrace.count(rgbAt(img, 27, 300)));   // the left terrace
    EXPECT_TRUE(grass.count(rgbAt(img, 5, 300)));
    EXPECT_TRUE(roof.count(rgbAt(img, 10, 10)));       // the corners are roofs
    EXPECT_TRUE(roof.count(rgbAt(img, 450, 640)));
    UnloadImage(img);

    giveStadium(home, 20000, 2);   // covered 15.7 m stands (11 at most): no roof within the 12 m margin
    img = paint(setup());
    for (int px = 0; px < 29; ++px) EXPECT_TRUE(seatedCrowd(rgbAt(img, px, 300))) << px;
    UnloadImage(img);
    giveStadium(home, 600, 2);     // 2.7 m deep covered stands: roof, then the concourse behind
    img = paint(setup());
    EXPECT_TRUE(seatedCrowd(rgbAt(img, 27, 300)));     // 0.6 m in
    EXPECT_TRUE(roof.count(rgbAt(img, 23, 300)));      // 1.4 m: past 2.7 - 2.2
    EXPECT_TRUE(grass.count(rgbAt(img, 10, 300)));     // a small ground has grass behind
    UnloadImage(img);
}

TEST_F(PitchTest, SameGroundAndBoardOrderSameImage) {
    const MatchSetup s = setup();
    Image a = paint(s, 11), b = paint(s, 11), c = paint(s, 12);
    EXPECT_TRUE(sameImage(a, b));
    EXPECT_FALSE(sameImage(a, c));   // the boards start with another advertiser
    // The turf and the stands do not depend on the board order.
    EXPECT_EQ(rgbAt(a, 200, 200), rgbAt(c, 200, 200));
    EXPECT_EQ(rgbAt(a, 10, 300), rgbAt(c, 10, 300));
    UnloadImage(a);
    UnloadImage(b);
    UnloadImage(c);
}

// ---------------------------------------------------------------------------
// Boards
// ---------------------------------------------------------------------------

TEST_F(PitchTest, SmallGroundBoardsGoPaintedRailRail) {
    giveStadium(home, 600, 0);
    Image img = paint(setup());
    // The twelve boards behind the goals, in painting order: top then bottom,
    // left to right. A painted board has its dark outline along its top edge;
    // a rail is a light line along its middle.
    std::string order;
    for (float x0 : {-8.0f, 6.0f, 20.0f, 34.0f, 48.0f, 62.0f})
        for (float y0 : {-6.0f, 109.0f}) {
            const int X = (int)((x0 + 12) * 5) + 30, Y = (int)((y0 + 12) * 5);
            const bool outline = rgbAt(img, X, Y) == 0x111111;
            const bool rail = rgbAt(img, X, Y + 5) == 0xE8E8E8;
            order += outline && !rail ? 'P' : rail && !outline ? 'r' : '?';
        }
    EXPECT_EQ(order, "PrrPrrPrrPrr");
    UnloadImage(img);
}

// Every advertiser's name is written whole on its 69-pixel board: beside its
// emblem in the boards' own font, or in the emblem's room, or smaller in the
// interface font; a name too long even so keeps whole words.
TEST_F(PitchTest, EveryBoardNameIsWrittenWhole) {
    const std::string out = boardsDir();
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", out + "/language.ini");
    const int W = (int)((13.8f + 12) * 5) - 12 * 5;
    for (const char* name : ADS) {
        const bool emblem = MeasureText(name, 10) <= W - 13 - 11;
        const int room = W - (emblem ? 13 : 2) - 11;
        const BoardName b = boardName(name, room);
        EXPECT_EQ(b.text, name);
        const int width = b.boardFont ? MeasureText(b.text.c_str(), b.size) : textWidthVerbatim(b.text, b.size);
        EXPECT_LE(width, room) << name;
        EXPECT_GE(b.size, 6) << name;
    }
    struct Case {
        const char* name;
        int room;
        const char* shown;
        bool boardFont;
    };
    const Case cases[] = {
        {"ZRV", 45, "ZRV", true},
        {"PIXEL COLA", 55, "PIXEL COLA", true},
    };
    for (const Case& c : cases) {
        const BoardName b = boardName(c.name, c.room);
        EXPECT_EQ(b.text, c.shown) << c.name;
        EXPECT_EQ(b.boardFont, c.boardFont) << c.name;
    }
    // A sponsor's name too long at any size: its first whole words, then "...".
    const std::string sponsor = "BRASSERIE DU NORD ET DE LA MANCHE";
    const BoardName b = boardName(sponsor, 40);
    ASSERT_GT(b.text.size(), 3u);
    EXPECT_EQ(b.text.substr(b.text.size() - 3), "...");
    const std::string kept = b.text.substr(0, b.text.size() - 3);
    EXPECT_EQ(sponsor.substr(0, kept.size() + 1), kept + " ") << b.text;
    EXPECT_LE(textWidthVerbatim(b.text, b.size), 40);
    i18n::init(out + "/none", out + "/none.ini");
}

TEST_F(PitchTest, SponsorBoardsShowTheNameOrTheImage) {
    g_world.teams[home].shirtSponsor = "BRASSERIE";
    Image img = paint(setup());
    // Board 3 (the bottom one at x 6 m) has a counter of 3: a sponsor board,
    // white with the name in navy.
    int navy = 0;
    for (int y = 605; y < 615; ++y)
        for (int x = 90; x < 159; ++x) navy += rgbAt(img, x, y) == 0x1B2A63;
    EXPECT_GT(navy, 10);
    EXPECT_EQ(rgbAt(img, 155, 613), 0xF4F4F4);
    UnloadImage(img);

    static std::string s_logo;
    s_logo = writePicture("sponsor.png", 40, 10, Color{0, 255, 0, 255});
    ASSERT_FALSE(s_logo.empty());
    g_sponsorImagePath = [](const std::string&) { return s_logo; };
    img = paint(setup());
    int shown = 0;
    for (int y = 605; y < 615; ++y)
        for (int x = 90; x < 159; ++x) shown += rgbAt(img, x, y) == 0x00FF00;
    EXPECT_GT(shown, 100);
    UnloadImage(img);
}

TEST_F(PitchTest, UserBoardImagesThatFailToLoadAreLeftOut) {
    const std::string picture = writePicture("advert.png", 30, 10, Color{255, 0, 255, 255});
    ASSERT_FALSE(picture.empty());
    const std::string dir = boardsDir();
    const std::string notPicture = dir + "/not_a_picture.png";
    FILE* f = std::fopen(notPicture.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    // A directory, a missing file and a file that is no picture are skipped;
    // the one picture fills every user board.
    setCustomBoardAds({dir, dir + "/missing.png", notPicture, picture});
    Image img = paint(setup());
    int shown = 0;
    for (int y = 0; y < PITCH_TEX_H; ++y)
        for (int x = 0; x < PITCH_TEX_W; ++x) shown += rgbAt(img, x, y) == 0xFF00FF;
    EXPECT_GT(shown, 12 * 50);   // on the boards of odd counter: six horizontal, nine vertical
    UnloadImage(img);
}

// ---------------------------------------------------------------------------
// Wear, mud and frost
// ---------------------------------------------------------------------------

// Pixels of the pitch that differ between two grounds, inside a rectangle of metres.
int differing(const Image& a, const Image& b, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (int y = (int)((y0 + 12) * 5); y < (int)((y1 + 12) * 5); ++y)
        for (int x = (int)((x0 + 12) * 5); x < (int)((x1 + 12) * 5); ++x)
            n += std::memcmp(&((Color*)a.data)[y * PITCH_TEX_W + x], &((Color*)b.data)[y * PITCH_TEX_W + x], 4) != 0;
    return n;
}

TEST_F(PitchTest, WearThresholds) {
    MatchSetup s = setup();
    s.turf = 100;
    Image perfect = paint(s);
    struct Case {
        int turf;
        bool wear, anywhere, divots;
    } cases[] = {
        {70, false, false, false},   // 70 and more: no wear at all
        {69, true, false, false},
        {29, true, false, false},
        {28, true, true, false},     // 28 and less: worn anywhere on the pitch
        {12, true, true, false},
        {11, true, true, true},      // 11 and less: divots
    };
    for (const Case& c : cases) {
        s.turf = c.turf;
        Image img = paint(s);
        EXPECT_EQ(differing(perfect, img, 0, 0, 68, 105) > 0, c.wear) << c.turf;
        // Between the wings and the middle, away from the goal mouths, only
        // the "anywhere" patches land.
        const int between = differing(perfect, img, 14, 15, 21, 90) + differing(perfect, img, 48, 15, 54, 90);
        EXPECT_EQ(between > 0, c.anywhere) << c.turf;
        int divot = 0;
        for (int y = 60; y < 585; ++y)
            for (int x = 60; x < 400; ++x) {
                const Color p = GetImageColor(img, x, y);
                divot += p.g < 70 && p.r < 75 && p.b < 40;
            }
        EXPECT_EQ(divot > 0, c.divots) << c.turf;
        UnloadImage(img);
    }
    UnloadImage(perfect);
}

TEST_F(PitchTest, MudOnlyOnAMuddyPitchAndFrostFromFrozenOn) {
    auto countColour = [](const Image& img, uint32_t colour) {
        int n = 0;
        for (int y = 0; y < PITCH_TEX_H; ++y)
            for (int x = 0; x < PITCH_TEX_W; ++x) n += rgbAt(img, x, y) == colour;
        return n;
    };
    MatchSetup s = setup();
    for (int state = 0; state <= 5; ++state) {
        s.pitch = state;
        Image img = paint(s);
        EXPECT_EQ(pitchSlotOf(s), std::min(state, 4));
        EXPECT_EQ(countColour(img, 0xF0F8FF) > 1500, state >= 4) << state;
        // Mud in the middle third: a brown well away from any stripe colour.
        int mud = 0;
        for (int y = (int)(42 * 5 + 60); y < (int)(63 * 5 + 60); ++y)
            for (int x = 200; x < 260; ++x) {
                const Color p = GetImageColor(img, x, y);
                mud += p.r > p.g;
            }
        EXPECT_EQ(mud > 100, state == 3) << state;
        UnloadImage(img);
    }
    // A state past the table paints as frozen.
    s.pitch = 4;
    Image frozen = paint(s);
    s.pitch = 5;
    Image past = paint(s);
    EXPECT_TRUE(sameImage(frozen, past));
    UnloadImage(frozen);
    UnloadImage(past);
}

TEST_F(PitchTest, MarkingsWhereTheLinesAre) {
    Image img = paint(setup());
    const uint32_t line = 0xF4F4F4;
    struct Case {
        int x, y;
    } cases[] = {
        {60, 200}, {400, 200}, {200, 60}, {200, 585}, {100, 322},   // touch, goal and halfway lines
        {229, 321}, {230, 322},                                      // centre spot
        {129, 100}, {330, 100}, {200, 142}, {200, 502},               // penalty areas
        {184, 70}, {275, 70}, {200, 87}, {200, 557},                  // goal areas
        {229, 114}, {229, 529},                                       // penalty spots
    };
    for (const Case& c : cases) EXPECT_EQ(rgbAt(img, c.x, c.y), line) << c.x << "," << c.y;
    EXPECT_NE(rgbAt(img, 200, 200), line);
    UnloadImage(img);
}

}  // namespace
