// The platform layer: the part of raylib 5.5's interface that the game uses,
// with raylib's names, types, constants and behaviour, implemented by us over
// SDL2 with software drawing into RGBA8 buffers.
//
// Goals:
// - Every frame is drawn by the CPU into plain pixel buffers (textures, render
//   textures and the window's back buffer), so a frame is the same on every
//   machine, tests can read pixels back, and nothing needs a GPU or a display.
// - Headless mode (see headless.h) replaces the window by an off-screen buffer
//   and lets the caller inject input and step time; it is chosen on request and
//   whenever no display can be opened.
// - Nothing read from a file is trusted: images, fonts and sounds are bounded
//   and checked before use, and a refused file gives a log line and an empty
//   result, never a crash.
//
// Coordinates are pixels with y down. Colours are straight (not premultiplied)
// RGBA bytes. Only the main thread calls this interface; the audio mixer runs
// on a thread of its own inside the layer.
#pragma once

#include <cstdarg>

#define RAYLIB_VERSION "5.5"

// ---------------------------------------------------------------------------
// Basic types
// ---------------------------------------------------------------------------
struct Vector2 { float x, y; };
struct Vector3 { float x, y, z; };
struct Vector4 { float x, y, z, w; };
struct Color { unsigned char r, g, b, a; };             // straight alpha, 0..255 each
struct Rectangle { float x, y, width, height; };

// CPU-side picture; the layer always produces PIXELFORMAT_UNCOMPRESSED_R8G8B8A8.
struct Image {
    void* data;       // pixels, row by row from the top; owned (UnloadImage frees)
    int width;
    int height;
    int mipmaps;      // always 1 here
    int format;       // PixelFormat
};

// A picture held by the layer; id names it, 0 means none.
struct Texture {
    unsigned int id;  // unique, never reused during the run; 0 = not loaded
    int width;
    int height;
    int mipmaps;
    int format;
};
typedef Texture Texture2D;

// A texture that can be drawn into; its pixels are stored bottom-up.
struct RenderTexture {
    unsigned int id;  // same as texture.id
    Texture texture;  // the colour buffer
    Texture depth;    // unused: id 0
};
typedef RenderTexture RenderTexture2D;

struct GlyphInfo {
    int value;        // Unicode code point
    int offsetX;      // pixels from the pen position to the glyph image, at base size
    int offsetY;
    int advanceX;     // pen advance at base size; 0 means the image width
    Image image;      // glyph picture (white, alpha = coverage)
};

struct Font {
    int baseSize;         // pixel size the glyphs were made at
    int glyphCount;
    int glyphPadding;     // empty pixels around each glyph in the atlas
    Texture2D texture;    // atlas; texture.id != 0 means loaded
    Rectangle* recs;      // glyph rectangles in the atlas, glyphCount of them
    GlyphInfo* glyphs;    // glyph data, glyphCount of them
};

struct FilePathList {
    unsigned int capacity;
    unsigned int count;
    char** paths;
};

// ---------------------------------------------------------------------------
// Audio types
// ---------------------------------------------------------------------------
struct rAudioBuffer;      // mixer voice, internal to the layer
struct rAudioProcessor;   // unused here: always null

// Audio samples in memory.
struct Wave {
    unsigned int frameCount;  // frames (one sample per channel)
    unsigned int sampleRate;  // frames per second
    unsigned int sampleSize;  // bits per sample: 8, 16 or 32 (32 = float)
    unsigned int channels;    // 1 or 2
    void* data;               // interleaved samples; owned (UnloadWave frees with MemFree)
};

struct AudioStream {
    rAudioBuffer* buffer;       // the mixer voice; copies of a handle share it
    rAudioProcessor* processor;
    unsigned int sampleRate;
    unsigned int sampleSize;
    unsigned int channels;
};

struct Sound {
    AudioStream stream;
    unsigned int frameCount;    // 0 = not loaded
};

struct Music {
    AudioStream stream;
    unsigned int frameCount;    // total frames of the source; 0 = not loaded
    bool looping;               // restart at the end (set by the caller)
    int ctxType;                // MusicContextType
    void* ctxData;              // decoder state, internal to the layer
};

enum MusicContextType {
    MUSIC_AUDIO_NONE = 0,
    MUSIC_AUDIO_WAV,
    MUSIC_AUDIO_OGG,
    MUSIC_AUDIO_FLAC,
    MUSIC_AUDIO_MP3,
};

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------
enum ConfigFlags {
    FLAG_VSYNC_HINT = 0x00000040,
    FLAG_FULLSCREEN_MODE = 0x00000002,
    FLAG_WINDOW_RESIZABLE = 0x00000004,
    FLAG_WINDOW_UNDECORATED = 0x00000008,
    FLAG_WINDOW_HIDDEN = 0x00000080,
    FLAG_WINDOW_MINIMIZED = 0x00000200,
    FLAG_WINDOW_MAXIMIZED = 0x00000400,
    FLAG_WINDOW_UNFOCUSED = 0x00000800,
    FLAG_WINDOW_TOPMOST = 0x00001000,
    FLAG_WINDOW_ALWAYS_RUN = 0x00000100,
    FLAG_WINDOW_TRANSPARENT = 0x00000010,
    FLAG_WINDOW_HIGHDPI = 0x00002000,
    FLAG_BORDERLESS_WINDOWED_MODE = 0x00008000,
    FLAG_MSAA_4X_HINT = 0x00000020,
};

enum TraceLogLevel {
    LOG_ALL = 0,
    LOG_TRACE,
    LOG_DEBUG,
    LOG_INFO,
    LOG_WARNING,
    LOG_ERROR,
    LOG_FATAL,
    LOG_NONE,
};

// Keyboard keys, numbered as GLFW numbers them (US layout positions).
enum KeyboardKey {
    KEY_NULL = 0,
    KEY_APOSTROPHE = 39, KEY_COMMA = 44, KEY_MINUS = 45, KEY_PERIOD = 46, KEY_SLASH = 47,
    KEY_ZERO = 48, KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR, KEY_FIVE, KEY_SIX, KEY_SEVEN,
    KEY_EIGHT, KEY_NINE,
    KEY_SEMICOLON = 59, KEY_EQUAL = 61,
    KEY_A = 65, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L,
    KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X,
    KEY_Y, KEY_Z,
    KEY_LEFT_BRACKET = 91, KEY_BACKSLASH = 92, KEY_RIGHT_BRACKET = 93, KEY_GRAVE = 96,
    KEY_SPACE = 32,
    KEY_ESCAPE = 256, KEY_ENTER = 257, KEY_TAB = 258, KEY_BACKSPACE = 259, KEY_INSERT = 260,
    KEY_DELETE = 261, KEY_RIGHT = 262, KEY_LEFT = 263, KEY_DOWN = 264, KEY_UP = 265,
    KEY_PAGE_UP = 266, KEY_PAGE_DOWN = 267, KEY_HOME = 268, KEY_END = 269,
    KEY_CAPS_LOCK = 280, KEY_SCROLL_LOCK = 281, KEY_NUM_LOCK = 282, KEY_PRINT_SCREEN = 283,
    KEY_PAUSE = 284,
    KEY_F1 = 290, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10,
    KEY_F11, KEY_F12,
    KEY_LEFT_SHIFT = 340, KEY_LEFT_CONTROL = 341, KEY_LEFT_ALT = 342, KEY_LEFT_SUPER = 343,
    KEY_RIGHT_SHIFT = 344, KEY_RIGHT_CONTROL = 345, KEY_RIGHT_ALT = 346, KEY_RIGHT_SUPER = 347,
    KEY_KB_MENU = 348,
    KEY_KP_0 = 320, KEY_KP_1, KEY_KP_2, KEY_KP_3, KEY_KP_4, KEY_KP_5, KEY_KP_6, KEY_KP_7,
    KEY_KP_8, KEY_KP_9,
    KEY_KP_DECIMAL = 330, KEY_KP_DIVIDE = 331, KEY_KP_MULTIPLY = 332, KEY_KP_SUBTRACT = 333,
    KEY_KP_ADD = 334, KEY_KP_ENTER = 335, KEY_KP_EQUAL = 336,
};

enum MouseButton {
    MOUSE_BUTTON_LEFT = 0,
    MOUSE_BUTTON_RIGHT = 1,
    MOUSE_BUTTON_MIDDLE = 2,
    MOUSE_BUTTON_SIDE = 3,
    MOUSE_BUTTON_EXTRA = 4,
    MOUSE_BUTTON_FORWARD = 5,
    MOUSE_BUTTON_BACK = 6,
};

enum GamepadButton {
    GAMEPAD_BUTTON_UNKNOWN = 0,
    GAMEPAD_BUTTON_LEFT_FACE_UP,        // 1  d-pad up
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT,     // 2  d-pad right
    GAMEPAD_BUTTON_LEFT_FACE_DOWN,      // 3  d-pad down
    GAMEPAD_BUTTON_LEFT_FACE_LEFT,      // 4  d-pad left
    GAMEPAD_BUTTON_RIGHT_FACE_UP,       // 5  Y / triangle
    GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,    // 6  B / circle
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN,     // 7  A / cross
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT,     // 8  X / square
    GAMEPAD_BUTTON_LEFT_TRIGGER_1,      // 9  LB / L1
    GAMEPAD_BUTTON_LEFT_TRIGGER_2,      // 10 LT / L2
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1,     // 11 RB / R1
    GAMEPAD_BUTTON_RIGHT_TRIGGER_2,     // 12 RT / R2
    GAMEPAD_BUTTON_MIDDLE_LEFT,         // 13 select / back
    GAMEPAD_BUTTON_MIDDLE,              // 14 guide
    GAMEPAD_BUTTON_MIDDLE_RIGHT,        // 15 start
    GAMEPAD_BUTTON_LEFT_THUMB,          // 16 left stick press
    GAMEPAD_BUTTON_RIGHT_THUMB,         // 17 right stick press
};

enum GamepadAxis {
    GAMEPAD_AXIS_LEFT_X = 0,            // -1 left .. 1 right
    GAMEPAD_AXIS_LEFT_Y = 1,            // -1 up .. 1 down
    GAMEPAD_AXIS_RIGHT_X = 2,
    GAMEPAD_AXIS_RIGHT_Y = 3,
    GAMEPAD_AXIS_LEFT_TRIGGER = 4,      // -1 released .. 1 fully pressed
    GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
};

enum PixelFormat {
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE = 1,
    PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
    PIXELFORMAT_UNCOMPRESSED_R5G6B5,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8,
    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,
    PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,   // 7: the only format the layer produces
};

enum TextureFilter {
    TEXTURE_FILTER_POINT = 0,           // nearest texel
    TEXTURE_FILTER_BILINEAR,
    TEXTURE_FILTER_TRILINEAR,           // treated as bilinear
    TEXTURE_FILTER_ANISOTROPIC_4X,      // treated as bilinear
    TEXTURE_FILTER_ANISOTROPIC_8X,
    TEXTURE_FILTER_ANISOTROPIC_16X,
};

#define MAX_GAMEPADS 4
#define MAX_KEYBOARD_KEYS 512
#define MAX_MOUSE_BUTTONS 8
#define MAX_GAMEPAD_BUTTONS 32
#define MAX_GAMEPAD_AXIS 8

#define LIGHTGRAY  Color{ 200, 200, 200, 255 }
#define GRAY       Color{ 130, 130, 130, 255 }
#define DARKGRAY   Color{ 80, 80, 80, 255 }
#define YELLOW     Color{ 253, 249, 0, 255 }
#define GOLD       Color{ 255, 203, 0, 255 }
#define ORANGE     Color{ 255, 161, 0, 255 }
#define PINK       Color{ 255, 109, 194, 255 }
#define RED        Color{ 230, 41, 55, 255 }
#define MAROON     Color{ 190, 33, 55, 255 }
#define GREEN      Color{ 0, 228, 48, 255 }
#define LIME       Color{ 0, 158, 47, 255 }
#define DARKGREEN  Color{ 0, 117, 44, 255 }
#define SKYBLUE    Color{ 102, 191, 255, 255 }
#define BLUE       Color{ 0, 121, 241, 255 }
#define DARKBLUE   Color{ 0, 82, 172, 255 }
#define PURPLE     Color{ 200, 122, 255, 255 }
#define VIOLET     Color{ 135, 60, 190, 255 }
#define DARKPURPLE Color{ 112, 31, 126, 255 }
#define BEIGE      Color{ 211, 176, 131, 255 }
#define BROWN      Color{ 127, 106, 79, 255 }
#define DARKBROWN  Color{ 76, 63, 47, 255 }
#define WHITE      Color{ 255, 255, 255, 255 }
#define BLACK      Color{ 0, 0, 0, 255 }
#define BLANK      Color{ 0, 0, 0, 0 }
#define MAGENTA    Color{ 255, 0, 255, 255 }
#define RAYWHITE   Color{ 245, 245, 245, 255 }

#ifndef PI
#define PI 3.14159265358979323846f
#endif
#define DEG2RAD (PI / 180.0f)
#define RAD2DEG (180.0f / PI)

typedef void (*TraceLogCallback)(int logLevel, const char* text, va_list args);

// ---------------------------------------------------------------------------
// Window and frame (core_window.cpp)
// ---------------------------------------------------------------------------
void SetConfigFlags(unsigned int flags);                 // flags for the next InitWindow (vsync hint, resizable, hidden)
void InitWindow(int width, int height, const char* title); // opens the window, or an off-screen one when headless
void CloseWindow(void);                                  // closes the window and frees the layer's window state
bool IsWindowReady(void);                                // InitWindow has run and CloseWindow not yet
bool WindowShouldClose(void);                            // close requested or the exit key pressed
void SetWindowIcon(Image image);                         // RGBA8 icon; ignored headless
void SetWindowMinSize(int width, int height);            // smallest size a resize may give
void SetWindowSize(int width, int height);               // resizes the window (and the back buffer)
void SetWindowTitle(const char* title);
void SetExitKey(int key);                                // key that makes WindowShouldClose true; KEY_NULL for none
void SetTargetFPS(int fps);                              // frame pacing in EndDrawing; 0 or less = none
void ToggleBorderlessWindowed(void);                     // desktop-sized borderless window and back
bool IsWindowState(unsigned int flag);                   // FLAG_BORDERLESS_WINDOWED_MODE, FLAG_WINDOW_RESIZABLE, ...
int GetScreenWidth(void);                                // window width in pixels (back buffer width)
int GetScreenHeight(void);                               // window height in pixels
void BeginDrawing(void);                                 // starts a frame drawing into the window's back buffer
void EndDrawing(void);                                   // shows the frame, paces it, then polls input
void ClearBackground(Color color);                       // fills the current target (inside the scissor)
void BeginTextureMode(RenderTexture2D target);           // draws into a render texture until EndTextureMode
void EndTextureMode(void);                               // back to the window's back buffer
void BeginScissorMode(int x, int y, int width, int height); // clips drawing to a rectangle of the target
void EndScissorMode(void);
// Our additions: the current target's pixels (the back buffer, or the render
// texture drawn into), rows from the top as drawn, read and written whole,
// alpha included, whatever the scissor and transform. A screen keeps so a
// layer it would draw alike frame after frame.
Image LoadImageFromTarget(void);                         // a copy of them; empty when there is no target
bool UpdateTargetFromImage(Image image);                 // the image's pixels into the target; false when sizes differ
void TakeScreenshot(const char* fileName);               // window back buffer as PNG (opaque), in the working directory
double GetTime(void);                                    // seconds since InitWindow
float GetFrameTime(void);                                // seconds the last frame took
int GetFPS(void);                                        // frames per second from the last frame time
void SetTraceLogLevel(int logLevel);                     // messages below this level are dropped (default LOG_INFO)
void SetTraceLogCallback(TraceLogCallback callback);     // replaces the standard output log; null restores it
void TraceLog(int logLevel, const char* text, ...);      // "LEVEL: text" lines; layer messages read "SUBSYSTEM: message"
void OpenURL(const char* url);                           // opens a web page in the browser (no shell involved)
bool TryOpenURL(const char* url);                        // our addition: OpenURL, true when a browser opener was started
void SetRandomSeed(unsigned int seed);                   // seeds GetRandomValue
int GetRandomValue(int min, int max);                    // uniform integer in [min, max] (bounds swapped if reversed)

// ---------------------------------------------------------------------------
// Transform stack (shapes.cpp): scale and translation applied to every draw call
// ---------------------------------------------------------------------------
void rlPushMatrix(void);                                 // saves the current transform (32 deep)
void rlPopMatrix(void);                                  // restores the transform saved last
void rlLoadIdentity(void);                               // resets the current transform
void rlTranslatef(float x, float y, float z);            // moves what is drawn next by (x, y) in local units
void rlScalef(float x, float y, float z);                // scales what is drawn next (fractions allowed)
void rlDrawRenderBatchActive(void);                      // nothing to flush: drawing is immediate

// ---------------------------------------------------------------------------
// Shapes (shapes.cpp)
// ---------------------------------------------------------------------------
void DrawPixel(int posX, int posY, Color color);
void DrawPixelV(Vector2 position, Color color);
void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color); // one pixel wide, end pixel excluded
void DrawLineV(Vector2 startPos, Vector2 endPos, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);       // a quad thick pixels wide
void DrawRectangle(int posX, int posY, int width, int height, Color color); // both sizes negative: the mirrored rectangle; one negative: nothing
void DrawRectangleV(Vector2 position, Vector2 size, Color color);
void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color);   // rotation in degrees around origin
void DrawRectangleLines(int posX, int posY, int width, int height, Color color);    // one-pixel outline inside the rectangle
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);             // outline lineThick wide, inside
void DrawRectangleGradientV(int posX, int posY, int width, int height, Color top, Color bottom);
void DrawRectangleGradientH(int posX, int posY, int width, int height, Color left, Color right);
void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color); // corner radius = roundness * short side / 2
void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color); // one-pixel rounded outline
void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int segments, float lineThick, Color color);
void DrawCircle(int centerX, int centerY, float radius, Color color);
void DrawCircleV(Vector2 center, float radius, Color color);
void DrawCircleLines(int centerX, int centerY, float radius, Color color);         // one-pixel ring
void DrawCircleGradient(int centerX, int centerY, float radius, Color inner, Color outer);
void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color);
void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color);
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);                // fills counter-clockwise order only
void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color);

// ---------------------------------------------------------------------------
// Textures (textures.cpp)
// ---------------------------------------------------------------------------
Texture2D LoadTexture(const char* fileName);             // image file to texture; id 0 when refused
Texture2D LoadTextureFromImage(Image image);             // copies the pixels; id 0 when the image is empty
void UnloadTexture(Texture2D texture);
bool IsTextureValid(Texture2D texture);                  // a live texture of the layer
RenderTexture2D LoadRenderTexture(int width, int height); // transparent black, stored bottom-up
void UnloadRenderTexture(RenderTexture2D target);
void SetTextureFilter(Texture2D texture, int filter);    // TEXTURE_FILTER_POINT or BILINEAR
void UpdateTexture(Texture2D texture, const void* pixels); // replaces all pixels (RGBA8, texture's own row order)
void DrawTexture(Texture2D texture, int posX, int posY, Color tint);
void DrawTextureV(Texture2D texture, Vector2 position, Color tint);
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint);
void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint); // negative size flips
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint); // negative dest sizes: their size, unflipped
Image LoadImageFromTexture(Texture2D texture);           // stored pixels as they are (render textures come bottom-up)
Image LoadImageFromScreen(void);                         // the window's back buffer, upright, opaque (alpha 255)

// ---------------------------------------------------------------------------
// Images (image.cpp)
// ---------------------------------------------------------------------------
Image LoadImage(const char* fileName);                   // PNG, JPEG, BMP, TGA, GIF to RGBA8, at most 4096 a side; empty when refused
Image LoadImageFromMemory(const char* fileType, const unsigned char* fileData, int dataSize); // format told by the bytes
bool IsImageValid(Image image);
bool ExportImage(Image image, const char* fileName);     // PNG (or BMP/TGA/JPG by extension); false on failure
void UnloadImage(Image image);
Image GenImageColor(int width, int height, Color color);
Image ImageCopy(Image image);
void ImageFlipVertical(Image* image);
void ImageFlipHorizontal(Image* image);
void ImageResize(Image* image, int newWidth, int newHeight);    // bilinear, colours weighted by alpha
void ImageResizeNN(Image* image, int newWidth, int newHeight);  // nearest neighbour
void ImageRotateCW(Image* image);
void ImageRotateCCW(Image* image);
void ImageDraw(Image* dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint); // scaled, alpha-blended
void ImageDrawPixel(Image* dst, int posX, int posY, Color color);
void ImageDrawLine(Image* dst, int startPosX, int startPosY, int endPosX, int endPosY, Color color); // both ends included
void ImageDrawRectangle(Image* dst, int posX, int posY, int width, int height, Color color);
void ImageDrawRectangleRec(Image* dst, Rectangle rec, Color color);
void ImageDrawRectangleLines(Image* dst, Rectangle rec, int thick, Color color);
void ImageDrawCircle(Image* dst, int centerX, int centerY, int radius, Color color);
void ImageDrawText(Image* dst, const char* text, int posX, int posY, int fontSize, Color color); // default font
void ImageDrawTextEx(Image* dst, Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint);
Color GetImageColor(Image image, int x, int y);          // BLANK outside the image

// ---------------------------------------------------------------------------
// Text and fonts (text.cpp)
// ---------------------------------------------------------------------------
Font GetFontDefault(void);                               // the built-in bitmap font (base size 10)
Font LoadFont(const char* fileName);                     // TrueType at 32 px, ASCII
Font LoadFontEx(const char* fileName, int fontSize, int* codepoints, int codepointCount); // default font when refused
Font LoadFontFromMemory(const char* fileType, const unsigned char* fileData, int dataSize, int fontSize,
                        int* codepoints, int codepointCount);  // TrueType bytes (not kept); default font when refused
bool IsFontValid(Font font);
void UnloadFont(Font font);                              // never unloads the default font
void DrawText(const char* text, int posX, int posY, int fontSize, Color color); // default font, spacing size/10
void DrawTextEx(Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint);
void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint);
int MeasureText(const char* text, int fontSize);         // width with the default font, as DrawText draws it
Vector2 MeasureTextEx(Font font, const char* text, float fontSize, float spacing); // widest line, plus spacing times (most glyphs on a line - 1)
void SetTextLineSpacing(int spacing);                    // extra pixels between lines of '\n' text (default 2)
int GetGlyphIndex(Font font, int codepoint);             // index of the glyph, or of '?' (else 0) when missing
int* LoadCodepoints(const char* text, int* count);       // UTF-8 to code points; invalid bytes give '?'
void UnloadCodepoints(int* codepoints);
int GetCodepoint(const char* text, int* codepointSize);  // next code point of UTF-8 text; '?' for invalid bytes
const char* TextFormat(const char* text, ...);           // printf into one of four rotating static buffers

// ---------------------------------------------------------------------------
// Colours and maths (shapes.cpp)
// ---------------------------------------------------------------------------
Color Fade(Color color, float alpha);                    // alpha 0..1 replaces the colour's alpha
Color ColorAlpha(Color color, float alpha);              // same as Fade
float Clamp(float value, float min, float max);

// ---------------------------------------------------------------------------
// Input (core_input.cpp)
// ---------------------------------------------------------------------------
bool IsKeyPressed(int key);                              // went down this frame
bool IsKeyPressedRepeat(int key);                        // the system's key repeat fired this frame
bool IsKeyDown(int key);
bool IsKeyReleased(int key);
bool IsKeyUp(int key);
int GetKeyPressed(void);                                 // next key pressed this frame, 0 when none left
int GetCharPressed(void);                                // next typed character (code point), 0 when none left
Vector2 GetMousePosition(void);                          // window pixels
Vector2 GetMouseDelta(void);                             // movement since the previous frame
int GetMouseX(void);
int GetMouseY(void);
bool IsMouseButtonPressed(int button);
bool IsMouseButtonDown(int button);
bool IsMouseButtonReleased(int button);
float GetMouseWheelMove(void);                           // this frame, positive away from the user
bool IsGamepadAvailable(int gamepad);
const char* GetGamepadName(int gamepad);                 // "" when not available
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
bool IsGamepadButtonReleased(int gamepad, int button);
float GetGamepadAxisMovement(int gamepad, int axis);     // -1..1; 0 for unknown axes
int GetGamepadAxisCount(int gamepad);
void SetGamepadVibration(int gamepad, float leftMotor, float rightMotor, float duration); // motors 0..1, seconds
bool IsFileDropped(void);                                // files were dropped on the window and not yet unloaded
FilePathList LoadDroppedFiles(void);                     // copy of the dropped paths
void UnloadDroppedFiles(FilePathList files);             // frees the copy and forgets the drop

// ---------------------------------------------------------------------------
// Files and memory (files.cpp)
// ---------------------------------------------------------------------------
void* MemAlloc(unsigned int size);                       // zeroed; freed with MemFree
void* MemRealloc(void* ptr, unsigned int size);
void MemFree(void* ptr);
unsigned char* LoadFileData(const char* fileName, int* dataSize); // whole file (at most 1 GiB); null when it fails
void UnloadFileData(unsigned char* data);
bool SaveFileData(const char* fileName, void* data, int dataSize);
const char* GetApplicationDirectory(void);               // directory of the executable, with a trailing '/'
const char* GetWorkingDirectory(void);
bool ChangeDirectory(const char* dir);
bool DirectoryExists(const char* dirPath);
int MakeDirectory(const char* dirPath);                  // creates missing parents too; 0 on success
bool FileExists(const char* fileName);                   // a regular file
bool IsFileExtension(const char* fileName, const char* ext); // case-insensitive, ";"-separated list allowed
int GetFileLength(const char* fileName);
const char* GetFileName(const char* filePath);           // after the last '/' or '\\'
const char* GetFileNameWithoutExt(const char* filePath);
const char* GetFileExtension(const char* fileName);      // from the last '.', included; null when none
const char* GetDirectoryPath(const char* filePath);
const char* GetPrevDirectoryPath(const char* dirPath);
FilePathList LoadDirectoryFiles(const char* dirPath);    // files and directories, full paths, no "." or ".."
void UnloadDirectoryFiles(FilePathList files);

// ---------------------------------------------------------------------------
// Audio (audio_device.cpp, audio_sound.cpp, audio_music.cpp)
// ---------------------------------------------------------------------------
void InitAudioDevice(void);                              // sound card, or the null device (silent) without one
void CloseAudioDevice(void);
bool IsAudioDeviceReady(void);
void SetMasterVolume(float volume);
Wave LoadWave(const char* fileName);                     // WAV, OGG, MP3, FLAC; frameCount 0 when refused
Wave LoadWaveFromMemory(const char* fileType, const unsigned char* fileData, int dataSize);
bool IsWaveValid(Wave wave);
void UnloadWave(Wave wave);
Sound LoadSound(const char* fileName);
Sound LoadSoundFromWave(Wave wave);                      // copies the samples
Sound LoadSoundAlias(Sound source);                      // shares the samples, plays on its own
bool IsSoundValid(Sound sound);
void UnloadSound(Sound sound);
void UnloadSoundAlias(Sound alias);
void PlaySound(Sound sound);                             // (re)starts from the beginning
void StopSound(Sound sound);
void PauseSound(Sound sound);
void ResumeSound(Sound sound);
bool IsSoundPlaying(Sound sound);
void SetSoundVolume(Sound sound, float volume);          // 1 = as recorded (before the pan's weight)
void SetSoundPitch(Sound sound, float pitch);            // 1 = as recorded; also changes the speed
void SetSoundPan(Sound sound, float pan);                // 0.5 centre (0.6875 of the level each side), 1 left, 0 right
Music LoadMusicStream(const char* fileName);             // WAV, OGG, MP3, FLAC, streamed; frameCount 0 when refused
Music LoadMusicStreamFromMemory(const char* fileType, const unsigned char* data, int dataSize); // bytes are copied
bool IsMusicValid(Music music);
void UnloadMusicStream(Music music);
void PlayMusicStream(Music music);                       // starts from the beginning (or resumes a paused stream)
bool IsMusicStreamPlaying(Music music);
void UpdateMusicStream(Music music);                     // refills the stream; call every frame from the game thread
void StopMusicStream(Music music);                       // stops and rewinds
void PauseMusicStream(Music music);
void ResumeMusicStream(Music music);
void SeekMusicStream(Music music, float position);       // seconds from the start
void SetMusicVolume(Music music, float volume);
void SetMusicPitch(Music music, float pitch);
void SetMusicPan(Music music, float pan);                // as SetSoundPan
float GetMusicTimeLength(Music music);                   // seconds
float GetMusicTimePlayed(Music music);                   // seconds heard so far (wraps when looping)
