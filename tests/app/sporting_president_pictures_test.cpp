// The president, project, policy, head-coach and request pages drawn in
// French and in English: pictures build/test-output/sporting_pages_p<n>_<fr|en>.png,
// and nothing left in French in the English run.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/sporting_coach_pages.h"
#include "tests/app/english_check.h"
#include "tests/app/sporting_president_fixture.h"
#include "world/names.h"

namespace {

using namespace english_check;

class SportingPresidentPictures : public InBothLanguages<SportingPagesTest> {};

TEST_P(SportingPresidentPictures, PagesDrawnWithoutFrench) {
    for (int page = 2; page <= 6; ++page) {
        SCOPED_TRACE(page);
        open(page);
        SportingCareer& sc = g_career.sporting;
        // Only page 3 is drawn with the project approved; pages 2, 4, 5 and 6 get it unapproved.
        // Set after open() and before the frames, so that the picture shows it.
        sc.projectApproved = page == 3;
        sc.coachRequestPosition = 9;
        sc.coachRequestStatus = 0;
        for (int i = 0; i < 3; ++i) frame();
        save(("sporting_pages_p" + std::to_string(page) + "_" + GetParam()).c_str());
        // The names of the president, the coach and the candidates join the known words on each
        // pass, so those of all five pages are there for the check after the loop.
        eachWord(presidentName(clubs[0]), [](const std::string& w) { g_nameWords.insert(w); });
        eachWord(sdCoach()->name, [](const std::string& w) { g_nameWords.insert(w); });
        for (const SportingCoach& c : sdCoachCandidates())
            eachWord(c.name, [](const std::string& w) { g_nameWords.insert(w); });
    }
    // Has to come before frenchMisses(), or names could be listed as French text.
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, SportingPresidentPictures, ::testing::Values("fr", "en"));

}  // namespace
