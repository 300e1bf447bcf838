// The sporting-director hub's state and what its pages share: the lists that
// hand the keys between them, the text panel, the toast and the head coach.
#include "app/career_screens/sporting_hub.h"

#include <vector>

#include "app/confirm.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/input.h"
#include "render/text.h"

// Keeps which hub page is showing and the state of its lists, and settles which list hears the
// keys. A frame calls sdFrameBegin before any page draws, so that the row-list flags roll over;
// sdPageRun then hands over to the page, which draws through sdRowList or sdBody. Both end in
// sdList, which mutes the keys for a list that does not own them.
int g_sdPage = 0;
ListW g_sdNav;
ListW g_sdRows;
ListW g_sdText;
bool g_sdPageKeys = false;

namespace {

// Whether the page drew a row list this frame and the frame before; the text
// panel takes the keys only on pages that draw none.
bool s_rowsThisFrame = false;
bool s_rowsLastFrame = false;

}  // namespace

// A list without the keys still runs in full: up, down and ok are cleared in the shared input only
// while listRun works, then the whole snapshot is put back for whatever is drawn next.
int sdList(ListW& st, int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow,
           bool keys) {
    if (keys) return listRun(st, count, x, y, w, rows, rowH, drawRow, true);
    const MenuInput saved = IN;
    IN.up = IN.down = IN.ok = false;
    const int chosen = listRun(st, count, x, y, w, rows, rowH, drawRow, true);
    IN = saved;
    return chosen;
}

void openSportingHub() {
    g_sdPage = 0;
    g_sdNav.sel = 0;
    g_sdNav.top = 0;
    g_sdRows = ListW{};
    g_sdText = ListW{};
    g_sdPageKeys = false;
    g_screen = SCR_SPORTING;
}

void sdFrameBegin() {
    s_rowsLastFrame = s_rowsThisFrame;
    s_rowsThisFrame = false;
}

int sdRowList(int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow) {
    s_rowsThisFrame = true;
    return sdList(g_sdRows, count, x, y, w, rows, rowH, drawRow, g_sdPageKeys);
}

void sdBody(const std::string& text, int y, int rows) {
    const std::vector<std::string> lines = wrapTextSz(linesTranslated(text), 440, 10);
    // A page may draw its text before its rows, when this frame's flag is still false, so last
    // frame's flag is tested too. The price is one frame without keys after leaving a page with
    // rows.
    const bool keys = g_sdPageKeys && !s_rowsThisFrame && !s_rowsLastFrame;
    sdList(
        g_sdText, (int)lines.size(), 178, y, 450, rows, 15,
        [&](int i, int x, int rowY, bool selected) {
            drawTextPx(lines[i], x + 5, rowY + 2, 10, selected ? BLACK : C_TXT);
        },
        keys);
}

void sdToast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// Returns null without a post or when no coach has the user's club. The pointer leads into the
// career's own list, so do not keep it across a change to that list.
const SportingCoach* sdCoach() {
    const SportingCareer& sc = g_career.sporting;
    if (!sc.attached) return nullptr;
    for (const SportingCoach& c : sc.coaches)
        if (c.club == g_career.userTeam) return &c;
    return nullptr;
}

bool sdPageRun(int page) {
    switch (page) {
    case 1: return sdPageProfile();
    case 2: return sdPagePresident();
    case 3: return sdPageProject();
    case 4: return sdPagePolicy();
    case 5: return sdPageCoach();
    case 6: return sdPageRequests();
    case 7: return sdPagePlan();
    case 8: return sdPageMarket();
    case 9: return sdPageSales();
    case 10: return sdPageContracts();
    case 11: return sdPageLoans();
    case 12: return sdPageStaff();
    case 13: return sdPageScouting();
    case 14: return sdPageYouth();
    case 15: return sdPageNetwork();
    case 16: return sdPageCareer();
    case 17: return sdPageJobs();
    case 18: return sdPageCalendar();
    case 19: return sdPagePartners();
    default: return false;
    }
}
