// Counts on the supporters', negotiation and museum pages take the singular
// French needs for 0 and 1 and English for 1, through the one plural helper,
// and each form the code writes has its English line in the shipped catalogue;
// counts of people group their digits as each language writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/matchday/post_record.h"
#include "app/matchday/post_screen.h"
#include "app/mode_screens/director_screen.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/text_utils.h"
#include "club/extensions/supporters.h"
#include "platform/localization.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

// Checks the French lines that count people, matches and years against literal strings, then
// checks how the same lines read in English. The code under test writes French text and i18n::text
// turns a finished line into English, so a test takes its French results first and calls english()
// only afterwards. That order matters because groupedCount follows the language in force. TearDown
// initialises i18n again from paths in the scratch directory, so the selected English does not
// reach the next test.
class CountForms : public ::testing::Test {
protected:
    ScratchDir scratch;
    // Loads the build tree's catalogue, with the language file kept in the scratch directory. A
    // failed ASSERT here leaves only this helper: the calling test goes on, so its English
    // comparisons may fail as well.
    void english() {
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select("en", false));
    }
    void TearDown() override { i18n::init(scratch.file("none"), scratch.file("none.ini")); }
};

// The season's total is 12000 times the matches, so the average is 12000 for a positive count.
// With 0 matches the total is 0 and the row must show an average of 0 without dividing by zero,
// while best and lowest stay at 12000 because they do not depend on the count.
SupporterProfile seasonOf(int matches, int holders) {
    SupporterProfile p;
    SupporterAttendance a;
    a.year = 2026;
    a.homeMatches = matches;
    a.homeAttendance = 12000 * matches;
    a.bestAttendance = a.lowestAttendance = 12000;
    a.seasonTicketHolders = holders;
    p.attendanceHistory.push_back(a);
    return p;
}

TEST_F(CountForms, AttendanceRowsAndContractYearsTakeTheFormOfTheirCount) {
    struct Case {
        int matches, holders;
        const char* french;
        const char* english;
    } rows[] = {
        {1, 0, "2026/2027 | 1 match | moy. 12000 | max. 12000 | min. 12000 | 0 abonné",
         "2026/2027 | 1 match | avg. 12000 | max. 12000 | min. 12000 | 0 season tickets"},
        {2, 1, "2026/2027 | 2 matchs | moy. 12000 | max. 12000 | min. 12000 | 1 abonné",
         "2026/2027 | 2 matches | avg. 12000 | max. 12000 | min. 12000 | 1 season ticket"},
        {0, 3000, "2026/2027 | 0 match | moy. 0 | max. 12000 | min. 12000 | 3000 abonnés",
         "2026/2027 | 0 matches | avg. 0 | max. 12000 | min. 12000 | 3000 season tickets"},
    };
    // Runs before english(), so the row is compared as the code writes it; at(0) throws if the
    // history gives no row, which fails the test instead of reading past the end.
    for (const Case& c : rows) EXPECT_EQ(supHistoryRows(seasonOf(c.matches, c.holders)).at(0), c.french);
    DirectorNegotiation file;
    file.years = 1;
    // The fragment runs on into the next field, because "1 an" alone would also be found inside "1
    // ans".
    EXPECT_NE(dsFileText(file).find("Durée : 1 an | Prime : "), std::string::npos) << dsFileText(file);

    english();
    // The rows are still written in French here and translated as whole lines. Zero changes form
    // on the way: "0 abonné" is singular, "0 season tickets" plural.
    for (const Case& c : rows)
        EXPECT_EQ(i18n::text(supHistoryRows(seasonOf(c.matches, c.holders)).at(0)), c.english);
}

// Each form of the counts the pages write reads in English.
TEST_F(CountForms, EveryFormHasItsEnglishLine) {
    english();
    // The French side is typed by hand, not taken from the pages, so a page whose wording changes
    // needs its line changed here too.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"0 spectateurs", "0 spectators"},
        {"1 spectateur", "1 spectator"},
        {"1 visiteur", "1 away fan"},
        {"Moyenne : 1 spectateur", "Average: 1 spectator"},
        {"4000 supporters | 1 abonné | noyau actif 300", "4000 supporters | 1 season-ticket holder | active core 300"},
        {"Dernier déplacement reçu : 1 visiteur.", "Last away following received: 1 visitor."},
        {"Archives depuis 2026  |  1 souvenir  |  Fondation non renseignée",
         "Archives since 2026  |  1 keepsake  |  Foundation year unknown"},
        {"2 équipes, 1 journée, 1 match au total.", "2 teams, 1 matchday, 1 match in all."},
        {"après 1 jaune", "after 1 yellow"},
        {"Expérience : 1 an", "Experience: 1 year"},
        {"Expérience : 0 ans", "Experience: 0 years"},
        {"Contrat : 1 an", "Contract: 1 year"},
        {"Durée : 1 an", "Length: 1 year"},
        {"CONTRATS : 1 dossier à examiner.", "CONTRACTS: 1 file to review."},
        {"12 joueurs : 11 titulaires et 1 remplaçant.", "12 players: 11 starters and 1 substitute."},
        {"1 remplacement autorisé.", "1 substitution allowed."},
        {"RECHERCHE : 1 cible accessible identifiée ; réseau limité à 30 clubs.",
         "SEARCH: 1 reachable target found; network limited to 30 clubs."},
        {"1 point | 1 but pour / 4 contre", "1 point | 1 goal for / 4 against"},
        {"1 match | 0 V / 1 N / 0 D", "1 match | 0 W / 1 D / 0 L"},
        {"Paul Roux a gagné. Possession : 55 % pour PRX, 1 tir contre 4.",
         "Paul Roux a gagné. Possession: 55% for PRX, 1 shot to 4."},
        {"Paul Roux | 41 ans | 1 an d'expérience", "Paul Roux | 41 years old | 1 year of experience"},
    };
    // Protected before the loop, so that the name comes through the translation unchanged in the
    // lines that carry it.
    i18n::protect("Paul Roux");
    for (const auto& [french, english] : lines) EXPECT_EQ(i18n::text(french), english);
}

// A count of people groups its digits by three: a no-break space in French,
// a comma in English; and every line that writes one reads in English.
TEST_F(CountForms, CountsOfPeopleGroupTheirDigits) {
    // 999 and 1000 stand on either side of the first separator, 1234567 needs two, and a negative
    // count is written as 0.
    struct Case {
        long long n;
        const char *french, *english;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1\u00A0000", "1,000"},
        {47066, "47\u00A0066", "47,066"},
        {1234567, "1\u00A0234\u00A0567", "1,234,567"},
        {-40, "0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(groupedCount(c.n), c.french) << c.n;
    PostInfo post;
    post.attendance = 47066;
    EXPECT_EQ(postAttendanceLine(post), "47\u00A0066 spectateurs");

    english();
    for (const Case& c : cases) EXPECT_EQ(groupedCount(c.n), c.english) << c.n;
    EXPECT_EQ(i18n::text(postAttendanceLine(post)), "47,066 spectators");
    // Taken after english(), so crowd is "47,066" while the words around it are French. That is
    // the mixture i18n::text receives when English is selected: it must translate the words and
    // leave the grouped number alone.
    const std::string crowd = groupedCount(47066);
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Affluence : " + crowd + " spectateurs", "Attendance: 47,066 spectators"},
        {"Spectateurs : " + crowd + " au Stade Test.", "Attendance: 47,066 at Stade Test."},
        {"Spectateurs : " + crowd, "Attendance: 47,066"},
        {crowd + " spectateurs attendus", "47,066 spectators expected"},
        {"Coupe Test : " + crowd + " spectateurs attendus, ambiance calme.",
         "Coupe Test: 47,066 spectators expected, the atmosphere calm."},
        {"Stade Test  (" + crowd + " places)", "Stade Test  (47,066 seats)"},
        {"Capacité : " + crowd + " places   Supporters : " + crowd + "   Dernière affluence : " + crowd + " (100%)",
         "Capacity: 47,066 places   Supporters: 47,066   Last attendance: 47,066 (100%)"},
        {crowd + " places (places debout)", "47,066 places (standing)"},
        {"Dernier match : " + crowd + "   Prévision : " + crowd, "Last match: 47,066   Forecast: 47,066"},
        {"Supporters : " + crowd + "   Record d'affluence : " + crowd + "   Affluence moyenne : " + crowd,
         "Supporters: 47,066   Record attendance: 47,066   Average attendance: 47,066"},
    };
    i18n::protect("Stade Test");
    i18n::protect("Coupe Test");
    for (const auto& [french, english] : lines) EXPECT_EQ(i18n::text(french), english) << french;
}

}  // namespace
