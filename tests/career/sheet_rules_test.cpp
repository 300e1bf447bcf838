// Match-sheet rules: players on the sheet, substitutions and rolling changes
// by competition kind, league and Marne cup round.
#include <gtest/gtest.h>

#include <string>

#include "tests/career/rules_fixture.h"
#include "world/geography.h"

namespace {

// Asks the career for the match-sheet rules of one competition at a time and compares three
// answers: the size of the sheet, the number of substitutions and whether changes are unlimited. A
// competition is built by value, added to the season, then queried by the index it received. The
// answer can depend on its kind, on the pyramid and tier of a league, on the current round of a
// Marne cup or on the edition of a legends tournament. Whatever matches no special rule gets 18
// players, 3 substitutions and no unlimited changes.
struct Sheet {
    int size;
    int substitutions;
    bool unlimited;
};

struct SheetRules : RulesCareer {
    Sheet of(int index) {
        // The starting values differ from the defaults in all three fields, so a call that wrote
        // nothing would fail the test on defaults.
        Sheet s{-1, -1, true};
        career->sheetRules(index, s.size, s.substitutions, s.unlimited);
        return s;
    }
    // With a stage name, the cup gets a second knockout stage and stands in it; with null it has
    // its opening round only.
    static Competition marneCup(const char* shortName, const char* stageName) {
        Competition c = ofKind("Coupe de la Marne", 5, FMT_CUP);
        c.shortName = shortName;
        c.contextId = districtIndex("Marne");
        Stage round;
        round.type = STAGE_KNOCKOUT;
        // The same local stage serves twice: push_back stores a copy, so renaming it later leaves
        // the first round as "1er tour".
        round.name = "1er tour";
        c.stages.push_back(round);
        if (stageName) {
            round.name = stageName;
            c.stages.push_back(round);
            c.currentStage = 1;
        }
        return c;
    }
};

}  // namespace

TEST_F(SheetRules, ByCompetition) {
    struct Case {
        const char* label;
        Competition comp;
        Sheet want;
    };
    Competition regionalCdf = ofKind("Coupe de France - tours régionaux (Grand Est)", 2, FMT_CUP);
    Competition legendsLate = ofKind("Légendes", KIND_LEGENDS, FMT_TOURNAMENT);
    // One past the last edition tested as known, 22; it falls back to the defaults, just as -1
    // does below.
    legendsLate.contextId = 23;
    Competition legendsNone = legendsLate;
    legendsNone.contextId = -1;
    Competition legendsKnown = legendsLate;
    legendsKnown.contextId = 5;   // 1958: no substitution
    Competition legendsLast = legendsLate;
    legendsLast.contextId = 22;   // 2026: five substitutions
    // These two leagues point at a pyramid and a pool that the career does not have. They must get
    // the default sheet instead of failing in the lookup.
    Competition lostLeague = league("Ligue perdue", 42, 0, 10);
    Competition lostPool = league("Poule perdue", RP_FRANCE, 77, 10);
    // For the Marne cups both the name and the round count: "Marne Vignes" gets 16 players and 5
    // substitutions in its final, but 14 and unlimited changes in its first round, as "Marne
    // D3/D4" does even in a semi-final. The number and the flag are separate answers: most
    // unlimited rows carry 99, yet the youth-centre cup has 7 with the flag set.
    const Case cases[] = {
        {"main Marne cup final", marneCup("Marne Vignes", "Finale"), {16, 5, false}},
        {"main Marne cup early round", marneCup("Marne Vignes", nullptr), {14, 99, true}},
        {"Marne D3/D4 semi-final", marneCup("Marne D3/D4", "Demi-finales"), {14, 99, true}},
        {"Ligue 3 (tier 2)", league("Ligue 3", RP_FRANCE, 2, 18), {18, 3, false}},
        {"National 1 (tier 3)", league("National 1", RP_FRANCE, 3, 18), {16, 3, false}},
        {"Régional 2 (tier 6)", league("Régional 2", RP_FRANCE, 6, 12), {14, 3, false}},
        {"Départemental 1 (tier 8)", league("D1", RP_FRANCE, 8, 12), {14, 99, true}},
        {"Départemental 4 (tier 11)", league("D4", RP_FRANCE, 11, 12), {14, 99, true}},
        {"National U19", league("National U19", RP_U19, 0, 14), {16, 3, false}},
        {"U19 regional league", league("U19 R1", RP_U19, 1, 12), {14, 3, false}},
        {"National U17", league("National U17", RP_U17, 0, 14), {16, 3, false}},
        {"U15 league", league("U15 R1", RP_U15, 0, 12), {14, 99, true}},
        {"F:FRA tier 0", league("Première Ligue", RP_WOMEN_FR, 0, 12), {20, 5, false}},
        {"F:FRA tier 1", league("Seconde Ligue", RP_WOMEN_FR, 1, 12), {20, 5, false}},
        {"F:FRA tier 2", league("D3 féminine", RP_WOMEN_FR, 2, 12), {16, 3, false}},
        {"F:ENG tier 2", league("Women's third tier", RP_WOMEN_EN, 2, 12), {20, 5, false}},
        {"overseas French league", league("Régional 1 Guadeloupe", RP_OVERSEAS, 0, 12), {14, 99, true}},
        {"foreign league", league("Primera", RP_SPAIN, 0, 20), {18, 3, false}},
        {"league naming no pyramid", lostLeague, {18, 3, false}},
        {"league naming no pool", lostPool, {18, 3, false}},
        {"friendly (kind 12)", ofKind("Amical", 12, FMT_LADDER), {18, 5, false}},
        {"youth-centre cup (kind 150)", ofKind("Coupe des Pôles", KIND_YOUTH_CENTRE, FMT_TOURNAMENT), {18, 7, true}},
        {"U19 continental preliminary (kind 20)", ofKind("UYL", 20, FMT_CUP), {16, 3, false}},
        {"U19 continental cup (kind 21)", ofKind("UYL", 21, FMT_TOURNAMENT), {16, 3, false}},
        {"regional cup (kind 4)", ofKind("Coupe régionale", 4, FMT_CUP), {14, 99, true}},
        {"women's cup (kind 41)", ofKind("Coupe féminine", 41, FMT_CUP), {20, 5, false}},
        {"French cup regional rounds", regionalCdf, {14, 3, false}},
        {"national cup", ofKind("Coupe d'Espagne", 2, FMT_CUP), {18, 3, false}},
        {"regional super cup (kind 26)", ofKind("Supercoupe", 26, FMT_CUP), {14, 3, false}},
        {"legends edition 23", legendsLate, {18, 3, false}},
        {"legends edition -1", legendsNone, {18, 3, false}},
        {"legends edition 5", legendsKnown, {16, 0, false}},
        {"legends edition 22", legendsLast, {20, 5, false}},
        {"champions cup", ofKind("Ligue des champions", 3, FMT_LEAGUE_PHASE), {18, 3, false}},
    };
    for (const Case& c : cases) {
        // The season keeps growing through the loop, so each row is found by the index that add
        // returns.
        const Sheet got = of(add(c.comp));
        EXPECT_EQ(got.size, c.want.size) << c.label;
        EXPECT_EQ(got.substitutions, c.want.substitutions) << c.label;
        EXPECT_EQ(got.unlimited, c.want.unlimited) << c.label;
    }
}

TEST_F(SheetRules, AnIndexOutsideTheSeasonGetsTheDefaults) {
    add(ofKind("Amical", 12, FMT_LADDER));
    // The season holds one competition, at index 0, so these are one before the list, one just
    // past its end and one far beyond it.
    for (int index : {-1, 1, 1000}) {
        const Sheet got = of(index);
        EXPECT_EQ(got.size, 18) << index;
        EXPECT_EQ(got.substitutions, 3) << index;
        EXPECT_FALSE(got.unlimited) << index;
    }
}
