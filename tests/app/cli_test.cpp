#include <gtest/gtest.h>

#include <vector>

#include "app/cli.h"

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
