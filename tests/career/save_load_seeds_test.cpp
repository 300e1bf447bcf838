// The seeds of the career loader's fuzz target (tests/career/data/seeds/load/):
// a version 36 save of the small career in its container, and version 34 and
// 21 raw saves from the test writer. Each must load whole, so that the fuzzer
// begins from valid files. ZV_UPDATE_GOLDEN=1 writes them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "career/save/container.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string SEEDS = std::string(ZV_SOURCE_DIR) + "/tests/career/data/seeds/load/";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SaveLoadSeeds, EverySeedLoads) {
    SmallCareer small;
    const std::string running = SmallCareer::save();
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        ScratchDir dir;
        ASSERT_TRUE(g_career.save(dir.file("v36.zrv")));
        std::ofstream(SEEDS + "v36.zrv", std::ios::binary) << dir.read("v36.zrv");
        std::ofstream(SEEDS + "v34.raw", std::ios::binary) << SmallCareer::save(34);
        std::ofstream(SEEDS + "v21.raw", std::ios::binary) << SmallCareer::save(21);
    }
    for (const char* name : {"v36.zrv", "v34.raw", "v21.raw"}) {
        SCOPED_TRACE(name);
        const std::string bytes = readFile(SEEDS + name);
        ASSERT_FALSE(bytes.empty());
        std::string raw;
        const int opened = saveContainerDecode(bytes.data(), bytes.size(), &raw);
        EXPECT_EQ(opened, std::string(name).ends_with(".zrv") ? 1 : 0);
        EXPECT_TRUE(SmallCareer::load(opened == 1 ? raw : bytes));
        // What was loaded saves in the current version and loads back to the same bytes.
        const std::string again = SmallCareer::save();
        EXPECT_TRUE(SmallCareer::load(again));
        EXPECT_EQ(SmallCareer::save(), again);
        ASSERT_TRUE(SmallCareer::load(running));
    }
}
