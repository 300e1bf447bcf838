// A record of where one frame drew what, for the layout check of the test
// scenes: every text with its rectangle, every text a fitting found too wide
// (the width it was given and the width it needed), and the rectangles of
// buttons, kit icons, pictures, flags and lists. Off unless turned on: each call is then a
// single test of a flag.
//
// Texts are recorded as drawn (translated); a drop shadow and its text count
// as one. Texts of an overlay (the toast) are marked so: they are meant to lie
// over the screen.
#pragma once

#include <string>
#include <vector>

// A panel (a list's area) is no shape a text may not meet: a text that
// starts in it has no room beyond its edge.
enum class LayoutShape { Button, Kit, Picture, Panel, Flag };

struct LayoutText {
    std::string text;    // as drawn
    int x = 0, y = 0;    // top-left
    int w = 0, h = 0;    // width as measured, height the size
    bool overlay = false;
};

struct LayoutFit {
    std::string text;    // the text given to the fitting, translated
    int width = 0;       // the width it was given
    int needed = 0;      // the width it needs whole
    int size = 0;
};

struct LayoutBox {
    LayoutShape kind = LayoutShape::Button;
    int x = 0, y = 0, w = 0, h = 0;
};

struct LayoutFrame {
    std::vector<LayoutText> texts;
    std::vector<LayoutFit> fits;  // only the texts found too wide
    std::vector<LayoutBox> boxes;
};

extern bool g_layoutOn;  // recording; read by the inline calls below

void layoutStart();        // turns recording on, with an empty frame
void layoutStop();         // turns it off
void layoutBeginFrame();   // forgets what the previous frame drew
void layoutCover();        // a veil over everything drawn so far: forgets it
void layoutOverlay(bool on);  // texts from here on lie over the screen (or no more)
// Shapes from here on are drawn clipped to this rectangle: their boxes are
// recorded clipped the same way (or no more, after layoutClipEnd).
void layoutClip(int x, int y, int w, int h);
void layoutClipEnd();
const LayoutFrame& layoutFrame();

void layoutTextAt(const std::string& text, int x, int y, int size);
void layoutFitOf(const std::string& text, int width, int size);
void layoutBoxAt(LayoutShape kind, int x, int y, int w, int h);

inline void layoutText(const std::string& text, int x, int y, int size) {
    if (g_layoutOn) layoutTextAt(text, x, y, size);
}
inline void layoutFit(const std::string& text, int width, int size) {
    if (g_layoutOn) layoutFitOf(text, width, size);
}
inline void layoutShape(LayoutShape kind, int x, int y, int w, int h) {
    if (g_layoutOn) layoutBoxAt(kind, x, y, w, h);
}

// The frame as lines of text, one record a line, fields separated by tabs:
// "T x y w h overlay text", "F width needed size text", "B kind x y w h".
std::string layoutFrameText(const LayoutFrame& frame);
// Reads layoutFrameText's lines back; lines it does not know are skipped.
LayoutFrame layoutFrameParse(const std::string& text);
