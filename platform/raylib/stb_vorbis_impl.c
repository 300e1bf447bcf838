/* The stb_vorbis decoder, compiled once for the platform layer; it decodes
   from memory only. */
#define STB_VORBIS_NO_STDIO
#include "stb_vorbis.h"
