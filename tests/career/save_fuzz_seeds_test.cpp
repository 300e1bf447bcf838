// The seeds the save fuzz targets start from (tests/career/data/seeds/): real
// containers as the writer makes them, and reader inputs that exercise every
// read in both encodings. Each must open or read whole, so that the fuzzers
// begin from valid files. ZV_UPDATE_GOLDEN=1 writes them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "career/save/container.h"
#include "tests/support/file_bytes.h"
#include "tests/support/save_read_ops.h"
#include "tests/support/save_sample.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

using namespace save_read_ops;

const std::string FUZZ_SEEDS = std::string(ZV_SOURCE_DIR) + "/tests/career/data/seeds/";

std::string containerOf(const std::string& raw, bool compress) {
    ScratchDir dir;
    EXPECT_TRUE(saveContainerWriteBytes(raw, dir.file("seed"), compress));
    return dir.read("seed");
}

// Every op once, with values that take the longer paths (runs, long varints,
// descending sets, trailing bytes).
std::string readerSeed(bool packed) {
    Writer w;
    w.packed = packed;
    w.bytes += (char)(packed ? 1 : 0);
    PackW pw{&w};
    auto op = [&w](Op o) { w.bytes += (char)o; };
    op(INT), w.i32(-123456);
    op(DOUBLE), w.f64(2.5);
    Archive archive{};
    archive[3] = 7;
    archive[32] = -1;
    op(ARCHIVE), w.pod(archive);
    char text[8] = "Brumair";
    op(TEXT), w.pod(text);
    op(STR), w.str("Stade Corbel");
    op(VSTR), w.vstr({"", "un", "deux"});
    op(VINT), w.vpod(std::vector<int>{0, 1, -1, 1 << 30});
    op(VSET), w.vpod(std::vector<uint64_t>{3, 5, 2, 1ull << 40});
    op(VBYTE), w.vpod(std::vector<uint8_t>{0, 1, 255});
    op(VODD), w.vpod(std::vector<Odd>{{0, 0, 0, 1, 2}, {5, 0, 0, 0, 0}});
    op(VVI), w.vvi({{1, 2}, {}, {0, 0, 0}});
    op(PACK_STR), pw.str("Racing");
    op(PACK_VINT), pw.vpod(std::vector<int>{4, 0, -4});
    op(PACK_VSET), pw.vpod(std::vector<uint64_t>{10, 20});
    op(VARINT), packPutVF(w.bytes, 1ull << 63);
    op(COUNT), w.count(3, 1000);  // the ops after it are the bytes it counts
    op(SHORT), w.i16((int16_t)-2);
    op(BOOL), w.u8(true);
    return w.bytes;
}

std::vector<std::pair<std::string, std::string>> containerSeeds() {
    return {
        {"empty.zrv", containerOf("", true)},
        {"stored.zrv", containerOf(sampleSaveBytes(300, 1), false)},
        {"lz4.zrv", containerOf(sampleSaveBytes(3000, 2), true)},
        {"run.zrv", containerOf(std::string(4000, 'Z'), true)},
        {"short.zrv", containerOf("Brumaire", true)},
    };
}

void updateSeeds() {
    const char* update = std::getenv("ZV_UPDATE_GOLDEN");
    if (!update || std::string(update) != "1") return;
    std::filesystem::create_directories(FUZZ_SEEDS + "container");
    std::filesystem::create_directories(FUZZ_SEEDS + "reader");
    for (const auto& [name, bytes] : containerSeeds()) std::ofstream(FUZZ_SEEDS + "container/" + name, std::ios::binary) << bytes;
    std::ofstream(FUZZ_SEEDS + "reader/packed.bin", std::ios::binary) << readerSeed(true);
    std::ofstream(FUZZ_SEEDS + "reader/plain.bin", std::ios::binary) << readerSeed(false);
}

TEST(SaveFuzzSeeds, ContainersOpen) {
    updateSeeds();
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_SEEDS + "container")) {
        std::string bytes = readFile(entry.path().string());
        std::string raw;
        EXPECT_EQ(saveContainerDecode(bytes.data(), bytes.size(), &raw), 1) << entry.path();
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

TEST(SaveFuzzSeeds, ReaderInputsReadWhole) {
    updateSeeds();
    for (const char* name : {"packed.bin", "plain.bin"}) {
        std::string bytes = readFile(FUZZ_SEEDS + "reader/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(run((const uint8_t*)bytes.data(), bytes.size())) << name;
    }
}

} // namespace
