// The sporting-director hub's squad pages: the squad plan, the market, the
// sales, the contracts, the loans and the young players. For now they draw
// only their title, which the hub's frame draws.
#include "app/career_screens/sporting_hub.h"

bool sdPagePlan() { return false; }
bool sdPageMarket() { return false; }
bool sdPageSales() { return false; }
bool sdPageContracts() { return false; }
bool sdPageLoans() { return false; }
bool sdPageYouth() { return false; }
