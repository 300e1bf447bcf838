// The character maps of the player figures and the kit icon.
//
// Upright maps are 12 rows of 7 cells, row 0 the top of the head and column 3
// the body's axis; lying maps 5 rows of 12 cells. Characters: S shirt, c collar,
// n number, K trim, P shorts, k socks, b boots, s skin, t shaded skin, h hair,
// H dark hair, e eyes, g gloves, '.' empty.
#include "render/render_internal.h"

// Stores each figure as constant strings that render/sprites.cpp turns into coloured cells,
// editing only a copy. The header must stay included, because its extern declarations give these
// const arrays the external linkage other files need. Upright rows must hold 7 characters and
// lying rows 12, since the readers use fixed counts and never look for the end of a string.
// Nothing is stored for a left-facing figure: the right-hand maps are mirrored when drawn.
const char* const SPR_DOWN[4][SPR_ROWS] = {
    {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "sSSSSSs", "sSSSSSs", ".SSSSS.", ".PPPPP.", ".PP.PP.",
     ".kk.kk.", ".bb.bb."},
    {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "sSSSSSs", ".SSSSSs", ".SSSSS.", ".PPPPP.", ".PP.kk.",
     ".kk.bb.", ".bb...."},
    {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "sSSSSSs", "sSSSSSs", ".SSSSS.", ".PPPPP.", ".PP.PP.",
     ".kk.kk.", ".bb.bb."},
    {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "sSSSSSs", "sSSSSS.", ".SSSSS.", ".PPPPP.", ".kk.PP.",
     ".bb.kk.", "....bb."},
};

// Frame 1 raises the leg on the left of the map where SPR_DOWN raises the one on the right: seen
// from behind, that is the same leg.
const char* const SPR_UP[4][SPR_ROWS] = {
    {"..HhH..", ".hhhhh.", ".hhhhh.", "..hhh..", "SSScSSS", "sSSSSSs", "sSSnSSs", ".SSnSS.", ".PPPPP.", ".PP.PP.",
     ".kk.kk.", ".bb.bb."},
    {"..HhH..", ".hhhhh.", ".hhhhh.", "..hhh..", "SSScSSS", "sSSSSSs", "sSSnSS.", ".SSnSS.", ".PPPPP.", ".kk.PP.",
     ".bb.kk.", "....bb."},
    {"..HhH..", ".hhhhh.", ".hhhhh.", "..hhh..", "SSScSSS", "sSSSSSs", "sSSnSSs", ".SSnSS.", ".PPPPP.", ".PP.PP.",
     ".kk.kk.", ".bb.bb."},
    {"..HhH..", ".hhhhh.", ".hhhhh.", "..hhh..", "SSScSSS", "sSSSSSs", ".SSnSSs", ".SSnSS.", ".PPPPP.", ".PP.kk.",
     ".kk.bb.", ".bb...."},
};

// The face looks towards the higher columns. Frames 1 and 3 have the same stride and differ only
// in the arm cells of row 6.
const char* const SPR_RIGHT[4][SPR_ROWS] = {
    {"..hhH..", ".hhhss.", ".hhses.", "..tss..", "..SSc..", "..SsS..", "..SsS..", "..SSS..", "..PPP..", "..PPP..",
     "..kk...", "..bbb.."},
    {"..hhH..", ".hhhss.", ".hhses.", "..tss..", "..SSc..", ".sSSSs.", ".sSSS.s", "..SSS..", "..PPP..", ".PP.PP.",
     ".k...k.", "bb...bb"},
    {"..hhH..", ".hhhss.", ".hhses.", "..tss..", "..SSc..", "..SsS..", "..SsS..", "..SSS..", "..PPP..", "..PPkk.",
     "..k..b.", "..bb..."},
    {"..hhH..", ".hhhss.", ".hhses.", "..tss..", "..SSc..", ".sSSSs.", "s.SSSs.", "..SSS..", "..PPP..", ".PP.PP.",
     ".k...k.", "bb...bb"},
};

const char* const SPR_KICK_DOWN[SPR_ROWS] = {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "sSSSSSs",
                                             ".SSSSS.", ".SSSSS.", ".PPPPP.", ".PP.PP.", ".kk..kk", ".bb..bb"};
// The kicking foot is in columns 0 and 1, against 5 and 6 in SPR_KICK_DOWN, again the same leg
// from behind.
const char* const SPR_KICK_UP[SPR_ROWS] = {"..HhH..", ".hhhhh.", ".hhhhh.", "..hhh..", "SSScSSS", "sSSSSSs",
                                           ".SSnSS.", ".SSnSS.", ".PPPPP.", ".PP.PP.", "kk..kk.", "bb..bb."};
const char* const SPR_KICK_RIGHT[SPR_ROWS] = {"..hhH..", ".hhhss.", ".hhses.", "..tss..", "..SSc..", ".sSSSs.",
                                              "s.SSS..", "..SSS..", "..PPPP.", ".PP..kk", ".k...bb", "b......"};

// The hands are in columns 0 and 6 of the top rows, where applyGloves looks for them in pose 6.
const char* const SPR_CELEB[SPR_ROWS] = {"s.HhH.s", "s.hhh.s", "S.ese.S", "SStstSS", ".SScSS.", ".SSSSS.",
                                         ".SSSSS.", ".SSSSS.", ".PPPPP.", ".PP.PP.", ".kk.kk.", ".bb.bb."};
const char* const SPR_CELEB2[SPR_ROWS] = {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "sSScSSs", "sSSSSSs",
                                          ".SSSSS.", ".SSSSS.", ".PPPPP.", ".PP.PP.", ".kk.kk.", ".bb.bb."};
// Row 6 is the forearms across the shirt; being in rows 6 to 8, they turn into gloves on a keeper.
const char* const SPR_HOLD[SPR_ROWS] = {"..HhH..", ".hhhhh.", ".heseh.", "..tst..", "SSScSSS", "SsSSSsS",
                                        ".sssss.", ".SSSSS.", ".PPPPP.", ".PP.PP.", ".kk.kk.", ".bb.bb."};
const char* const SPR_HEAD[SPR_ROWS] = {"..HhH..", ".hhhhh.", ".heseh.", "s.tst.s", "SSScSSS", ".SSSSS.",
                                        ".SSSSS.", ".SSSSS.", ".PPPPP.", ".PP.PP.", ".kk.kk.", ".bb.bb."};

// Boots at column 0 and hands at columns 10 and 11, which drawLyingSprite relies on for a diving
// keeper's gloves.
const char* const SPR_DIVE[SPR_LIE_ROWS] = {".....SSS....", "bkkPPSSSShss", "bkkPPSSSShss", "......SSS...",
                                            "............"};
// Lies the other way round from SPR_DIVE, head at the low columns and boots at column 11.
const char* const SPR_LYING[SPR_LIE_ROWS] = {".hh.........", "hss.SSS.....", ".sSSSSSPPkkb", "...SSSSPPkkb",
                                             "............"};

const char* const KIT_ICON[8] = {".SS..SS.", "SSSSSSSS", "SSSSSSSS", ".SSSSSS.",
                                 ".SSSSSS.", ".SSSSSS.", ".PPPPPP.", ".PP..PP."};
