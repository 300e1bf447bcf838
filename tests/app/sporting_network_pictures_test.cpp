// The staff, scouting, network and partner-club pages drawn in French and in
// English with records on each: pictures
// build/test-output/sporting_pages_p<n>_<fr|en>.png, and nothing left in
// French in the English run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "club/staff.h"
#include "tests/app/english_check.h"
#include "tests/app/sporting_president_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

// Opens four pages of the sporting director's screens in turn, fills the career with staff, a
// scouting mission, a network, an agent and partner clubs, and saves a picture of each. The suite
// runs once per language given at the end, and the parameter also ends the picture's name. After
// the last page it checks the texts gathered over the whole run, once the proper names have been
// declared as allowed words.
class SportingNetworkPictures : public InBothLanguages<SportingPagesTest> {};

TEST_P(SportingNetworkPictures, PagesDrawnWithoutFrench) {
    for (const int page : {12, 13, 15, 19}) {
        SCOPED_TRACE(page);
        open(page);
        SportingCareer& sc = g_career.sporting;
        std::vector<StaffMember>& staff = g_career.manager.staff;
        // The career is shared by the four passes, so without this the staff list would grow by
        // one full set per page.
        staff.clear();
        for (int role = 0; role < NUM_STAFF_ROLES; ++role) {
            StaffMember m;
            std::snprintf(m.name, sizeof m.name, "Membre %d", role);
            m.role = role;
            // Each role gets its own wage, which tells the rows apart in the picture: role 0 earns
            // 20, role 3 earns 50.
            m.wage = 20 + 10 * role;
            staff.push_back(m);
        }
        sc.scouting.missionNation = World::nationIndex("BRA");
        sc.scouting.missionRegion = 0;
        sc.scouting.missionPosition = 9;
        sc.network = {SportingNetwork{World::nationIndex("BRA"), 45}, SportingNetwork{World::nationIndex("JPN"), 30}};
        SportingAgent agent;
        std::strcpy(agent.name, "Agence Alpha");
        agent.reputation = 60;
        agent.relation = 55;
        sc.agents = {agent};
        sc.partners = {SportingPartner{clubs[1], 1, 2030}, SportingPartner{clubs[2], 1, 2031}};
        g_sdRows.sel = 3;
        for (int i = 0; i < 3; ++i) frame();
        save(("sporting_pages_p" + std::to_string(page) + "_" + GetParam()).c_str());
    }
    // Nations are named as the world names them, and so is the director.
    for (const char* code : {"BRA", "JPN"})
        eachWord(NATIONS[World::nationIndex(code)].name, [](const std::string& w) { g_nameWords.insert(w); });
    // Proper names read the same in both languages, so they must be known before the misses are
    // listed.
    for (const char* word : {"Paul", "Durand", "Agence", "Alpha"}) g_nameWords.insert(word);
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, SportingNetworkPictures, ::testing::Values("fr", "en"));

}  // namespace
