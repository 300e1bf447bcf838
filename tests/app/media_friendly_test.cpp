// The player's files on a France - Argentina friendly played from its
// ceremony: the walk-out music given to "Match amical" plays as the teams
// come out and fades before the anthems, France's anthem is the player's
// file with its name as title, and a shirt sponsor's logo reaches the
// stadium boards through the renderer's hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/matchday/match_screen.h"
#include "app/media/sponsors.h"
#include "app/media/walk_music.h"
#include "app/test_harness.h"
#include "audio/audio.h"
#include "audio/audio_local.h"
#include "render/match_view.h"
#include "render/render.h"
#include "tests/app/audio_probe.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/env_var.h"
#include "tests/support/tree_paths.h"

namespace fs = std::filesystem;

namespace {

// Checks that the player's own music and images reach the match. The fixture starts the audio
// probe and gives two copies of a test tone to the friendly's walk-out and to France's anthem. One
// test then plays the ceremony frame by frame, watching the sound's state; the other plays nothing
// and asks stadiumLookFor about changing shirt sponsors. The lists and the renderer's hook are
// globals, so TearDown empties them before the base class finishes.
class MediaOnFriendly : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        ASSERT_TRUE(audioProbeStart());
        const fs::path tone = fs::path(ZV_SOURCE_DIR) / "tests/platform/data/tone.ogg";
        fs::copy_file(tone, scratch.file("entree.ogg"));
        // The title shown during the anthem is expected to be this file's name without its
        // extension.
        fs::copy_file(tone, scratch.file("Ma Marseillaise.ogg"));
        // Raised by hand so that no loader replaces the map set on the next line.
        g_walkLoaded = true;
        g_walkFiles = {{"Match amical", scratch.file("entree.ogg")}};
        audioSetAnthemFile("FRA", scratch.file("Ma Marseillaise.ogg"));
    }
    void TearDown() override {
        audioWalkoutStop();
        audioStopAnthem();
        audioSetAnthemFile("FRA", "");
        g_walkFiles.clear();
        g_walkLoaded = false;
        g_sponsors.clear();
        g_sponsorsLoaded = false;
        releaseSponsorLogos();
        g_sponsorImagePath = nullptr;
        MatchdayTest::TearDown();
    }
};

TEST_F(MediaOnFriendly, WalkOutMusicFadesBeforeFrancesOwnAnthem) {
    // Set before appTestStart so that the match opens with its ceremony, which the assertion below
    // confirms.
    EnvVar cer("VRLX_CER", "1");
    appTestStart("anthem");
    ASSERT_NE(g_match, nullptr);
    ASSERT_TRUE(g_match->ceremony);
    bool walked = false, fadedBeforeAnthem = false;
    std::set<std::string> titles;
    // At most 7200 frames, two minutes at 60 a second. The loop ends sooner once France's title is
    // seen, the ceremony is over or the match is gone.
    for (int f = 0; f < 60 * 120 && !titles.count("Ma Marseillaise") && g_match && g_match->ceremony; ++f) {
        frame();
        // A frame may release the match, so the pointer is tested again before it is read.
        if (!g_match) break;
        walked = walked || audioWalkoutPlaying();
        // Looked at only until the first title appears. Once an anthem is asked for or the
        // ceremony reaches state 10, one frame with the walk-out music stopped or fading is
        // enough.
        if (titles.empty() && (g_match->anthemRequest >= 0 || g_match->ceremonyState >= 10))
            fadedBeforeAnthem = fadedBeforeAnthem || !audioWalkoutPlaying() || g_walkFade >= 0;
        if (!g_match->anthemTitle.empty()) titles.insert(g_match->anthemTitle);
    }
    EXPECT_TRUE(walked) << "the walk-out music played";
    EXPECT_TRUE(fadedBeforeAnthem);
    EXPECT_TRUE(titles.count("Ma Marseillaise")) << "France's anthem is the player's file";
    EXPECT_FALSE(audioWalkoutPlaying()) << "the anthem stops what is left of it";
}

TEST_F(MediaOnFriendly, AShirtSponsorsLogoReachesTheBoards) {
    g_sponsorImagePath = sponsorImagePath;
    g_sponsorsLoaded = true;
    // sponsorImagePath answers with the first entry of the name, so "Marque" gives no image
    // although its second entry has one. The image files are not made here: the path is passed on
    // without being opened.
    g_sponsors = {{"Marque", ""}, {"Marque", scratch.file("logo.png")}, {"Autre", scratch.file("autre.png")}};
    const int home = club("Stade Brestois 29"), away = club("FC Lorient");
    ASSERT_GE(home, 0);
    ASSERT_GE(away, 0);
    // The world's team is changed in place and put back after the loop, which has only EXPECT
    // checks and so runs to its end.
    const std::string kept = g_world.teams[home].shirtSponsor;
    struct Case {
        const char* sponsor;
        std::string image;   // what the boards are given
    } cases[] = {{"Autre", scratch.file("autre.png")}, {"Marque", ""}, {"Inconnue", ""}, {"", ""}};
    for (const Case& c : cases) {
        g_world.teams[home].shirtSponsor = c.sponsor;
        MatchSetup setup;
        setup.home = home;
        setup.away = away;
        setup.stadium = g_world.teams[home].stadium;
        const StadiumLook look = stadiumLookFor(setup);
        EXPECT_EQ(look.sponsor, c.sponsor);
        EXPECT_EQ(look.sponsorImage, c.image) << c.sponsor;
    }
    g_world.teams[home].shirtSponsor = kept;
}

}  // namespace
