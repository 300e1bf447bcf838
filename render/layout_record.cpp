/*
 * Collects the texts, boxes and overflowing labels of one frame in s_frame, and turns such a frame
 * into tab-separated lines and back. layoutStart raises g_layoutOn and resets everything, and
 * layoutBeginFrame empties the record for each new frame. The recording functions do not test
 * g_layoutOn themselves, so that is up to their callers. The overlay and clip settings outlive a
 * frame and affect whatever is recorded until they are changed.
 */
#include "render/layout_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "render/text.h"
#include "render/text_verbatim.h"

bool g_layoutOn = false;

namespace {

LayoutFrame s_frame;
bool s_overlay = false;
bool s_clipped = false;
LayoutBox s_clip;

// Newlines and tabs written as \n and \t, a backslash as \\, so that a record
// stays on its line.
std::string escaped(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (char c : t) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// Reads pairs from left to right, so an escaped backslash followed by n does not become a newline.
// A lone backslash at the end is kept.
std::string unescaped(const std::string& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\\' || i + 1 >= t.size()) {
            out += t[i];
            continue;
        }
        const char n = t[++i];
        out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
    }
    return out;
}

}  // namespace

void layoutStart() {
    g_layoutOn = true;
    s_overlay = false;
    s_clipped = false;
    s_frame = LayoutFrame{};
}

// The last frame stays readable through layoutFrame.
void layoutStop() { g_layoutOn = false; }

void layoutBeginFrame() { s_frame = LayoutFrame{}; }

// What was drawn before is now hidden, so its texts and boxes go; the fits stay, since a label too
// wide is worth knowing even when covered.
void layoutCover() {
    s_frame.texts.clear();
    s_frame.boxes.clear();
}

void layoutOverlay(bool on) { s_overlay = on; }

// Replaces any earlier clip rather than intersecting with it, and layoutClipEnd does not bring the
// earlier one back. Only boxes are cut; texts are recorded whole.
void layoutClip(int x, int y, int w, int h) {
    s_clipped = true;
    s_clip = LayoutBox{LayoutShape::Panel, x, y, w, h};
}

void layoutClipEnd() { s_clipped = false; }

const LayoutFrame& layoutFrame() { return s_frame; }

void layoutTextAt(const std::string& text, int x, int y, int size) {
    if (text.empty()) return;
    const int lines = 1 + (int)std::count(text.begin(), text.end(), '\n');
    LayoutText t{text, x, y, textWidthVerbatim(text, size), size * lines, s_overlay};
    // A drop shadow is drawn first, offset down and right: its text, drawn
    // next, takes its record, widened by the offset.
    if (!s_frame.texts.empty()) {
        LayoutText& last = s_frame.texts.back();
        const int o = shadowOffset(size);
        // The same text at the same height has the same size, so widths need no test. With an
        // offset of 1, a shadow at (11, 21) of 40 x 10 followed by its text at (10, 20) leaves one
        // record at (10, 20) of 41 x 11.
        if (last.text == text && last.h == t.h && last.x == x + o && last.y == y + o) {
            last.x = x;
            last.y = y;
            last.w = t.w + o;
            last.h = t.h + o;
            return;
        }
    }
    s_frame.texts.push_back(std::move(t));
}

void layoutFitOf(const std::string& text, int width, int size) {
    const int needed = textWidthVerbatim(text, size);
    // An exact fit is not recorded.
    if (needed <= width) return;
    s_frame.fits.push_back(LayoutFit{text, width, needed, size});
}

void layoutBoxAt(LayoutShape kind, int x, int y, int w, int h) {
    if (s_clipped) {
        // The far edges are taken before x and y move. A box from 5 to 15 in a clip from 10 to 30
        // becomes x = 10, w = 5; one wholly outside ends with no size and is dropped below.
        const int right = std::min(x + w, s_clip.x + s_clip.w), bottom = std::min(y + h, s_clip.y + s_clip.h);
        x = std::max(x, s_clip.x);
        y = std::max(y, s_clip.y);
        w = right - x;
        h = bottom - y;
    }
    if (w <= 0 || h <= 0) return;
    s_frame.boxes.push_back(LayoutBox{kind, x, y, w, h});
}

std::string layoutFrameText(const LayoutFrame& frame) {
    std::ostringstream out;
    for (const LayoutText& t : frame.texts)
        out << "T\t" << t.x << '\t' << t.y << '\t' << t.w << '\t' << t.h << '\t' << (t.overlay ? 1 : 0) << '\t'
            << escaped(t.text) << '\n';
    for (const LayoutFit& f : frame.fits)
        out << "F\t" << f.width << '\t' << f.needed << '\t' << f.size << '\t' << escaped(f.text) << '\n';
    for (const LayoutBox& b : frame.boxes)
        out << "B\t" << (int)b.kind << '\t' << b.x << '\t' << b.y << '\t' << b.w << '\t' << b.h << '\n';
    return out.str();
}

// Must keep the field order of layoutFrameText. Lines with an unknown tag or too few fields are
// skipped, and a box's kind is clamped to the range ending at Flag before the cast.
LayoutFrame layoutFrameParse(const std::string& text) {
    LayoutFrame frame;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        size_t from = 0;
        for (;;) {
            const size_t tab = line.find('\t', from);
            f.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        auto num = [&](size_t i) { return i < f.size() ? std::atoi(f[i].c_str()) : 0; };
        if (f[0] == "T" && f.size() >= 7)
            frame.texts.push_back(LayoutText{unescaped(f[6]), num(1), num(2), num(3), num(4), num(5) != 0});
        else if (f[0] == "F" && f.size() >= 5)
            frame.fits.push_back(LayoutFit{unescaped(f[4]), num(1), num(2), num(3)});
        else if (f[0] == "B" && f.size() >= 6)
            frame.boxes.push_back(LayoutBox{(LayoutShape)std::clamp(num(1), 0, (int)LayoutShape::Flag), num(2), num(3), num(4), num(5)});
    }
    return frame;
}
