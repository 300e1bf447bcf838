// The shell's start-up: settings, vibration, the first screen, sound settings
// and the names kept untranslated.
#include <gtest/gtest.h>

#include "platform/localization.h"
#include "platform/rumble.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/world_fixture.h"

TEST(Vibration, StrengthFromTheSwitchAndTheForce) {
    struct Case {
        bool on;
        int force;
        float strength;
    } cases[] = {{true, 0, 0.45f}, {true, 1, 0.45f}, {true, 2, 0.75f}, {true, 3, 1.0f},
                 {true, 7, 1.0f},  {false, 3, 0.0f}, {false, 1, 0.0f}};
    Settings saved = g_settings;
    for (const Case& c : cases) {
        g_settings.vibration = c.on;
        g_settings.vibrationForce = c.force;
        applyVibration();
        EXPECT_FLOAT_EQ(g_rumble.strength, c.strength) << c.on << " " << c.force;
    }
    g_settings = saved;
    rumbleSetStrength(0.8f);
}

class ProtectedNames : public LocaleTest {};

TEST_F(ProtectedNames, ClubStadiumAndPlayerNamesStayWhileCountriesAreTranslated) {
    english("Allemagne\tGermany\nLumière\tLight\nStade des Pins\tPine Stadium\nBelle Étoile\tFair Star\n"
            "Fleuve\tRiver\n");
    WorldFixture world;
    int nation = world.addTeam("GER", 0);
    g_world.teams[nation].name = "Allemagne";
    g_world.teams[nation].stadium = "Fleuve";
    int club = world.addTeam("FRA", 1);
    g_world.teams[club].name = "Lumière";
    g_world.teams[club].stadium = "Stade des Pins";
    Player p;
    p.name = "Belle Étoile";
    g_world.teams[club].squad.push_back(p);
    protectWorldNames(g_world);
    EXPECT_EQ(i18n::text("Lumière"), "Lumière");
    EXPECT_EQ(i18n::text("Stade des Pins"), "Stade des Pins");
    EXPECT_EQ(i18n::text("Belle Étoile"), "Belle Étoile");
    EXPECT_EQ(i18n::text("Fleuve"), "Fleuve") << "every stadium, a national team's too";
    EXPECT_EQ(i18n::text("Allemagne"), "Germany");
}

class StartUp : public ShellTest {};

TEST_F(StartUp, AppInitReadsTheSettingsBuildsTheWorldAndOpensTheLanguageChoice) {
    WorldFixture world;
    scratch.write("vorlix.ini", "music=0\nsound=0\nmusictrack=3\nvibration=1\nvibration_force=3\n");
    g_screen = SCR_MAIN;
    appInit();
    waitWorld();
    EXPECT_EQ(g_screen, SCR_LANGUAGE);
    EXPECT_EQ(g_languageBack, SCR_SPLASH);
    EXPECT_FALSE(g_settings.music);
    EXPECT_FLOAT_EQ(g_rumble.strength, 1.0f);
    EXPECT_FALSE(audioProbeEffectsOn());
    EXPECT_FALSE(audioProbeMusicOn());
    EXPECT_EQ(audioProbeTrackMode(), 3);
    EXPECT_GT(g_world.teams.size(), 1000u);
    EXPECT_EQ(i18n::text("LANGUE / LANGUAGE"), "LANGUE / LANGUAGE");
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    rumbleSetStrength(0.8f);
}

// The world is built while the language choice and the splash show; the
// first frame of another screen waits for it. Its names are protected only
// once a language other than French is current.
TEST_F(StartUp, TheFirstScreensShowWhileTheWorldIsBuilt) {
    WorldFixture world;
    appInit();
    // The data folder is the test binary's, shared by the tests running beside
    // this one: a preference for English one of them saved must not count.
    ASSERT_TRUE(i18n::select("fr", false));
    ASSERT_EQ(g_screen, SCR_LANGUAGE);
    EXPECT_TRUE(worldBuilding());
    frame();
    g_screen = SCR_SPLASH;
    frame();
    EXPECT_TRUE(worldBuilding()) << "the first screens do not wait";
    g_screen = SCR_MAIN;
    frame();
    EXPECT_FALSE(worldBuilding());
    ASSERT_GT(g_world.teams.size(), 1000u);

    const std::string club = g_world.teams[g_world.firstClub].name, stadium = g_world.teams[g_world.firstClub].stadium;
    ASSERT_GT(club.size(), 3u);
    scratch.write("en.tsv", "@name\tEnglish\n" + club + "\tTranslated club\n" + stadium + "\tTranslated ground\n");
    ASSERT_TRUE(i18n::select("fr", false));
    frame();
    // Catalogues read again forget protected names: had the French frame
    // protected them, the shell would not protect them again below.
    i18n::init(scratch.path, scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false)) << i18n::lastError();
    EXPECT_EQ(i18n::text(club), "Translated club");
    g_screen = SCR_SPLASH;
    frame();
    EXPECT_EQ(i18n::text(club), "Translated club") << "the splash reads no name";
    g_screen = SCR_MAIN;
    frame();
    EXPECT_EQ(i18n::text(club), club);
    EXPECT_EQ(i18n::text(stadium), stadium);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}
