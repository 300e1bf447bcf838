/* The stb_truetype rasteriser, compiled once for the platform layer. Fonts
   are checked (font_check.cpp) before they reach it. */
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
