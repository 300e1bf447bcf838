// The knock-out bracket of the competition view drawn for every real cup of
// the world (at the season's start, in its middle and at its end) and for
// single-match cups of 2 to 512 clubs round after round: every text and kit
// of the bracket's area lies inside a box, every box shows something, and
// the page scrolls through a column too tall for it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/user_matches.h"
#include "app/openers.h"
#include "competition/season.h"
#include "render/layout_record.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/support/world_season.h"

namespace {

bool boxHolds(int x, int y, int w, int h, const LayoutBox& b) {
    return x >= b.x && y >= b.y && x + w <= b.x + b.w && y + h <= b.y + b.h;
}

// The bracket page of competition `comp` drawn page by page down its whole
// height: what lies in the boxes' area must lie inside one box, and each box
// holds a text. `frame` runs one frame of the shell.
template <typename Frame>
void expectBracketInBoxes(int comp, Frame frame, const std::string& label) {
    const Competition& c = g_career.season.competitions[comp];
    int stage = -1;
    for (int s = 0; s < (int)c.stages.size(); ++s)
        if (c.stages[s].type == STAGE_KNOCKOUT) stage = s;
    if (stage < 0) return;
    openCompView(comp, stage, -1);
    const int R = c.stages.size() >= 2 ? 47 : 31;
    const int top = R + 33, bottom = top + 301 - R;
    for (int page = 0, wanted = 0; page < 400; ++page, wanted += 301 - R) {
        g_cvScroll = wanted;
        layoutStart();
        frame();
        const LayoutFrame f = layoutFrame();
        layoutStop();
        std::vector<LayoutBox> boxes;
        for (const LayoutBox& b : f.boxes)
            if (b.kind == LayoutShape::Panel) boxes.push_back(b);
        if (!bracketPlan(c).empty()) { EXPECT_FALSE(boxes.empty()) << label << " page " << page; }
        std::vector<int> filled(boxes.size(), 0);
        for (const LayoutText& t : f.texts) {
            if (t.y + t.h <= top || t.y >= bottom) continue;   // titles, tabs, footnote and footer
            bool in = false;
            for (size_t k = 0; k < boxes.size() && !in; ++k)
                if (boxHolds(t.x, t.y, t.w, t.h, boxes[k])) in = true, ++filled[k];
            EXPECT_TRUE(in) << label << " page " << page << ": \"" << t.text << "\" at " << t.x << "," << t.y
                            << " w " << t.w << " outside every box";
        }
        for (const LayoutBox& kit : f.boxes) {
            if (kit.kind != LayoutShape::Kit || kit.y + kit.h <= top || kit.y >= bottom) continue;
            bool in = false;
            for (const LayoutBox& b : boxes) in = in || boxHolds(kit.x, kit.y, kit.w, kit.h, b);
            EXPECT_TRUE(in) << label << " page " << page << ": a kit at " << kit.x << "," << kit.y;
        }
        for (size_t k = 0; k < boxes.size(); ++k)
            EXPECT_GT(filled[k], 0) << label << " page " << page << ": an empty box at " << boxes[k].x << ","
                                    << boxes[k].y;
        if (g_cvScroll < wanted + 301 - R) break;   // the next page would show nothing new
    }
}

class CupBrackets : public HubTest {
protected:
    // Plays every match of the cup's current stage (the first team wins)
    // and lets the cup draw its next round; false once it is over.
    static bool playStage(Competition& cup) {
        if (cup.finished) return false;
        for (Round& r : cup.stages[cup.currentStage].rounds)
            for (int32_t m : r.matches) {
                cup.matches[m].homeGoals = 1;
                cup.matches[m].awayGoals = 0;
                cup.matches[m].played = 1;
            }
        cup.onStageFinished();
        return !cup.finished;
    }
};

// A cup of n clubs planned down to the power of two below n, as the real
// ones with exempt clubs are: its first round has n - 2^k ties and the rest
// exempt. Round after round, down to the final.
TEST_F(CupBrackets, EveryCupSizeFitsItsBoxesRoundAfterRound) {
    makeCareer();
    for (int n = 2; n <= 512; ++n) {
        SCOPED_TRACE(n);
        Competition cup;
        cup.name = "Coupe test";
        cup.format = FMT_CUP;
        int planned = 1;
        while (2 * planned < n) planned *= 2;
        for (int left = planned; left >= 1; left /= 2) cup.roundSurvivors.push_back(left);
        std::vector<int32_t> field;
        for (int i = 0; i < n; ++i) field.push_back(clubs[i % clubs.size()]);
        cup.cupRound(0, field);
        g_career.season.competitions.push_back(std::move(cup));
        const int comp = (int)g_career.season.competitions.size() - 1;
        // Every size at its first round; a size in seven round after round.
        for (int round = 0; round < 12; ++round) {
            expectBracketInBoxes(comp, [this] { frame(); }, "round " + std::to_string(round));
            if (HasFailure() || (n % 7 != 0 && n > 40) || !playStage(g_career.season.competitions[comp])) break;
        }
        g_career.season.competitions.pop_back();
        if (HasFailure()) break;
    }
}

class CupBracketsOfTheWorld : public RealWorldShellTest {};

// Every knock-out competition of the first season of a club career on the
// real world: at the season's start (the first rounds drawn), in December
// and at its end.
TEST_F(CupBracketsOfTheWorld, EveryRealCupFitsItsBoxes) {
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    auto everyCup = [this](const char* when) {
        int cups = 0;
        for (int c = 0; c < (int)g_career.season.competitions.size() && !HasFailure(); ++c) {
            if (bracketPlan(g_career.season.competitions[c]).empty()) continue;
            ++cups;
            const std::string name = g_career.season.competitions[c].name;
            expectBracketInBoxes(c, [this] { frame(); }, std::string(when) + ": " + name);
            // Pictures of a few for a reviewer: the first page of their brackets.
            static const char* const SHOWN[] = {"Copa del Rey", "Coupe de la Ligue", "Coupe de France",
                                                "Coupe de France - tours régionaux (Corse)"};
            for (int k = 0; k < (int)std::size(SHOWN); ++k)
                if (name == SHOWN[k]) {
                    g_cvScroll = 0;
                    frame();
                    save(("bracket_" + std::string(when) + "_" + std::to_string(k)).c_str());
                }
        }
        EXPECT_GT(cups, 50) << when;
    };
    everyCup("start");
    while (!HasFailure() && g_career.season.date < 20) {
        const FixtureRef next = g_career.season.advance(false);
        if (next == ADVANCE_AWARD) continue;
        ASSERT_GE(next, 0);
        g_pending = {fixtureCompetition(next), fixtureMatch(next)};
        simulateUserMatch();
    }
    everyCup("December");
    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    everyCup("end");
}

}  // namespace
