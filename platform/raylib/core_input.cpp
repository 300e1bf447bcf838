// Input: keyboard, characters, mouse, game controllers with rumble and files
// dropped on the window, from SDL events or from input injected by tests.
//
// An input frame starts at the end of EndDrawing: the current state becomes
// the previous one, the queues of keys and characters empty, and the events
// that arrived since are applied. A key or mouse button is "pressed" in the
// frame whose events took it down, even when they also let it up again (a
// quick tap). Key codes follow GLFW's numbering and gamepad buttons and axes
// raylib's; a code out of range answers false or 0.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/raylib/headless.h"
#include "platform/raylib/internal.h"

using namespace rlx;

namespace {

// Both queues are plain arrays filled from index 0 and emptied once per frame, so they never wrap.
// The 17th key or character of a frame is dropped.
constexpr int QUEUE = 16;               // keys or characters kept per frame
constexpr float TRIGGER_AS_BUTTON = 0.1f; // trigger axis above this: the trigger button is down

// One controller slot, indexed by the gamepad number callers pass. Real and injected controllers
// share the same slots. Assigning Pad{} frees a slot but does not close ctrl, so a non-null handle
// has to be closed first.
struct Pad {
    bool connected = false;
    std::string name;
    unsigned char cur[MAX_GAMEPAD_BUTTONS] = {};
    unsigned char prev[MAX_GAMEPAD_BUTTONS] = {};
    float axis[MAX_GAMEPAD_AXIS] = {};
    SDL_GameController* ctrl = nullptr;  // real controller, null when injected
    // Tells "no vibration yet" apart from a vibration whose levels were all zero.
    bool rumbleSent = false;             // a vibration was sent since it connected
    float rumbleLeft = 0, rumbleRight = 0, rumbleSeconds = 0;
    double rumbleAt = 0;                 // GetTime of the last vibration sent
};

// All input state between frames. Only cur, axis, mouse and dropped carry over untouched when a
// new frame begins; the hit and repeat flags, the queues and the wheel start from zero, so a held
// key stays down without further events.
struct InputState {
    // Keyboard
    unsigned char keyCur[MAX_KEYBOARD_KEYS] = {};
    unsigned char keyPrev[MAX_KEYBOARD_KEYS] = {};
    unsigned char keyRepeat[MAX_KEYBOARD_KEYS] = {};
    unsigned char keyHit[MAX_KEYBOARD_KEYS] = {};  // went down during this frame's events
    int keyQueue[QUEUE] = {};
    // keyRead never passes keyCount: GetKeyPressed advances it up to the count, and
    // inputBeginFrame sets both back to 0. charRead and charCount work the same way.
    int keyCount = 0, keyRead = 0;
    int charQueue[QUEUE] = {};
    int charCount = 0, charRead = 0;
    // Mouse, window pixels
    Vector2 mouse{0, 0}, mousePrev{0, 0};
    float wheel = 0;
    unsigned char btnCur[MAX_MOUSE_BUTTONS] = {};
    unsigned char btnPrev[MAX_MOUSE_BUTTONS] = {};
    unsigned char btnHit[MAX_MOUSE_BUTTONS] = {};  // went down during this frame's events
    // Gamepads
    Pad pads[MAX_GAMEPADS];
    bool devices = false;                // SDL game controllers are open
    // Dropped files not yet unloaded
    std::vector<std::string> dropped;
};

InputState g_in;

enum class Inject { KeyDown, KeyUp, KeyRepeat, Char, MouseMove, MouseButton, Wheel, PadConnect, PadDisconnect,
                    PadButton, PadAxis, Drop };

// One event waiting to be applied; the kind decides which fields count. For example, a key code,
// code point or mouse button goes in a, a pad number in a with its button or axis in b, and a pad
// button's state or an axis value in x. text holds a controller name or a file path.
struct Injected {
    Inject kind;
    int a = 0, b = 0;
    float x = 0, y = 0;
    std::string text;
};

std::vector<Injected> g_queue;

// 0 is refused as well as negatives: it is KEY_NULL, the answer for unmapped scancodes, and
// GetKeyPressed returns it for an empty queue. Gamepad button 0 is excluded below in the same way,
// while mouse button 0 is a real button.
inline bool validKey(int key) { return key > 0 && key < MAX_KEYBOARD_KEYS; }
inline bool validButton(int b) { return b >= 0 && b < MAX_MOUSE_BUTTONS; }
inline bool validPad(int p) { return p >= 0 && p < MAX_GAMEPADS; }
inline bool validPadButton(int b) { return b > 0 && b < MAX_GAMEPAD_BUTTONS; }
inline bool validAxis(int a) { return a >= 0 && a < MAX_GAMEPAD_AXIS; }

// Shared by SDL and injected events. Only a change from up to down marks the key as hit and queues
// it, so a second down without an up in between adds nothing. A repeat counts only for a key
// already known to be down and never enters the queue.
void keyDown(int key, bool repeat) {
    if (!validKey(key)) return;
    if (repeat) {
        if (g_in.keyCur[key]) g_in.keyRepeat[key] = 1;
        return;
    }
    if (!g_in.keyCur[key]) {
        g_in.keyHit[key] = 1;
        // A full queue loses the key only for GetKeyPressed; keyHit is already set, so
        // IsKeyPressed still reports it.
        if (g_in.keyCount < QUEUE) g_in.keyQueue[g_in.keyCount++] = key;
    }
    g_in.keyCur[key] = 1;
}

void mouseButton(int b, bool down) {
    if (!validButton(b)) return;
    // The old state has to be read before the next line overwrites it. An up event leaves btnHit
    // alone, which is how a click that starts and ends within one frame still counts as pressed.
    if (down && !g_in.btnCur[b]) g_in.btnHit[b] = 1;
    g_in.btnCur[b] = down ? 1 : 0;
}

void pushChar(int cp) {
    // Zero and negative values are refused because GetCharPressed uses 0 to mean that nothing is
    // left.
    if (cp > 0 && g_in.charCount < QUEUE) g_in.charQueue[g_in.charCount++] = cp;
}

// SDL scancodes (physical positions) to raylib key codes.
int keyFromScancode(SDL_Scancode sc) {
    // These ranges rely on both numberings being consecutive: the scancode for C is 2 past A,
    // giving KEY_A + 2. SDL places 0 after 9, on the main row and on the keypad alike, so both
    // zeros are mapped one by one in the switch.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KEY_ONE + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KEY_KP_1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    case SDL_SCANCODE_0: return KEY_ZERO;
    case SDL_SCANCODE_RETURN: return KEY_ENTER;
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_TAB: return KEY_TAB;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_MINUS: return KEY_MINUS;
    case SDL_SCANCODE_EQUALS: return KEY_EQUAL;
    case SDL_SCANCODE_LEFTBRACKET: return KEY_LEFT_BRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
    case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return KEY_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return KEY_GRAVE;
    case SDL_SCANCODE_COMMA: return KEY_COMMA;
    case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
    case SDL_SCANCODE_SLASH: return KEY_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return KEY_CAPS_LOCK;
    case SDL_SCANCODE_PRINTSCREEN: return KEY_PRINT_SCREEN;
    case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLL_LOCK;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_INSERT: return KEY_INSERT;
    case SDL_SCANCODE_HOME: return KEY_HOME;
    case SDL_SCANCODE_PAGEUP: return KEY_PAGE_UP;
    case SDL_SCANCODE_DELETE: return KEY_DELETE;
    case SDL_SCANCODE_END: return KEY_END;
    case SDL_SCANCODE_PAGEDOWN: return KEY_PAGE_DOWN;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUM_LOCK;
    case SDL_SCANCODE_KP_DIVIDE: return KEY_KP_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return KEY_KP_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return KEY_KP_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return KEY_KP_ADD;
    case SDL_SCANCODE_KP_ENTER: return KEY_KP_ENTER;
    case SDL_SCANCODE_KP_0: return KEY_KP_0;
    case SDL_SCANCODE_KP_PERIOD: return KEY_KP_DECIMAL;
    case SDL_SCANCODE_KP_EQUALS: return KEY_KP_EQUAL;
    case SDL_SCANCODE_APPLICATION: return KEY_KB_MENU;
    case SDL_SCANCODE_LCTRL: return KEY_LEFT_CONTROL;
    case SDL_SCANCODE_LSHIFT: return KEY_LEFT_SHIFT;
    case SDL_SCANCODE_LALT: return KEY_LEFT_ALT;
    case SDL_SCANCODE_LGUI: return KEY_LEFT_SUPER;
    case SDL_SCANCODE_RCTRL: return KEY_RIGHT_CONTROL;
    case SDL_SCANCODE_RSHIFT: return KEY_RIGHT_SHIFT;
    case SDL_SCANCODE_RALT: return KEY_RIGHT_ALT;
    case SDL_SCANCODE_RGUI: return KEY_RIGHT_SUPER;
    // validKey refuses KEY_NULL, so keys without a mapping are ignored by the callers without a
    // check of their own.
    default: return KEY_NULL;
    }
}

// The two numberings differ in order as well as start: SDL counts left, middle, right from 1,
// raylib left, right, middle from 0. An unknown button becomes -1, which validButton refuses.
int mouseButtonFromSdl(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
    case SDL_BUTTON_X1: return MOUSE_BUTTON_SIDE;
    case SDL_BUTTON_X2: return MOUSE_BUTTON_EXTRA;
    default: return -1;
    }
}

// raylib button number of each SDL game controller button.
struct ButtonMap {
    SDL_GameControllerButton sdl;
    int button;
};
// The second trigger buttons are absent because SDL reports those triggers as axes;
// readControllers derives them. Each button number here indexes Pad::cur without a check, so it
// must stay below MAX_GAMEPAD_BUTTONS.
const ButtonMap PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_BUTTON_LEFT_FACE_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT},
    {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_BUTTON_RIGHT_FACE_UP},
    {SDL_CONTROLLER_BUTTON_B, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
    {SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
    {SDL_CONTROLLER_BUTTON_X, GAMEPAD_BUTTON_RIGHT_FACE_LEFT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_BUTTON_LEFT_TRIGGER_1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GAMEPAD_BUTTON_RIGHT_TRIGGER_1},
    {SDL_CONTROLLER_BUTTON_BACK, GAMEPAD_BUTTON_MIDDLE_LEFT},
    {SDL_CONTROLLER_BUTTON_GUIDE, GAMEPAD_BUTTON_MIDDLE},
    {SDL_CONTROLLER_BUTTON_START, GAMEPAD_BUTTON_MIDDLE_RIGHT},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GAMEPAD_BUTTON_LEFT_THUMB},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GAMEPAD_BUTTON_RIGHT_THUMB},
};

// Takes a device index, which can change as devices come and go, whereas closeController takes the
// lasting instance id. The controller goes into the first unconnected slot; with every slot taken
// it is ignored.
void openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also sends an "added" event for controllers present at startup, which inputInit has
    // opened by then. Comparing instance ids keeps one device from taking two slots.
    for (Pad& p : g_in.pads)
        if (p.ctrl && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.ctrl)) == id) return;
    for (Pad& p : g_in.pads) {
        if (p.connected) continue;
        // Clears what an earlier controller left behind. If the open then fails, the slot stays
        // unconnected.
        p = Pad{};
        p.ctrl = SDL_GameControllerOpen(deviceIndex);
        if (!p.ctrl) return;
        p.connected = true;
        const char* name = SDL_GameControllerName(p.ctrl);
        // SDL may have no name for the device, and a std::string cannot be built from a null
        // pointer.
        p.name = name ? name : "Gamepad";
        TraceLog(LOG_INFO, "INPUT: Gamepad connected: %s", p.name.c_str());
        return;
    }
}

// Looks only at slots with an SDL handle, so injected controllers are never closed here. The name
// is logged before the slot is reset, since the reset erases it.
void closeController(SDL_JoystickID id) {
    for (Pad& p : g_in.pads)
        if (p.ctrl && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.ctrl)) == id) {
            SDL_GameControllerClose(p.ctrl);
            TraceLog(LOG_INFO, "INPUT: Gamepad disconnected: %s", p.name.c_str());
            p = Pad{};
        }
}

// Reads every open controller's state into its pad.
void readControllers() {
    for (Pad& p : g_in.pads) {
        if (!p.ctrl) continue;
        // Buttons with no entry in the table, and no trigger axis behind them, read as up after
        // this.
        std::memset(p.cur, 0, sizeof(p.cur));
        for (const ButtonMap& m : PAD_BUTTONS) p.cur[m.button] = SDL_GameControllerGetButton(p.ctrl, m.sdl) ? 1 : 0;
        auto stick = [&](SDL_GameControllerAxis a) {
            // SDL's range is -32768 to 32767, so full left or up would come out slightly below -1
            // without the clamp.
            return std::clamp(SDL_GameControllerGetAxis(p.ctrl, a) / 32767.0f, -1.0f, 1.0f);
        };
        auto trigger = [&](SDL_GameControllerAxis a) {
            // SDL triggers run from 0 to 32767 and are stretched to -1..1: released gives -1, half
            // pulled about 0, fully pulled 1.
            return std::clamp(SDL_GameControllerGetAxis(p.ctrl, a) / 32767.0f * 2.0f - 1.0f, -1.0f, 1.0f);
        };
        p.axis[GAMEPAD_AXIS_LEFT_X] = stick(SDL_CONTROLLER_AXIS_LEFTX);
        p.axis[GAMEPAD_AXIS_LEFT_Y] = stick(SDL_CONTROLLER_AXIS_LEFTY);
        p.axis[GAMEPAD_AXIS_RIGHT_X] = stick(SDL_CONTROLLER_AXIS_RIGHTX);
        p.axis[GAMEPAD_AXIS_RIGHT_Y] = stick(SDL_CONTROLLER_AXIS_RIGHTY);
        p.axis[GAMEPAD_AXIS_LEFT_TRIGGER] = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        p.axis[GAMEPAD_AXIS_RIGHT_TRIGGER] = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // Must follow the axis reads above. On the -1..1 scale a threshold of 0.1 means (0.1 + 1)
        // / 2, so the button goes down once the trigger is pulled past 55% of its travel.
        p.cur[GAMEPAD_BUTTON_LEFT_TRIGGER_2] = p.axis[GAMEPAD_AXIS_LEFT_TRIGGER] > TRIGGER_AS_BUTTON;
        p.cur[GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = p.axis[GAMEPAD_AXIS_RIGHT_TRIGGER] > TRIGGER_AS_BUTTON;
    }
}

// Applies the queued events in the order they were injected. A key down followed by a key up
// leaves keyCur at 0 but keyHit at 1, the same as a quick tap on a real keyboard. Nothing called
// in the loop adds to g_queue, so iterating by reference holds.
void applyInjected() {
    for (Injected& e : g_queue) {
        switch (e.kind) {
        case Inject::KeyDown: keyDown(e.a, false); break;
        case Inject::KeyUp: if (validKey(e.a)) g_in.keyCur[e.a] = 0; break;
        case Inject::KeyRepeat: keyDown(e.a, true); break;
        case Inject::Char: pushChar(e.a); break;
        case Inject::MouseMove: g_in.mouse = Vector2{e.x, e.y}; break;
        case Inject::MouseButton: mouseButton(e.a, e.b != 0); break;
        case Inject::Wheel: g_in.wheel += e.x; break;
        case Inject::PadConnect:
            // A slot that holds a real controller is left alone; overwriting it would lose the
            // open SDL handle.
            if (validPad(e.a) && !g_in.pads[e.a].ctrl) {
                g_in.pads[e.a] = Pad{};
                g_in.pads[e.a].connected = true;
                g_in.pads[e.a].name = e.text;
            }
            break;
        case Inject::PadDisconnect:
            if (validPad(e.a) && !g_in.pads[e.a].ctrl) g_in.pads[e.a] = Pad{};
            break;
        case Inject::PadButton:
            // Events for a slot that is not connected are dropped, so a connect has to be queued
            // before the buttons and axes that belong to it.
            if (validPad(e.a) && validPadButton(e.b) && g_in.pads[e.a].connected) g_in.pads[e.a].cur[e.b] = e.x != 0;
            break;
        case Inject::PadAxis:
            if (validPad(e.a) && validAxis(e.b) && g_in.pads[e.a].connected)
                g_in.pads[e.a].axis[e.b] = std::clamp(e.x, -1.0f, 1.0f);
            break;
        case Inject::Drop: g_in.dropped.push_back(e.text); break;
        }
    }
    g_queue.clear();
}

void pumpSdl() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: windowRequestClose(); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowResized(ev.window.data1, ev.window.data2);
            else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) windowRequestClose();
            else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) presentExposed();
            break;
        case SDL_KEYDOWN: keyDown(keyFromScancode(ev.key.keysym.scancode), ev.key.repeat != 0); break;
        case SDL_KEYUP: {
            int k = keyFromScancode(ev.key.keysym.scancode);
            if (validKey(k)) g_in.keyCur[k] = 0;
            break;
        }
        case SDL_TEXTINPUT:
            // One event can carry several characters as UTF-8; each is decoded and queued
            // separately. Stepping by at least one byte keeps the loop from hanging if the decoder
            // reports a size of 0.
            for (const char* p = ev.text.text; *p;) {
                int size = 0;
                int cp = GetCodepoint(p, &size);
                pushChar(cp);
                p += size ? size : 1;
            }
            break;
        case SDL_MOUSEMOTION: g_in.mouse = Vector2{(float)ev.motion.x, (float)ev.motion.y}; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouseButton(mouseButtonFromSdl(ev.button.button), ev.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        // Several wheel events in a frame add up. SDL marks a reversed ("natural") scroll
        // direction as flipped, and the sign change brings it back to the usual sense.
        case SDL_MOUSEWHEEL: g_in.wheel += ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1); break;
        case SDL_CONTROLLERDEVICEADDED: openController(ev.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(ev.cdevice.which); break;
        case SDL_DROPFILE:
            if (ev.drop.file) {
                g_in.dropped.push_back(ev.drop.file);
                // SDL hands over ownership of the path, so it is freed once the vector holds its
                // own copy.
                SDL_free(ev.drop.file);
            }
            break;
        default: break;
        }
    }
    // Runs after the event loop, so a controller opened by these events is read in the same poll
    // and a closed one is no longer touched.
    readControllers();
}

// Only queues the event; nothing changes until the next inputPollEvents. The text is copied, so
// the caller's buffer may go away afterwards, but it must not be null.
void inject(Inject kind, int a = 0, int b = 0, float x = 0, float y = 0, const char* text = "") {
    Injected e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = y;
    e.text = text;
    g_queue.push_back(std::move(e));
}

} // namespace

namespace rlx {

// Handles are closed before the state is overwritten, because g_in holds the only pointers to
// them. Without devices, or when SDL's controller support fails to start, the rest of the input
// still works from a clean state.
void inputInit(bool withDevices) {
    for (Pad& p : g_in.pads)
        if (p.ctrl) SDL_GameControllerClose(p.ctrl);
    g_in = InputState{};
    g_queue.clear();
    if (!withDevices) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        TraceLog(LOG_WARNING, "INPUT: Game controllers unavailable (%s)", SDL_GetError());
        return;
    }
    g_in.devices = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

// The order matters: controllers are closed while their subsystem is still running, and the
// devices flag is read before the reset clears it. The subsystem is left only if inputInit managed
// to start it.
void inputShutdown() {
    for (Pad& p : g_in.pads)
        if (p.ctrl) SDL_GameControllerClose(p.ctrl);
    if (g_in.devices) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_in = InputState{};
    g_queue.clear();
}

// Has to run before inputPollEvents. The copies to "previous" must be taken before new events
// change the current state, and run the other way round, this would wipe the hits, characters and
// wheel movement just collected. Dropped files are not cleared here; they wait for
// UnloadDroppedFiles.
void inputBeginFrame() {
    std::memcpy(g_in.keyPrev, g_in.keyCur, sizeof(g_in.keyCur));
    std::memset(g_in.keyRepeat, 0, sizeof(g_in.keyRepeat));
    std::memset(g_in.keyHit, 0, sizeof(g_in.keyHit));
    std::memset(g_in.btnHit, 0, sizeof(g_in.btnHit));
    std::memcpy(g_in.btnPrev, g_in.btnCur, sizeof(g_in.btnCur));
    for (Pad& p : g_in.pads) std::memcpy(p.prev, p.cur, sizeof(p.cur));
    g_in.keyCount = g_in.keyRead = 0;
    g_in.charCount = g_in.charRead = 0;
    g_in.wheel = 0;
    g_in.mousePrev = g_in.mouse;
}

void inputPollEvents() {
    applyInjected();
    // Injected events are applied in every mode, but SDL is polled only with a real window. When
    // it is, readControllers runs last and overwrites injected buttons and axes on slots that hold
    // a real controller.
    if (!headlessMode() && IsWindowReady()) pumpSdl();
}

} // namespace rlx

// ---------------------------------------------------------------------------
// Keyboard
// ---------------------------------------------------------------------------

// A key pressed and released between two frames (a quick tap) still counts
// as pressed for the frame; so does a mouse click.
bool IsKeyPressed(int key) { return validKey(key) && g_in.keyHit[key]; }
bool IsKeyPressedRepeat(int key) { return validKey(key) && g_in.keyRepeat[key]; }
bool IsKeyDown(int key) { return validKey(key) && g_in.keyCur[key]; }
// Compares the state at the start of the frame with the state now: a key held when the frame began
// and let up by its events is released for that one frame.
bool IsKeyReleased(int key) { return validKey(key) && !g_in.keyCur[key] && g_in.keyPrev[key]; }
// As the plain opposite of IsKeyDown, this is true for a key code out of range.
bool IsKeyUp(int key) { return !IsKeyDown(key); }

// Hands out one key per call, in the order they went down, then 0; callers loop until they get 0.
// Each key is returned once, so two callers in a frame share the queue between them.
int GetKeyPressed(void) { return g_in.keyRead < g_in.keyCount ? g_in.keyQueue[g_in.keyRead++] : 0; }
int GetCharPressed(void) { return g_in.charRead < g_in.charCount ? g_in.charQueue[g_in.charRead++] : 0; }

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------

Vector2 GetMousePosition(void) { return g_in.mouse; }
// Movement over the whole frame, however many motion events it took: from (100, 50) at its start
// to (112, 45) now gives (12, -5).
Vector2 GetMouseDelta(void) { return Vector2{g_in.mouse.x - g_in.mousePrev.x, g_in.mouse.y - g_in.mousePrev.y}; }
int GetMouseX(void) { return (int)g_in.mouse.x; }
int GetMouseY(void) { return (int)g_in.mouse.y; }
bool IsMouseButtonPressed(int button) { return validButton(button) && g_in.btnHit[button]; }
bool IsMouseButtonDown(int button) { return validButton(button) && g_in.btnCur[button]; }
bool IsMouseButtonReleased(int button) { return validButton(button) && !g_in.btnCur[button] && g_in.btnPrev[button]; }
float GetMouseWheelMove(void) { return g_in.wheel; }

// ---------------------------------------------------------------------------
// Gamepads
// ---------------------------------------------------------------------------

bool IsGamepadAvailable(int gamepad) { return validPad(gamepad) && g_in.pads[gamepad].connected; }

// The pointer refers to the slot's own string, so it should not be kept past a later poll, where a
// disconnect or reconnect replaces the string.
const char* GetGamepadName(int gamepad) { return IsGamepadAvailable(gamepad) ? g_in.pads[gamepad].name.c_str() : ""; }

// Gamepads have no hit flags; press and release come from comparing two snapshots, so a button
// must be down at the end of the poll to count. A controller that connects with a button held
// reports it as pressed in its first frame, as prev starts at zero.
bool IsGamepadButtonPressed(int gamepad, int button) {
    if (!IsGamepadAvailable(gamepad) || !validPadButton(button)) return false;
    const Pad& p = g_in.pads[gamepad];
    return p.cur[button] && !p.prev[button];
}

bool IsGamepadButtonDown(int gamepad, int button) {
    return IsGamepadAvailable(gamepad) && validPadButton(button) && g_in.pads[gamepad].cur[button];
}

bool IsGamepadButtonReleased(int gamepad, int button) {
    if (!IsGamepadAvailable(gamepad) || !validPadButton(button)) return false;
    const Pad& p = g_in.pads[gamepad];
    return !p.cur[button] && p.prev[button];
}

// A missing controller reads 0 on every axis, whereas a real trigger at rest reads -1. Callers
// that treat 0 as neutral need to tell the two apart.
float GetGamepadAxisMovement(int gamepad, int axis) {
    if (!IsGamepadAvailable(gamepad) || axis < 0 || axis > GAMEPAD_AXIS_RIGHT_TRIGGER) return 0;
    return g_in.pads[gamepad].axis[axis];
}

int GetGamepadAxisCount(int gamepad) { return IsGamepadAvailable(gamepad) ? GAMEPAD_AXIS_RIGHT_TRIGGER + 1 : 0; }

// Motor levels 0..1 for at most 2 seconds; a later call replaces the earlier one.
void SetGamepadVibration(int gamepad, float leftMotor, float rightMotor, float duration) {
    if (!IsGamepadAvailable(gamepad)) return;
    Pad& p = g_in.pads[gamepad];
    // Clamping comes before the conversions below, as a negative float cast to an unsigned type is
    // undefined. A level of 0.5 becomes 32767 and 2 seconds becomes 2000 ms.
    leftMotor = std::clamp(leftMotor, 0.0f, 1.0f);
    rightMotor = std::clamp(rightMotor, 0.0f, 1.0f);
    duration = std::clamp(duration, 0.0f, 2.0f);
    // The request is recorded for injected controllers as well, which lets tests read it back
    // without any hardware.
    p.rumbleSent = true;
    p.rumbleLeft = leftMotor;
    p.rumbleRight = rightMotor;
    p.rumbleSeconds = duration;
    p.rumbleAt = GetTime();
    if (p.ctrl)
        SDL_GameControllerRumble(p.ctrl, (Uint16)(leftMotor * 65535.0f), (Uint16)(rightMotor * 65535.0f),
                                 (Uint32)(duration * 1000.0f));
}

// ---------------------------------------------------------------------------
// Dropped files
// ---------------------------------------------------------------------------

bool IsFileDropped(void) { return !g_in.dropped.empty(); }

// Returns copies and leaves the pending list as it is, so a second call gives the same files again
// in new memory. Each result goes back through UnloadDroppedFiles.
FilePathList LoadDroppedFiles(void) {
    FilePathList list{};
    list.capacity = list.count = (unsigned)g_in.dropped.size();
    // Room for at least one pointer is requested, so an empty list does not turn into an
    // allocation of zero bytes.
    list.paths = (char**)MemAlloc((unsigned)(sizeof(char*) * std::max<size_t>(g_in.dropped.size(), 1)));
    for (size_t i = 0; i < g_in.dropped.size(); ++i) {
        // The extra byte is for the terminating zero, which the copy below includes.
        list.paths[i] = (char*)MemAlloc((unsigned)g_in.dropped[i].size() + 1);
        std::memcpy(list.paths[i], g_in.dropped[i].c_str(), g_in.dropped[i].size() + 1);
    }
    return list;
}

// Besides freeing the copies, this empties the whole pending list, including files that arrived
// after the load. Load and unload within the same frame, with no poll in between.
void UnloadDroppedFiles(FilePathList files) {
    UnloadDirectoryFiles(files);
    g_in.dropped.clear();
}

// ---------------------------------------------------------------------------
// Test support: injected input
// ---------------------------------------------------------------------------

void headlessPollInput(void) {
    inputBeginFrame();
    inputPollEvents();
}

void headlessKeyDown(int key) { inject(Inject::KeyDown, key); }
void headlessKeyUp(int key) { inject(Inject::KeyUp, key); }
void headlessKeyRepeat(int key) { inject(Inject::KeyRepeat, key); }
void headlessTypeChar(int codepoint) { inject(Inject::Char, codepoint); }
void headlessMouseMove(float x, float y) { inject(Inject::MouseMove, 0, 0, x, y); }
void headlessMouseButton(int button, bool down) { inject(Inject::MouseButton, button, down ? 1 : 0); }
void headlessMouseWheel(float amount) { inject(Inject::Wheel, 0, 0, amount); }

void headlessGamepadConnect(int gamepad, const char* name) {
    // Replaces a null name, since inject builds a string from it.
    inject(Inject::PadConnect, gamepad, 0, 0, 0, name ? name : "Gamepad");
}

void headlessGamepadDisconnect(int gamepad) { inject(Inject::PadDisconnect, gamepad); }

void headlessGamepadButton(int gamepad, int button, bool down) {
    inject(Inject::PadButton, gamepad, button, down ? 1.0f : 0.0f);
}

void headlessGamepadAxis(int gamepad, int axis, float value) { inject(Inject::PadAxis, gamepad, axis, value); }

// Each path becomes its own event. A null array drops nothing, and null entries are skipped.
void headlessDropFiles(const char* const* paths, int count) {
    for (int i = 0; paths && i < count; ++i)
        if (paths[i]) inject(Inject::Drop, 0, 0, 0, 0, paths[i]);
}

// Reports the last request as stored, after clamping, even if its time has run out. Any output
// pointer may be null; on false none of them is written.
bool headlessGamepadVibration(int gamepad, float* leftMotor, float* rightMotor, float* seconds) {
    if (!IsGamepadAvailable(gamepad) || !g_in.pads[gamepad].rumbleSent) return false;
    const Pad& p = g_in.pads[gamepad];
    if (leftMotor) *leftMotor = p.rumbleLeft;
    if (rightMotor) *rightMotor = p.rumbleRight;
    if (seconds) *seconds = p.rumbleSeconds;
    return true;
}

// Seconds of vibration remaining: 0.5 s sent at time 10.0 gives 0.3 at 10.2 and 0 from 10.5 on. A
// request with both motors at zero is a stop, so it gives 0 whatever its duration.
float headlessGamepadVibrationLeft(int gamepad) {
    if (!IsGamepadAvailable(gamepad) || !g_in.pads[gamepad].rumbleSent) return 0;
    const Pad& p = g_in.pads[gamepad];
    if (p.rumbleLeft <= 0 && p.rumbleRight <= 0) return 0;
    double left = p.rumbleAt + p.rumbleSeconds - GetTime();
    return left > 0 ? (float)left : 0.0f;
}
