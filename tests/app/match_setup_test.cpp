// The preparation of a match: the friendly's devices and broadcast, the
// weather of a muddy pitch, a career fixture's first leg, broadcast and
// floodlights, the venue rules, the studio crew, and the launch of the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/matchday/locker.h"
#include "app/settings.h"
#include "club/stadium.h"
#include "competition/kickoff.h"
#include "render/render.h"
#include "tests/app/matchday_fixture.h"
#include "world/text.h"

namespace {

std::vector<int> controls(const MatchSetup& s) { return std::vector<int>(std::begin(s.control), std::end(s.control)); }

using MatchPrep = MatchdayTest;

TEST_F(MatchPrep, AFriendlyIsSteeredByKeyboardOneOrTheFirstGamepad) {
    const int home = nation("FRA"), away = nation("BRA");
    startSetup(home, away, false, 7, 3);
    EXPECT_EQ(controls(g_setup), (std::vector<int>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(g_mctx.career, false);
    EXPECT_EQ(g_mctx.comp, 7);
    EXPECT_EQ(g_mctx.match, 3);
    EXPECT_EQ(g_mctx.returnScreen, SCR_MAIN);
    EXPECT_EQ(g_setup.stageText, "Match amical");
    EXPECT_EQ(g_screen, SCR_SETUP);
    EXPECT_EQ(g_setupRow, 0);

    headlessGamepadConnect(0, "pad");
    nextFrame();
    g_setupRow = 5;
    startSetup(home, away, false, 0, 0);
    EXPECT_EQ(controls(g_setup), (std::vector<int>{-1, -1, 0, -1, -1, -1}));
    EXPECT_EQ(g_setupRow, 0);
}

TEST_F(MatchPrep, FullManagerGivesNoDeviceASide) {
    const int user = g_world.firstClub, other = g_world.firstClub + 1;
    startCareer(user);
    const int comp = addLeagueRound({{user, other}}, 6);
    headlessGamepadConnect(0, "pad");
    headlessGamepadConnect(1, "pad");
    nextFrame();

    startSetup(user, other, true, comp, 0);
    EXPECT_EQ(controls(g_setup), (std::vector<int>{-1, -1, 0, -1, -1, -1})) << "the user's side on the first pad";
    EXPECT_EQ(g_setup.managedSide, -1);
    EXPECT_EQ(g_mctx.returnScreen, SCR_HUB);
    EXPECT_EQ(g_setup.stageText, "Championnat test - Journée 5");

    g_career.season.controlledTeams = {user, other};
    startSetup(user, other, true, comp, 0);
    EXPECT_EQ(controls(g_setup), (std::vector<int>{-1, -1, 0, 1, -1, -1})) << "both sides, pads first";

    g_career.manager.fullManagerMode = 1;
    g_career.manager.assistantSubs = 1;
    startSetup(other, user, true, comp, 0);
    EXPECT_EQ(controls(g_setup), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(g_setup.managedSide, 1);
    EXPECT_TRUE(g_setup.autoSubs);
}

TEST_F(MatchPrep, TwoNationalTeamsPlayATelevisedEveningFriendly) {
    startSetup(nation("FRA"), nation("ARG"), false, -1, -1);
    EXPECT_TRUE(g_setup.televised);
    EXPECT_EQ(g_setup.channel, "GRADINS TV");
    EXPECT_EQ(g_tv.channel, "GRADINS TV");
    EXPECT_EQ(g_tv.voice, std::string(TV_CREWS[CREW_A].voice));
    EXPECT_TRUE(g_setup.anthems);
    EXPECT_EQ(g_setup.kickoffTime, "20h45");
    EXPECT_TRUE(g_setup.evening);
    EXPECT_TRUE(g_setup.goalTune);
    EXPECT_GE(g_setup.crowdFill, 0.2f);
    EXPECT_EQ(g_setup.attendance, static_cast<int>(g_setup.crowdFill * 60000.0f));
    EXPECT_EQ(g_setup.stadium, g_world.teams[nation("FRA")].stadium);
    EXPECT_EQ(g_setup.referee, (int)(hashStr(g_world.teams[nation("FRA")].name + g_world.teams[nation("ARG")].name) % 33));
}

TEST_F(MatchPrep, AWeakClubsFriendlyIsNotTelevised) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    g_world.teams[home].strength = 61;
    g_tv.channel = "AVANT";
    startSetup(home, away, false, 0, 0);
    EXPECT_FALSE(g_setup.televised);
    EXPECT_FALSE(g_setup.goalTune);
    EXPECT_FALSE(g_setup.anthems);
    EXPECT_EQ(g_tv.channel, "AVANT") << "an untelevised preparation leaves the last broadcast";
    g_world.teams[home].strength = 62;
    startSetup(home, away, false, 0, 0);
    EXPECT_TRUE(g_setup.goalTune);
    EXPECT_FALSE(g_setup.televised);
}

TEST_F(MatchPrep, AMuddyPitchTurnsToAStormFourTimesInTen) {
    g_settings.pitch = 3;
    int storms = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        g_rng = Rng(seed * 7919ull);
        startSetup(g_world.firstClub, g_world.firstClub + 1, false, 0, 0);
        ASSERT_EQ(g_setup.precipitation, 2);
        if (g_setup.weather == 4) ++storms;
        else ASSERT_EQ(g_setup.weather, 3) << "otherwise rain";
    }
    EXPECT_NEAR(storms / 1000.0, 0.40, 0.05);
}

TEST_F(MatchPrep, FixedPitchSettingsGiveTheirWeather) {
    const int weather[5] = {2, 1, 3, 3, 5}, rain[5] = {0, 0, 2, 2, 3};
    for (int pitch : {0, 1, 2, 4}) {
        g_settings.pitch = pitch;
        startSetup(g_world.firstClub, g_world.firstClub + 1, false, 0, 0);
        EXPECT_EQ(g_setup.weather, weather[pitch]) << pitch;
        EXPECT_EQ(g_setup.precipitation, rain[pitch]) << pitch;
        EXPECT_EQ(g_setup.pitch, pitch);
    }
}

TEST_F(MatchPrep, ASecondLegCarriesTheFirstLegAsThisMatchsSidesScoredIt) {
    const int a = g_world.firstClub, b = g_world.firstClub + 1;
    startCareer(a);
    Competition cup;
    cup.name = "Coupe test";
    cup.format = FMT_CUP;
    cup.kind = 8;
    cup.addKOStage({{a, b}}, 2, 10, "Huitièmes de finale", false);
    cup.matches[0].homeGoals = 2;   // a beat b 2-1 at home
    cup.matches[0].awayGoals = 1;
    cup.matches[0].played = 1;
    const int comp = addSeasonComp(cup);
    ASSERT_EQ(g_career.season.competitions[comp].matches[1].home, b);

    startSetup(b, a, true, comp, 1);
    EXPECT_TRUE(g_setup.secondLeg);
    EXPECT_EQ(g_setup.firstLegHome, 1);
    EXPECT_EQ(g_setup.firstLegAway, 2);
    EXPECT_TRUE(g_setup.needWinner);
    EXPECT_EQ(g_setup.stageText, "Coupe test - Huitièmes de finale (retour)");

    g_career.season.competitions[comp].matches[0].played = 0;
    startSetup(b, a, true, comp, 1);
    EXPECT_FALSE(g_setup.secondLeg) << "a first leg not played yet";
    startSetup(a, b, true, comp, 0);
    EXPECT_FALSE(g_setup.secondLeg);
}

// The first fixture of a level-`level` league round in September whose
// kick-off is Saturday or Sunday 15:00, -1 none.
int threeOClockFixture(int& comp, int level) {
    std::vector<Pairing> pairs;
    for (int i = 0; i < 20; ++i) {
        const int h = g_world.firstClub + 10 + 2 * i, a = h + 1;
        pairs.push_back({h, a});
        for (int t : {h, a}) {
            if ((int)g_levelCache.size() <= t) g_levelCache.resize(t + 1, 99);
            g_levelCache[t] = (int16_t)level;
        }
    }
    comp = MatchPrep::addLeagueRound(pairs, 6.0);   // September
    Round later;
    later.date = 7.0;
    later.name = "Journée 6";
    g_career.season.competitions[comp].stages[0].rounds.push_back(later);   // not the last matchday
    // The league of a pool of that tier, so that it kicks off at that level's times.
    Pyramid pyramid;
    pyramid.key = "FRA";
    Pool pool;
    pool.tier = level;
    pool.leagueComps = {comp};
    pyramid.pools.push_back(pool);
    g_career.pyramids.push_back(pyramid);
    for (int m = 0; m < (int)pairs.size(); ++m)
        if (kickoffMinutes(comp, m) % 1440 == 15 * 60) return m;
    return -1;
}

TEST_F(MatchPrep, LowerLeaguesAtThreeInSeptemberHaveNoTelevisionNorFloodlights) {
    startCareer(g_world.firstClub);
    int comp = -1;
    const int m = threeOClockFixture(comp, 3);
    ASSERT_GE(m, 0) << "a 15:00 kick-off in the round";
    const MatchRes f = g_career.season.competitions[comp].matches[m];
    startSetup(f.home, f.away, true, comp, m);
    EXPECT_EQ(g_setup.kickoffTime, "15h00");
    EXPECT_FALSE(g_setup.evening);
    EXPECT_FALSE(g_setup.televised);
    EXPECT_FALSE(g_setup.goalTune);
    EXPECT_FALSE(g_setup.studio);
    EXPECT_FALSE(g_setup.cupMatch) << "a league";
    EXPECT_FALSE(g_setup.kickoffDate.empty());

    for (int t : {f.home, f.away}) g_levelCache[t] = 2;
    startSetup(f.home, f.away, true, comp, m);
    EXPECT_TRUE(g_setup.goalTune);
    EXPECT_FALSE(g_setup.televised);
    EXPECT_FALSE(g_setup.evening);
}

TEST_F(MatchPrep, TopAndSecondTierLeaguesAreTelevised) {
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    const int comp = addLeagueRound({{a, b}}, 12.0);
    MatchPrep::world.setLevel(a, 0);
    MatchPrep::world.setLevel(b, 0);
    startSetup(a, b, true, comp, 0);
    EXPECT_EQ(g_setup.channel, "CANAL TRIBUNE");
    EXPECT_EQ(g_tv.voice, std::string(TV_CREWS[CREW_B].voice));
    MatchPrep::world.setLevel(a, 1);
    MatchPrep::world.setLevel(b, 1);
    startSetup(a, b, true, comp, 0);
    EXPECT_EQ(g_setup.channel, "FOOT 2 TV");
    EXPECT_TRUE(g_setup.televised);
}

TEST_F(MatchPrep, FinalVenues) {
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    struct Case {
        int kind;
        bool foreign;
        std::string mapped;
        const char* venue;
    } cases[] = {
        {KIND_NATIONAL_CUP, false, "", "Stade de France"},
        {KIND_NATIONAL_CUP, true, "", "Terrain neutre"},   // a foreign cup final keeps its venue
        {KIND_LEAGUE_CUP, false, "", "Stade de France"},
        {7, false, "", "Stade de Fontvieille (Monaco)"},
        {3, false, "", "Stade de la finale européenne"},
        {3, false, "Stade du Lac (Genève)", "Stade du Lac (Genève)"},
    };
    for (const Case& c : cases) {
        Competition final;
        final.name = "Finale test";
        final.kind = c.kind;
        final.format = FMT_CUP;
        final.addKOStage({{a, b}}, 1, 30, "Finale", true);
        ASSERT_TRUE(final.matches[0].neutral);
        const int comp = addSeasonComp(final);
        if (c.foreign) g_career.foreignCupComps.push_back(comp);
        if (!c.mapped.empty()) g_career.finalVenues[comp] = c.mapped;
        startSetup(a, b, true, comp, 0);
        EXPECT_EQ(g_setup.stadium, c.venue) << c.kind << (c.foreign ? " foreign" : "");
        EXPECT_TRUE(g_setup.neutral);
    }
}

TEST_F(MatchPrep, TheFrenchCupFinalHasOneAnthemAndTheHeadOfState) {
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    Competition cup;
    cup.name = "Coupe de France";
    cup.kind = KIND_NATIONAL_CUP;
    cup.format = FMT_CUP;
    cup.addKOStage({{a, b}}, 1, 30, "Finale", true);
    const int comp = addSeasonComp(cup);
    startSetup(a, b, true, comp, 0);
    EXPECT_TRUE(g_setup.anthems);
    EXPECT_EQ(g_setup.anthemCode, "FRA");
    EXPECT_TRUE(g_setup.headOfState);
    EXPECT_TRUE(g_setup.cupMatch);
}

TEST_F(MatchPrep, ABribeOfTheWholeTeamWeakensTheOpponentsSide) {
    const int user = g_world.firstClub, other = user + 1;
    startCareer(user);
    const int comp = addLeagueRound({{user, other}}, 8);
    g_career.life.bribeCompetition = comp;
    g_career.life.bribeMatch = 0;
    g_career.life.bribeTarget = other;
    g_career.life.bribeKind = 2;
    startSetup(user, other, true, comp, 0);
    EXPECT_FLOAT_EQ(g_setup.sideFactor[1], 0.85f);
    EXPECT_FLOAT_EQ(g_setup.sideFactor[0], 1.0f);
    EXPECT_EQ(g_setup.bribedPlayer[1], -1);
    g_career.life.bribeKind = 1;
    g_world.ensureSquad(other);
    startSetup(user, other, true, comp, 0);
    EXPECT_FLOAT_EQ(g_setup.sideFactor[1], 0.97f);
    ASSERT_GE(g_setup.bribedPlayer[1], 0);
    EXPECT_NE(g_world.teams[other].squad[g_setup.bribedPlayer[1]].pos, 0) << "an outfield player";
}

TEST_F(MatchPrep, ANamedStadiumIsPlayedUnderItsSponsorsName) {
    const int home = g_world.firstClub, away = home + 1;
    StadiumInfo& ground = ensureStadium(home);
    ground.namingIncome = 500;
    std::snprintf(ground.namingName, sizeof ground.namingName, "Arène Zorva");
    startSetup(home, away, false, 0, 0);
    EXPECT_EQ(g_setup.stadium, "Arène Zorva");
}

TEST_F(MatchPrep, TheStudioCrewIsFixedByTheSalt) {
    setTvCrewSalt(12345);
    g_setup.home = 3;
    g_setup.away = 9;
    setFriendlyTv(2);
    const TvInfo first = g_tv;
    setFriendlyTv(2);
    EXPECT_EQ(g_tv.presenter, first.presenter);
    EXPECT_EQ(g_tv.secondVoice, first.secondVoice);
    EXPECT_EQ(g_tv.channel, "ANTENNE SPORT");
    // Over many salts: every presenter appears and about one match in three has a guest.
    int guests = 0;
    bool presenters[NUM_TV_HOSTS] = {};
    for (uint32_t salt = 1; salt <= 600; ++salt) {
        setTvCrewSalt(salt);
        setFriendlyTv(0);
        ASSERT_GE(g_tv.presenter, 0);
        ASSERT_LT(g_tv.presenter, NUM_TV_HOSTS);
        presenters[g_tv.presenter] = true;
        if (g_tv.secondVoice != TV_CREWS[CREW_A].secondVoice) {
            ++guests;
            bool known = false;
            for (const TvPerson& c : TV_CONSULTANTS)
                if (g_tv.secondVoice == c.name) known = g_tv.secondVoiceFemale == c.woman;
            EXPECT_TRUE(known) << g_tv.secondVoice;
        }
    }
    EXPECT_TRUE(std::all_of(std::begin(presenters), std::end(presenters), [](bool b) { return b; }));
    EXPECT_NEAR(guests / 600.0, 1.0 / 3.0, 0.06);
    setFriendlyTv(9);
    EXPECT_EQ(g_tv.channel, "FOOT 2 TV") << "clamped to the last channel";
    setTvCrewSalt(0);
}

// The launch ---------------------------------------------------------------------------------

using Launch = MatchdayTest;

TEST_F(Launch, LaunchMakesTheMatchFromTheSetupAndTheSettings) {
    startSetup(g_world.firstClub, g_world.firstClub + 1, false, 0, 0);
    g_settings.half = 0;
    g_settings.style = 0;
    g_settings.commentary = false;
    g_settings.refereeShirt = 3;
    g_settings.pitch = 5;
    g_setup.pitch = 5;
    g_ftStudio = g_htStudio = g_trophyChecked = g_trophyShown = g_podiumMusic = g_htShown = true;
    const uint32_t serial = g_matchSerial;
    launchMatch();
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_screen, SCR_LOCKER) << "with its option on, the locker room comes first";
    EXPECT_EQ(g_matchSerial, serial + 1);
    EXPECT_EQ(g_match->serial, g_matchSerial);
    EXPECT_FLOAT_EQ(g_match->setup.halfSeconds, 120.0f);
    EXPECT_TRUE(g_match->setup.waitHalfTime);
    EXPECT_FALSE(g_match->setup.altControls);
    EXPECT_FALSE(g_match->setup.commentary);
    EXPECT_EQ(g_match->setup.refereeKit, 3);
    EXPECT_NE(g_match->setup.pitch, 5) << "a random pitch is resolved at kick-off";
    EXPECT_TRUE(g_adsLoaded);
    EXPECT_FALSE(g_ftStudio || g_htStudio || g_trophyChecked || g_trophyShown || g_podiumMusic || g_htShown);
    EXPECT_EQ(g_setup.pitch, 5) << "the prepared set-up is left as it was";

    Match* first = g_match;
    (void)first;
    launchMatch();
    EXPECT_EQ(g_match->serial, serial + 2) << "a new match over the old one";
    g_settings.lockerRoom = false;
    launchMatch();
    EXPECT_EQ(g_screen, SCR_MATCH) << "without the locker room, straight to the match";
}

// With "Terrain : Aléatoire" the match is played in the weather the set-up
// shows, and only the pitch is resolved from it.
TEST_F(Launch, ARandomPitchKeepsTheWeatherOfTheSetup) {
    for (int weather = 0; weather < NUM_WEATHERS; ++weather) {
        startSetup(g_world.firstClub, g_world.firstClub + 1, false, 0, 0);
        g_setup.pitch = 5;
        g_setup.weather = weather;
        MatchSetup resolved = g_setup;
        meteoApply(resolved, false, resolved.turf);
        launchMatch();
        ASSERT_NE(g_match, nullptr);
        EXPECT_EQ(g_match->setup.weather, weather) << METEO_NAMES[weather];
        EXPECT_EQ(g_match->setup.pitch, resolved.pitch) << METEO_NAMES[weather];
        EXPECT_EQ(g_match->setup.precipitation, resolved.precipitation) << METEO_NAMES[weather];
    }
}

TEST_F(Launch, ARefusedSetupKeepsNoMatchAndGoesBack) {
    startSetup(g_world.firstClub, g_world.firstClub + 1, false, 0, 0);
    launchMatch();
    ASSERT_NE(g_match, nullptr);
    g_mctx.returnScreen = SCR_FRIENDLY_VS;
    g_setup.away = (int)g_world.teams.size() + 5;
    launchMatch();
    EXPECT_EQ(g_match, nullptr);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_toast, "Match impossible : équipes inconnues");
    EXPECT_GT(g_toastT, 0.0f);
}

TEST_F(Launch, TheSportingDirectorWatchesHisCareerMatches) {
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    const int comp = addLeagueRound({{a, b}}, 8);
    startSetup(a, b, true, comp, 0);
    ASSERT_EQ(g_setup.control[0], 0);
    g_career.sporting.active = 1;
    launchMatch();
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(controls(g_match->setup), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(g_match->setup.autoSubs);
}

// The user's adverts ------------------------------------------------------------------------

using CustomAds = MatchdayTest;

TEST_F(CustomAds, PubsLinesByKind) {
    {
        std::ofstream out(CUSTOM_ADS_FILE, std::ios::binary);
        out << "TV|p\r\n"
            << "PANNEAU|p\n"
            << "X|q\n"
            << "TV|\n"
            << "no bar here\n"
            << "TV|" << std::string(1497, 'a') << "\n"   // 1,500 bytes
            << "TV|after.png";                             // the last line has no line end
    }
    loadCustomAds();
    ASSERT_EQ(g_customAds.size(), 4u);
    EXPECT_TRUE(g_customAds[0].tv);
    EXPECT_EQ(g_customAds[0].image, "p");
    EXPECT_FALSE(g_customAds[1].tv);
    EXPECT_FALSE(g_customAds[2].tv);
    EXPECT_EQ(g_customAds[2].image, "q");
    EXPECT_TRUE(g_customAds[3].tv);
    EXPECT_EQ(g_customAds[3].image, "after.png") << "the long line is skipped whole, never split";
    EXPECT_EQ(customTvAds(), (std::vector<std::string>{"p", "after.png"}));
    EXPECT_EQ(g_boardAds, (std::vector<std::string>{"p", "q"}));

    std::remove(CUSTOM_ADS_FILE);
    loadCustomAds();
    EXPECT_EQ(g_customAds.size(), 4u) << "read once per run";
}

TEST_F(CustomAds, AMissingImageHasNoTextureAndIsRemembered) {
    EXPECT_EQ(adTexture("absent.png"), nullptr);
    ASSERT_EQ(g_adTex.count("absent.png"), 1u);
    EXPECT_EQ(g_adTex["absent.png"].id, 0u);
    EXPECT_EQ(adTexture("absent.png"), nullptr);
}

}  // namespace
