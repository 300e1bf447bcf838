// The immediate-mode widgets: buttons, lists, the text menu and the text field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/text.h"
#include "tests/app/shell_fixture.h"

namespace {

// Feeds the widgets one made-up input per frame and checks what they return, the state they keep
// and the pixels they draw. For lists, run() starts a frame, clears the canvas, sets the global IN
// and notes which rows were drawn. A ListW carries selection, scroll and bar position from one
// call to the next, so the order of the run() calls is part of each test. Buttons are numbered in
// the order they are called through g_btnCount, which is compared with g_btnFocus, so tests set
// the count before drawing.
constexpr Color TRACK{0, 0, 0, 100};

class Widgets : public ShellTest {
protected:
    std::vector<int> drawn;  // items whose rows were drawn this frame
    // The drawer holds this fixture's pointer and appends to drawn, so it must not outlive the
    // test.
    ListRowDrawer rowDrawer() {
        return [this](int i, int, int, bool) { drawn.push_back(i); };
    }
    // One frame of a list with this input.
    int run(ListW& st, int count, int rows, const MenuInput& in, int x = 100, int y = 40, int w = 300,
            int rowH = 20) {
        // IN is set after the frame has begun, so the list reads the made-up input whatever the
        // frame step did with it. The result is the item chosen, or -1.
        nextFrame();
        ClearBackground(BLACK);
        IN = in;
        drawn.clear();
        return listRun(st, count, x, y, w, rows, rowH, rowDrawer(), true);
    }
    // Takes the field to raise as a pointer to member, so one helper serves every key:
    // key(&MenuInput::down) is a frame with Down pressed.
    static MenuInput key(bool MenuInput::*field) {
        MenuInput in;
        in.*field = true;
        in.mouseX = in.mouseY = -100;  // away from every widget
        return in;
    }
    static MenuInput still() { return key(&MenuInput::any); }
    static MenuInput mouse(float x, float y, bool moved, bool click) {
        MenuInput in;
        in.mouseX = x;
        in.mouseY = y;
        in.moved = moved;
        in.click = click;
        return in;
    }
};

}  // namespace

TEST_F(Widgets, AShortListWrapsWithTheMoveSoundAndShowsNoScrollbar) {
    ASSERT_TRUE(audioProbeStart());
    ListW st;
    run(st, 5, 8, still());
    for (int i = 0; i < 4; ++i) run(st, 5, 8, key(&MenuInput::down));
    ASSERT_EQ(st.sel, 4);
    // The four moves above made sounds too. Without the reset they would satisfy the check on the
    // wrapping move.
    audioProbeReset();
    run(st, 5, 8, key(&MenuInput::down));
    EXPECT_EQ(st.sel, 0);
    EXPECT_TRUE(audioProbeEffect(20));
    EXPECT_EQ(st.top, 0) << "a list that fits never scrolls";
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4}));
    // The list ends at x = 400 and is 8 x 20 = 160 pixels high. These three columns are where a
    // longer list has its scrollbar.
    EXPECT_EQ(count(402, 40, 405, 200, BLACK), 3 * 160) << "no scrollbar";
    run(st, 5, 8, key(&MenuInput::up));
    EXPECT_EQ(st.sel, 4);
}

TEST_F(Widgets, ALongListShowsTheEndAndAThumbOfItsShare) {
    ListW st;
    run(st, 40, 10, still());
    // Up from item 0 wraps to 39, and the view moves just far enough to show it: 39 - 10 + 1 = 30.
    run(st, 40, 10, key(&MenuInput::up));
    EXPECT_EQ(st.sel, 39);
    EXPECT_EQ(st.top, 30);
    EXPECT_EQ(drawn.front(), 30);
    EXPECT_EQ(drawn.back(), 39);
    // The track is 200 pixels high and the thumb 10 x 200 / 40 = 50 of them, at the bottom.
    EXPECT_EQ(count(402, 40, 405, 240, C_DIM), 3 * 50);
    EXPECT_COLOR(at(403, 239), C_DIM);
    // The thumb covers rows 190 to 239, so 189 is bare track. Blending applies to the alpha
    // channel as well: 100 x 100 / 255 + 155 is about 194.
    EXPECT_COLOR(at(403, 189), (Color{0, 0, 0, 194})) << "the track above the thumb, over black";
}

TEST_F(Widgets, TwoWheelNotchesMoveTheViewSixRowsThenTheViewFollowsTheSelection) {
    ListW st;
    run(st, 40, 10, still());
    MenuInput wheel = still();
    // One notch is three rows, so -2 gives a top of 6.
    wheel.wheel = -2;  // towards the user: down the list
    run(st, 40, 10, wheel);
    EXPECT_EQ(st.top, 6);
    EXPECT_EQ(st.sel, 0) << "the selection stays, out of view for this frame";
    EXPECT_EQ(drawn.front(), 6);
    run(st, 40, 10, still());
    EXPECT_EQ(st.top, 0) << "the view comes back to the selection";
    // Unless the mouse moves over the list: then the selection follows the pointer.
    run(st, 40, 10, wheel);
    // y = 45 lies in the first visible row, which shows item 6 after the wheel. That item becomes
    // the selection and is already in view, so nothing scrolls back.
    run(st, 40, 10, mouse(150, 45, true, false));
    EXPECT_EQ(st.sel, 6);
    EXPECT_EQ(st.top, 6);
}

TEST_F(Widgets, AClickSelectsAndReturnsAHoverSelectsOnlyWhenMoving) {
    ASSERT_TRUE(audioProbeStart());
    ListW st;
    run(st, 8, 8, still());
    // Row under the pointer: (105 - 40) / 20 = 3. The click further down at y = 125 falls on (125
    // - 40) / 20 = 4 and selects without any movement.
    EXPECT_EQ(run(st, 8, 8, mouse(150, 105, false, false)), -1);
    EXPECT_EQ(st.sel, 0) << "a still mouse does not steal the selection";
    EXPECT_EQ(run(st, 8, 8, mouse(150, 105, true, false)), -1);
    EXPECT_EQ(st.sel, 3);
    audioProbeReset();
    EXPECT_EQ(run(st, 8, 8, mouse(150, 125, false, true)), 4);
    EXPECT_EQ(st.sel, 4);
    EXPECT_TRUE(audioProbeEffect(21));
    // Confirm returns the selection wherever the mouse is.
    MenuInput ok = key(&MenuInput::ok);
    EXPECT_EQ(run(st, 8, 8, ok), 4);
    // Below the last item nothing is chosen.
    EXPECT_EQ(run(st, 3, 8, mouse(150, 150, true, true)), -1);
    // An inactive list reacts to nothing.
    nextFrame();
    IN = ok;
    // Called directly because run() passes true for the active argument. The same confirm returned
    // 4 just above.
    EXPECT_EQ(listRun(st, 8, 100, 40, 300, 8, 20, rowDrawer(), false), -1);
}

// hl is the bar's place in rows counted from the top of the view, not an item number: with item 9
// selected it is 9 at top 0 and -3 at top 12.
TEST_F(Widgets, TheHighlightBarJumpsFirstThenGlides) {
    ListW st;
    run(st, 20, 10, still());
    EXPECT_FLOAT_EQ(st.hl, 0.0f) << "a fresh list places the bar on the selection";
    run(st, 20, 10, key(&MenuInput::down));
    EXPECT_GT(st.hl, 0.0f);
    EXPECT_LT(st.hl, 1.0f) << "a one-row move glides";
    for (int i = 0; i < 30; ++i) run(st, 20, 10, still());
    EXPECT_FLOAT_EQ(st.hl, 1.0f) << "and settles on the row";
    // A view wheeled more than a page away from the bar makes it jump.
    for (int i = 0; i < 8; ++i) run(st, 20, 10, key(&MenuInput::down));
    for (int i = 0; i < 30; ++i) run(st, 20, 10, still());
    ASSERT_EQ(st.sel, 9);
    ASSERT_FLOAT_EQ(st.hl, 9.0f);
    MenuInput wheel = still();
    wheel.wheel = -4;
    // The count rises to 40 because twenty items in ten rows cannot scroll past top 10. Four
    // notches give 12, which puts the target 12 rows from the bar, more than a page of ten.
    run(st, 40, 10, wheel);
    EXPECT_EQ(st.top, 12);
    EXPECT_FLOAT_EQ(st.hl, -3.0f) << "the bar jumps to the selection, above the view";
    // Stale values, selection 5 and top 3, must return to 0 when the list has no items, and a
    // confirm must choose nothing.
    ListW empty{5, 3, 2.0f};
    EXPECT_EQ(run(empty, 0, 10, key(&MenuInput::ok)), -1);
    EXPECT_EQ(empty.sel, 0);
    EXPECT_EQ(empty.top, 0);
}

TEST_F(Widgets, AButtonCentresItsLabelAndReportsClicksAndActivations) {
    // Label at y + (16 - 10) / 2 = y + 3: no ink on the rows above it.
    IN = still();
    ClearBackground(BLACK);
    button(100, 100, 140, 16, "Valider", false, true);
    Color body = at(102, 108);
    int ink = 0;
    for (int y = 101; y < 103; ++y)
        for (int x = 102; x < 238; ++x) ink += !sameColor(at(x, y), at(102, y));
    EXPECT_EQ(ink, 0) << "nothing drawn on the button above y + 3";
    EXPECT_FALSE(sameColor(body, BLACK));

    struct Case {
        bool enabled, click, inside;
        bool result;
    } cases[] = {{true, true, true, true}, {true, false, true, false}, {true, true, false, false},
                 {false, true, true, false}};
    for (const Case& c : cases) {
        IN = mouse(c.inside ? 150.0f : 20.0f, 105, false, c.click);
        // Makes every call the first button of its frame, so the number of cases already run has
        // no effect.
        g_btnCount = 0;
        EXPECT_EQ(button(100, 100, 140, 16, "Valider", false, c.enabled), c.result)
            << c.enabled << c.click << c.inside;
    }
    // The right and bottom edges are outside.
    IN = mouse(240, 105, false, true);
    EXPECT_FALSE(button(100, 100, 140, 16, "Valider", false, true));
    IN = mouse(150, 116, false, true);
    EXPECT_FALSE(button(100, 100, 140, 16, "Valider", false, true));
}

TEST_F(Widgets, AFocusedButtonActivatedFromThePadShowsOnlyItsOutline) {
    ASSERT_TRUE(audioProbeStart());
    ClearBackground(BLACK);
    IN = still();
    g_btnCount = 0;
    // Numbers start at 0, so focus 1 is the second button. It alone takes the press and clears
    // g_btnPress.
    g_btnFocus = 1;
    g_btnPress = true;
    EXPECT_FALSE(button(100, 60, 140, 16, "Premier", false, true));
    EXPECT_TRUE(button(100, 100, 140, 16, "Second", false, true));
    EXPECT_FALSE(g_btnPress);
    EXPECT_TRUE(audioProbeEffect(21));
    EXPECT_COLOR(at(98, 98), (Color{240, 200, 60, 255}));  // the outer focus outline
    EXPECT_COLOR(at(150, 108), BLACK) << "the body is not drawn in that frame";
    // A disabled focused button is drawn and reports nothing.
    g_btnCount = 1;
    g_btnPress = true;
    EXPECT_FALSE(button(100, 140, 140, 16, "Troisième", false, false));
    EXPECT_TRUE(g_btnPress);
}

TEST_F(Widgets, TheTextMenuCentresItsItemsOnTheCanvas) {
    ListW st;
    std::vector<std::string> items = {"Jouer", "Options", "Quitter"};
    nextFrame();
    ClearBackground(BLACK);
    IN = key(&MenuInput::down);
    EXPECT_EQ(menuRun(st, items, 100, 200), -1);
    EXPECT_EQ(st.sel, 1);
    // The canvas is 640 wide and the items 200, so they run from (640 - 200) / 2 = 220 to 419. The
    // pixels just outside stay black.
    EXPECT_FALSE(sameColor(at(220, 101), BLACK));
    EXPECT_COLOR(at(219, 101), BLACK);
    EXPECT_FALSE(sameColor(at(419, 158), BLACK));
    EXPECT_COLOR(at(420, 150), BLACK);
    nextFrame();
    IN = key(&MenuInput::ok);
    EXPECT_EQ(menuRun(st, items, 100, 200), 1);
}

// The limit of 20 counts bytes, not characters: 18 letters plus a two-byte "é" fill it, and the
// "x" typed next is dropped.
TEST_F(Widgets, TheTextFieldKeepsWithinItsBytesWholeCharactersAndNoSeparator) {
    struct Case {
        std::string before;
        std::vector<int> typed;
        // The last expected text is split into two literals because a hex escape takes every hex
        // digit after it, and "c" is one.
        std::string after;
    } cases[] = {
        {std::string(19, 'a'), {0xE9}, std::string(19, 'a')},           // "é" needs two bytes
        {std::string(19, 'a'), {'e'}, std::string(19, 'a') + "e"},
        {std::string(18, 'a'), {0xE9, 'x'}, std::string(18, 'a') + "\xC3\xA9"},
        {"ab", {'|', 9, 0x20AC, 'c'}, "abc"},                           // separator, control, beyond Latin-1
        {"ab", {0xE9, 'c'}, "ab\xC3\xA9" "c"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        // Characters are queued before the frame begins, so that textEdit() finds them in it.
        for (int cp : c.typed) headlessTypeChar(cp);
        nextFrame();
        textEdit(text, 20);
        EXPECT_EQ(text, c.after);
    }
    std::string text = "caf\xC3\xA9";
    headlessKeyDown(KEY_BACKSPACE);
    nextFrame();
    textEdit(text, 20);
    // Removing only the last byte would leave a lone 0xC3, which is not valid UTF-8.
    EXPECT_EQ(text, "caf") << "Backspace removes the whole character";
    // Released so that the next frame removes nothing more, and so that the key is not left held
    // down.
    headlessKeyUp(KEY_BACKSPACE);
    nextFrame();
    textEdit(text, 20);
    EXPECT_EQ(text, "caf");
}

// Makes a picture to look at and checks nothing itself. The focus is on button 2, the third one
// drawn.
TEST_F(Widgets, Picture) {
    ClearBackground(Color{20, 34, 64, 255});
    IN = mouse(300, 150, false, false);
    g_btnCount = 0;
    g_btnFocus = 2;
    button(20, 20, 140, 16, "Normal", false, true);
    button(20, 44, 140, 16, "Choisi", true, true);
    button(20, 68, 140, 16, "Avec le focus", false, true);
    button(20, 92, 140, 16, "Désactivé", false, false);
    button(20, 116, 140, 16, "Un libellé bien trop long pour ce bouton", false, true);
    // Moves the pointer onto the last button only, once the others are drawn. It is taken away
    // again before the list.
    IN.mouseX = 60;
    IN.mouseY = 145;
    button(20, 140, 140, 16, "Sous la souris", false, true);
    // Item 23 with the view at 18 puts the selection on the sixth visible row, 23 - 18 = 5
    // counting from 0.
    ListW st{23, 18, -1};
    IN = mouse(-100, -100, false, false);
    auto drawRow = [](int i, int x, int y, bool selected) {
        drawTextPx("Ligne " + std::to_string(i), x + 8, y + 5, 10, selected ? Color{20, 20, 40, 255} : C_TXT);
    };
    listRun(st, 40, 220, 20, 200, 10, 20, drawRow, true);
    ListW menu{1, 0, -1};
    menuRun(menu, {"Jouer", "Options", "Quitter"}, 250, 160);
    save("shell_widgets");
}
