// The save container: its exact layout, round trips at the chunk edges, every
// check of the reader against damaged and forged files, and the write's
// promise that the save or its backup is always a complete save, down to a
// write killed after each of its steps.
#include <gtest/gtest.h>
#include <zlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "career/save/container.h"
#include "tests/support/child_process.h"
#include "tests/support/sanitized.h"
#include "tests/support/save_sample.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace std::string_literals;

std::string le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = (char)(v >> (8 * i));
    return s;
}
std::string le64(uint64_t v) { return le32((uint32_t)v) + le32((uint32_t)(v >> 32)); }
uint32_t get32(const std::string& s, size_t at) {
    uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

std::string header(uint32_t version, uint32_t flags, uint64_t rawSize, uint32_t crc, uint32_t chunks) {
    return "ZRVZ" + le32(version) + le32(flags) + le64(rawSize) + le32(crc) + le32(chunks);
}
std::string chunk(uint32_t rawLen, const std::string& payload) {
    return le32(rawLen) + le32((uint32_t)payload.size()) + payload;
}
uint32_t crcOf(const std::string& s) { return saveCrc32(s.data(), s.size(), 0); }

// A hand-made LZ4 block that keeps the format's end rules: twelve literals, a
// four-byte match `offset` back, twelve more literals.
std::string handBlock(uint16_t offset) {
    return "\xC0" "abcdefghijkl" + std::string{(char)(offset & 0xFF), (char)(offset >> 8)} + "\xC0" "mnopqrstuvwx";
}
const std::string HAND_RAW = "abcdefghijkl" "abcd" "mnopqrstuvwx";

// A block of `rawLen` bytes 'a' in three sequences: one literal, a match at
// offset 1 covering all but the last twelve bytes, then twelve literals.
std::string expanding(uint32_t rawLen) {
    std::string b = "\x1F" "a" "\x01\x00"s;
    uint64_t extra = rawLen - 1 - 12 - 4 - 15;
    b.append(extra / 255, '\xFF');
    b += (char)(extra % 255);
    return b + "\xC0" + std::string(12, 'a');
}

int decode(const std::string& file, std::string* raw = nullptr) {
    return saveContainerDecode(file.data(), file.size(), raw);
}

// Writes `raw` and opens it again; the file's bytes are returned.
std::string roundTrip(const ScratchDir& dir, const std::string& raw, bool compress) {
    std::string path = dir.file("save.zrv");
    EXPECT_TRUE(saveContainerWriteBytes(raw, path, compress));
    std::string back = "stale";
    EXPECT_EQ(saveContainerOpenBytes(path, back), 1);
    EXPECT_TRUE(back == raw);
    return dir.read("save.zrv");
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST(SaveContainer, Crc32) {
    const char* digits = "123456789";
    EXPECT_EQ(saveCrc32(digits, 9, 0), 0xCBF43926u);
    EXPECT_EQ(saveCrc32(digits + 4, 5, saveCrc32(digits, 4, 0)), 0xCBF43926u);
    EXPECT_EQ(saveCrc32(nullptr, 0, 0x12345678u), 0x12345678u);  // an empty piece keeps the running value
    EXPECT_EQ(saveCrc32(digits, 0, 0xCBF43926u), 0xCBF43926u);
    // Long buffers are folded 64 and 16 bytes at a time: every length around
    // those steps, from any starting value, at any alignment, gives zlib's value.
    std::string bytes(70000, '\0');
    uint32_t seed = 12345;
    for (char& c : bytes) c = (char)((seed = seed * 1103515245u + 12345u) >> 24);
    for (size_t len : {15u, 16u, 63u, 64u, 65u, 79u, 80u, 127u, 128u, 129u, 191u, 192u, 255u, 1000u, 4097u, 69999u}) {
        for (size_t at : {0u, 1u, 7u}) {
            for (uint32_t crc : {0u, 0xFFFFFFFFu, 0x1234ABCDu}) {
                SCOPED_TRACE(std::to_string(len) + " at " + std::to_string(at) + " from " + std::to_string(crc));
                const unsigned char* p = (const unsigned char*)bytes.data() + at;
                EXPECT_EQ(saveCrc32(p, len, crc), (uint32_t)crc32_z(crc, p, len));
            }
        }
    }
    const std::string zeros(1000, '\0'), ones(1000, '\xFF');
    EXPECT_EQ(saveCrc32(zeros.data(), zeros.size(), 0), (uint32_t)crc32_z(0, (const unsigned char*)zeros.data(), 1000));
    EXPECT_EQ(saveCrc32(ones.data(), ones.size(), 0), (uint32_t)crc32_z(0, (const unsigned char*)ones.data(), 1000));
}

TEST(SaveContainer, EmptyRawIsTheHeaderAlone) {
    ScratchDir dir;
    for (bool compress : {true, false}) {
        std::string file = roundTrip(dir, "", compress);
        EXPECT_EQ(file, header(2, compress ? 1 : 0, 0, 0, 0));
        ASSERT_EQ(saveContainerOpen(dir.file("save.zrv"), dir.file("out.raw")), 1);
        EXPECT_TRUE(exists(dir.file("out.raw")));
        EXPECT_EQ(dir.read("out.raw"), "");
    }
}

// Sizes around the chunk size, each written compressed and stored and opened
// again; one case each, as they take a while.
struct ChunkEdge {
    size_t size;
    uint32_t chunks, lastRaw;
};
struct SaveContainerChunks : testing::TestWithParam<ChunkEdge> {};

TEST_P(SaveContainerChunks, LastChunkHoldsTheRest) {
    const ChunkEdge& c = GetParam();
    ScratchDir dir;
    std::string raw = sampleSaveBytes(c.size, 7);
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "lz4" : "stored");
        std::string file = roundTrip(dir, raw, compress);
        EXPECT_EQ(get32(file, 8), compress ? 1u : 0u);
        EXPECT_EQ(get32(file, 20), crcOf(raw));
        EXPECT_EQ(get32(file, 24), c.chunks);
        // Walk the chunks: the last holds the rest, nothing follows it.
        size_t at = ZRV_HEADER_BYTES;
        for (uint32_t i = 0; i < c.chunks; ++i) {
            uint32_t rawLen = get32(file, at), stored = get32(file, at + 4);
            EXPECT_EQ(rawLen, i + 1 < c.chunks ? ZRV_CHUNK : c.lastRaw);
            if (!compress) {
                EXPECT_EQ(stored, rawLen);
            } else if (rawLen > 100) {
                EXPECT_LT(stored, rawLen);  // career data compresses
            }
            at += 8 + stored;
        }
        EXPECT_EQ(at, file.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveContainerChunks,
                         testing::Values(ChunkEdge{ZRV_CHUNK, 1, ZRV_CHUNK}, ChunkEdge{ZRV_CHUNK + 1, 2, 1},
                                         ChunkEdge{1000, 1, 1000}),
                         [](const testing::TestParamInfo<ChunkEdge>& info) {
                             return info.param.size == ZRV_CHUNK ? std::string("ExactlyOneChunk")
                                    : info.param.size > ZRV_CHUNK ? std::string("OneByteMore")
                                                                  : std::string("Small");
                         });

// A chunk is compressed in quarters side by side, whose blocks are joined into
// the chunk's one block: bytes that do not compress (long literal runs) across
// a quarter's end, a quarter of nothing but literals, a last quarter of one
// byte; each file opens to its raw save.
TEST(SaveContainer, ChunksCompressedInQuartersRoundTrip) {
    const size_t quarter = ZRV_CHUNK / 4;
    struct Case {
        const char* what;
        size_t size, noiseFrom, noiseTo;  // raw size, and bytes that do not compress
    };
    const Case cases[] = {
        {"a few noise bytes either side of a quarter's end", ZRV_CHUNK, quarter - 7, quarter + 9},
        {"14 noise bytes either side", ZRV_CHUNK, quarter - 14, quarter + 14},
        {"300 noise bytes either side", ZRV_CHUNK + 5000, 2 * quarter - 300, 2 * quarter + 300},
        {"a whole quarter of noise", ZRV_CHUNK, quarter - 100000, 2 * quarter + 100000},
        {"the first quarter all noise", ZRV_CHUNK, 0, quarter + 50},
        {"a last quarter of one byte", ZRV_CHUNK + quarter + 1, 0, 0},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string raw = sampleSaveBytes(c.size, 5);
        uint32_t s = 99;
        for (size_t i = c.noiseFrom; i < c.noiseTo; ++i) {
            s = s * 1664525u + 1013904223u;
            raw[i] = (char)(s >> 24);
        }
        const std::string file = roundTrip(dir, raw, true);
        EXPECT_LT(file.size(), raw.size());
    }
}

TEST(SaveContainer, ShortChunksAreOneLiteralSequence) {
    ScratchDir dir;
    for (size_t n : {1, 5, 12}) {
        std::string raw = std::string("abcdefghijkl").substr(0, n);
        std::string file = roundTrip(dir, raw, true);
        EXPECT_EQ(file.substr(ZRV_HEADER_BYTES), chunk((uint32_t)n, std::string(1, (char)(n << 4)) + raw)) << n;
    }
}

TEST(SaveContainer, RunsOfOneByteRoundTrip) {
    ScratchDir dir;
    for (size_t n : {13, 300, 1 << 20}) {
        std::string file = roundTrip(dir, std::string(n, 'Z'), true);
        if (n > 300) {
            EXPECT_LT(file.size(), n / 100);
        }
    }
    EXPECT_EQ(decode(header(2, 1, HAND_RAW.size(), crcOf(HAND_RAW), 1) + chunk(28, handBlock(12))), 1);
    std::string overlapping = "\x1F" "a" "\x01\x00" "\x02" "\xC0" "bbbbbbbbbbbb"s;  // "a", then 21 more by offset 1
    std::string raw = std::string(22, 'a') + std::string(12, 'b');
    std::string back;
    EXPECT_EQ(decode(header(2, 1, raw.size(), crcOf(raw), 1) + chunk((uint32_t)raw.size(), overlapping), &back), 1);
    EXPECT_EQ(back, raw);
}

TEST(SaveContainer, WhatIsNotAContainer) {
    ScratchDir dir;
    const struct { const char* what; std::string bytes; int result; } CASES[] = {
        {"a raw save", "\x02\x00\x00\x00 old raw save"s, 0},
        {"three bytes", "ZRV", -1},
        {"empty", "", -1},
        {"magic alone", "ZRVZ", -1},
        {"header cut short", header(2, 1, 0, 0, 0).substr(0, 27), -1},
    };
    for (const auto& c : CASES) {
        dir.write("f", c.bytes);
        std::string raw = "stale";
        EXPECT_EQ(saveContainerOpenBytes(dir.file("f"), raw), c.result) << c.what;
        EXPECT_EQ(raw, c.result == 0 ? c.bytes : "") << c.what;  // 0 hands the file back as it is
        EXPECT_EQ(saveContainerOpen(dir.file("f"), dir.file("out")), c.result) << c.what;
        EXPECT_FALSE(exists(dir.file("out"))) << c.what;
    }
    std::string raw;
    EXPECT_EQ(saveContainerOpenBytes(dir.file("missing"), raw), -1);
}

// A file that is not a container and is larger than any raw save of an older
// version could be is refused before it is read: a sparse file, so that
// nothing large is written.
TEST(SaveContainer, ALargeFileThatIsNotAContainerIsNotRead) {
    ScratchDir dir;
    for (uint64_t size : {ZRV_MAX_OLD_RAW + 1, (uint64_t)3 << 30}) {
        dir.write("big", "\x02\x00\x00\x00 not a container");
        ASSERT_EQ(truncate(dir.file("big").c_str(), (off_t)size), 0);
        std::string raw = "stale";
        EXPECT_EQ(saveContainerOpenBytes(dir.file("big"), raw), -1) << size;
        EXPECT_TRUE(raw.empty()) << size;
    }
}

TEST(SaveContainer, DamagedAndForgedContainersFail) {
    std::string stored = "stored raw bytes";
    std::string good = header(2, 0, stored.size(), crcOf(stored), 1) + chunk((uint32_t)stored.size(), stored);
    ASSERT_EQ(decode(good), 1);
    std::string flipped = good;
    flipped[ZRV_HEADER_BYTES + 8 + 3] ^= 0x20;
    std::string two = std::string(ZRV_CHUNK, 'a');
    uint32_t handCrc = crcOf(HAND_RAW);
    std::string full = chunk(ZRV_CHUNK, expanding(ZRV_CHUNK));
    std::string twoRaw = std::string(ZRV_CHUNK, 'a') + HAND_RAW;
    uint32_t twoCrc = crcOf(twoRaw);
    ASSERT_EQ(decode(header(2, 1, twoRaw.size(), twoCrc, 2) + full + chunk(28, handBlock(12))), 1);

    const struct { const char* what; std::string bytes; } CASES[] = {
        {"version 1", header(1, 0, stored.size(), crcOf(stored), 1) + chunk((uint32_t)stored.size(), stored)},
        {"version 3", header(3, 0, stored.size(), crcOf(stored), 1) + chunk((uint32_t)stored.size(), stored)},
        {"4,097 chunks", header(2, 0, 16, 0, 4097)},
        {"raw size the chunks cannot hold", header(2, 0, ZRV_CHUNK + 1ull, 0, 1) + chunk(16, stored)},
        {"more chunks than the raw size needs", header(2, 0, 16, crcOf(stored), 2) + chunk(16, stored) + chunk(0, "")},
        {"4 GiB claimed by a header alone", header(2, 1, 1ull << 32, 0, 256)},
        {"2 GiB claimed, nothing after", header(2, 1, ZRV_MAX_RAW, 0, 128)},
        {"flipped byte in a stored chunk", flipped},
        {"wrong CRC", header(2, 0, stored.size(), crcOf(stored) ^ 1, 1) + chunk((uint32_t)stored.size(), stored)},
        {"stored length not the raw length", header(2, 0, 16, crcOf(stored), 1) + chunk(16, stored.substr(0, 15))},
        {"payload cut short", good.substr(0, good.size() - 1)},
        {"chunk header cut short", header(2, 0, 16, crcOf(stored), 1) + le32(16)},
        {"stored length past the end", header(2, 0, 16, crcOf(stored), 1) + le32(16) + le32(17) + stored},
        {"first chunk not full", header(2, 0, ZRV_CHUNK + 1ull, 0, 2) + chunk(1, "a") + chunk(ZRV_CHUNK, two)},
        {"offset 0", header(2, 1, 28, handCrc, 1) + chunk(28, handBlock(0))},
        {"offset before the chunk", header(2, 1, 28, handCrc, 1) + chunk(28, handBlock(13))},
        {"block shorter than its raw length", header(2, 1, 29, handCrc, 1) + chunk(29, handBlock(12))},
        {"block longer than its raw length", header(2, 1, 27, handCrc, 1) + chunk(27, handBlock(12))},
        {"literal count past the input", header(2, 1, 28, handCrc, 1) + chunk(28, "\xF0\x10" "abc")},
        {"extension running off the end", header(2, 1, 28, handCrc, 1) + chunk(28, "\xF0\xFF\xFF")},
        {"lone offset byte", header(2, 1, 28, handCrc, 1) + chunk(28, "\x10" "a" "\x01")},
        {"empty block", header(2, 1, 28, handCrc, 1) + chunk(28, "")},
        {"offset 0 in the second chunk", header(2, 1, twoRaw.size(), twoCrc, 2) + full + chunk(28, handBlock(0))},
        {"second chunk's CRC", header(2, 1, twoRaw.size(), twoCrc ^ 4, 2) + full + chunk(28, handBlock(12))},
        // Accepted by the sequence walk, refused by the library: the block ends with a match.
        {"block ending after a match", header(2, 1, 8, crcOf("abcdabcd"), 1) + chunk(8, "\x40" "abcd" "\x04\x00"s)},
    };
    for (const auto& c : CASES) {
        std::string raw;
        EXPECT_EQ(decode(c.bytes, &raw), -1) << c.what;
        EXPECT_EQ(raw.capacity(), std::string().capacity()) << c.what;  // nothing kept, nothing grown
    }
}

// A header can claim up to the writer's limit; with chunks that really expand
// that far, the open must fail on refused memory, not crash.
TEST(SaveContainer, ExpandingChunksFailUnderAMemoryLimit) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' shadow memory does not fit a limit of the address space";
    uint64_t rawSize = ZRV_MAX_RAW;
    uint32_t chunks = (uint32_t)((rawSize + ZRV_CHUNK - 1) / ZRV_CHUNK);
    std::string file = header(2, 1, rawSize, 0, chunks);
    for (uint32_t i = 0; i < chunks; ++i) {
        uint32_t rawLen = i + 1 < chunks ? ZRV_CHUNK : (uint32_t)(rawSize - (uint64_t)i * ZRV_CHUNK);
        file += chunk(rawLen, expanding(rawLen));
    }
    ASSERT_LT(file.size(), 10u << 20);
    ScratchDir dir;
    dir.write("forged", file);
    int status = runInChild([&] {
        rlimit limit{512u << 20, 512u << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
        std::string raw;
        return saveContainerOpenBytes(dir.file("forged"), raw) == -1 && raw.empty() ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SaveContainer, SecondSaveKeepsTheFirstAsBackup) {
    ScratchDir dir;
    std::string path = dir.file("slot1.sav");
    std::string first = sampleSaveBytes(5000, 1), second = sampleSaveBytes(7000, 2), raw;
    ASSERT_TRUE(saveContainerWriteBytes(first, path, true));
    EXPECT_FALSE(exists(path + ".bak"));
    std::string firstFile = dir.read("slot1.sav");
    ASSERT_TRUE(saveContainerWriteBytes(second, path, true));
    EXPECT_EQ(dir.read("slot1.sav.bak"), firstFile);
    EXPECT_EQ(saveContainerOpenBytes(path, raw), 1);
    EXPECT_TRUE(raw == second);
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_GE(g_saveTimes[3], g_saveTimes[0]);
}

// Whatever stands at the backup's path is replaced by the previous save, or
// refuses the save when it is a folder; none of it holds the write up (a pipe
// with no writer among them), and what a link points to is left alone.
TEST(SaveContainer, WhatStandsAtTheBackupPathIsReplaced) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    enum Kind { OldBackup, EmptyFile, Pipe, Link, Folder };
    const struct { Kind kind; const char* name; bool saves; } CASES[] = {
        {OldBackup, "older save", true}, {EmptyFile, "empty file", true}, {Pipe, "pipe", true},
        {Link, "link to a file", true},  {Folder, "folder", false},
    };
    for (const auto& c : CASES) {
        ScratchDir dir;
        const std::string path = dir.file("slot.sav"), bak = path + ".bak";
        const std::string older = sampleSaveBytes(4000, 21), old = sampleSaveBytes(6000, 22);
        const std::string next = sampleSaveBytes(300000, 23);
        ASSERT_TRUE(saveContainerWriteBytes(older, path, true)) << c.name;
        ASSERT_TRUE(saveContainerWriteBytes(old, path, true)) << c.name;
        const std::string oldFile = dir.read("slot.sav");
        dir.write("target", "untouched");
        if (c.kind != OldBackup) {
            ASSERT_EQ(unlink(bak.c_str()), 0) << c.name;
        }
        switch (c.kind) {
            case OldBackup: break;
            case EmptyFile: dir.write("slot.sav.bak", ""); break;
            case Pipe: ASSERT_EQ(mkfifo(bak.c_str(), 0600), 0); break;
            case Link: ASSERT_EQ(symlink(dir.file("target").c_str(), bak.c_str()), 0); break;
            case Folder: ASSERT_EQ(mkdir(bak.c_str(), 0700), 0); break;
        }
        // In a child that an alarm ends, so that a write held up fails here.
        const int status = runInChild([&] {
            alarm(60);
            return saveContainerWriteBytes(next, path, true) ? 1 : 0;
        });
        ASSERT_TRUE(WIFEXITED(status)) << c.name << " " << status;
        EXPECT_EQ(WEXITSTATUS(status), c.saves ? 1 : 0) << c.name;
        std::string raw;
        EXPECT_EQ(saveContainerOpenBytes(path, raw), 1) << c.name;
        EXPECT_TRUE(raw == (c.saves ? next : old)) << c.name;
        if (c.saves) {
            EXPECT_EQ(dir.read("slot.sav.bak"), oldFile) << c.name;
        }
        EXPECT_EQ(dir.read("target"), "untouched") << c.name;
        EXPECT_FALSE(exists(path + ".tmp")) << c.name;
    }
}

// What stands at the temporary name is never written through: a link (to a
// file, or dangling) is removed, the file it points to left as it was and
// never made; a folder refuses the save, which says so.
TEST(SaveContainer, NothingAtTheTemporaryNameIsWrittenThrough) {
    enum Kind { Link, DanglingLink, Folder };
    const struct { Kind kind; const char* name; } CASES[] = {
        {Link, "link to a file"}, {DanglingLink, "dangling link"}, {Folder, "folder"}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("partie4.sav"), tmp = path + ".tmp", outside = dir.file("outside");
        const std::string old = sampleSaveBytes(3000, 31), next = sampleSaveBytes(5000, 32);
        ASSERT_TRUE(saveContainerWriteBytes(old, path, true));
        const std::string oldFile = dir.read("partie4.sav");
        if (c.kind == Link) dir.write("outside", "untouched");
        if (c.kind == Folder) {
            ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
        } else {
            ASSERT_EQ(symlink(outside.c_str(), tmp.c_str()), 0);
        }

        WriteFailure failure;
        const bool saved = saveContainerWriteBytes(next, path, true, &failure);
        struct stat st;
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the save is never made a link";
        std::string raw;
        EXPECT_EQ(saveContainerOpenBytes(path, raw), 1);
        if (c.kind == Folder) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(failure.fault, WriteFault::FolderInTheWay);
            EXPECT_EQ(failure.path, tmp);
            EXPECT_EQ(dir.read("partie4.sav"), oldFile);
            EXPECT_FALSE(exists(path + ".bak"));
            EXPECT_TRUE(S_ISDIR((lstat(tmp.c_str(), &st), st.st_mode)));
            continue;
        }
        EXPECT_TRUE(saved);
        EXPECT_TRUE(raw == next);
        EXPECT_EQ(dir.read("partie4.sav.bak"), oldFile);
        EXPECT_NE(lstat(tmp.c_str(), &st), 0);
        if (c.kind == Link) {
            EXPECT_EQ(dir.read("outside"), "untouched");
        } else {
            EXPECT_FALSE(exists(outside)) << "the link's target is never created";
        }
    }
}

TEST(SaveContainer, WriteFromARawFile) {
    ScratchDir dir;
    std::string raw = sampleSaveBytes(3000, 3), back;
    dir.write("s.sav.raw", raw);
    ASSERT_TRUE(saveContainerWrite(dir.file("s.sav.raw"), dir.file("s.sav"), true));
    EXPECT_FALSE(exists(dir.file("s.sav.raw")));  // deleted after a success
    EXPECT_EQ(saveContainerOpen(dir.file("s.sav"), dir.file("s.sav.rawload")), 1);
    EXPECT_TRUE(dir.read("s.sav.rawload") == raw);
    EXPECT_FALSE(saveContainerWrite(dir.file("missing.raw"), dir.file("t.sav"), true));
    EXPECT_FALSE(exists(dir.file("t.sav")));
}

// A raw save made in pieces of uneven sizes (empty ones, pieces across chunk
// ends, a chunk inside one piece) gives the very file of the raw save written
// whole, compressed or stored.
TEST(SaveContainer, PiecesMadeSideBySideGiveTheSameFile) {
    ScratchDir dir;
    const std::string raw = sampleSaveBytes(2 * (size_t)ZRV_CHUNK + 12345, 21);
    const size_t cuts[] = {0, 0, 1, 70000, ZRV_CHUNK - 3, ZRV_CHUNK - 3, ZRV_CHUNK + 9, 2 * (size_t)ZRV_CHUNK + 100,
                           raw.size()};
    SavePieces pieces;
    pieces.count = std::size(cuts);
    pieces.make = [&](size_t i, std::string& out) {
        const size_t from = i == 0 ? 0 : cuts[i - 1];
        out.assign(raw, from, cuts[i] - from);
        return true;
    };
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress ? "lz4" : "stored");
        ASSERT_TRUE(saveContainerWriteBytes(raw, dir.file("whole"), compress));
        ASSERT_TRUE(saveContainerWritePieces(pieces, dir.file("pieces"), compress));
        EXPECT_TRUE(dir.read("pieces") == dir.read("whole"));
    }
    // A piece that cannot be made leaves the save as it was.
    const std::string before = dir.read("pieces");
    pieces.make = [&](size_t i, std::string& out) {
        out.assign(std::min<size_t>(raw.size(), 5000000), 'x');
        return i != 3;
    };
    EXPECT_FALSE(saveContainerWritePieces(pieces, dir.file("pieces"), true));
    EXPECT_TRUE(dir.read("pieces") == before);
    EXPECT_FALSE(exists(dir.file("pieces.tmp")));
}

// The pieces are made only a bounded way ahead of the chunks written: when a
// piece begins, the bytes of the pieces begun before it and its own, less
// those already in the file, stay within that bound (48 MiB) whatever the
// size of the save, so the raw save is never held whole.
TEST(SaveContainer, PiecesAreMadeABoundedWayAheadOfTheWrite) {
    ScratchDir dir;
    constexpr size_t PIECE = (size_t)4 << 20, COUNT = 40;  // a 160 MiB raw save
    const std::string tmp = dir.file("pieces.tmp");
    std::mutex lock;
    size_t begun = 0, mostAhead = 0;
    SavePieces pieces;
    pieces.count = COUNT;
    pieces.expectedSizes.assign(COUNT, PIECE);
    pieces.make = [&](size_t, std::string& out) {
        {
            std::lock_guard<std::mutex> hold(lock);
            begun += PIECE;
            struct stat st;
            const size_t written = stat(tmp.c_str(), &st) == 0 ? (size_t)st.st_size : 0;
            mostAhead = std::max(mostAhead, begun - std::min(begun, written));
        }
        out.assign(PIECE, 'z');
        return true;
    };
    ASSERT_TRUE(saveContainerWritePieces(pieces, dir.file("pieces"), false));
    EXPECT_EQ(begun, COUNT * PIECE);
    EXPECT_LE(mostAhead, (size_t)48 << 20) << "pieces made ahead of the write";
    std::string raw;
    ASSERT_EQ(saveContainerOpenBytes(dir.file("pieces"), raw), 1);
    EXPECT_EQ(raw.size(), COUNT * PIECE);
}

// The save and its backup as a load would find them: the save when it opens,
// else the backup.
std::string loadable(const std::string& path) {
    std::string raw;
    if (saveContainerOpenBytes(path, raw) == 1) return raw;
    if (saveContainerOpenBytes(path + ".bak", raw) == 1) return raw;
    return "nothing loadable";
}

struct OldSaves {
    ScratchDir dir;
    std::string path = dir.file("auto.sav");
    std::string older = sampleSaveBytes(20000, 11), old = sampleSaveBytes(30000, 12);
    std::string next = sampleSaveBytes(1 << 20, 13);
    std::string oldFile, olderFile;

    OldSaves() {
        EXPECT_TRUE(saveContainerWriteBytes(older, path, true));
        EXPECT_TRUE(saveContainerWriteBytes(old, path, true));
        oldFile = dir.read("auto.sav");
        olderFile = dir.read("auto.sav.bak");
    }
    void expectUntouched(const char* what) {
        EXPECT_EQ(dir.read("auto.sav"), oldFile) << what;
        EXPECT_EQ(dir.read("auto.sav.bak"), olderFile) << what;
        EXPECT_FALSE(exists(path + ".tmp")) << what;
    }
};

TEST(SaveContainer, FailedWritesKeepTheOldFiles) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    {
        OldSaves s;
        ASSERT_EQ(mkdir((s.path + ".tmp").c_str(), 0700), 0);  // the temporary file cannot be created
        EXPECT_FALSE(saveContainerWriteBytes(s.next, s.path, true));
        rmdir((s.path + ".tmp").c_str());
        s.expectUntouched("no temporary file");
    }
    {
        OldSaves s;  // a disk that fills up: the write stops short
        int status = runInChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{64u << 10, 64u << 10};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
            return saveContainerWriteBytes(s.next, s.path, false) ? 1 : 0;
        });
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        s.expectUntouched("short write");
    }
    {
        OldSaves s;  // the final rename fails: the backup goes back
        g_saveStepHook = [](SaveStep step, const std::string& path) {
            if (step == SaveStep::Rotated) unlink((path + ".tmp").c_str());
        };
        EXPECT_FALSE(saveContainerWriteBytes(s.next, s.path, true));
        g_saveStepHook = nullptr;
        EXPECT_EQ(s.dir.read("auto.sav"), s.oldFile);
        EXPECT_FALSE(exists(s.path + ".tmp"));
        EXPECT_TRUE(loadable(s.path) == s.old);
    }
    {
        OldSaves s;  // a raw save past the writer's limit is refused before anything is read or written
        EXPECT_FALSE(saveContainerWriteBytes(std::string_view(s.next.data(), ZRV_MAX_RAW + 1), s.path, true));
        s.expectUntouched("raw save too large");
    }
}

SaveStep g_containerKillAt;

// The next save written in a child killed after `step`; its wait status.
int writeKilledAt(const OldSaves& s, SaveStep step) {
    g_containerKillAt = step;
    return runInChild([&] {
        g_saveStepHook = [](SaveStep at, const std::string&) {
            if (at == g_containerKillAt) raise(SIGKILL);
        };
        (void)saveContainerWriteBytes(s.next, s.path, true);
        return 0;
    });
}

TEST(SaveContainer, WriteKilledAfterEachStepLeavesALoadableSave) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    const struct { SaveStep step; const char* name; bool newSave; } CASES[] = {
        {SaveStep::Written, "written", false},   {SaveStep::Synced, "synced", false},
        {SaveStep::Verified, "verified", false}, {SaveStep::Rotated, "rotated", false},
        {SaveStep::Renamed, "renamed", true},
    };
    for (const auto& c : CASES) {
        OldSaves s;
        const int status = writeKilledAt(s, c.step);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.name;
        std::string found = loadable(s.path);
        EXPECT_TRUE(found == (c.newSave ? s.next : s.old)) << c.name;
        // The next save goes through whatever the killed one left.
        EXPECT_TRUE(saveContainerWriteBytes(s.next, s.path, true)) << c.name;
        EXPECT_TRUE(loadable(s.path) == s.next) << c.name;
        EXPECT_FALSE(exists(s.path + ".tmp")) << c.name;
    }
}

// What a killed write left, put in order when the game starts: the new save
// when it is whole and the save itself is missing, else the save as it was;
// no temporary file either way.
TEST(SaveContainer, WhatAKilledWriteLeftIsPutInOrder) {
    const struct { SaveStep step; const char* name; SaveLeftover leftover; bool newSave; } CASES[] = {
        {SaveStep::Written, "written", SaveLeftover::Removed, false},
        {SaveStep::Verified, "verified", SaveLeftover::Removed, false},
        {SaveStep::Rotated, "rotated", SaveLeftover::Restored, true},
        {SaveStep::Renamed, "renamed", SaveLeftover::None, true},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        OldSaves s;
        const int status = writeKilledAt(s, c.step);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(saveContainerRecover(s.path), c.leftover);
        EXPECT_FALSE(exists(s.path + ".tmp"));
        std::string raw;
        ASSERT_EQ(saveContainerOpenBytes(s.path, raw), 1);
        EXPECT_TRUE(raw == (c.newSave ? s.next : s.old));
        EXPECT_EQ(s.dir.read("auto.sav.bak"), c.newSave ? s.oldFile : s.olderFile);
    }
}

// Anything else at the temporary name: a whole container beside a save that
// is there, a cut one where the save is missing, an empty file, a link (its
// target kept) and an empty folder go; a folder with something in it stays.
TEST(SaveContainer, LeftoversThatAreNotASaveGo) {
    enum Kind { WholeBesideSave, CutWithoutSave, Empty, Link, EmptyFolder, FullFolder };
    const struct { Kind kind; const char* name; SaveLeftover leftover; } CASES[] = {
        {WholeBesideSave, "whole beside the save", SaveLeftover::Removed},
        {CutWithoutSave, "cut, no save", SaveLeftover::Removed},
        {Empty, "empty file", SaveLeftover::Removed},
        {Link, "link", SaveLeftover::Removed},
        {EmptyFolder, "empty folder", SaveLeftover::Removed},
        {FullFolder, "folder with a file", SaveLeftover::Kept},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("partie2.sav"), tmp = path + ".tmp";
        const std::string old = sampleSaveBytes(3000, 41);
        ASSERT_TRUE(saveContainerWriteBytes(sampleSaveBytes(4000, 42), dir.file("other.sav"), true));
        const std::string whole = dir.read("other.sav");
        if (c.kind != CutWithoutSave) {
            ASSERT_TRUE(saveContainerWriteBytes(old, path, true));
        }
        dir.write("target", "untouched");
        switch (c.kind) {
            case WholeBesideSave: dir.write("partie2.sav.tmp", whole); break;
            case CutWithoutSave: dir.write("partie2.sav.tmp", whole.substr(0, whole.size() - 10)); break;
            case Empty: dir.write("partie2.sav.tmp", ""); break;
            case Link: ASSERT_EQ(symlink(dir.file("target").c_str(), tmp.c_str()), 0); break;
            case EmptyFolder: ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0); break;
            case FullFolder:
                ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
                dir.write("partie2.sav.tmp/mine", "kept");
                break;
        }
        EXPECT_EQ(saveContainerRecover(path), c.leftover);
        EXPECT_EQ(exists(tmp), c.kind == FullFolder);
        EXPECT_EQ(dir.read("target"), "untouched");
        std::string raw;
        if (c.kind == CutWithoutSave) {
            EXPECT_FALSE(exists(path));
        } else {
            ASSERT_EQ(saveContainerOpenBytes(path, raw), 1);
            EXPECT_TRUE(raw == old);
        }
    }
    ScratchDir dir;
    EXPECT_EQ(saveContainerRecover(dir.file("partie1.sav")), SaveLeftover::None);
}

// Only a plain file at the save's path becomes its backup: a folder or
// anything else there refuses the save, says why and is left as it was.
TEST(SaveContainer, ASlotBlockedByWhatIsNotASaveRefuses) {
    enum Kind { Folder, Link, Pipe };
    const struct { Kind kind; const char* name; WriteFault fault; } CASES[] = {
        {Folder, "folder", WriteFault::FolderInTheWay},
        {Link, "link", WriteFault::NotAFile},
        {Pipe, "pipe", WriteFault::NotAFile},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("partie3.sav");
        dir.write("target", "untouched");
        switch (c.kind) {
            case Folder: ASSERT_EQ(mkdir(path.c_str(), 0700), 0); break;
            case Link: ASSERT_EQ(symlink(dir.file("target").c_str(), path.c_str()), 0); break;
            case Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            WriteFailure failure;
            EXPECT_FALSE(saveContainerWriteBytes(sampleSaveBytes(3000, 51), path, true, &failure));
            EXPECT_EQ(failure.fault, c.fault);
            EXPECT_EQ(failure.path, path);
        }
        struct stat st;
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_EQ(S_ISDIR(st.st_mode), c.kind == Folder);
        EXPECT_FALSE(exists(path + ".bak"));
        EXPECT_FALSE(exists(path + ".tmp"));
        EXPECT_EQ(dir.read("target"), "untouched");
    }
}

} // namespace
