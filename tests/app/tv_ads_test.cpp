// The advertising break (screen 84): the skipping rules, the countdown over
// the whole break, the end into the next screen and its theme, the channel's
// promotion and its half-time heading, the user's TV pages, the silent
// stadium, every advert drawn as a function of its time, and the "tvads"
// scene. Writes tv_ad_NN_<lang>.png (every spot once), tv_ad_page.png and
// tvads_NN.png (the scene at each VRLX_AD).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/matchday/tv_ads.h"
#include "app/media/tv_ad_spots.h"
#include "app/media/tv_screens.h"
#include "app/test_harness.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/env_var.h"

namespace {

// Drives the advertising break by writing its globals directly and calling its screen function
// alone, so that a test decides the exact time and input of each frame. openBreak puts a break at
// its start, step advances it, and the results are read back from the break's globals, from the
// pixels of the headless canvas and from the texts recorded while drawing. The globals outlive a
// case, so openBreak must come before the first step of each one. The scene test takes the longer
// way, through appTestStart and the shell's frame. The audio tests skip themselves when no device
// opens.
class TvAds : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        g_setup.home = g_world.firstClub;
        g_setup.away = g_world.firstClub + 1;
        g_tv.channel = "GRADINS TV";
    }
    // A break of `count` spots into `next`, as openTvAds leaves it.
    static void openBreak(std::vector<int> spots, int next) {
        // Takes one to three spots. The slots left over are filled with 0, which is also a real
        // spot, so g_adsCount alone tells how many belong to the break: {17} gives count 1 and
        // slots 17, 0, 0.
        g_adsCount = (int)spots.size();
        for (int i = 0; i < 3; ++i) g_adsSpots[i] = i < (int)spots.size() ? spots[i] : 0;
        g_adsIdx = 0;
        g_adsT = 0;
        g_adsNext = next;
        g_screen = SCR_TV_ADS;
    }
    // One frame of the break of dt seconds with this input.
    void step(float dt, MenuInput in = {}) {
        nextFrame();
        // The whole input is replaced on each call, so a press lasts for this one frame: the next
        // step without an argument writes an empty MenuInput.
        IN = in;
        screenTvAdsStep(dt);
    }
    static MenuInput with(bool MenuInput::*flag) {
        MenuInput in;
        in.*flag = true;
        return in;
    }
    // FNV-1a of the whole canvas.
    uint32_t canvasHash() const {
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        // The product wraps modulo 2^32, as unsigned arithmetic does. Alpha stays out of the hash,
        // so two pictures that differ in alpha alone count as equal.
        uint32_t hash = 2166136261u;
        for (int i = 0; i < w * h; ++i)
            for (unsigned char c : {px[i].r, px[i].g, px[i].b}) hash = (hash ^ c) * 16777619u;
        return hash;
    }
    uint32_t spotHash(int spot, float t) {
        nextFrame();
        ClearBackground(BLACK);
        drawAdSpot(spot, t);
        return canvasHash();
    }
    static bool stadiumSounds() {
        // Without an audio device this is false whatever was played, which is why the silence test
        // skips in that case instead of passing on nothing.
        if (!g_ok) return false;
        bool any = IsSoundPlaying(g_crowd);
        for (const Sound& s : g_fanVoice) any = any || IsSoundPlaying(s);
        return any;
    }
};

TEST_F(TvAds, PressesWithinAQuarterSecondAreIgnoredAndLaterOnesSkip) {
    struct Case {
        const char* what;
        bool MenuInput::*flag;
        float before;        // seconds into the first spot when pressed
        int spotAfter;       // g_adsIdx after the press, -1: the break ended
    } cases[] = {
        {"confirm early", &MenuInput::ok, 0.2f, 0},   {"confirm", &MenuInput::ok, 0.3f, 1},
        {"back early", &MenuInput::back, 0.2f, 0},    {"back", &MenuInput::back, 0.3f, -1},
        {"Enter", &MenuInput::enter, 0.3f, -1},       {"click early", &MenuInput::click, 0.2f, 0},
        {"click", &MenuInput::click, 0.3f, 1},
    };
    for (const Case& c : cases) {
        openBreak({1, 2, 3}, SCR_TV_INTRO);
        // The flag is set in the second of two frames alone: for 0.3 s that is an empty frame of
        // 0.25 s, then the press with the 0.05 s that completes it.
        step(c.before - 0.05f);
        step(0.05f, with(c.flag));
        if (c.spotAfter < 0) {
            EXPECT_EQ(g_screen, SCR_TV_INTRO) << c.what;
        } else {
            EXPECT_EQ(g_screen, SCR_TV_ADS) << c.what;
            EXPECT_EQ(g_adsIdx, c.spotAfter) << c.what;
        }
    }
    // Confirm on the last spot ends the break like its own time would.
    openBreak({4, 5}, SCR_HALFTIME);
    // Each press brings its own 0.3 s and so is past the quarter second of the spot it lands on.
    // The first leads to index 1, the second out of the break.
    step(0.3f, with(&MenuInput::ok));
    step(0.3f, with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_HALFTIME);
}

TEST_F(TvAds, TheCountdownCountsTheWholeBreak) {
    // A spot lasts 4.2 s, so the time left is 4.2 times the spots not yet finished, less the time
    // into the current one, rounded up. With 3 spots, index 1 and 2.0 s that is 2 x 4.2 - 2.0 =
    // 6.4, shown as 7.
    struct Case {
        int count, idx;
        float t;
        int seconds;
    } cases[] = {
        {3, 0, 0.0f, 13},   // 12.6 s rounded up
        {3, 1, 2.0f, 7},    // 8.4 - 2
        {2, 0, 0.0f, 9},    // 8.4
        {2, 1, 4.2f, 0},
        {1, 0, 9.0f, 0},    // never below 0
    };
    for (const Case& c : cases) {
        g_adsCount = c.count, g_adsIdx = c.idx, g_adsT = c.t;
        EXPECT_EQ(tvAdsSecondsLeft(), c.seconds) << c.count << " " << c.idx << " " << c.t;
    }
    // The drawn countdown of a running break, on its own clock.
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    openBreak({0, 6, 9}, SCR_TV_INTRO);
    step(0);
    EXPECT_TRUE(drawn_texts::drawn("Retour au match dans 13 s"));
    for (int i = 0; i < 8; ++i) step(0.6f);   // 4.8 s: 0.6 s into the second spot
    for (int i = 0; i < 14; ++i) step(0.1f);  // 2.0 s into it
    ASSERT_EQ(g_adsIdx, 1);
    drawn_texts::again();
    step(0);
    EXPECT_TRUE(drawn_texts::drawn("Retour au match dans 7 s"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(TvAds, TheBreakEndsIntoItsScreenWithTheThemeOnlyBeforeTheIntroduction) {
    if (!audioProbeStart()) GTEST_SKIP() << "no audio device";
    struct Case {
        std::vector<int> spots;
        int next;
        bool theme;
    } cases[] = {{{0, 1, 2}, SCR_TV_INTRO, true}, {{3, 4}, SCR_HALFTIME, false}};
    for (const Case& c : cases) {
        // The probe is cleared for each case, or the theme of the first break would still count
        // for the half-time one.
        audioProbeReset();
        openBreak(c.spots, c.next);
        int frames = 0;
        while (g_screen == SCR_TV_ADS && frames < 1000) {
            step(1.0f / 60);
            ++frames;
        }
        EXPECT_EQ(g_screen, c.next);
        // A spot's end is noticed on a frame, so each may run over by up to one. 0.07 s is a
        // little over four frames, enough for three spots.
        EXPECT_NEAR(frames / 60.0f, 4.2f * (float)c.spots.size(), 0.07f) << "a frame each spot at most";
        EXPECT_EQ(audioProbeJingle(1), c.theme) << c.next;
    }
}

TEST_F(TvAds, TheStadiumStaysSilentAllAlong) {
    if (!audioProbeStart()) GTEST_SKIP() << "no audio device";
    openBreak({7, 8, 17}, SCR_TV_INTRO);
    // 800 frames cover the 756 of a break of three spots. The sounds are started again every 100
    // frames, so each spot of 252 frames meets them at least twice.
    for (int i = 0; i < 800 && g_screen == SCR_TV_ADS; ++i) {
        if (i % 100 == 0) {   // the crowd and a chant started from elsewhere
            audioCrowd(true, 0.8f);
            PlaySound(g_fanVoice[i / 100 % CHANT_COUNT]);
        }
        step(1.0f / 60);
        // Checked after every step, so the sounds have to be gone within the very frame they were
        // started in.
        ASSERT_FALSE(stadiumSounds()) << "frame " << i;
    }
}

TEST_F(TvAds, TheChannelPromotionAndItsHalfTimeHeading) {
    // 17 is the channel's own promotion, and the negative numbers -1 and -5 must show it too. The
    // screen that follows the break picks the heading, and an empty channel name puts FOOT TV in
    // the band.
    struct Case {
        int spot, next;
        std::string channel;
        const char *heading, *sub, *band;
    } cases[] = {
        {17, SCR_TV_INTRO, "GRADINS TV", "CE SOIR", "EN DIRECT", "GRADINS TV"},
        {-1, SCR_TV_INTRO, "", "CE SOIR", "EN DIRECT", "FOOT TV"},
        {17, SCR_HALFTIME, "ANTENNE SPORT", "À SUIVRE", "LA SECONDE PÉRIODE", "ANTENNE SPORT"},
        {-5, SCR_HALFTIME, "", "À SUIVRE", "LA SECONDE PÉRIODE", "FOOT TV"},
    };
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    const std::string teams = g_world.teams[g_setup.home].shortName + " - " + g_world.teams[g_setup.away].shortName;
    for (const Case& c : cases) {
        g_tv.channel = c.channel;
        openBreak({c.spot}, c.next);
        drawn_texts::again();
        step(1.5f);
        EXPECT_TRUE(drawn_texts::drawn(c.heading)) << c.spot << " " << c.next;
        EXPECT_TRUE(drawn_texts::drawn(c.sub)) << c.spot << " " << c.next;
        EXPECT_TRUE(drawn_texts::drawn(c.band)) << c.spot;
        EXPECT_TRUE(drawn_texts::drawn(teams)) << "the banner's brand";
        EXPECT_TRUE(drawn_texts::drawn(std::string("toute l'émission sur ") + c.band + ".")) << "the slogan, from its second piece";
        EXPECT_EQ(drawn_texts::drawn("GRADINS TV") || drawn_texts::drawn("ANTENNE SPORT"), !c.channel.empty());
        const bool other = c.next == SCR_HALFTIME ? drawn_texts::drawn("CE SOIR") : drawn_texts::drawn("À SUIVRE");
        EXPECT_FALSE(other) << c.spot << " " << c.next;
    }
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    // The channel's tag is hidden with an empty channel name.
    for (const char* channel : {"GRADINS TV", ""}) {
        g_tv.channel = channel;
        openBreak({17}, SCR_TV_INTRO);
        step(0.1f);
        EXPECT_EQ(at(10, 18).r > 150, *channel != 0) << "the tag's red at (10, 18) for \"" << channel << "\"";
    }
}

TEST_F(TvAds, TvPagesFitTheCanvasAndAMissingImageShowsBlack) {
    // A 320x90 picture fits by width: 640x180, centred from y 90.
    Image img = GenImageColor(320, 90, Color{30, 90, 200, 255});
    // The scale is 640 / 320 = 2 and the height 90 x 2 = 180, which leaves bars of (360 - 180) / 2
    // = 90 pixels. A probe at y 60 therefore lies in the bar and one at y 180 in the picture.
    ASSERT_TRUE(ExportImage(img, scratch.file("page.png").c_str()));
    UnloadImage(img);
    Image gone = GenImageColor(40, 40, Color{200, 40, 40, 255});
    ASSERT_TRUE(ExportImage(gone, scratch.file("gone.png").c_str()));
    UnloadImage(gone);
    // The TV entries become pages in file order and the PANNEAU entry between them is passed over,
    // so gone.png is page 1 and not 2. Page n is drawn as spot NUM_BUILTIN_ADS + n.
    std::ofstream(CUSTOM_ADS_FILE) << "TV|" << scratch.file("page.png") << "\nPANNEAU|x.png\nTV|" << scratch.file("gone.png")
                                   << "\n";
    ASSERT_EQ(customTvAds().size(), 2u);
    ASSERT_EQ(std::remove(scratch.file("gone.png").c_str()), 0);   // deleted after it was added
    struct Case {
        int spot;
        float t;
        Color centre, top;   // (320, 180) and (320, 60)
    } cases[] = {
        {NUM_BUILTIN_ADS, 0.0f, BLACK, BLACK},                                // fading in from black
        {NUM_BUILTIN_ADS, 0.5f, Color{30, 90, 200, 255}, BLACK},              // the picture, black bars
        {NUM_BUILTIN_ADS + 1, 0.5f, BLACK, BLACK},                            // file deleted
        {NUM_BUILTIN_ADS + 1, 4.1f, BLACK, BLACK},
        {NUM_BUILTIN_ADS + 7, 2.0f, BLACK, BLACK},                            // no such page
    };
    for (const Case& c : cases) {
        nextFrame();
        // Cleared to white, so a black pixel proves that drawAdSpot painted it; over black, a spot
        // that draws nothing would pass as well.
        ClearBackground(WHITE);
        drawAdSpot(c.spot, c.t);
        for (const auto& [y, want] : {std::pair{180, c.centre}, std::pair{60, c.top}}) {
            const Color got = at(320, y);
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
                << c.spot << " at " << c.t << ", y " << y << ": " << colorText(got);
        }
    }
    openBreak({NUM_BUILTIN_ADS, NUM_BUILTIN_ADS + 1}, SCR_HALFTIME);
    step(1.0f);
    save("tv_ad_page");
    // The deleted page runs its whole 4.2 s, black, then the break ends.
    step(3.3f);
    ASSERT_EQ(g_adsIdx, 1);
    // 50 steps allow 5 s for a page of 4.2 s. The loop leaves before the pixel check once the
    // screen has changed, as the check is about the break alone.
    for (int i = 0; i < 50; ++i) {
        step(0.1f);
        if (g_screen != SCR_TV_ADS) break;
        const Color c = at(320, 180);
        EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b == 0) << g_adsT;
    }
    EXPECT_EQ(g_screen, SCR_HALFTIME);
    EXPECT_NEAR(g_adsT, 0, 1e-6);
}

TEST_F(TvAds, EachSpotIsAFunctionOfItsTimeAndDrawsItsOwnBrand) {
    const char* const BRANDS[NUM_BRAND_SPOTS] = {
        "PIXEL COLA",    "CRAMPONS+",   "GOAL FM",      "SUPER FILET", "AMIGOAL",     "FRITES DU STADE",
        "MUTUELLE DU SUPPORTER", "TURBO FIBRE", "VOLT AUTO", "PIZZA PENALTY", "8-BIT ENERGY", "BANQUE DU BUT",
        "PIXEL BURGER",  "HEXA MOBILE", "LUTIN VOYAGES", "GAZON PRO",  "CAFÉ CORNER",
    };
    std::vector<uint32_t> at2(NUM_BRAND_SPOTS);
    for (int n = 0; n < NUM_BRAND_SPOTS; ++n) at2[n] = spotHash(n, 2.0f);
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    // The second pass takes the spots in the other direction and draws each at 3.1 s before 2.0 s.
    // An animation that kept a state between frames, or depended on the spot drawn before it,
    // would give another hash than the first pass.
    for (int n = NUM_BRAND_SPOTS - 1; n >= 0; --n) {
        spotHash(n, 3.1f);
        EXPECT_EQ(spotHash(n, 2.0f), at2[n]) << "spot " << n << " drawn again at 2 s";
        EXPECT_NE(spotHash(n, 1.0f), at2[n]) << "spot " << n << " moves";
        for (int m = 0; m < n; ++m) EXPECT_NE(at2[m], at2[n]) << m << " and " << n;
        drawn_texts::again();
        spotHash(n, 2.0f);
        EXPECT_TRUE(drawn_texts::drawn(BRANDS[n])) << n << " " << BRANDS[n];
    }
    // No slogan before 0.8 s; the brand grows at size 20 first.
    drawn_texts::again();
    spotHash(3, 0.5f);
    EXPECT_FALSE(drawn_texts::drawn("Les maillots de " + g_world.teams[g_setup.home].shortName + " et de " +
                                    g_world.teams[g_setup.away].shortName + " à prix cassés !"));
    drawn_texts::again();
    spotHash(3, 1.2f);
    EXPECT_TRUE(drawn_texts::drawn("Les maillots de " + g_world.teams[g_setup.home].shortName + " et de " +
                                   g_world.teams[g_setup.away].shortName + " à prix cassés !"));
    EXPECT_TRUE(drawn_texts::drawn("SUPER FILET - RAYON FOOTBALL"));
    // The fibre's download counts to 100 % in 0.4 s.
    drawn_texts::again();
    spotHash(7, 0.2f);
    EXPECT_TRUE(drawn_texts::drawn("Téléchargement du match") && drawn_texts::drawn("50 %"));
    drawn_texts::again();
    spotHash(7, 0.5f);
    EXPECT_TRUE(drawn_texts::drawn("Match téléchargé en 0,4 s !"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(TvAds, TheBannerGrowsAndTheVignetteDarkensTheEdges) {
    // At 0 s the banner has no width: the background shows at its centre.
    nextFrame();
    ClearBackground(Color{100, 100, 100, 255});
    adSlogan("PIXEL COLA", "x", WHITE, WHITE, 0);
    EXPECT_COLOR(at(320, 250), (Color{100, 100, 100, 255}));
    EXPECT_COLOR(at(320, 20), (Color{100, 100, 100, 255})) << "below the six top bands";
    EXPECT_LT(at(320, 0).r, 100) << "the top band";
    EXPECT_LT(at(320, 359).r, 100) << "the bottom band";
    // Fully grown, it is the brand's width at size 40 plus 60, its rules in the brand colour.
    nextFrame();
    ClearBackground(Color{100, 100, 100, 255});
    adSlogan("PIXEL COLA", "x", Color{0, 255, 0, 255}, WHITE, 2.0f);
    // The name's width is capped at 540, so the banner takes at most 600 of the 640 pixels. A name
    // 200 wide would give half = (200 + 60) / 2 = 130 and edges at x 190 and 450; the probes lie
    // two or three pixels from these edges.
    const int half = (std::min(textWidth("PIXEL COLA", 40), 540) + 60) / 2;
    EXPECT_COLOR(at(320 - half + 2, 226), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(at(320 - half - 2, 226), (Color{100, 100, 100, 255}));
    EXPECT_COLOR(at(320 + half - 3, 274), (Color{0, 255, 0, 255}));
}

TEST_F(TvAds, TheSceneShowsTheSpotsItIsGiven) {
    // The given number is the first spot and the next two follow, all wrapped into 0 to 17: -1
    // gives 17, 0, 1, and 40 gives 40 - 2 x 18 = 4, then 5 and 6.
    struct Case {
        const char* ad;
        int spots[3];
    } cases[] = {{"0", {0, 1, 2}}, {"16", {16, 17, 0}}, {"-1", {17, 0, 1}}, {"40", {4, 5, 6}}};
    for (const Case& c : cases) {
        EnvVar ad("VRLX_AD", c.ad);
        appTestStart("tvads");
        ASSERT_EQ(g_screen, SCR_TV_ADS) << c.ad;
        EXPECT_EQ(g_adsNext, SCR_TV_INTRO);
        EXPECT_EQ(g_adsCount, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g_adsSpots[i], c.spots[i]) << c.ad << " spot " << i;
        EXPECT_EQ(g_tv.channel, FR_CHANNELS[0]);
    }
    for (int n = 0; n < NUM_BUILTIN_ADS; ++n) {
        EnvVar ad("VRLX_AD", std::to_string(n).c_str());
        appTestStart("tvads");
        for (int i = 0; i < 90; ++i) frame();
        char name[32];
        std::snprintf(name, sizeof name, "tvads_%02d", n);
        save(name);
    }
    // Without VRLX_AD the break keeps its own choice.
    appTestStart("tvads");
    EXPECT_EQ(g_screen, SCR_TV_ADS);
}

// Every spot once, in French and in English; the English run leaves nothing
// in French.
using TvAdsPictures = english_check::InBothLanguages<TvAds>;

TEST_P(TvAdsPictures, EverySpotOnce) {
    using namespace english_check;
    const std::string lang = GetParam();
    for (int spot = 0; spot < NUM_BUILTIN_ADS; ++spot) {
        // 2.4 s stays within the first spot's 4.2 s. Spot 17 takes its half-time wording in this
        // loop and its evening wording after it, so both go through the check for French
        // leftovers.
        openBreak({spot, spot}, spot == 17 ? SCR_HALFTIME : SCR_TV_INTRO);
        step(2.4f);
        char name[40];
        std::snprintf(name, sizeof name, "tv_ad_%02d_%s", spot, lang.c_str());
        save(name);
    }
    openBreak({17}, SCR_TV_INTRO);
    step(2.4f);
    learnNames();
    eachWord(g_tv.channel, [](const std::string& w) { g_nameWords.insert(w); });
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, TvAdsPictures, ::testing::Values("fr", "en"));

}  // namespace
