// The supporters of one club (screen 80) in eight tabs, and the party of the
// user club's supporters after a title or a promotion (screen 81).
//
// Screen 80 reads the club menu's state (g_supClub, g_supBack, g_supPage,
// g_supRows, g_supLines in app/club_screens/club_menu.h): whoever opens it
// sets the club, the return screen and tab 0, and resets both lists. It only
// changes the tab, the lists and the navigation, and initialises the
// supporters the first time it opens before the career did (their season-
// ticket campaigns then run without crediting the receipts).
//
// Screen 81 reads g_supParty and g_supPartyBack below, set by whoever opens
// it: the career hub and the sporting-director hub with the pending party
// (Career::supportersPendingEvent), the events tab to replay one. Closing it
// marks the event shown. The texts and rows of the tabs are built by the
// functions below, which the tests and benchmarks also call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"

struct SupporterEvent;
struct SupporterProfile;

extern int g_supParty;      // the party shown: index into the user club's supporters' events
extern int g_supPartyBack;  // the screen the party returns to

constexpr int SUP_TAB_COUNT = 8;
extern const char* const SUP_TABS[SUP_TAB_COUNT];  // "Résumé" .. "Historique"

// --- The tabs' texts and rows (French source texts) ----------------------------
std::string supTicketsText(const SupporterProfile& p);               // tab 1
std::string supAttendanceText(const SupporterProfile& p, int club);  // tab 2; the fill uses the club's stands
std::string supAtmosphereText(const SupporterProfile& p);            // tab 3
std::string supTrustText(const SupporterProfile& p);                 // tab 5, below the bars
std::vector<std::string> supRivalryRows(const SupporterProfile& p, int club);  // tab 4, stored order
std::vector<int> supEventOrder(const SupporterProfile& p);           // tab 6: event indices, newest first
std::string supEventRow(const SupporterEvent& e);                    // tab 6: one row
std::vector<std::string> supHistoryRows(const SupporterProfile& p);  // tab 7, newest season first

// --- Widgets of the supporters screen --------------------------------------------
// The text wrapped to 600 px at size 10, shown as lines of 15 px on g_supLines
// from (12, y), 616 px wide, `rows` visible.
void supText(const std::string& text, int y, int rows);
// A labelled bar of a value 0..100 at y, its value on the right.
void supBar(const std::string& label, int value, int y);
Color supBarColour(int value);  // red below 30, gold to 70, green from 71

// --- The party's scene --------------------------------------------------------
// A building of the night skyline (x from the skyline's left edge).
struct SupBuilding {
    int width;       // pixels
    int height;      // pixels above the street
    uint32_t dark;   // bit k set: window k (row-major, left to right) is unlit
};
constexpr int SUP_BUILDINGS = 12;
extern const SupBuilding SUP_SKYLINE[SUP_BUILDINGS];
constexpr int SUP_BUS_PLAYERS = 7;
// The squad index whose skin and hair the bus's player i takes; -1 for the
// default looks (skin and hair 0) of an empty squad.
int supPartyLooks(int squadSize, int i);
// The event's text in the current language, wrapped to 580 px at size 10:
// the first three lines.
std::vector<std::string> supPartyLines(const SupporterEvent& e);

// Screens 80 and 81.
void screenSupporters();
void screenSupporterParty();
