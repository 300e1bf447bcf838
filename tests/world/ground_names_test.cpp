// No ground of the game names a person: every stadium of the built world
// (national, league, pool, foreign, overseas, women's, French named and
// generated clubs), every final venue, every ground of the historic world
// cups and every stadium of the national teams' venues is read against the
// person-name list the table generators check (tools/datagen/person_names.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/world_fixture.h"
#include "app/text_utils.h"
#include "career/modes/coach.h"
#include "career/modes/legends_tables.h"
#include "career/modes/women.h"
#include "career/super_cups.h"
#include "competition/history.h"
#include "tests/support/tree_paths.h"
#include "world/french_clubs.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The words of a text without case or accents, as the generators compare them.
std::vector<std::string> groundWords(const std::string& text) {
    const std::string key = sortKey(sanitize(text.c_str()));
    std::vector<std::string> words(1);
    for (char c : key) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (unsigned char)c >= 0x80;
        if (letter)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

struct Person {
    std::string name;
    std::vector<std::string> words;
};

std::vector<Person> personNames() {
    std::vector<Person> out;
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/tools/datagen/person_names.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out.push_back({line, groundWords(line)});
    return out;
}

// The listed person a ground's name holds, or an empty string.
std::string personIn(const std::string& ground, const std::vector<Person>& people) {
    const std::vector<std::string> have = groundWords(ground);
    for (const Person& p : people) {
        const size_t n = p.words.size();
        for (size_t i = 0; n > 0 && i + n <= have.size(); ++i)
            if (std::equal(p.words.begin(), p.words.end(), have.begin() + i)) return p.name;
    }
    return "";
}

}  // namespace

TEST(GroundNames, TheListIsReadAndMatchesWholeWords) {
    const std::vector<Person> people = personNames();
    ASSERT_GT(people.size(), 100u) << "person_names.txt was not found";
    struct Case { const char* ground; bool named; };
    const Case cases[] = {
        {"Estadio Santiago Bernabéu", true},
        {"Stade Pierre-Mauroy", true},
        {"estadio diego armando maradona", true},
        {"Estadio de Chamartín", false},
        {"Stadio di Fuorigrotta", false},
        {"Stade du Heysel", false},
        {"Bloomfield Road", false},  // a street, not the family of the Israeli ground
    };
    for (const Case& c : cases) EXPECT_EQ(!personIn(c.ground, people).empty(), c.named) << c.ground;
}

TEST(GroundNames, NoGroundOfTheBuiltWorldNamesAPerson) {
    const std::vector<Person> people = personNames();
    ASSERT_FALSE(people.empty());
    BuiltWorldFixture f;
    for (const Team& t : g_world.teams) {
        const std::string who = personIn(t.stadium, people);
        EXPECT_TRUE(who.empty()) << t.name << ": " << t.stadium << " (" << who << ")";
    }
    for (const char* s : STADIUM_NAMES) EXPECT_EQ(personIn(s, people), "") << s;
    for (const FinalVenue& row : UCL_FINAL_VENUES) EXPECT_EQ(personIn(row.venue, people), "") << row.venue;
    for (const FinalVenue& row : UEL_FINAL_VENUES) EXPECT_EQ(personIn(row.venue, people), "") << row.venue;
    for (int comp = 0; comp <= 8; ++comp)
        for (int year = 1900; year <= 2030; ++year) {
            const std::string venue = histVenue(comp, year);
            EXPECT_EQ(personIn(venue, people), "") << comp << "/" << year << ": " << venue;
        }
    for (int nation = 0; nation < NUM_NATIONS; ++nation)
        for (const std::string& venue : nationVenues(nation))
            EXPECT_EQ(personIn(venue, people), "") << NATIONS[nation].code << ": " << venue;
    for (const LegendDef& row : LEGENDS)
        for (const std::string& venue : splitW(row.venues, ';'))
            EXPECT_EQ(personIn(venue, people), "") << row.year << ": " << venue;
}
