// Decoding picture files from outside the program into RGBA8 images.
//
// Goals: a hostile file is refused with a reason, never a crash, and nothing
// is allocated for a picture before its size is known to be one the game
// loads (MAX_FILE_IMAGE_SIDE). PNG goes through libpng and JPEG through
// libjpeg-turbo, both continuously fuzzed upstream; BMP, TGA and GIF go
// through stb_image once a header walk (image_check.cpp) has shown that the
// file holds what its header declares. Each decoder writes straight into the
// image's own buffer, which UnloadImage frees.
//
// The format is told by the file's first bytes; TGA, which has no signature,
// is tried last.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "platform/raylib/internal.h"
#include "stb_image.h"

namespace rlx {

namespace {

constexpr long JPEG_MAX_MEMORY = 128L << 20;  // libjpeg's own buffers (progressive files keep every coefficient)
constexpr int JPEG_MAX_SCANS = 500;           // progressive scans: far more than any encoder writes

Image imageAdopt(unsigned char* pixels, int width, int height) {
    Image img{};
    img.data = pixels;
    img.width = width;
    img.height = height;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}

std::string sizeRefusal(long long width, long long height) {
    return "picture of " + std::to_string(width) + "x" + std::to_string(height) + " refused (at most " +
           std::to_string(MAX_FILE_IMAGE_SIDE) + " a side)";
}

// --- PNG: libpng's simplified reader ----------------------------------------

Image decodePng(const unsigned char* data, size_t size, std::string& why) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        why = std::string("PNG not readable: ") + png.message;
        return Image{};
    }
    if (!imageSizeAllowed(png.width, png.height)) {
        why = sizeRefusal(png.width, png.height);
        png_image_free(&png);
        return Image{};
    }
    png.format = PNG_FORMAT_RGBA;
    auto* pixels = (unsigned char*)std::malloc(PNG_IMAGE_SIZE(png));
    if (!pixels) {
        why = "out of memory";
        png_image_free(&png);
        return Image{};
    }
    if (!png_image_finish_read(&png, nullptr, pixels, 0, nullptr)) {
        why = std::string("PNG not readable: ") + png.message;
        std::free(pixels);
        return Image{};
    }
    return imageAdopt(pixels, (int)png.width, (int)png.height);
}

// --- JPEG: libjpeg-turbo -----------------------------------------------------

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to decodeJpeg. Warnings (corrupt but readable data) are not
// logged: the picture either loads or is refused with one reason.
struct JpegGuard {
    jpeg_error_mgr err;        // first: libjpeg sees a jpeg_error_mgr*
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegErrorExit(j_common_ptr c) {
    auto* g = (JpegGuard*)c->err;
    c->err->format_message(c, g->message);
    std::longjmp(g->jump, 1);
}

void jpegNoOutput(j_common_ptr) {}

// Progressive files may hold any number of scans, each a pass over the whole
// picture: more than JPEG_MAX_SCANS is refused.
void jpegProgress(j_common_ptr c) {
    auto* d = (j_decompress_ptr)c;
    if (!d->is_decompressor || d->input_scan_number <= JPEG_MAX_SCANS) return;
    auto* g = (JpegGuard*)c->err;
    std::snprintf(g->message, sizeof(g->message), "more than %d scans", JPEG_MAX_SCANS);
    std::longjmp(g->jump, 1);
}

// CMYK pixels (Adobe stores them inverted) to RGBA, in place.
void cmykToRgba(unsigned char* p, size_t pixels, bool inverted) {
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        p[0] = (unsigned char)div255(c * k);
        p[1] = (unsigned char)div255(m * k);
        p[2] = (unsigned char)div255(y * k);
        p[3] = 255;
    }
}

// Only plain C data lives in this frame: a jump out of libjpeg must not skip
// any destructor. The reason is copied out after the jump.
Image decodeJpeg(const unsigned char* data, size_t size, std::string& why) {
    jpeg_decompress_struct cinfo;
    JpegGuard guard;
    unsigned char* volatile pixels = nullptr;
    cinfo.err = jpeg_std_error(&guard.err);
    guard.err.error_exit = jpegErrorExit;
    guard.err.output_message = jpegNoOutput;
    guard.message[0] = 0;
    if (setjmp(guard.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(pixels);
        why = std::string("JPEG not readable: ") + guard.message;
        return Image{};
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = JPEG_MAX_MEMORY;
    guard.progress.progress_monitor = jpegProgress;
    cinfo.progress = &guard.progress;
    jpeg_mem_src(&cinfo, data, (unsigned long)size);
    jpeg_read_header(&cinfo, TRUE);
    if (!imageSizeAllowed(cinfo.image_width, cinfo.image_height)) {
        long long width = cinfo.image_width, height = cinfo.image_height;
        jpeg_destroy_decompress(&cinfo);
        why = sizeRefusal(width, height);
        return Image{};
    }
    bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    int width = (int)cinfo.output_width, height = (int)cinfo.output_height;
    if (cinfo.output_components != 4 || !imageSizeAllowed(width, height)) {
        jpeg_destroy_decompress(&cinfo);
        why = "JPEG output format unexpected";
        return Image{};
    }
    pixels = (unsigned char*)std::malloc((size_t)width * height * 4);
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        why = "out of memory";
        return Image{};
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + (size_t)cinfo.output_scanline * width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    bool inverted = cinfo.saw_Adobe_marker;
    jpeg_destroy_decompress(&cinfo);  // what follows the last row (up to EOI) is not needed
    if (cmyk) cmykToRgba(pixels, (size_t)width * height, inverted);
    return imageAdopt(pixels, width, height);
}

// --- BMP, TGA, GIF: stb_image after a header walk ----------------------------

Image decodeStb(const unsigned char* data, size_t size, bool (*check)(const unsigned char*, size_t, std::string&),
                std::string& why) {
    if (!check(data, size, why)) return Image{};
    if (size > 0x7fffffff) {
        why = "file too large";
        return Image{};
    }
    int width = 0, height = 0, comp = 0;
    unsigned char* pixels = stbi_load_from_memory(data, (int)size, &width, &height, &comp, 4);
    if (!pixels) {
        why = std::string("picture not readable: ") + stbi_failure_reason();
        return Image{};
    }
    if (!imageSizeAllowed(width, height)) {
        stbi_image_free(pixels);
        why = sizeRefusal(width, height);
        return Image{};
    }
    // stb_image allocates with malloc: the buffer becomes the image's own.
    return imageAdopt(pixels, width, height);
}

bool startsWith(const unsigned char* data, size_t size, const char* magic, size_t n) {
    return size >= n && !std::memcmp(data, magic, n);
}

} // namespace

Image imageDecode(const unsigned char* data, size_t size, std::string& why) {
    if (!data || size == 0) {
        why = "no data";
        return Image{};
    }
    if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return decodePng(data, size, why);
    if (startsWith(data, size, "\xff\xd8\xff", 3)) return decodeJpeg(data, size, why);
    if (startsWith(data, size, "BM", 2)) return decodeStb(data, size, bmpCheck, why);
    if (startsWith(data, size, "GIF8", 4)) return decodeStb(data, size, gifCheck, why);
    Image img = decodeStb(data, size, tgaCheck, why);
    if (!img.data && why == "not a TGA file") why = "not a PNG, JPEG, BMP, TGA or GIF picture";
    return img;
}

} // namespace rlx
