/* The stb_image_write encoder, compiled once for the platform layer; it
   writes to memory and the layer writes the file. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"
