// The new player-life form's state (see life_new.h).
#include "app/mode_screens/life_new.h"

Player g_lifeNew;
int g_lifeNat = -1;
bool g_lifeTyping = false;

void lifeStartCareer(int) {}

void lifeCheckPromotion() {}
