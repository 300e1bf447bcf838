// The hub's frame order, by injected input through the shell's frame on
// hand-made careers: which screen comes first when several are due, the
// yearly national-cup question and season-start page, the calendar advance
// with the ceremony, draws, clipping and media that follow it, the sacking
// and the status choice, the careers that get none of these, and the clicks
// that end a frame early.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/club_screens/club_card.h"
#include "app/matchday/match_sheet.h"
#include "app/confirm.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/shell_screens.h"
#include "competition/season.h"
#include "render/layout_record.h"
#include "tests/app/hub_fixture.h"

namespace {

// Drives whole frames of the shell and reads the screen they leave in g_screen. A test builds a
// career with makeCareer, sets the globals that make one or more events due, runs frame() or
// tap(), then checks the screen and the state behind it. SetUp installs three fake hooks, so the
// supporters' event, the clipping and the status answer come from the variables below. The career,
// the screen and the dialog are globals: a step starts from what the step before it left, so the
// order of the statements matters.
int g_fakeEvent = -1;        // what the fake supporters' hook answers
int g_fakeClipping = -1;     // what the fake clipping hook answers, once
int g_fakeStatus = -1;       // what the fake status hook answers

int fakeEvent() { return g_fakeEvent; }
// Reading the answer also resets it to -1: 1 is given once, then -1. An answer that stayed would
// be given again on later hub frames and could hide the media step that must follow.
int fakeClipping() { return std::exchange(g_fakeClipping, -1); }
int fakeStatus(int) { return g_fakeStatus; }

class HubFrame : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        g_fakeEvent = g_fakeClipping = g_fakeStatus = -1;
        // The hooks go in by position. The first two have the same signature, so swapping them
        // would still compile and send the wrong answers.
        g_hubHooks = HubHooks{fakeEvent, fakeClipping, fakeStatus};
    }
    // A best-player edition of this year not shown yet.
    void pendingCeremony() {
        BallonEdition e;
        e.year = g_career.year;
        e.menCount = 1;
        e.men[0].team = clubs[1];
        g_career.ballonEditions.push_back(e);
    }
    // The French cup's regional rounds (competition 1) listing the user's club.
    void districtCup() {
        // Needs makeCareer first: the league is competition 0, so the cup pushed here gets index
        // 1, the number written in cdfRegionalComps. With another competition pushed before it,
        // that number would point to the wrong one.
        Competition cup;
        cup.name = "Coupe de France - tours régionaux (Normandie)";
        cup.format = FMT_CUP;
        cup.kind = KIND_NATIONAL_CUP;
        cup.entrants = {clubs};
        cup.stageNames = {"1er tour"};
        cup.stageDates = {5.0};
        cup.cupRound(0, clubs);
        g_career.season.competitions.push_back(cup);
        g_career.cdfRegionalComps = {1};
        // -1 stands for no year asked yet; the hub writes the career's year here when it puts the
        // question.
        g_career.cdfAskYear = -1;
    }
    bool listsUser(const Competition& cup) {
        for (const MatchRes& m : cup.matches)
            if (m.home == clubs[0] || m.away == clubs[0]) return true;
        return false;
    }
};

// Both events are due at once. The second half removes the supporters' event and goes back to the
// hub, which shows that the ceremony was postponed and not lost.
TEST_F(HubFrame, ASupportersCelebrationComesBeforeAPendingCeremony) {
    makeCareer();
    pendingCeremony();
    g_fakeEvent = 2;
    g_supParty = -1;
    // Starts from a value other than the expected one, so the check on SCR_HUB proves that the
    // frame wrote it.
    g_supPartyBack = SCR_SUPPORTERS;
    frame();
    EXPECT_EQ(g_screen, SCR_SUPPORTER_PARTY);
    EXPECT_EQ(g_supParty, 2);
    EXPECT_EQ(g_supPartyBack, SCR_HUB);
    g_fakeEvent = -1;
    g_screen = SCR_HUB;
    frame();
    EXPECT_EQ(g_screen, SCR_BALLON);
    EXPECT_EQ(g_ballonEdition, 0);
    EXPECT_FALSE(g_ballonReplay);
}

TEST_F(HubFrame, TheSportingDirectorsCareerNeverShowsTheHub) {
    makeCareer();
    g_career.sporting.active = 1;
    frame();
    EXPECT_EQ(g_screen, SCR_SPORTING);
}

TEST_F(HubFrame, TheCupQuestionWaitsForAClosedDialogThenComesOnceAYear) {
    makeCareer(8);
    districtCup();
    ASSERT_EQ(g_career.userCdfComp(), 1);
    // Any open dialog will do. It has no callbacks, so closing it changes nothing in the career
    // and the next frame can put the cup question.
    askConfirm("Une autre question", nullptr, "Oui", "Non", nullptr);
    frame();
    EXPECT_EQ(g_career.cdfAskYear, -1) << "not asked under another dialog";
    waitForDialog();
    tap(KEY_ENTER);
    ASSERT_FALSE(g_confirm.active);

    frame();
    EXPECT_EQ(g_career.cdfAskYear, 2030);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message,
              "Coupe de France 2030-31 : en division de district, l'inscription est facultative. Inscrire Club 0 ?");
    EXPECT_EQ(g_screen, SCR_HUB) << "the hub is drawn under the question";
    waitForDialog();
    ASSERT_EQ(g_confirm.label2, "Ne pas inscrire");
    tap(KEY_ENTER);  // the second button is highlighted
    EXPECT_FALSE(g_confirm.active);
    EXPECT_FALSE(listsUser(g_career.season.competitions[1])) << "the round is drawn again without the club";
    EXPECT_EQ(g_career.season.news.back(), "Club 0 ne s'inscrit pas à la Coupe de France cette saison.");
    EXPECT_EQ(g_toast, "Pas d'inscription à la Coupe de France");

    // The cup and the career year are unchanged, so cdfAskYear, now 2030, is what keeps the
    // question from coming back.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(g_confirm.active) << "once a career year";
}

TEST_F(HubFrame, TheCupEntryKeptSaysSo) {
    makeCareer(8);
    districtCup();
    frame();
    ASSERT_TRUE(g_confirm.active);
    waitForDialog();
    // Refusal is the highlighted button, so Left is needed before Enter to keep the entry; Enter
    // alone would withdraw the club.
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    EXPECT_TRUE(listsUser(g_career.season.competitions[1]));
    EXPECT_EQ(g_toast, "Club 0 est inscrit à la Coupe de France");
}

TEST_F(HubFrame, TheSeasonStartPageShowsOnceAYearAndAgainAfterALoad) {
    makeCareer(0, 0.0);
    // Marks the page as not yet shown in any year; with the career's year here the hub would
    // appear at once.
    shownYear = -1;
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_START);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(g_screen, SCR_HUB);

    // The slot screen loads the automatic save (a fake load keeping the career).
    g_slotLoadFn = [](const std::string&, LoadReport&) { return true; };
    g_slotSave = false;
    // A fresh list selects row 0, the automatic save, so Enter loads that one.
    g_slotLW = ListW{};
    g_screen = SCR_SLOTS;
    frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_hubNotice, "Partie chargée");
    // The load asks for an advance, so the next frame has two things due: the page and the
    // calendar. The last check settles which goes first.
    EXPECT_TRUE(g_needAdvance);
    frame();
    EXPECT_EQ(g_screen, SCR_SEASON_START) << "the page comes before the advance";
}

TEST_F(HubFrame, AfterAnAdvanceTheCeremonyComesBeforeTheDrawsTheClippingAndTheMedia) {
    makeCareer(0, 8.0);
    // The first two matchdays are played; the third (week 14) lies past the award.
    Competition& league = g_career.season.competitions[0];
    for (int r = 0; r < 2; ++r)
        for (int32_t m : league.stages[0].rounds[r].matches) {
            // Results are written straight into the matches, home side 1-0, and checkRound is
            // called afterwards so that the season takes note of them.
            league.matches[m].homeGoals = 1;
            league.matches[m].awayGoals = 0;
            league.matches[m].played = 1;
        }
    g_career.season.checkRound(0);
    // A cup round of two ties, the user's among them, drawn for week 15.
    Competition cup;
    cup.name = "Coupe test";
    cup.shortName = "CT";
    cup.format = FMT_CUP;
    cup.kind = 2;
    // A single leg, dated after the league's third matchday in week 14.
    cup.addKOStage({{clubs[0], clubs[1]}, {clubs[2], clubs[3]}}, 1, 15.0, "1er tour", false);
    g_career.season.competitions.push_back(cup);
    g_needAdvance = true;

    frame();
    ASSERT_EQ(g_screen, SCR_BALLON) << "the award is held on the way to the match";
    // The advance stopped at the award before reaching a match, so hubPending has no competition
    // to give and the flag must stay set for the calendar to go on after the ceremony.
    EXPECT_LT(hubPending().first, 0);
    EXPECT_TRUE(g_drawQueue.empty()) << "no draw looked at yet";
    frame();
    tap(KEY_ENTER);   // the podium revealed
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_needAdvance) << "no match was pending";

    // Set before the frame that finds the draw, so that both are due together: the draw opens
    // first and the clipping waits until the hub is back.
    g_fakeClipping = 1;
    frame();
    ASSERT_EQ(g_screen, SCR_DRAW);
    EXPECT_GE(hubPending().first, 0);
    ASSERT_EQ(g_drawQueue.size(), 1u);
    EXPECT_EQ(g_drawQueue[0], (std::pair<int, int>{1, 0}));
    frame();
    // Skipped to the user's tie, acknowledged, skipped to the end, left.
    for (int i = 0; i < 4 && g_screen == SCR_DRAW; ++i) tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);

    frame();
    ASSERT_EQ(g_screen, SCR_CUP_NEWS);
    frame();
    ASSERT_EQ(g_screen, SCR_HUB) << "a cup without a winner has no clipping to show";

    // The calendar has moved from 8 to at least 13, on its way to the matchday of week 14.
    ASSERT_GE(g_career.season.date, 13.0);
    frame();
    EXPECT_EQ(g_career.monthly.mediaCount, 1) << "the invitation";
    EXPECT_EQ(g_screen, SCR_MEDIA);
    frame();
    EXPECT_EQ(g_career.monthly.mediaCount, 1) << "once";
    EXPECT_EQ(g_screen, SCR_MEDIA);
}

TEST_F(HubFrame, AStuckCalendarIsANoticeNotARetry) {
    makeCareer();
    Competition broken;
    broken.name = "Coupe bloquée";
    Stage stage;
    // The round lists match 5, but the competition holds no matches, so nothing can complete it
    // and the calendar cannot get past it.
    stage.rounds.push_back(Round{0.5, "Tour", {5}, false});
    broken.stages.push_back(stage);
    g_career.season.competitions.push_back(broken);
    g_needAdvance = true;
    frame();
    EXPECT_EQ(g_hubNotice, HUB_STUCK_NOTICE);
    // The flag is cleared even though the advance failed. Left set, it would start the same
    // hopeless advance on every hub frame.
    EXPECT_FALSE(g_needAdvance);
    EXPECT_EQ(g_pending, (std::pair<int, int>{-1, -1}));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(g_needAdvance);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// Unlike the cup question, which waits for the open dialog to close, a sacking changes the screen
// at once.
TEST_F(HubFrame, ASackingOpensTheJobOffersEvenUnderADialog) {
    makeCareer();
    g_career.manager.sacked = 1;
    askConfirm("Une question", nullptr, "Oui", "Non", nullptr);
    frame();
    EXPECT_EQ(g_screen, SCR_JOBS);
}

TEST_F(HubFrame, TheStatusChoiceOpensPreselectedWhereTheDivisionLeavesItFree) {
    struct Case {
        int status;
        int forced;
        int screen;
        int selected;
    } cases[] = {{2, -1, SCR_STATUS, 1}, {0, -1, SCR_STATUS, 0}, {1, -1, SCR_STATUS, 0}, {2, 1, SCR_HUB, -1}};
    // An answer of -1 from the hook leaves the choice free, and status 2 then selects row 1 while
    // 0 and 1 select row 0. With an answer of 1 the hub stays, and selected is -1 because there is
    // no list to check.
    for (const Case& c : cases) {
        makeCareer();
        g_world.teams[clubs[0]].status = c.status;
        g_career.manager.statusChoiceOpen = 1;
        g_fakeStatus = c.forced;
        // Stale values on purpose: the frame has to bring the selection, the top row and the
        // highlight back, or the list would open at row 9.
        g_statusLW = ListW{9, 9, 3.0f};
        frame();
        EXPECT_EQ(g_screen, c.screen) << c.status << " " << c.forced;
        if (c.selected >= 0) {
            EXPECT_EQ(g_statusLW.sel, c.selected);
            EXPECT_EQ(g_statusLW.top, 0);
            EXPECT_LT(g_statusLW.hl, 0);
        }
    }
    // Back clears the choice.
    g_fakeStatus = -1;
    // The last case left the hub on screen with the choice still open, so freeing the hook's
    // answer is enough to open it now.
    frame();
    ASSERT_EQ(g_screen, SCR_STATUS);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.manager.statusChoiceOpen, 0);
}

TEST_F(HubFrame, NationalCustomAndEuropeanCupsCareersGetNoneOfTheClubsEvents) {
    // Each kind gets everything that would set off the club events: a cup entry to ask about, a
    // page not shown, a sacking and an open status choice. The cleared g_needAdvance proves that
    // the frame did its work, so the missing events are not just a frame that did nothing.
    for (int kind = 0; kind < 3; ++kind) {
        makeCareer(8, 0.0);
        districtCup();
        if (kind == 0) g_career.mode = MODE_NATIONAL;
        if (kind == 1) g_career.mode = MODE_CUSTOM;
        if (kind == 2) g_career.euroOnly = true;
        shownYear = -1;
        // The cup's draw is known: the advance has nothing to show.
        g_drawSeenYear = 2030;
        g_drawSeen[1] = 1;
        g_career.manager.sacked = 1;
        g_career.manager.statusChoiceOpen = 1;
        g_needAdvance = true;
        frame();
        EXPECT_EQ(g_screen, SCR_HUB) << kind;
        EXPECT_FALSE(g_confirm.active) << kind;
        EXPECT_EQ(g_career.cdfAskYear, -1) << kind;
        EXPECT_EQ(shownYear, -1) << kind;
        EXPECT_FALSE(g_needAdvance) << kind << ": the calendar moved";
        EXPECT_EQ(g_career.monthly.awardYear, -1) << kind << ": no monthly awards";
    }
}

TEST_F(HubFrame, AClickOnATeamOfTheNextMatchEndsTheFrameBeforeTheMenu) {
    makeCareer();
    const auto [c, m] = pendLeagueMatch();
    const int home = g_career.season.competitions[c].matches[m].home;
    headlessMouseMove(100, 90);
    frame();
    // An impossible category serves as a marker: drawing the menu would clamp it, so finding 50
    // afterwards proves the frame ended first. Enter goes down in the same frame as the click, to
    // show that the menu does not receive it either.
    g_hubCategory = 50;  // the menu would bring it into range
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    headlessKeyDown(KEY_ENTER);
    frame();
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    headlessKeyUp(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, home);
    EXPECT_EQ(g_ficheBack, SCR_HUB);
    EXPECT_EQ(g_hubCategory, 50) << "the menu was not drawn";
}

TEST_F(HubFrame, AClickOnATableRowEndsTheFrameBeforeTheFooter) {
    makeCareer();
    pendLeagueMatch();
    g_hubCategory = 0;  // MATCH: Enter would play the match
    // The table's rows start at y 142 and are 11 high, so 145 falls in the first one and the card
    // must be that of table[0].
    clickAt(400, 145, {KEY_ENTER});
    EXPECT_EQ(g_screen, SCR_FICHE) << "not the match set-up";
    const HubPanel panel = hubRightPanel();
    ASSERT_EQ(panel.kind, HubPanel::TABLE);
    EXPECT_EQ(g_ficheTeam, panel.table[0].team);
}

TEST_F(HubFrame, AClickOnALatestResultOpensItsMatchSheet) {
    makeCareer();
    Competition& league = g_career.season.competitions[0];
    int mine = -1;
    for (int32_t k : league.stages[0].rounds[0].matches)
        if (league.matches[k].home == clubs[0] || league.matches[k].away == clubs[0]) mine = k;
    ASSERT_GE(mine, 0);
    league.matches[mine].homeGoals = 1;
    league.matches[mine].awayGoals = 0;
    league.matches[mine].played = 1;
    // No pending match: the user's league in four rows, then the results.
    const int firstResult = 142 + 4 * 11 + 4 + 11;
    clickAt(400, firstResult + 5);
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miComp, 0);
    EXPECT_EQ(g_miMatch, mine);
    EXPECT_EQ(g_miBack, SCR_HUB);
}

}  // namespace

// A notice ends at the first advance of the calendar after the hub has shown
// it (the "Manager : ..." line comes back), and a long one is drawn whole.
TEST_F(HubFrame, ANoticeEndsAtTheFirstAdvanceAfterItsShowingAndIsDrawnWhole) {
    makeCareer();
    g_career.managerName = "Paul Vernet";
    // Recording must be on before the frame is drawn, and the texts are copied out before it is
    // stopped.
    auto drawnTexts = [&] {
        layoutStart();
        frame();
        std::vector<LayoutText> texts = layoutFrame().texts;
        layoutStop();
        return texts;
    };
    auto drawn = [](const std::vector<LayoutText>& texts, const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](const LayoutText& t) { return t.text == text; });
    };
    g_hubNotice = "Partie chargée";
    g_needAdvance = true;
    // The notice and the advance arrive together here, as after a load. Clearing on this frame
    // would lose a message nobody had seen, so only the later advance, at the third drawing,
    // removes it.
    std::vector<LayoutText> texts = drawnTexts();
    EXPECT_EQ(g_hubNotice, "Partie chargée") << "an advance before the notice was seen keeps it";
    EXPECT_TRUE(drawn(texts, "Partie chargée"));
    EXPECT_FALSE(drawn(texts, "Manager : Paul Vernet"));
    frame();
    EXPECT_EQ(g_hubNotice, "Partie chargée") << "it stays until the calendar moves";
    g_needAdvance = true;
    texts = drawnTexts();
    EXPECT_EQ(g_hubNotice, "");
    EXPECT_TRUE(drawn(texts, "Manager : Paul Vernet"));

    const std::string life =
        "Alexandre Vernadel-Moulin commence avec les U19 d'Amiens SC : il faudra gagner sa place en équipe première.";
    g_hubNotice = life;
    texts = drawnTexts();
    std::string whole;
    for (const LayoutText& t : texts) {
        // Keeps just the texts of the notice's own place in the header: left edge 360, y from 48
        // to 62.
        if (t.x != 360 || t.y < 48 || t.y > 62) continue;
        EXPECT_LE(t.x + t.w, 630) << t.text;
        EXPECT_LE(t.y + t.h, 67) << "above the next match's panel: " << t.text;
        // A space replaces the line break, so the joined lines equal the original sentence only if
        // no word was dropped or shortened.
        whole += (whole.empty() ? "" : " ") + t.text;
    }
    EXPECT_EQ(whole, life) << "on two lines at a smaller size, nothing cut";
}
