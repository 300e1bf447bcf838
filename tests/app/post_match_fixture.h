// The after-match tests: computer matches played to the end headless on the
// real world, and the post-match globals reset around each test.
#pragma once

#include <string>
#include <vector>

#include "app/matchday/launch.h"
#include "app/matchday/match_sheet.h"
#include "app/matchday/matchday_roundup.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/media/article.h"
#include "match/match.h"
#include "tests/app/matchday_fixture.h"

class PostMatchTest : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        resetPost();
    }
    void TearDown() override {
        resetPost();
        MatchdayTest::TearDown();
    }
    static void resetPost() {
        g_post = PostInfo();
        g_postPage = 0;
        g_articleTitle.clear();
        g_miComp = g_miMatch = -1;
        g_miEv.clear();
        g_mdRows.clear();
        g_mdComp = g_mdRef = -1;
        g_mdPrevRank.clear();
    }

public:
    // A computer-against-computer set-up between two teams with short halves.
    static MatchSetup computerSetup(int home, int away) {
        MatchSetup s;
        s.home = home;
        s.away = away;
        for (int& c : s.control) c = -1;
        s.halfSeconds = 20;
        s.stageText = "Match amical";
        s.attendance = 12000;
        s.stadium = "Stade d'essai";
        return s;
    }
    // Makes the match in g_match and plays it to its final whistle.
    static void playToEnd(const MatchSetup& s) {
        ASSERT_TRUE(newMatch(s));
        for (int step = 0; step < 400000 && !g_match->over; ++step) g_match->update(1.0f / 60);
        ASSERT_TRUE(g_match->over) << "the match reached its final whistle";
    }
};
