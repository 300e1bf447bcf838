// Team names inside French sentences: every form of a nation's name and the
// clubs that open on an article, in each role; other languages keep the bare
// names their catalogue keys were written with.
#include <gtest/gtest.h>

#include <string>

#include "app/french_names.h"
#include "platform/localization.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// A national team of that code named as the nation, with a suffix.
int nationalSide(WorldFixture& world, const char* code, const std::string& suffix = "") {
    // The name is read from the NATIONS table, so every expected string below follows that table's
    // spelling. The suffix is appended as it stands and must bring its own space: "TUR" with "
    // féminine" ends in a separate word.
    const int t = world.addTeam(code, 0);
    g_world.teams[t].name = std::string(NATIONS[World::nationIndex(code)].name) + suffix;
    return t;
}

// Each club is added under FRA and then renamed, so only the name can explain a difference between
// two club cases.
int namedClub(WorldFixture& world, const char* name) {
    const int t = world.addTeam("FRA");
    g_world.teams[t].name = name;
    return t;
}

}  // namespace

TEST(FrenchNames, EachFormInEachRole) {
    WorldFixture world;
    // The language has to be set before a name is built, because all the expected strings are
    // French. The assertion ends the test at once if the selection did not take.
    i18n::select("fr", false);
    ASSERT_EQ(i18n::language(), "fr");
    struct Case {
        int team;
        const char *plain, *of, *to, *subject;
    };
    // Building this array also adds the teams, so it needs the fixture's world. The rows pair
    // look-alikes: "Israël" elides after "de" but not after "à", while "Le Mans FC" already holds
    // its article, which stays in the plain form and contracts in the others (de + Le gives "du
    // Mans FC"). "Amiens SC" takes no article at all.
    const Case cases[] = {
        {nationalSide(world, "ITA"), "l'Italie", "de l'Italie", "à l'Italie", "L'Italie"},
        {nationalSide(world, "FRA"), "la France", "de la France", "à la France", "La France"},
        {nationalSide(world, "DEN"), "le Danemark", "du Danemark", "au Danemark", "Le Danemark"},
        {nationalSide(world, "NED"), "les Pays-Bas", "des Pays-Bas", "aux Pays-Bas", "Les Pays-Bas"},
        {nationalSide(world, "MLT"), "Malte", "de Malte", "à Malte", "Malte"},
        {nationalSide(world, "ISR"), "Israël", "d'Israël", "à Israël", "Israël"},
        {nationalSide(world, "TUR", " féminine"), "la Turquie féminine", "de la Turquie féminine",
         "à la Turquie féminine", "La Turquie féminine"},
        {namedClub(world, "Le Mans FC"), "Le Mans FC", "du Mans FC", "au Mans FC", "Le Mans FC"},
        {namedClub(world, "Le Havre AC"), "Le Havre AC", "du Havre AC", "au Havre AC", "Le Havre AC"},
        {namedClub(world, "Les Herbiers VF"), "Les Herbiers VF", "des Herbiers VF", "aux Herbiers VF",
         "Les Herbiers VF"},
        {namedClub(world, "Stade Brestois 29"), "le Stade Brestois 29", "du Stade Brestois 29", "au Stade Brestois 29",
         "Le Stade Brestois 29"},
        {namedClub(world, "Olympique de Marseille"), "l'Olympique de Marseille", "de l'Olympique de Marseille",
         "à l'Olympique de Marseille", "L'Olympique de Marseille"},
        {namedClub(world, "FC Nantes"), "le FC Nantes", "du FC Nantes", "au FC Nantes", "Le FC Nantes"},
        {namedClub(world, "Amiens SC"), "Amiens SC", "d'Amiens SC", "à Amiens SC", "Amiens SC"},
    };
    for (const Case& c : cases) {
        const std::string name = g_world.teams[c.team].name;
        EXPECT_EQ(teamInSentence(c.team, NameRole::PLAIN), c.plain) << name;
        EXPECT_EQ(teamInSentence(c.team, NameRole::OF), c.of) << name;
        EXPECT_EQ(teamInSentence(c.team, NameRole::TO), c.to) << name;
        // The last argument asks for a capital at the start of a sentence: "l'Italie" becomes
        // "L'Italie", and "Malte" is unchanged.
        EXPECT_EQ(teamInSentence(c.team, NameRole::PLAIN, true), c.subject) << name;
    }
    // A negative index stands for no team and gives an empty text in place of a name.
    EXPECT_EQ(teamInSentence(-1, NameRole::OF), "");
}

TEST(FrenchNames, EveryNationHasAForm) {
    // Only the names without an article in French are bare.
    int bare = 0;
    for (int n = 0; n < NUM_NATIONS; ++n) {
        const NameForm form = nationNameForm(NATIONS[n].code);
        bare += form == NameForm::BARE || form == NameForm::BARE_VOWEL;
    }
    // This is a ceiling, not an exact count. A code without a form of its own falls back on BARE,
    // as "XXX" does, so nations left out of the forms push the count up towards it.
    EXPECT_LT(bare, 40);
    EXPECT_EQ(nationNameForm("XXX"), NameForm::BARE);
}
