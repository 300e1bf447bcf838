// A career with a few hand-made pyramids and competitions, for the tests of
// the rules page and the match-sheet rules. Nothing global is touched: the
// career is the fixture's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"

// Pyramid indices of the fixture's career.
enum RulesPyramid : int {
    RP_FRANCE = 0,     // "FRA", metropolitan, 12 divisions, pool q at tier q
    RP_U19 = 1,        // "U19", 2 divisions
    RP_WOMEN_FR = 2,   // "F:FRA", 3 divisions
    RP_OVERSEAS = 3,   // "FRA", overseas region 13, 2 divisions
    RP_U15 = 4,        // "U15", 1 division
    RP_WOMEN_EN = 5,   // "F:ENG", 3 divisions
    RP_SPAIN = 6,      // "ESP", 2 divisions
    RP_U17 = 7,        // "U17", 2 divisions
};

struct RulesCareer : ::testing::Test {
    std::unique_ptr<Career> career = std::make_unique<Career>();

    void SetUp() override {
        Pyramid france = makePyramid("FRA", 12);
        const char* names[] = {"Ligue 1",    "Ligue 2",    "Ligue 3",    "National 1",
                               "National 2", "Régional 1", "Régional 2", "Régional 3"};
        for (int t = 0; t < 8; ++t) france.tiers[t].name = names[t];
        career->pyramids.push_back(france);
        career->pyramids.push_back(makePyramid("U19", 2));
        career->pyramids.push_back(makePyramid("F:FRA", 3));
        career->pyramids.push_back(makePyramid("FRA", 2, 13));
        career->pyramids.push_back(makePyramid("U15", 1));
        career->pyramids.push_back(makePyramid("F:ENG", 3));
        career->pyramids.push_back(makePyramid("ESP", 2));
        career->pyramids.push_back(makePyramid("U17", 2));
        for (Pyramid& p : career->pyramids)
            for (int t = 0; t < (int)p.tiers.size(); ++t) addPool(p, t, 0, {});
    }

    // Registers the competition in the career's season; returns its index.
    int add(Competition c) {
        career->season.competitions.push_back(std::move(c));
        return (int)career->season.competitions.size() - 1;
    }
    Competition& comp(int index) { return career->season.competitions.at(index); }
    TierConf& tier(int pyramid, int t) { return career->pyramids.at(pyramid).tiers.at(t); }
    Pool& pool(int pyramid, int q) { return career->pyramids.at(pyramid).pools.at(q); }

    // A league of pool q of pyramid p with one group of `teams` teams.
    static Competition league(const char* name, int p, int q, int teams) {
        Competition c;
        c.name = name;
        c.format = FMT_LEAGUE;
        c.kind = 1;
        c.contextId = p * 100000 + q * 100;
        Stage stage;
        stage.groups.push_back(std::vector<int32_t>(teams, 0));
        c.stages.push_back(stage);
        return c;
    }
    static Competition ofKind(const char* name, int kind, int format) {
        Competition c;
        c.name = name;
        c.kind = kind;
        c.format = format;
        return c;
    }
    std::string rulesOf(const Competition& c) { return career->divisionRules(add(c)); }
};

inline bool textHasLine(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}
