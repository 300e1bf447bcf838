#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../support/world_fixture.h"
#include "app/cli.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zorvane");
    return parseCommandLine((int)args.size(), const_cast<char**>(args.data()));
}

}  // namespace

TEST(CommandLine, Options) {
    EXPECT_FALSE(parse({}).validateFrance);
    EXPECT_EQ(parse({}).saveProfile, 0);
    EXPECT_TRUE(parse({"--validate-france"}).validateFrance);
    // Only as the first argument.
    EXPECT_FALSE(parse({"--save-profile", "--validate-france"}).validateFrance);
    EXPECT_EQ(parse({"--save-profile", "x", "--save-profile"}).saveProfile, 2);
    EXPECT_EQ(parse({"--validate-france", "--save-profile"}).saveProfile, 1);
}

namespace {

// Runs the French pyramid report into a scratch file and returns its exit code
// and what it printed.
std::pair<int, std::string> report(const std::vector<Pyramid>& pyramids) {
    std::FILE* out = std::tmpfile();
    int code = reportFrenchPyramid(pyramids, out);
    std::string text;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) text += (char)c;
    std::fclose(out);
    return {code, text};
}

struct ValidateFranceTest : ::testing::Test {
    WorldFixture guard;
};

}  // namespace

TEST_F(ValidateFranceTest, ExitCodesAndVerdict) {
    EXPECT_EQ(report({}), std::make_pair(2, std::string()));
    Pyramid overseas;
    overseas.key = "FRA";
    overseas.region = 13;
    EXPECT_EQ(report({overseas}), std::make_pair(2, std::string()));

    g_world.build();
    EXPECT_EQ(report(g_basePyramids), std::make_pair(0, std::string("PASS: 3761 imported senior teams\n")));

    // The senior pyramid is found after other pyramids too; a broken one fails.
    std::vector<Pyramid> broken = {overseas, g_basePyramids[0]};
    broken[1].pools[0].groups.clear();
    auto [code, text] = report(broken);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(text, "ERROR Incorrect group count\nERROR Club without a group\nFAIL: 3761 imported senior teams\n");
}
