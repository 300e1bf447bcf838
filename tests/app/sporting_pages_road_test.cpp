// The sporting-director hub's club pages on the real world, driven by
// injected keys and clicks only through the shell's frame: a director created
// from the main menu at FC Lorient, then from the dashboard each page
// chosen with the keys and one action done on it, as a player would: a
// meeting with the president, the project submitted, a policy row raised, the
// coach kept, the coach's request accepted, a player's plan status, the
// transfer market and back, a sale price, a young player's path, a staff
// recruitment, a scouting mission, an agent met and a partner club; back to
// the dashboard at the end. The screen and the page are checked at each step,
// and each action's effect on the career.
// Pictures: build/test-output/road_sporting_pages_NN_<page>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/sporting_squad_pages.h"
#include "app/club_screens/market_list.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting.h"
#include "club/staff.h"
#include "tests/app/sporting_road_fixture.h"
#include "world/world.h"

namespace {

constexpr char PAGES_FIRST[] = "Tanguy";   // a made-up director
constexpr char PAGES_LAST[] = "Morvennec";

// Journal kinds the pages write.
constexpr int MEETING_KIND = 8, AGENT_KIND = 9;
// Director skills the pages train.
constexpr int YOUTH_SKILL = 8, CONTACTS_SKILL = 10, STAFF_SKILL = 11, MARKET_SKILL = 5;

// A director skill's level and learning points as one number of points.
int skillPoints(int skill) {
    const SportingProfile& p = g_career.sporting.profile;
    return p.skills[skill] * 100 + p.learning[skill];
}

const SportingCoach* clubCoach() {
    for (const SportingCoach& c : g_career.sporting.coaches)
        if (c.club == g_career.userTeam) return &c;
    return nullptr;
}

const DirectorPlayerPolicy* policyOf(int playerId) {
    for (const DirectorPlayerPolicy& p : g_career.director.policies)
        if (p.playerId == playerId) return &p;
    return nullptr;
}

int staffOfRole(int role) {
    int n = 0;
    for (const StaffMember& m : g_career.manager.staff) n += m.role == role;
    return n;
}

class SportingPagesRoad : public SportingRoadTest {
protected:
    // The next picture, named after the page (or the screen) it shows.
    void picture(const std::string& page) {
        settle();
        char name[96];
        std::snprintf(name, sizeof name, "road_sporting_pages_%02d_%s", ++shot, page.c_str());
        save(name);
    }
    // Page `page` of the hub chosen with the keys: the hub shows it.
    void toPage(int page, const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(choosePage(page));
        frame();
        ASSERT_EQ(g_screen, SCR_SPORTING);
        ASSERT_EQ(g_sdPage, page);
        picture(name);
    }
    // The button at (x, y) of that size clicked on the current page, which
    // stays on screen.
    void press(int x, int y, int w, int h) {
        const int page = g_sdPage;
        clickButton(x, y, w, h);
        ASSERT_EQ(g_screen, SCR_SPORTING);
        ASSERT_EQ(g_sdPage, page);
    }
};

TEST_F(SportingPagesRoad, EachClubPageFromTheDashboardWithOneActionAndBack) {
    atTheMainMenu(0x102);
    const int lorient = requireTeam("FC Lorient");
    ASSERT_NO_FATAL_FAILURE(experiencedDirector(PAGES_FIRST, PAGES_LAST, "Ligue 1", lorient, [] {}));
    SportingCareer& s = g_career.sporting;
    ASSERT_EQ(s.attached, 1);
    for (int i = 0; i < 10 && g_needAdvance; ++i) frame();
    ASSERT_FALSE(g_needAdvance);
    ASSERT_EQ(g_screen, SCR_SPORTING);
    ASSERT_EQ(g_sdPage, 0);
    picture("dashboard");

    // Page 2: the youth project defended before the president; a second
    // meeting in the same month is refused and changes nothing.
    ASSERT_NO_FATAL_FAILURE(toPage(2, "president"));
    {
        const int confidence = s.presidentConfidence;
        const size_t entries = s.journal.size();
        ASSERT_NO_FATAL_FAILURE(press(183, 321, 441, 17));   // "Défendre le projet jeunes"
        const bool supported = g_toast == "Le président soutient votre projet jeunes.";
        if (!supported) {
            EXPECT_EQ(g_toast, "Le président attend des résultats avant de donner plus de moyens.");
        }
        EXPECT_EQ(s.presidentConfidence, supported ? std::min(confidence + 3, 100) : confidence);
        ASSERT_GT(s.journal.size(), entries);
        EXPECT_EQ(s.journal.back().kind, MEETING_KIND);
        EXPECT_EQ(std::string(s.journal.back().text), g_toast);
        picture("president");

        const int64_t budget = s.transferBudget;
        ASSERT_NO_FATAL_FAILURE(press(183, 273, 441, 18));   // "Proposer une réallocation de budget"
        EXPECT_EQ(g_toast, "Une réunion de décision a déjà eu lieu ce mois-ci.");
        EXPECT_EQ(s.transferBudget, budget);
    }

    // Page 3: the project's default targets submitted and approved.
    ASSERT_NO_FATAL_FAILURE(toPage(3, "project"));
    {
        ASSERT_EQ(s.projectApproved, 0);
        const int confidence = s.presidentConfidence;
        ASSERT_NO_FATAL_FAILURE(press(183, 282, 441, 22));   // "Soumettre le projet sportif"
        EXPECT_EQ(g_toast, "Projet à 1, 3 et 5 saisons approuvé.");
        EXPECT_EQ(s.projectApproved, 1);
        EXPECT_EQ(s.projectStartYear, g_career.year);
        EXPECT_EQ(s.presidentConfidence, std::min(confidence, 98) + 2);
        picture("project");
    }

    // Page 4: "Priorité jeunes" one step up; the other rows stay.
    ASSERT_NO_FATAL_FAILURE(toPage(4, "policy"));
    {
        const SportingPolicy before = s.policy;
        const int philosophy = s.profile.philosophy;
        ASSERT_NO_FATAL_FAILURE(press(600, 138, 24, 18));   // "+" of "Priorité jeunes"
        EXPECT_EQ(s.policy.youthPriority, std::min(before.youthPriority + 10, 100));
        EXPECT_EQ(s.policy.targetAge, before.targetAge);
        EXPECT_EQ(s.policy.localPriority, before.localPriority);
        EXPECT_EQ(s.policy.youthBudgetShare, before.youthBudgetShare);
        EXPECT_EQ(s.profile.philosophy, philosophy);
        picture("policy");
    }

    // Page 5: the head coach kept, for three seasons from now.
    ASSERT_NO_FATAL_FAILURE(toPage(5, "coach"));
    {
        const SportingCoach* coach = clubCoach();
        ASSERT_NE(coach, nullptr) << "the club has its head coach";
        const std::string name = coach->name;
        const size_t coaches = s.coaches.size();
        ASSERT_NO_FATAL_FAILURE(press(183, 245, 441, 18));   // "Conserver / prolonger l'entraîneur"
        EXPECT_EQ(g_toast, "Entraîneur renouvelé pour trois saisons.");
        ASSERT_NE(clubCoach(), nullptr);
        EXPECT_EQ(std::string(clubCoach()->name), name) << "the same coach";
        EXPECT_EQ(clubCoach()->contractSeasons, 3);
        EXPECT_EQ(s.coaches.size(), coaches);
        picture("coach");
    }

    // Page 6: the coach's open request accepted: his position becomes the
    // automation's and the targets are searched.
    ASSERT_NO_FATAL_FAILURE(toPage(6, "requests"));
    {
        ASSERT_GE(s.coachRequestPosition, 0) << "the coach asks for a player";
        ASSERT_EQ(s.coachRequestStatus, 0) << "the request is open";
        ASSERT_TRUE(g_career.director.targets.empty()) << "no search yet";
        const int relation = s.coachRelation;
        ASSERT_NO_FATAL_FAILURE(press(183, 253, 211, 20));   // "Accepter"
        EXPECT_EQ(s.coachRequestStatus, 1);
        EXPECT_EQ(s.coachRelation, std::min(relation + 3, 100));
        EXPECT_EQ(g_career.director.request.position, s.coachRequestPosition);
        EXPECT_FALSE(g_career.director.targets.empty()) << "the targets are searched";
        picture("requests");
    }

    // Page 7: the first player's plan status moved on four times, from
    // "Rotation" to "Intouchable": the automation protects him.
    ASSERT_NO_FATAL_FAILURE(toPage(7, "plan"));
    const int planned = g_world.teams[lorient].squad.front().id;
    {
        const SportingPlayerPlan* plan = sdFindPlan(planned);
        ASSERT_NE(plan, nullptr) << "the page plans the player it shows";
        ASSERT_EQ(plan->status, 2);
        for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(press(406, 292, 218, 18));   // the status button
        plan = sdFindPlan(planned);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->status, 6);
        const DirectorPlayerPolicy* policy = policyOf(planned);
        ASSERT_NE(policy, nullptr);
        EXPECT_EQ(policy->status, 0);
        EXPECT_EQ(policy->protect, 1);
        EXPECT_TRUE(g_career.directorProtected(planned));
        picture("plan");
    }

    // Page 8: the transfer market on its first tab, and back: the dashboard.
    ASSERT_NO_FATAL_FAILURE(toPage(8, "market"));
    {
        clickButton(183, 254, 441, 22);   // "Marché des transferts"
        ASSERT_EQ(g_screen, SCR_MARKET);
        EXPECT_EQ(g_mkTab, 0);
        EXPECT_FALSE(g_mkList.empty()) << "the market's list is built";
        picture("transfer_market");
        tap(KEY_ESCAPE);
        for (int i = 0; i < 5 && g_screen != SCR_SPORTING; ++i) frame();
        ASSERT_EQ(g_screen, SCR_SPORTING);
        EXPECT_EQ(g_sdPage, 0);
        picture("dashboard");
    }

    // Page 9: the third player of the list, his minimum price one step up.
    ASSERT_NO_FATAL_FAILURE(toPage(9, "sales"));
    {
        tap(KEY_RIGHT);   // the keys go to the page's list
        ASSERT_NO_FATAL_FAILURE(highlight(g_sdRows, 2));
        frame();
        const Player& p = g_world.teams[lorient].squad[2];
        const int value = p.value();
        const SportingPlayerPlan* plan = sdFindPlan(p.id);
        ASSERT_NE(plan, nullptr) << "the page plans the player selected";
        EXPECT_EQ(plan->minPrice, value * 80 / 100);
        EXPECT_EQ(plan->askingPrice, value);
        ASSERT_NO_FATAL_FAILURE(press(600, 238, 24, 18));   // "+" of "Prix minimum"
        plan = sdFindPlan(p.id);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->minPrice, value * 80 / 100 + std::max(1, value / 10));
        EXPECT_EQ(plan->askingPrice, value) << "the wished price is still above the minimum";
        EXPECT_EQ(plan->status, 2) << "a price does not change the plan";
        picture("sales");
    }

    // Page 14: the first young player's path moved on.
    ASSERT_NO_FATAL_FAILURE(toPage(14, "youth"));
    {
        const std::vector<SdYoungPlayer> young = sdYoungPlayers();
        ASSERT_FALSE(young.empty()) << "the club has young players";
        ASSERT_EQ(g_sdRows.sel, 0);
        const SportingPlayerPlan* plan = sdFindPlan(young[0].id);
        const int path = plan ? plan->pathway : 0;
        const int points = skillPoints(YOUTH_SKILL);
        ASSERT_NO_FATAL_FAILURE(press(183, 281, 441, 22));   // "Choisir la trajectoire recommandée"
        plan = sdFindPlan(young[0].id);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->pathway, (path + 1) % 5);
        EXPECT_EQ(skillPoints(YOUTH_SKILL), points + 5);
        picture("youth");
    }

    // Page 12: the first row targets role 0: a new assistant coach recruited
    // in place of the club's.
    ASSERT_NO_FATAL_FAILURE(toPage(12, "staff"));
    {
        const std::vector<StaffMember> before = g_career.manager.staff;
        const int points = skillPoints(STAFF_SKILL);
        ASSERT_EQ(g_sdRows.sel, 0);
        ASSERT_NO_FATAL_FAILURE(press(183, 276, 211, 20));   // "Recruter à ce poste"
        const std::string prefix = "Staff recruté : ";
        ASSERT_EQ(g_toast.rfind(prefix, 0), 0u) << g_toast;
        const std::string name = g_toast.substr(prefix.size());
        EXPECT_EQ(staffOfRole(STAFF_ASSISTANT), 1);
        const std::vector<StaffMember>& staff = g_career.manager.staff;
        ASSERT_FALSE(staff.empty());
        EXPECT_EQ(staff.back().role, STAFF_ASSISTANT);
        EXPECT_EQ(std::string(staff.back().name), name);
        int kept = 0;
        for (const StaffMember& m : before) kept += m.role != STAFF_ASSISTANT;
        EXPECT_EQ((int)staff.size(), kept + 1) << "only the assistants are replaced";
        EXPECT_EQ(skillPoints(STAFF_SKILL), points + 25);
        picture("staff");
    }

    // Page 13: a mission to the first nation, paid from the scouting budget.
    ASSERT_NO_FATAL_FAILURE(toPage(13, "scouting"));
    {
        ASSERT_EQ(s.scouting.missionNation, -1);
        ASSERT_NO_FATAL_FAILURE(press(600, 83, 24, 18));   // "+" of "Pays de mission"
        ASSERT_EQ(s.scouting.missionNation, 0);
        for (const SportingNetwork& n : s.network) ASSERT_NE(n.nation, 0) << "a nation new to the network";
        const int64_t scouting = s.scoutingBudget, cash = g_career.manager.cash;
        const int64_t cost = std::max<int64_t>(scouting / 10, 1);
        ASSERT_GE(scouting, cost);
        const int points = skillPoints(MARKET_SKILL);
        ASSERT_NO_FATAL_FAILURE(press(183, 290, 441, 22));   // "Lancer une mission de scouting"
        EXPECT_EQ(g_toast, "Mission terminée : consultez les cibles, connaissance estimée.");
        EXPECT_EQ(s.scoutingBudget, scouting - cost);
        EXPECT_EQ(g_career.manager.cash, cash - cost);
        EXPECT_EQ(g_career.director.request.position, s.scouting.missionPosition);
        ASSERT_FALSE(s.network.empty());
        EXPECT_EQ(s.network.back().nation, 0);
        EXPECT_EQ(s.network.back().knowledge, 30);
        EXPECT_EQ(skillPoints(MARKET_SKILL), points + 15);
        picture("scouting");
    }

    // Page 15: the first agency met; a second meeting in the month is refused.
    ASSERT_NO_FATAL_FAILURE(toPage(15, "network"));
    {
        ASSERT_FALSE(s.agents.empty()) << "the director knows agencies";
        const int relation = s.agents[0].relation;
        const int points = skillPoints(CONTACTS_SKILL);
        ASSERT_NO_FATAL_FAILURE(press(183, 292, 441, 22));   // "Rencontrer un agent du réseau"
        EXPECT_EQ(g_toast, "Relation avec l'agent améliorée.");
        EXPECT_EQ(s.agents[0].relation, std::min(relation + 3, 100));
        ASSERT_FALSE(s.journal.empty());
        EXPECT_EQ(s.journal.back().kind, AGENT_KIND);
        EXPECT_EQ(s.journal.back().year, g_career.year);
        EXPECT_EQ(skillPoints(CONTACTS_SKILL), points + 10);
        picture("network");

        const size_t entries = s.journal.size();
        ASSERT_NO_FATAL_FAILURE(press(183, 292, 441, 22));
        EXPECT_EQ(g_toast, "Rencontre déjà faite ce mois-ci.");
        EXPECT_EQ(s.agents[0].relation, std::min(relation + 3, 100));
        EXPECT_EQ(s.journal.size(), entries);
    }

    // Page 19: a loan partner for a young player; the same club twice is refused.
    ASSERT_NO_FATAL_FAILURE(toPage(19, "partners"));
    {
        ASSERT_TRUE(s.partners.empty());
        ASSERT_NO_FATAL_FAILURE(press(183, 282, 441, 22));   // "Proposer un club de prêt partenaire"
        EXPECT_EQ(g_toast, "Partenariat de prêts conclu.");
        ASSERT_EQ(s.partners.size(), 1u);
        EXPECT_TRUE(g_world.validTeam(s.partners[0].club));
        EXPECT_NE(s.partners[0].club, lorient);
        EXPECT_EQ(s.partners[0].partnerType, 1);
        EXPECT_EQ(s.partners[0].since, g_career.year);
        picture("partners");

        ASSERT_NO_FATAL_FAILURE(press(183, 282, 441, 22));
        EXPECT_EQ(g_toast, "Ce club est déjà partenaire.");
        EXPECT_EQ(s.partners.size(), 1u);
    }

    // Back to the dashboard with the keys.
    ASSERT_NO_FATAL_FAILURE(choosePage(0));
    frame();
    ASSERT_EQ(g_screen, SCR_SPORTING);
    ASSERT_EQ(g_sdPage, 0);
    EXPECT_EQ(s.attached, 1);
    EXPECT_EQ(g_career.userTeam, lorient);
    picture("dashboard");
}

}  // namespace
