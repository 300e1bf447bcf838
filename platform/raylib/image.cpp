// Images in memory: loading (decoders in image_decode.cpp), export,
// generation, copies, flips, resizes, rotations and drawing into an image.
//
// Every image the layer makes is RGBA8 with its data from malloc, released by
// UnloadImage. Image drawing primitives (pixel, line, rectangle, circle) write
// the colour as it is, alpha included; ImageDraw and image text blend with the
// "over" operator, so an opaque picture stays opaque.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/raylib/internal.h"
#include "stb_image_write.h"

namespace rlx {

// The pixels start as transparent black. Bad sizes and failed allocation both give an Image with
// null data, which is what callers must test. The sides are checked before they are multiplied.
Image imageMake(int width, int height) {
    Image img{};
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return img;
    img.data = std::calloc((size_t)width * height, sizeof(Color));
    if (!img.data) return img;
    img.width = width;
    img.height = height;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}

// Fills `out` with width * height pixels, row by row, and leaves the source alone. Grey is copied
// to all three colour channels, and formats without alpha get 255.
bool imageToRgba(const Image& src, std::vector<Color>& out) {
    if (!src.data || src.width <= 0 || src.height <= 0 || src.width > MAX_IMAGE_SIDE || src.height > MAX_IMAGE_SIDE)
        return false;
    size_t n = (size_t)src.width * src.height;
    const unsigned char* p = (const unsigned char*)src.data;
    out.resize(n);
    switch (src.format) {
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
        std::memcpy(out.data(), p, n * 4);
        return true;
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
        for (size_t i = 0; i < n; ++i) out[i] = Color{p[i * 3], p[i * 3 + 1], p[i * 3 + 2], 255};
        return true;
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
        for (size_t i = 0; i < n; ++i) out[i] = Color{p[i], p[i], p[i], 255};
        return true;
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
        for (size_t i = 0; i < n; ++i) out[i] = Color{p[i * 2], p[i * 2], p[i * 2], p[i * 2 + 1]};
        return true;
    // Formats not listed are refused. `out` has been resized by now, so callers must go by the
    // return value and not by the vector's size.
    default:
        return false;
    }
}

} // namespace rlx

using namespace rlx;

namespace {

// Brings an image to RGBA8 in place; false when it cannot be.
bool ensureRgba(Image* img) {
    if (!img || !img->data) return false;
    // An image already in RGBA8 keeps its buffer, so the drawing functions can call this for each
    // pixel or row at little cost.
    if (img->format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) return img->width > 0 && img->height > 0;
    std::vector<Color> px;
    if (!imageToRgba(*img, px)) return false;
    Image fresh = imageMake(img->width, img->height);
    if (!fresh.data) return false;
    std::memcpy(fresh.data, px.data(), px.size() * sizeof(Color));
    // The old pixels are freed only once the new ones are complete, so a failure leaves the image
    // as it was. Pointers into the old data die here, which is why callers fetch pixelsOf after
    // this function.
    UnloadImage(*img);
    *img = fresh;
    return true;
}

// Only meaningful for RGBA8 data, that is, after ensureRgba or imageMake.
inline Color* pixelsOf(Image* img) { return (Color*)img->data; }

// The encoder may deliver its output in several pieces; each is appended to the vector passed as
// context.
void writeCallback(void* context, void* data, int size) {
    auto* out = (std::vector<unsigned char>*)context;
    out->insert(out->end(), (unsigned char*)data, (unsigned char*)data + size);
}

bool hasExtension(const char* name, const char* ext) {
    const char* dot = std::strrchr(name, '.');
    if (!dot) return false;
    size_t n = std::strlen(ext);
    if (std::strlen(dot) != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)dot[i]) != std::tolower((unsigned char)ext[i])) return false;
    return true;
}

} // namespace

// fileType serves only the log message and takes no part in the decoding. A negative dataSize is
// passed on as 0.
Image LoadImageFromMemory(const char* fileType, const unsigned char* fileData, int dataSize) {
    std::string why;
    Image img = imageDecode(fileData, dataSize > 0 ? (size_t)dataSize : 0, why);
    if (!img.data) TraceLog(LOG_WARNING, "IMAGE: Failed to load image data (%s): %s", fileType ? fileType : "?", why.c_str());
    return img;
}

// `why` is preset for the case where the file cannot be read and the decoder never runs. Files
// above 256 MiB are refused.
Image LoadImage(const char* fileName) {
    std::vector<unsigned char> bytes;
    std::string why = "file not readable";
    Image img{};
    if (fileName && fileReadAll(fileName, 256u << 20, bytes)) img = imageDecode(bytes.data(), bytes.size(), why);
    if (!img.data) TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image: %s", fileName ? fileName : "(null)", why.c_str());
    return img;
}

bool IsImageValid(Image image) { return image.data && image.width > 0 && image.height > 0 && image.format > 0; }

// The extension chooses the format, and an unknown or absent one gives PNG. Encoding runs in
// memory first, so a failed encoder never touches an existing file.
bool ExportImage(Image image, const char* fileName) {
    std::vector<Color> px;
    if (!fileName || !imageToRgba(image, px)) {
        TraceLog(LOG_WARNING, "IMAGE: Nothing to export");
        return false;
    }
    std::vector<unsigned char> out;
    int ok = 0;
    // The 4 is the number of channels per pixel; the PNG writer also takes the row length in
    // bytes, width * 4. JPEG has no alpha channel, so alpha is lost there.
    if (hasExtension(fileName, ".bmp")) ok = stbi_write_bmp_to_func(writeCallback, &out, image.width, image.height, 4, px.data());
    else if (hasExtension(fileName, ".tga")) ok = stbi_write_tga_to_func(writeCallback, &out, image.width, image.height, 4, px.data());
    else if (hasExtension(fileName, ".jpg") || hasExtension(fileName, ".jpeg"))
        ok = stbi_write_jpg_to_func(writeCallback, &out, image.width, image.height, 4, px.data(), 90);
    else ok = stbi_write_png_to_func(writeCallback, &out, image.width, image.height, 4, px.data(), image.width * 4);
    if (!ok || out.empty()) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to encode image", fileName);
        return false;
    }
    if (!fileWriteAll(fileName, out.data(), out.size())) return false;
    TraceLog(LOG_INFO, "IMAGE: [%s] Image exported", fileName);
    return true;
}

// The struct arrives by value, so the caller's copy keeps the old pointer. Copies of an Image
// struct share their pixels, and only one of them may be unloaded.
void UnloadImage(Image image) { std::free(image.data); }

Image GenImageColor(int width, int height, Color color) {
    Image img = imageMake(width, height);
    if (img.data) std::fill(pixelsOf(&img), pixelsOf(&img) + (size_t)width * height, color);
    return img;
}

// The copy is RGBA8 whatever the source format. An unsupported source gives an empty image.
Image ImageCopy(Image image) {
    std::vector<Color> px;
    if (!imageToRgba(image, px)) return Image{};
    Image img = imageMake(image.width, image.height);
    if (img.data) std::memcpy(img.data, px.data(), px.size() * sizeof(Color));
    return img;
}

void ImageFlipVertical(Image* image) {
    if (!ensureRgba(image)) return;
    Color* p = pixelsOf(image);
    int w = image->width;
    // Only the upper half is walked, each row trading places with its mirror. With height 5, rows
    // 0 and 4 and rows 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < image->height / 2; ++y)
        std::swap_ranges(p + (size_t)y * w, p + (size_t)y * w + w, p + (size_t)(image->height - 1 - y) * w);
}

void ImageFlipHorizontal(Image* image) {
    if (!ensureRgba(image)) return;
    Color* p = pixelsOf(image);
    for (int y = 0; y < image->height; ++y) std::reverse(p + (size_t)y * image->width, p + (size_t)(y + 1) * image->width);
}

// Each target pixel takes the source pixel at its scaled-down index: going from 4 to 2 picks 0 and
// 2, going from 2 to 4 picks 0, 0, 1, 1. If the new size is refused, the picture keeps its old
// size.
void ImageResizeNN(Image* image, int newWidth, int newHeight) {
    if (!ensureRgba(image)) return;
    Image out = imageMake(newWidth, newHeight);
    if (!out.data) return;
    const Color* src = pixelsOf(image);
    Color* dst = pixelsOf(&out);
    for (int y = 0; y < newHeight; ++y) {
        // The product is taken in 64 bits before the division, and since y < newHeight the result
        // stays below the source height.
        int sy = (int)((long long)y * image->height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            int sx = (int)((long long)x * image->width / newWidth);
            dst[(size_t)y * newWidth + x] = src[(size_t)sy * image->width + sx];
        }
    }
    UnloadImage(*image);
    *image = out;
}

// Bilinear, sampling at pixel centres with the edges clamped. Colours are
// weighted by their alpha, so a transparent texel (whatever its colour) adds
// nothing to the colour of its opaque neighbours; where every weight is
// transparent the result is transparent black.
void ImageResize(Image* image, int newWidth, int newHeight) {
    if (!ensureRgba(image)) return;
    Image out = imageMake(newWidth, newHeight);
    if (!out.data) return;
    const Color* src = pixelsOf(image);
    Color* dst = pixelsOf(&out);
    int w = image->width, h = image->height;
    for (int y = 0; y < newHeight; ++y) {
        // The half-pixel shifts line up pixel centres. From 4 rows to 2, row 0 samples at 0.5 * 4
        // / 2 - 0.5 = 0.5, midway between rows 0 and 1. From 2 to 4 it would be -0.25, which is
        // clamped to 0.
        float fy = std::clamp((y + 0.5f) * h / newHeight - 0.5f, 0.0f, (float)(h - 1));
        // On the last row y1 equals y0, so both reads stay inside the image.
        int y0 = (int)fy, y1 = std::min(y0 + 1, h - 1);
        float ay = fy - y0;
        for (int x = 0; x < newWidth; ++x) {
            float fx = std::clamp((x + 0.5f) * w / newWidth - 0.5f, 0.0f, (float)(w - 1));
            int x0 = (int)fx, x1 = std::min(x0 + 1, w - 1);
            float ax = fx - x0;
            const Color* texels[4] = {&src[(size_t)y0 * w + x0], &src[(size_t)y0 * w + x1],
                                      &src[(size_t)y1 * w + x0], &src[(size_t)y1 * w + x1]};
            // The weights follow the order of `texels` and add up to 1, so `a` ends up as the
            // interpolated alpha.
            const float weights[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 4; ++k) {
                // An opaque red texel and a transparent one at weight 0.5 each give a = 127.5 and
                // r = 127.5 * 255. Dividing r by a restores 255, so the result is full red with
                // alpha 128 and no darkening.
                float wa = weights[k] * texels[k]->a;
                r += wa * texels[k]->r;
                g += wa * texels[k]->g;
                b += wa * texels[k]->b;
                a += wa;
            }
            Color c{0, 0, 0, 0};
            // Without this test, four transparent texels would divide zero by zero.
            if (a > 0) {
                auto channel = [a](float v) { return (unsigned char)std::clamp(std::lround(v / a), 0L, 255L); };
                c = Color{channel(r), channel(g), channel(b), (unsigned char)std::clamp(std::lround(a), 0L, 255L)};
            }
            dst[(size_t)y * newWidth + x] = c;
        }
    }
    // `src` points into the old pixels, so they can be released only after the last row is made.
    UnloadImage(*image);
    *image = out;
}

// Width and height trade places, so `out` is h wide and w high. For a 3x2 image, source (0, 0)
// goes to (1, 0) clockwise, the top right corner, and to (0, 2) counter-clockwise, the bottom
// left.
static void rotate(Image* image, bool clockwise) {
    if (!ensureRgba(image)) return;
    int w = image->width, h = image->height;
    Image out = imageMake(h, w);
    if (!out.data) return;
    const Color* src = pixelsOf(image);
    Color* dst = pixelsOf(&out);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clockwise: source (x, y) goes to (h-1-y, x); counter-clockwise to (y, w-1-x).
            int nx = clockwise ? h - 1 - y : y;
            int ny = clockwise ? x : w - 1 - x;
            // The row length of the target is h, the old height, not w.
            dst[(size_t)ny * h + nx] = src[(size_t)y * w + x];
        }
    UnloadImage(*image);
    *image = out;
}

void ImageRotateCW(Image* image) { rotate(image, true); }
void ImageRotateCCW(Image* image) { rotate(image, false); }

// Cuts the source rectangle out, scales it to the size of dstRec, then tints and blends it pixel
// by pixel. Negative source sizes count by their magnitude and do not mirror. What is left after
// cropping is still stretched over the whole of dstRec.
void ImageDraw(Image* dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint) {
    if (!ensureRgba(dst)) return;
    std::vector<Color> spx;
    if (!imageToRgba(src, spx)) return;
    // Crop the source rectangle to the source image.
    int sx0 = std::max(0, (int)srcRec.x), sy0 = std::max(0, (int)srcRec.y);
    int sx1 = std::min(src.width, (int)(srcRec.x + std::fabs(srcRec.width)));
    int sy1 = std::min(src.height, (int)(srcRec.y + std::fabs(srcRec.height)));
    int dw = (int)dstRec.width, dh = (int)dstRec.height;
    if (sx0 >= sx1 || sy0 >= sy1 || dw <= 0 || dh <= 0) return;
    // The cut-out is a separate image because ImageResize frees and replaces the pixels it is
    // given; the source must stay untouched.
    Image part = imageMake(sx1 - sx0, sy1 - sy0);
    if (!part.data) return;
    for (int y = sy0; y < sy1; ++y)
        std::memcpy(pixelsOf(&part) + (size_t)(y - sy0) * part.width, spx.data() + (size_t)y * src.width + sx0,
                    sizeof(Color) * part.width);
    if (part.width != dw || part.height != dh) ImageResize(&part, dw, dh);
    // ImageResize reports no failure and leaves the old size in place, so the size is checked
    // again before pixels are indexed with dw and dh.
    if (part.data && part.width == dw && part.height == dh) {
        int ox = (int)dstRec.x, oy = (int)dstRec.y;
        bool plain = isWhite(tint);
        Color* d = pixelsOf(dst);
        // Clips to the target: with oy = -3 the first three rows of the part are skipped, and the
        // loop ends at the bottom edge.
        for (int y = std::max(0, -oy); y < dh && oy + y < dst->height; ++y)
            for (int x = std::max(0, -ox); x < dw && ox + x < dst->width; ++x) {
                Color c = pixelsOf(&part)[(size_t)y * dw + x];
                if (!plain) c = modulate(c, tint);
                blendOver(d[(size_t)(oy + y) * dst->width + ox + x], c);
            }
    }
    UnloadImage(part);
}

// Positions outside the image are ignored, so ImageDrawLine can pass its points without clipping
// them.
void ImageDrawPixel(Image* dst, int posX, int posY, Color color) {
    if (!ensureRgba(dst) || posX < 0 || posY < 0 || posX >= dst->width || posY >= dst->height) return;
    pixelsOf(dst)[(size_t)posY * dst->width + posX] = color;
}

// Bresenham, both end points drawn.
void ImageDrawLine(Image* dst, int startPosX, int startPosY, int endPosX, int endPosY, Color color) {
    if (!ensureRgba(dst)) return;
    // dx is kept positive and dy negative, so one error term serves all eight directions; sx and
    // sy carry the signs.
    int dx = std::abs(endPosX - startPosX), sx = startPosX < endPosX ? 1 : -1;
    int dy = -std::abs(endPosY - startPosY), sy = startPosY < endPosY ? 1 : -1;
    int err = dx + dy, x = startPosX, y = startPosY;
    for (;;) {
        ImageDrawPixel(dst, x, y, color);
        // The test comes after drawing, so a line whose end points coincide still draws one pixel.
        if (x == endPosX && y == endPosY) break;
        // Both tests use this one value although the first may change err, which allows a diagonal
        // step. From (0, 0) to (2, 1), err starts at 1 and the pixels are (0, 0), (1, 1) and (2,
        // 1).
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void ImageDrawRectangle(Image* dst, int posX, int posY, int width, int height, Color color) {
    if (!ensureRgba(dst) || width <= 0 || height <= 0) return;
    int x0 = std::max(posX, 0), y0 = std::max(posY, 0);
    // The sum is taken in 64 bits, so a large posX plus width cannot overflow before it is cut to
    // the image.
    int x1 = (int)std::min<long long>((long long)posX + width, dst->width);
    int y1 = (int)std::min<long long>((long long)posY + height, dst->height);
    Color* p = pixelsOf(dst);
    // A rectangle wholly beside the image has x1 below x0; max turns that into an empty range.
    // With posX -10 and width 5, x0 is 0 and x1 is -5, and nothing is filled.
    for (int y = y0; y < y1; ++y) std::fill(p + (size_t)y * dst->width + x0, p + (size_t)y * dst->width + std::max(x0, x1), color);
}

// The casts drop the fraction of position and size separately, so 10.9 becomes 10.
void ImageDrawRectangleRec(Image* dst, Rectangle rec, Color color) {
    ImageDrawRectangle(dst, (int)rec.x, (int)rec.y, (int)rec.width, (int)rec.height, color);
}

// The frame grows inwards. The top and bottom strips take the full width and the sides fill what
// lies between: a 10x6 rectangle with thickness 1 has sides 4 high. Sides with no height left are
// skipped by ImageDrawRectangle.
void ImageDrawRectangleLines(Image* dst, Rectangle rec, int thick, Color color) {
    int x = (int)rec.x, y = (int)rec.y, w = (int)rec.width, h = (int)rec.height;
    ImageDrawRectangle(dst, x, y, w, thick, color);
    ImageDrawRectangle(dst, x, y + thick, thick, h - thick * 2, color);
    ImageDrawRectangle(dst, x + w - thick, y + thick, thick, h - thick * 2, color);
    ImageDrawRectangle(dst, x, y + h - thick, w, thick, color);
}

// Filled circle by the midpoint method: rows of width 2k+1 around the centre.
void ImageDrawCircle(Image* dst, int centerX, int centerY, int radius, Color color) {
    if (!ensureRgba(dst) || radius < 0) return;
    // Walks one eighth of the circle, from x = 0 until x passes y, with d telling whether the next
    // midpoint lies inside. Radius 2 gives rows 3, 5, 5, 5 and 3 pixels wide; radius 0 gives a
    // single pixel.
    int x = 0, y = radius, d = 1 - radius;
    // Each row is a rectangle one pixel high, which also does the clipping for circles that reach
    // past the edges.
    auto row = [&](int cy, int half) { ImageDrawRectangle(dst, centerX - half, cy, half * 2 + 1, 1, color); };
    while (x <= y) {
        // Rows at +-x span +-y, rows at +-y span +-x. A row met twice gets the
        // union of its spans: without blending, drawing over is harmless.
        row(centerY + x, y);
        row(centerY - x, y);
        row(centerY + y, x);
        row(centerY - y, x);
        ++x;
        // A negative d means the midpoint is inside the circle, so y stays; otherwise the outline
        // moves one row inwards. Both updates use the already advanced x, so the increment above
        // must come first.
        if (d < 0) d += 2 * x + 1;
        else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
}

// Unlike the drawing functions this converts nothing: formats other than RGBA8 give BLANK, as do
// positions outside the image.
Color GetImageColor(Image image, int x, int y) {
    if (!image.data || image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 || x < 0 || y < 0 || x >= image.width ||
        y >= image.height)
        return BLANK;
    return ((Color*)image.data)[(size_t)y * image.width + x];
}
