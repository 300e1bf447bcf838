// The career hub (screen 6): the screen every career is played from, and what
// the shell, the openers and the screens around it share with it.
//
// Each frame the hub first hands over to whatever must come before it (a
// supporters' celebration, the sporting-director career's own hub, the
// best-player ceremony, the yearly national-cup question, the season-start
// page, the calendar advance with the draws it made, a cup-final clipping, a
// media invitation, the job offers after a sacking, the regional status
// choice); otherwise it draws its header, panels and menu (hub_view.h).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets.h"

// ---------------------------------------------------------------------------
// The hub's state between frames (none of it saved)
// ---------------------------------------------------------------------------
// Bumped at every return to the hub (and after a save or a load); the hub
// refreshes its cached short league labels when it changes.
extern int g_lvlStampCounter;
// Bumped by every start or load of a career (resetHub): caches of season
// data compare it, as a new career can repeat the old one's year and sizes.
extern int g_careerSerial;
// The hub advances to the user's next match on its next frame.
extern bool g_needAdvance;
// The user's fixture the hub is waiting on (competition, match); (-1, -1) none.
// Checked against the running season before every use (hubPending).
extern std::pair<int, int> g_pending;
// A line the hub shows in its header ("Partie chargée"); French source text.
// It ends at the first advance of the calendar after the hub has shown it.
extern std::string g_hubNotice;
// The notice as the hub last drew it; the advance clears a notice it has shown.
extern std::string g_hubNoticeShown;
// Draws still to be shown by the draw ceremony: (competition index, stage index).
extern std::vector<std::pair<int, int>> g_drawQueue;
// Competition index -> number of its stages already examined for draws.
extern std::map<int, int> g_drawSeen;
// The career year g_drawSeen belongs to; -1 before any.
extern int g_drawSeenYear;
// The selected category of the hub's menu; brought into range every frame.
extern int g_hubCategory;
// The list of the selected category's entries; reset when the category changes.
extern ListW g_hubMenu;
// The career year the hub last opened the season-start page for; -1 none.
extern int shownYear;

// State the hub sets for screens built after it.
extern ListW g_statusLW;  // the regional status choice's list (screen 30): 1 preselects amateur
extern int g_caSel;       // the competition archive's selected family (screen 68), -1 none

// ---------------------------------------------------------------------------
// The hub
// ---------------------------------------------------------------------------
// Screen 6, once per frame: the hand-overs in their fixed order, else the hub
// drawn with its menu.
void screenHub();

// Puts the hub in order for a career just started or loaded: no pending
// match, an advance on the next frame, no draw queued or remembered, the
// season-start page not yet shown, the user's fixtures looked at afresh, no
// negotiation open on the transfer market.
// The slot screen's load rebuilds the draw map afterwards.
void resetHub();

// g_pending when it names an unplayed fixture of the running season, else
// (-1, -1).
std::pair<int, int> hubPending();

// The calls of the hub that tests replace with fakes; they point at the real
// ones (HUB_HOOKS) outside tests.
struct HubHooks {
    int (*supportersPendingEvent)();  // the user club's next celebration, -1 none
    int (*cupNewsPending)();          // a competition whose cup-final clipping waits, -1 none
    int (*forcedStatus)(int team);    // the status the team's division imposes, -1 free
};
extern HubHooks g_hubHooks;
extern const HubHooks HUB_HOOKS;

// The texts the hub writes itself.
constexpr char HUB_STUCK_NOTICE[] = "Calendrier bloqué : une compétition ne peut finir.";
constexpr char HUB_LEAVE_QUESTION[] = "Revenir au menu principal ? (la partie est sauvegardée automatiquement)";
constexpr char HUB_SAVE_FAILED[] = "Sauvegarde impossible : la partie n'a pas été enregistrée.";
