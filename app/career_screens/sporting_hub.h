// The hub of the sporting-director career (screen 79): its page and the
// states of its three lists, and what its pages share. They keep their values
// while the player visits other screens; every way into the hub sets them
// again.
//
// The list keys go to one list at a time: the page column, until the right
// key hands them to the page's row list (or to its text panel when it has
// none); the left key takes them back. Every list takes the mouse and the
// wheel whether it holds the keys or not.
#pragma once

#include <string>

#include "app/widgets.h"

struct SportingCoach;

constexpr int SD_PAGE_COUNT = 21;

extern int g_sdPage;     // the current page, 0..20
extern ListW g_sdNav;    // the page column
extern ListW g_sdRows;   // the row list of the current page
extern ListW g_sdText;   // the text panel of the current page
extern bool g_sdPageKeys;  // the page (not the column) holds the list keys

// Opens the hub on its first page with its lists at the top.
void openSportingHub();
// Called by the hub at the start of each frame, before any list is drawn.
void sdFrameBegin();

// listRun on `st` that takes the list keys only when `keys` is set, and the
// mouse and the wheel always.
int sdList(ListW& st, int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow,
           bool keys);
// The page's row list on g_sdRows: listRun that takes the list keys only when
// the page holds them, and the mouse and the wheel always.
int sdRowList(int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow);
// The text panel of a page on g_sdText: `text` wrapped to 440 px at size 10,
// `rows` lines of 15 px from (178, y), 450 px wide. It takes the list keys
// when the page holds them and the page draws no row list this frame.
void sdBody(const std::string& text, int y, int rows);
// Shows `text` (French source) as the toast for 2.5 seconds.
void sdToast(const std::string& text);
// The head coach of the user's club while the director holds a post there;
// null otherwise.
const SportingCoach* sdCoach();

// One frame of page 1..19, after the frame drew the page's title; true when
// the page opened another screen (the frame ends there, without the footer).
bool sdPageRun(int page);

// The pages, each in the file that owns it.
bool sdPageProfile();      // 1  "Mon profil / contrat"
bool sdPagePresident();    // 2  "Président et budget"
bool sdPageProject();      // 3  "Projet 1 / 3 / 5 ans"
bool sdPagePolicy();       // 4  "Politique sportive"
bool sdPageCoach();        // 5  "Entraîneur"
bool sdPageRequests();     // 6  "Demandes du coach"
bool sdPagePlan();         // 7  "Analyse / plan effectif"
bool sdPageMarket();       // 8  "Recrutement / mercato"
bool sdPageSales();        // 9  "Ventes / trading"
bool sdPageContracts();    // 10 "Contrats"
bool sdPageLoans();        // 11 "Prêts"
bool sdPageStaff();        // 12 "Staff"
bool sdPageScouting();     // 13 "Scouting"
bool sdPageYouth();        // 14 "Jeunes / développement"
bool sdPageNetwork();      // 15 "Réseau et agents"
bool sdPageCareer();       // 16 "Ma carrière / palmarès"
bool sdPageJobs();         // 17 "Emplois / candidatures"
bool sdPageCalendar();     // 18 "Calendrier / réunions"
bool sdPagePartners();     // 19 "Clubs partenaires"
