// What the hub's squad pages build before they draw it, for the pages, their
// tests and benchmarks: the director's plan of a player, the squad summary,
// the sale rows and prices, and the young players with their paths.
#pragma once

#include <string>
#include <vector>

struct Player;
struct SportingPlayerPlan;

constexpr int SD_PLAN_STATUSES = 8;  // "Titulaire" .. "Fin de cycle"
constexpr int SD_PATHS = 5;          // "U19" .. "Titulaire"

// The automation's player status and protect flag for a plan status 0..7
// (clamped into it).
struct SdStatusPolicy {
    int status;
    bool protect;
};
SdStatusPolicy sdStatusPolicy(int planStatus);

// The path's name, 0 "U19" .. 4 "Titulaire" (clamped into it).
const char* sdPathName(int pathway);

// The director's plan of a player, or null.
SportingPlayerPlan* sdFindPlan(int playerId);
// The director's plan of a player, appended with status "Rotation" and
// `plannedPosition` when he has none.
SportingPlayerPlan& sdPlanOf(int playerId, int plannedPosition);

// The squad page's summary: the user club's average age and value, then the
// director's last report, a line each.
std::string sdPlanText();

// The sale page's row for a player: his name and value.
std::string sdSaleLabel(const Player& p);
// The price rows' step: a tenth of the value, at least 1.
int sdPriceStep(int value);

// One young player of the user club: his unique id and the side he was
// gathered from.
struct SdYoungPlayer {
    int id;
    int team;
};
// The players under 24 of the user club's reserve and youth sides (in the
// order of the world's teams), then its own, each side in squad order.
std::vector<SdYoungPlayer> sdYoungPlayers();
// The youth page's row: the player's name ("Joueur indisponible" when no
// squad holds him any more) and his plan's path ("U19" without a plan).
// `team` is where to look first; any other side is searched after it.
std::string sdYouthLabel(int playerId, int team);
