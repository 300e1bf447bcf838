/* The stb_image decoder, compiled once for the platform layer, for the
   formats it decodes here (BMP, TGA, GIF: PNG and JPEG go through libpng and
   libjpeg). Each file's header is walked before stb_image sees it. */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_GIF
#define STBI_MAX_DIMENSIONS 4096
#include "stb_image.h"
