// The transfer market (screen 25): a header with the cash, the squad size and
// the transfer window, five tabs, and the current tab's body. The buy tab
// ("Acheter") shows the list of market_list.h and
// opens the negotiation panel on a row; the four squad tabs (sales and
// releases, the transfer log, shirt numbers, loans and quotas) are in
// market_tabs.cpp. Back leads to the club menu.
//
// Openers set g_mkTab to 0, call buildMarket and store screen 25. The
// negotiation stays open across tabs and visits; starting or loading a career
// closes it (forgetNegotiation, called with the hub's per-career state).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/club_screens/market_list.h"
#include "platform/raylib/raylib.h"

struct Player;

constexpr int MARKET_TABS = 5;
constexpr int NEGO_LINES = 6;   // fee, wage, years, bonus, send, give up
constexpr int NEGO_SEND = 4;
constexpr int NEGO_GIVE_UP = 5;

// The negotiation in progress.
struct Negotiation {
    bool active = false;
    int32_t club = 0;        // team holding the player when it opened
    int32_t playerId = 0;
    int32_t fee = 0;         // offered, k EUR
    int32_t wage = 0;        // offered, k EUR a year
    int32_t years = 0;       // 1..5
    int32_t askedFee = 0;    // the club's asking price at the opening
    int32_t askedWage = 0;   // the player's demand at the opening
    int32_t line = 0;        // highlighted line 0..5
    std::string message;     // the last refusal, French; empty when none
};
extern Negotiation g_nego;

// Opens the panel on a row: the asking price as fee, the player's demand as
// wage (0 at an amateur club), 3 years under 28, 2 up to 30, 1 from 31.
void openNegotiation(const MkRow& row);
void forgetNegotiation();
// The text of panel line k (0..5) of g_nego, without the "< >" of lines 0 to
// 2: no fee from the free agents or the user's own sides, no wage at an
// amateur club.
std::string negotiationLine(int k, bool noFee, bool amateur);

// The rows of g_mkList the buy tab shows, in order: the valid ones that
// still pass the affordable and realistic filters on the price with the cash
// of now (marketPriceFiltersPass).
std::vector<int> visibleMarketRows();

// The market's figures of the user's club read by every tab.
struct MarketFrame {
    int club = -1;
    int limit = 99;         // non-EU players allowed on a sheet; above 98 none applies
    int nonEu = 0;          // non-EU players of the squad
    bool limited() const { return limit <= 98; }
};

// The list colours: black on the selected row, else `normal`.
inline Color rowColor(bool selected, Color normal) { return selected ? Color{0, 0, 0, 255} : normal; }
void marketToast(const std::string& text);

// The four squad tabs (market_tabs.cpp).
// A line of text of a tab at its y, a section heading (with its rule) or not.
struct TabLine {
    std::string text;
    int y = 0;
    Color color{};
    bool section = false;
};
// The loans tab's lines: the quotas, the non-EU limit when one applies, the
// financial control and fair play when they bite, the joker, then the running
// loans of the club from y 120 (132 with the non-EU line), stopping after the
// first drawn below y 318.
std::vector<TabLine> loansTabLines(const MarketFrame& f);
// The numbers tab's order: squad indices by shirt number, equal numbers in
// squad order.
std::vector<int> byNumber(const std::vector<Player>& squad);
// The clubs of a transfer log entry, by their full names: "Le Mans FC -> US
// Sarre-Union"; "?" for an index that names no team.
std::string transferRoute(int fromClub, int toClub);
// The amount column of the transfer log: "prêt" for a loan, "libre" for a
// free move, else the fee.
std::string transferAmount(int fee);
// The sale dialog's question: the buyer, his level, the fee ("un transfert
// libre" for 0) and the player.
std::string saleQuestion(int buyer, int fee, const std::string& name);
void marketSellTab(const MarketFrame& f);
void marketLogTab(const MarketFrame& f);
void marketNumbersTab(const MarketFrame& f);
void marketLoansTab(const MarketFrame& f);

// The shirt number a squad player steps to: the nearest number below (dir
// -1) or above (+1), wrapping between 1 and 99, that no other squad player
// wears; his own after 99 tries.
int steppedNumber(const std::vector<Player>& squad, int index, int dir);

void screenMarket();
