// The layout check: every scene of the scene table runs headless for a few
// frames, several programs side by side, each recording where its shot frames
// drew their texts, buttons, kit icons, pictures, flags and lists: the first shot in
// French, the next in English (the program switches after its French shot).
// Listed, per scene and language:
//   - a text over another text, over a kit icon, a picture or a flag, or across the
//     edge of a button (a text inside a button is its label);
//   - a toast over a button;
//   - a text that leaves the canvas;
//   - a text cut although it would have fitted before the next text or
//     shape on its row and the canvas's edge;
//   - the wording findings of layout_wording.h (a key asked for as "OK", an
//     English colon after a space);
//   - every text a fitting cut at all: a name is drawn whole (smaller, on two
//     lines or by its short form), and only a sentence may lose its end.
// tests/app/data/layout_accepted.tsv lets a deliberate case pass, with its
// reason (a line without one is refused). The findings are also written to build/test-output/layout_findings.txt.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/test_harness.h"
#include "tests/app/layout_wording.h"
#include "render/layout_record.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

constexpr int LAYOUT_CANVAS_W = 640, LAYOUT_CANVAS_H = 360;
constexpr int LAYOUT_SHOT_EVERY = 20;   // frames between the recorded frames
constexpr int LAYOUT_SHOT_FRAMES = 40;  // frames a scene runs: a French shot, an English one
constexpr int MAX_RUNNERS = 3;   // programs side by side at most
// A scene that has not reached its frames by then is stopped: the scenes
// that check a whole season by themselves record nothing anyway.
constexpr int LAYOUT_RUN_SECONDS = 30;

struct Box {
    int x, y, w, h;
};

Box boxOf(const LayoutText& t) { return Box{t.x, t.y, t.w, t.h}; }
Box boxOf(const LayoutBox& b) { return Box{b.x, b.y, b.w, b.h}; }

// Two boxes share at least 2 pixels each way (a touch of one pixel is no overlap).
bool overlap(const Box& a, const Box& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w >= 2 && h >= 2;
}

// a lies within b, one pixel of slack each way.
bool inside(const Box& a, const Box& b) {
    return a.x >= b.x - 1 && a.y >= b.y - 1 && a.x + a.w <= b.x + b.w + 1 && a.y + a.h <= b.y + b.h + 1;
}

const char* shapeName(LayoutShape s) {
    switch (s) {
    case LayoutShape::Button: return "button";
    case LayoutShape::Kit: return "kit icon";
    case LayoutShape::Picture: return "picture";
    case LayoutShape::Panel: return "list";
    case LayoutShape::Flag: return "flag";
    }
    return "shape";
}

struct Finding {
    std::string kind;    // "overlap", "over-shape", "toast-over-button", "off-canvas", "cut-with-room",
                         // "ok-as-key", "space-before-colon"
    std::string text;    // the text concerned
    std::string detail;  // what it meets, the widths
    bool operator<(const Finding& o) const {
        return std::tie(kind, text, detail) < std::tie(o.kind, o.text, o.detail);
    }
};

// The text a fitting was given, when `drawn` is that text cut short: its
// beginning, perhaps followed by the cut's "...".
const LayoutFit* fitOf(const LayoutFrame& f, const LayoutText& drawn) {
    std::string stem = drawn.text;
    if (stem.size() >= 3 && stem.compare(stem.size() - 3, 3, "...") == 0) stem.resize(stem.size() - 3);
    if (stem.size() < 2) return nullptr;
    for (const LayoutFit& fit : f.fits)
        if (fit.text != drawn.text && fit.text.size() > stem.size() && fit.text.compare(0, stem.size(), stem) == 0 &&
            fit.size * (1 + (int)std::count(drawn.text.begin(), drawn.text.end(), '\n')) == drawn.h)
            return &fit;
    return nullptr;
}

// Every text a fitting of the frame cut, whether or not there was room.
void addCuts(const LayoutFrame& f, std::vector<Finding>& out) {
    for (const LayoutFit& fit : f.fits)
        out.push_back({"cut", fit.text, "given " + std::to_string(fit.width) + " needed " + std::to_string(fit.needed) +
                                            " size " + std::to_string(fit.size)});
}

std::vector<Finding> findingsOf(const LayoutFrame& f) {
    std::vector<Finding> out;
    const std::vector<LayoutText>& texts = f.texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const LayoutText& a = texts[i];
        const Box ab = boxOf(a);
        if (a.x < 0 || a.y < 0 || a.x + a.w > LAYOUT_CANVAS_W || a.y + a.h > LAYOUT_CANVAS_H)
            out.push_back({"off-canvas", a.text, "at " + std::to_string(a.x) + "," + std::to_string(a.y) + " w " +
                                                     std::to_string(a.w)});
        for (size_t j = i + 1; j < texts.size() && !a.overlay; ++j) {
            const LayoutText& b = texts[j];
            if (b.overlay || !overlap(ab, boxOf(b))) continue;
            // The same text drawn again within two pixels: an outline or a bold face.
            if (a.text == b.text && std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2) continue;
            out.push_back({"overlap", a.text, b.text});
        }
        for (const LayoutBox& s : f.boxes) {
            const Box sb = boxOf(s);
            if (s.kind == LayoutShape::Panel || !overlap(ab, sb)) continue;
            if (s.kind == LayoutShape::Button) {
                if (a.overlay) out.push_back({"toast-over-button", a.text, ""});
                else if (!inside(ab, sb)) out.push_back({"over-shape", a.text, "button edge"});
                continue;
            }
            if (!a.overlay) out.push_back({"over-shape", a.text, shapeName(s.kind)});
        }
        // Cut although there was room: the whole text, from where it starts,
        // meets no other text or shape and stays on the canvas.
        const LayoutFit* fit = fitOf(f, a);
        if (!fit || a.overlay) continue;
        const Box whole{a.x, a.y, fit->needed, a.h};
        bool room = whole.x + whole.w <= LAYOUT_CANVAS_W - 4;
        for (size_t j = 0; j < texts.size() && room; ++j)
            if (j != i && !texts[j].overlay && overlap(whole, boxOf(texts[j])) && !overlap(ab, boxOf(texts[j])))
                room = false;
        for (const LayoutBox& s : f.boxes) {
            if (!room) break;
            const Box sb = boxOf(s);
            if ((s.kind == LayoutShape::Button || s.kind == LayoutShape::Panel) && inside(ab, sb))
                room = inside(whole, sb);
            else if (s.kind != LayoutShape::Panel && overlap(whole, sb)) room = false;
        }
        if (room)
            out.push_back({"cut-with-room", fit->text,
                           "given " + std::to_string(fit->width) + " needed " + std::to_string(fit->needed)});
    }
    addCuts(f, out);
    return out;
}

// One line of the accepted list: kind, scene ("*" any), a piece of the text
// ("*" any), reason.
struct Accepted {
    std::string kind, scene, text, reason;
};

std::vector<Accepted> readAccepted() {
    std::vector<Accepted> out;
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/tests/app/data/layout_accepted.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        std::string field;
        while (std::getline(s, field, '\t')) f.push_back(field);
        if (f.size() < 4 || f[3].empty()) ADD_FAILURE() << "an accepted layout case without its reason: " << line;
        else out.push_back({f[0], f[1], f[2], f[3]});
    }
    return out;
}

// The line of the list that lets the finding pass, -1 none.
int acceptedBy(const std::vector<Accepted>& list, const std::string& scene, const Finding& f) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Accepted& a = list[i];
        if (a.kind != f.kind || (a.scene != "*" && a.scene != scene)) continue;
        if (a.text == "*" || f.text.find(a.text) != std::string::npos || f.detail.find(a.text) != std::string::npos)
            return (int)i;
    }
    return -1;
}

// A recorded frame and the language it was drawn in.
struct ShotFrame {
    std::string lang;
    LayoutFrame frame;
};

// Runs one scene headless in its own folder (the program hard-linked there,
// its catalogues beside it), in French for its first recorded frame and in
// English for the next, and reads back the frames it recorded.
std::vector<ShotFrame> runScene(const std::string& scene, std::string& failure) {
    namespace fs = std::filesystem;
    ScratchDir dir;
    std::error_code ec;
    const std::string program = std::string(ZV_BUILD_DIR) + "/zorvane";
    fs::create_hard_link(program, dir.file("zorvane"), ec);
    if (ec) fs::copy_file(program, dir.file("zorvane"), ec);
    fs::create_directory_symlink(std::string(ZV_BUILD_DIR) + "/locales", dir.file("locales"), ec);
    dir.write("language.ini", "fr\n");
    const std::string cmd = "cd '" + dir.path +
                            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ZV_HEADLESS=1 VRLX_LAYOUT=1 "
                            "VRLX_TEST='" + scene + "' VRLX_EVERY=" + std::to_string(LAYOUT_SHOT_EVERY) +
                            " VRLX_FRAMES=" + std::to_string(LAYOUT_SHOT_FRAMES) + " timeout -k 5 " +
                            std::to_string(LAYOUT_RUN_SECONDS) + " ./zorvane > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    // 124: stopped by the time limit; above 128: a signal of its own.
    if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128 && WEXITSTATUS(status) != 137))
        failure = "the program died: " + dir.read("err.txt").substr(0, 300);
    std::vector<ShotFrame> frames;
    const std::string all = dir.read("layout.txt");
    size_t at = 0;
    while ((at = all.find("S\t", at)) != std::string::npos) {
        const size_t body = all.find('\n', at);
        if (body == std::string::npos) break;
        const std::string head = all.substr(at, body - at);
        const size_t next = all.find("\nS\t", body);
        frames.push_back({head.substr(head.rfind('\t') + 1),
                          layoutFrameParse(all.substr(body + 1, next == std::string::npos ? std::string::npos
                                                                                         : next - body))});
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return frames;
}

int runnerCount() {
    cpu_set_t set;
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::clamp(cores, 1, MAX_RUNNERS);
}

}  // namespace

// The frame's own findings, on a frame made by hand.
TEST(LayoutCheck, FindsOverlapsTextsOffTheCanvasAndCutsWithRoom) {
    LayoutFrame f;
    f.texts.push_back({"Titre", 10, 10, 60, 10, false});
    f.texts.push_back({"Valeur", 60, 12, 40, 10, false});        // runs into the title
    f.texts.push_back({"Bord", 620, 100, 40, 10, false});        // off the right edge
    f.texts.push_back({"Un nom trop l...", 10, 200, 70, 10, false});  // cut, nothing beyond
    f.fits.push_back({"Un nom trop long", 70, 80, 10});
    f.texts.push_back({"Libellé", 205, 302, 50, 10, false});      // inside its button
    f.texts.push_back({"Déborde", 290, 302, 60, 10, false});      // across the button's edge
    f.texts.push_back({"Toast", 200, 300, 40, 10, true});         // a toast over the button
    f.boxes.push_back({LayoutShape::Button, 200, 300, 100, 14});
    f.texts.push_back({"Club", 400, 50, 30, 10, false});
    f.boxes.push_back({LayoutShape::Kit, 420, 50, 8, 8});
    f.texts.push_back({"Drapeau", 500, 80, 40, 10, false});
    f.boxes.push_back({LayoutShape::Flag, 520, 70, 23, 17});
    std::vector<Finding> got = findingsOf(f);
    std::set<std::string> kinds;
    for (const Finding& x : got) kinds.insert(x.kind + ":" + x.text);
    EXPECT_TRUE(kinds.count("overlap:Titre"));
    EXPECT_TRUE(kinds.count("off-canvas:Bord"));
    EXPECT_TRUE(kinds.count("cut-with-room:Un nom trop long"));
    EXPECT_TRUE(kinds.count("over-shape:Déborde"));
    EXPECT_FALSE(kinds.count("over-shape:Libellé")) << "a label inside its button";
    EXPECT_TRUE(kinds.count("toast-over-button:Toast"));
    EXPECT_TRUE(kinds.count("over-shape:Club"));
    EXPECT_TRUE(kinds.count("over-shape:Drapeau")) << "a text over a flag";

    // Cut where another text follows at once, or at the edge of its list:
    // no room, but a cut all the same.
    LayoutFrame full;
    full.texts.push_back({"Un nom trop l...", 10, 200, 70, 10, false});
    full.texts.push_back({"Voisin", 82, 200, 40, 10, false});
    full.fits.push_back({"Un nom trop long", 70, 80, 10});
    LayoutFrame list;
    list.texts.push_back({"Un nom trop l...", 10, 200, 70, 10, false});
    list.fits.push_back({"Un nom trop long", 70, 80, 10});
    list.boxes.push_back({LayoutShape::Panel, 8, 190, 74, 120});
    for (const LayoutFrame* frame : {&full, &list}) {
        const std::vector<Finding> cut = findingsOf(*frame);
        ASSERT_EQ(cut.size(), 1u);
        EXPECT_EQ(cut[0].kind, "cut");
        EXPECT_EQ(cut[0].text, "Un nom trop long");
        EXPECT_EQ(cut[0].detail, "given 70 needed 80 size 10");
    }
    EXPECT_TRUE(kinds.count("cut:Un nom trop long")) << "cut with room is a cut too";

    // The records survive their text form, newlines and tabs included.
    f.texts.push_back({"deux\nlignes\tet tab", 1, 2, 3, 20, false});
    const LayoutFrame back = layoutFrameParse(layoutFrameText(f));
    ASSERT_EQ(back.texts.size(), f.texts.size());
    EXPECT_EQ(back.texts.back().text, "deux\nlignes\tet tab");
    EXPECT_TRUE(back.texts[6].overlay);
    ASSERT_EQ(back.boxes.size(), 3u);
    EXPECT_EQ(back.boxes[1].kind, LayoutShape::Kit);
    EXPECT_EQ(back.boxes[2].kind, LayoutShape::Flag);
    ASSERT_EQ(back.fits.size(), 1u);
    EXPECT_EQ(back.fits[0].needed, 80);
}

// A shape drawn clipped is recorded as far as it shows: cut to the clip, or
// not at all outside it.
TEST(LayoutCheck, ShapesDrawnClippedAreRecordedClipped) {
    layoutStart();
    layoutClip(8, 44, 624, 36);
    layoutShape(LayoutShape::Flag, 85, 30, 23, 17);   // its lower 3 rows show
    layoutShape(LayoutShape::Flag, 300, 10, 23, 17);  // above the clip: nothing shows
    layoutClipEnd();
    layoutShape(LayoutShape::Flag, 300, 10, 23, 17);  // no clip any more
    const LayoutFrame f = layoutFrame();
    layoutStop();
    ASSERT_EQ(f.boxes.size(), 2u);
    EXPECT_EQ(f.boxes[0].x, 85);
    EXPECT_EQ(f.boxes[0].y, 44);
    EXPECT_EQ(f.boxes[0].w, 23);
    EXPECT_EQ(f.boxes[0].h, 3);
    EXPECT_EQ(f.boxes[1].y, 10);
    EXPECT_EQ(f.boxes[1].h, 17);
}

// Every scene of the table, in both languages.
TEST(LayoutCheck, EveryScreenOfTheSceneTable) {
    std::vector<std::string> runs;
    // ZV_LAYOUT_SCENES=a,b checks only those scenes, to look again at a few after a mend.
    const char* only = std::getenv("ZV_LAYOUT_SCENES");
    const std::string wanted = only ? "," + std::string(only) + "," : "";
    for (const TestScene& s : g_testScenes)
        if (s.run && (wanted.empty() || wanted.find("," + std::string(s.name) + ",") != std::string::npos))
            runs.push_back(s.name);
    ASSERT_FALSE(runs.empty());
    const std::vector<Accepted> list = readAccepted();

    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<std::string> found, failures;
    std::vector<std::pair<double, std::string>> seconds;
    std::set<int> used;  // lines of the accepted list that let something pass
    int recorded = 0;
    auto worker = [&] {
        for (size_t i = next++; i < runs.size(); i = next++) {
            std::string failure;
            const auto start = std::chrono::steady_clock::now();
            const std::vector<ShotFrame> frames = runScene(runs[i], failure);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::set<std::pair<std::string, Finding>> unique;  // by language
            std::set<std::string> langs;
            std::set<int> lines;
            for (const ShotFrame& f : frames) {
                langs.insert(f.lang);
                std::vector<Finding> all = findingsOf(f.frame);
                for (const auto& [kind, text] : layout_wording::wordingFindings(f.frame, f.lang))
                    all.push_back({kind, text, ""});
                for (const Finding& x : all) {
                    const int line = acceptedBy(list, runs[i], x);
                    if (line < 0) unique.insert({f.lang, x});
                    else lines.insert(line);
                }
            }
            std::lock_guard<std::mutex> g(lock);
            used.insert(lines.begin(), lines.end());
            recorded += langs.count("fr") && langs.count("en");
            seconds.push_back({took, runs[i]});
            if (!failure.empty()) failures.push_back(runs[i] + ": " + failure);
            for (const auto& [lang, x] : unique)
                found.push_back(runs[i] + "/" + lang + "\t" + x.kind + "\t" + x.text + "\t" + x.detail);
        }
    };
    std::vector<std::thread> pool;
    for (int k = 0; k < runnerCount(); ++k) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    std::sort(found.begin(), found.end());
    for (size_t i = 0; i < list.size(); ++i)
        if (!used.count((int)i))
            std::printf("accepted but not met (the line can go): %s\t%s\t%s\n", list[i].kind.c_str(),
                        list[i].scene.c_str(), list[i].text.c_str());
    std::sort(seconds.rbegin(), seconds.rend());
    for (size_t i = 0; i < seconds.size() && i < 5; ++i)
        std::printf("slowest: %s %.1f s\n", seconds[i].second.c_str(), seconds[i].first);
    std::filesystem::create_directories(std::string(ZV_BUILD_DIR) + "/test-output");
    std::ofstream(std::string(ZV_BUILD_DIR) + "/test-output/layout_findings.txt") << [&] {
        std::string all;
        for (const std::string& l : found) all += l + "\n";
        return all;
    }();
    EXPECT_GT(recorded, (int)runs.size() / 2) << "most scenes reach their two recorded frames";
    for (const std::string& f : failures) ADD_FAILURE() << f;
    std::string list_;
    for (const std::string& l : found) list_ += "\n  " + l;
    EXPECT_TRUE(found.empty()) << found.size() << " layout findings (scene/lang, kind, text, detail):" << list_;
}
