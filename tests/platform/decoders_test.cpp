// Files from outside the program: the seed files of every format decode to
// what they hold, and hostile files are refused with one log line each,
// without a crash and without allocating beyond their bounds. Hostile files
// are loaded in a child process with a limited address space, so a crash or
// a runaway allocation shows as a failure of the test, not of the run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <png.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

std::string dataPath(const std::string& name) { return std::string(ZV_SOURCE_DIR) + "/tests/platform/data/" + name; }

std::vector<std::string> g_lines;
void collectLog(int, const char* text, va_list args) {
    char buf[1024];
    vsnprintf(buf, sizeof(buf), text, args);
    g_lines.push_back(buf);
}

// The test picture of the seed files: red 255 inside a disc, else a gradient
// in red and green, blue 128, a transparent 3x3 corner.
Color seedPixel(int x, int y, int w, int h) {
    bool inside = (x - w / 2.0) * (x - w / 2.0) + (y - h / 2.0) * (y - h / 2.0) < (w / 3.0) * (w / 3.0);
    return Color{(unsigned char)(inside ? 255 : x * 255 / w), (unsigned char)(y * 255 / h), 128,
                 (unsigned char)(x < 3 && y < 3 ? 0 : 255)};
}

TEST(Decoders, SeedPicturesDecodeToWhatTheyHold) {
    const int w = 24, h = 16;
    enum Check { EXACT, EXACT_OPAQUE, NEAR_OPAQUE };
    struct Case { const char* file; Check check; } cases[] = {
        {"seeds/picture.png", EXACT}, {"seeds/picture.tga", EXACT}, {"seeds/runs.tga", EXACT},
        {"seeds/picture.bmp", EXACT_OPAQUE}, {"seeds/picture.jpg", NEAR_OPAQUE},
    };
    for (const Case& c : cases) {
        Image img = LoadImage(dataPath(c.file).c_str());
        ASSERT_NE(img.data, nullptr) << c.file;
        ASSERT_EQ(img.width, w) << c.file;
        ASSERT_EQ(img.height, h) << c.file;
        EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color want = seedPixel(x, y, w, h), got = GetImageColor(img, x, y);
                if (c.check != EXACT) want.a = 255;
                if (c.check == NEAR_OPAQUE) {
                    // Each 8x8 block is stored as its mean: check the corners of the gradient only.
                    ASSERT_EQ(got.a, 255) << c.file;
                    continue;
                }
                ASSERT_TRUE(sameColor(got, want)) << c.file << " at " << x << "," << y << ": " << colorText(got);
            }
        if (c.check == NEAR_OPAQUE) {
            EXPECT_LT(GetImageColor(img, 0, 0).g, 80) << c.file;       // top: little green
            EXPECT_GT(GetImageColor(img, 20, 15).g, 150) << c.file;    // bottom: much green
        }
        UnloadImage(img);
    }

    // The 8-bit BMP: index (x * 16 + y) & 255, palette entry i = (i, 255 - i, 7i) in RGB.
    Image pal = LoadImage(dataPath("seeds/palette.bmp").c_str());
    ASSERT_NE(pal.data, nullptr);
    for (int y = 0; y < h; y += 5)
        for (int x = 0; x < w; x += 3) {
            int i = (x * 16 + y) & 255;
            EXPECT_COLOR(GetImageColor(pal, x, y), (Color{(unsigned char)((i * 7) & 255), (unsigned char)(255 - i), (unsigned char)i, 255}));
        }
    UnloadImage(pal);

    // The GIF: index ((x / 2) + (y / 3)) % 16, colour i = (17i, 255 - 17i, 50i), index 5 transparent.
    Image gif = LoadImage(dataPath("seeds/picture.gif").c_str());
    ASSERT_NE(gif.data, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = (x / 2 + y / 3) % 16;
            Color c = GetImageColor(gif, x, y);
            if (i == 5) EXPECT_EQ(c.a, 0) << x << "," << y;
            else EXPECT_COLOR(c, (Color{(unsigned char)(i * 17), (unsigned char)(255 - i * 17), (unsigned char)((i * 50) & 255), 255}));
        }
    UnloadImage(gif);

    Image grayPng = LoadImage(dataPath("seeds/gray.png").c_str());
    ASSERT_NE(grayPng.data, nullptr);
    Color g = GetImageColor(grayPng, 0, 15);
    EXPECT_TRUE(g.r == g.g && g.g == g.b && g.a == 255) << colorText(g);
    UnloadImage(grayPng);
}

TEST(Decoders, SeedSoundsAndFontDecodeToWhatTheyHold) {
    struct Case { const char* file; unsigned frames, rate, channels; } cases[] = {
        {"seeds/tone.wav", 2000, 22050, 1}, {"seeds/stereo.wav", 1000, 44100, 2}, {"seeds/tone.flac", 4024, 22050, 1}};
    for (const Case& c : cases) {
        Wave w = LoadWave(dataPath(c.file).c_str());
        ASSERT_NE(w.data, nullptr) << c.file;
        EXPECT_EQ(w.frameCount, c.frames) << c.file;
        EXPECT_EQ(w.sampleRate, c.rate) << c.file;
        EXPECT_EQ(w.channels, c.channels) << c.file;
        // The tone: 12000 sin(2 pi 440 i / rate) on the first channel, its negation on the second.
        const int16_t* s = (const int16_t*)w.data;
        for (unsigned i = 0; i < 100; ++i) {
            int expected = (int)(12000 * std::sin(2 * M_PI * 440 * i / c.rate));
            ASSERT_NEAR(s[i * c.channels], expected, 1) << c.file << " frame " << i;
            if (c.channels == 2) {
                ASSERT_NEAR(s[i * 2 + 1], -expected, 1) << c.file;
            }
        }
        UnloadWave(w);
    }

    // The font: A (triangle), B (square), C (A moved, a composite); D is missing.
    int size = 0;
    unsigned char* bytes = LoadFileData(dataPath("seeds/glyphs.ttf").c_str(), &size);
    ASSERT_NE(bytes, nullptr);
    int cps[] = {'A', 'B', 'C', 'D'};
    Font f = LoadFontFromMemory(".ttf", bytes, size, 20, cps, 4);
    UnloadFileData(bytes);
    ASSERT_NE(f.texture.id, GetFontDefault().texture.id);
    ASSERT_EQ(f.glyphCount, 4);
    // 1000 units from ascender 800 to descender -200: 20 px is 0.02 px a unit.
    EXPECT_EQ(f.glyphs[0].advanceX, 14);
    EXPECT_EQ(f.glyphs[0].image.width, 12);  // x 50..650
    EXPECT_EQ(f.glyphs[0].image.height, 14); // y 0..700
    EXPECT_EQ(f.glyphs[0].offsetY, 16 - 14); // top at 700 under the ascender at 800
    EXPECT_EQ(f.glyphs[1].image.width, 10);
    EXPECT_EQ(f.glyphs[2].image.width, 12);
    EXPECT_EQ(f.glyphs[2].offsetX, f.glyphs[0].offsetX + 2);  // moved 100 units
    EXPECT_EQ(f.glyphs[3].image.data, nullptr);               // .notdef is empty
    UnloadFont(f);
}

std::vector<unsigned char> readData(const std::string& name) {
    std::ifstream f(dataPath(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string g_lastLine;
void lastLog(int, const char* text, va_list args) {
    char buf[1024];
    vsnprintf(buf, sizeof(buf), text, args);
    g_lastLine = buf;
}

// The header walks refuse a BMP, TGA or GIF whose bytes cannot hold what its
// header declares, before stb_image allocates anything for it.
TEST(Decoders, HeaderWalksRefuseWhatTheBytesCannotHold) {
    struct Edit { size_t at; unsigned char value; };
    struct Case { const char* seed; size_t keep; std::vector<Edit> edits; const char* reason; } cases[] = {
        {"seeds/picture.bmp", 1100, {}, "BMP pixels truncated"},                  // 24 x 16 x 3 needs 1206
        {"seeds/picture.bmp", 0, {{28, 23}}, "BMP bit depth not supported"},
        {"seeds/picture.bmp", 0, {{14, 41}}, "BMP header of an unknown size"},
        {"seeds/picture.bmp", 0, {{26, 2}}, "BMP with more than one plane"},
        {"seeds/picture.bmp", 0, {{30, 1}}, "BMP compression not supported"},     // run-length
        {"seeds/picture.bmp", 0, {{10, 20}}, "BMP pixels overlap the header"},
        {"seeds/picture.bmp", 0, {{18, 1}, {19, 0x10}, {20, 0}, {21, 0}}, "refused (at most 4096 a side)"}, // 4097 wide
        {"seeds/palette.bmp", 0, {{10, 54}, {11, 2}}, "BMP palette truncated"},  // pixels where the palette is
        {"seeds/palette.bmp", 0, {{46, 0}, {47, 2}}, "BMP palette larger than its bit depth allows"},
        {"seeds/picture.tga", 1000, {}, "TGA pixels truncated"},                 // 24 x 16 x 4 needs 1536
        {"seeds/runs.tga", 25, {}, "TGA pixels truncated"},                      // fewer bytes than three packets
        {"seeds/picture.tga", 0, {{16, 12}}, "TGA bit depth not supported"},
        {"seeds/picture.tga", 0, {{1, 1}}, "TGA colour map inconsistent with its type"},
        {"seeds/picture.gif", 200, {}, "GIF picture truncated"},
        {"seeds/picture.gif", 40, {}, "GIF colour table truncated"},
        {"seeds/picture.gif", 0, {{10, 0x00}}, "GIF without a picture"},          // the table read as blocks
        {"seeds/picture.gif", 0, {{70, 0x60}}, "GIF picture outside its screen"},  // frame wider than the screen
    };
    SetTraceLogCallback(lastLog);
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = readData(c.seed);
        ASSERT_GT(bytes.size(), 100u) << c.seed;
        if (c.keep) bytes.resize(c.keep);
        for (const Edit& e : c.edits) bytes[e.at] = e.value;
        g_lastLine.clear();
        Image img = LoadImageFromMemory(GetFileExtension(c.seed), bytes.data(), (int)bytes.size());
        EXPECT_EQ(img.data, nullptr) << c.seed << " " << c.reason;
        EXPECT_NE(g_lastLine.find(c.reason), std::string::npos) << c.seed << ": " << g_lastLine;
        UnloadImage(img);
    }
    SetTraceLogCallback(nullptr);
}

// What the child saw: its log lines, and how it ended.
struct ChildResult {
    bool exited = false;
    int status = 0;
    std::string detail;  // exit code or signal
    std::vector<std::string> lines;
};

// Loads a file in a child process whose address space may grow by at most
// `allowance` bytes and whose CPU time is capped (a hang ends as a failure).
ChildResult loadInChild(const std::string& path, char kind, size_t allowance) {
    int fds[2];
    ChildResult r;
    if (pipe(fds) != 0) return r;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        rlimit as{(rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + allowance, RLIM_INFINITY};
        rlimit cpu{20, 30};
        setrlimit(RLIMIT_AS, &as);
        setrlimit(RLIMIT_CPU, &cpu);
        g_lines.clear();
        SetTraceLogLevel(LOG_INFO);
        SetTraceLogCallback(collectLog);
        std::string out;
        auto call = [&](const char* what, auto load) {
            g_lines.clear();
            load();
            out += std::string(what) + "\t" + std::to_string(g_lines.size()) + "\t" + (g_lines.empty() ? "" : g_lines.back()) + "\n";
        };
        try {
        if (kind == 'i') {
            call("LoadImage", [&] { Image i = LoadImage(path.c_str()); if (i.data) UnloadImage(i); });
            call("LoadTexture", [&] { Texture2D t = LoadTexture(path.c_str()); if (t.id) UnloadTexture(t); });
        } else if (kind == 'a') {
            call("LoadWave", [&] { Wave w = LoadWave(path.c_str()); if (w.data) UnloadWave(w); });
            call("LoadMusicStream", [&] { Music m = LoadMusicStream(path.c_str()); UnloadMusicStream(m); });
        } else {
            call("LoadFontEx", [&] { Font f = LoadFontEx(path.c_str(), 20, nullptr, 0); UnloadFont(f); });
        }
        } catch (...) {
            _exit(4);  // an allocation beyond the bounds; the test harness must not go on in the child
        }
        if (write(fds[1], out.data(), out.size()) != (ssize_t)out.size()) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;) text.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.exited = WIFEXITED(status);
    r.status = r.exited ? WEXITSTATUS(status) : -1;
    r.detail = r.exited ? "exit " + std::to_string(WEXITSTATUS(status)) : "signal " + std::to_string(WTERMSIG(status));
    for (size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) r.lines.push_back(text.substr(at, nl - at));
    return r;
}

TEST(Decoders, HostileFilesAreRefusedWithOneLineWithinTheirBounds) {
    struct Case { const char* file; char kind; const char* reason; } cases[] = {
        {"hostile/huffman_2040_codes.jpg", 'i', "JPEG not readable: Bogus Huffman table definition"},
        {"hostile/header_only.jpg", 'i', "picture of 16384x16384 refused (at most 4096 a side)"},
        {"hostile/header_only.gif", 'i', "picture of 16384x16384 refused (at most 4096 a side)"},
        {"hostile/header_only.bmp", 'i', "picture of 16384x16384 refused (at most 4096 a side)"},
        {"hostile/header_only.tga", 'i', "picture of 16384x16384 refused (at most 4096 a side)"},
        {"hostile/zeros.png", 'i', "picture of 16384x16384 refused (at most 4096 a side)"},
        {"hostile/comment_count.ogg", 'a', "OGG Vorbis stream not readable"},
        {"hostile/comment_length.ogg", 'a', "OGG Vorbis stream not readable"},
        {"hostile/two_loca.ttf", 'f', "a table is listed twice"},
    };
    // Refusing any of them needs no picture: well below one 4096 x 4096 one (64 MiB).
    const size_t allowance = 48u << 20;
    for (const Case& c : cases) {
        ChildResult r = loadInChild(dataPath(c.file), c.kind, allowance);
        ASSERT_TRUE(r.exited && r.status == 0) << c.file << ": the child ended by " << r.detail;
        ASSERT_EQ(r.lines.size(), c.kind == 'f' ? 1u : 2u) << c.file;
        for (const std::string& line : r.lines) {
            // "call <tab> number of log lines <tab> the last line"
            size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            EXPECT_EQ(line.substr(t1 + 1, t2 - t1 - 1), "1") << c.file << ": " << line;
            EXPECT_NE(line.find(c.reason), std::string::npos) << c.file << ": " << line;
        }
    }
}

// A picture 4096 pixels wide or tall loads; one pixel more a side is refused.
TEST(Decoders, PicturesAreBoundedBy4096ASide) {
    struct Case { int width, height; bool loads; } cases[] = {
        {4096, 256, true}, {256, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output";
    MakeDirectory(dir.c_str());
    std::string path = dir + "/bounded.png";
    for (const Case& c : cases) {
        std::vector<unsigned char> gray((size_t)c.width * c.height, 0);
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = (png_uint_32)c.width;
        png.height = (png_uint_32)c.height;
        png.format = PNG_FORMAT_GRAY;
        png.flags = PNG_IMAGE_FLAG_FAST;
        ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, gray.data(), 0, nullptr)) << png.message;
        ChildResult r = loadInChild(path, 'i', 48u << 20);
        ASSERT_TRUE(r.exited && r.status == 0) << c.width << "x" << c.height << ": the child ended by " << r.detail;
        ASSERT_EQ(r.lines.size(), 2u);
        for (const std::string& line : r.lines) {
            bool refused = line.find("refused (at most 4096 a side)") != std::string::npos;
            EXPECT_EQ(refused, !c.loads) << c.width << "x" << c.height << ": " << line;
        }
    }
}

} // namespace
