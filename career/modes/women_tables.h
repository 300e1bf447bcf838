// The built-in tables of women's football. Their rows live in data/women/ as
// readable text files; tools/datagen/women.py compiles them in.
#pragma once

// One women's league: its clubs as one text, records separated by ';' and
// fields by '|': name|short|rating|RRGGBB|RRGGBB|stadium[|parent], the parent
// being the name of the men's club, as the world's tables name it, whose
// women's section the club is.
struct WomenLeagueDef {
    const char* nation;    // nation code
    int tier;              // 1 top division; tiers are built in table order
    const char* name;      // league name (UTF-8)
    int relegated;         // clubs relegated from the division
    const char* clubs;
};
constexpr int NUM_WOMEN_LEAGUES = 10;
extern const WomenLeagueDef WOMEN_LEAGUES[NUM_WOMEN_LEAGUES];

// The star players of one women's side: records separated by ';', fields by
// '|': name|position|rating|nation|age, the position 'G', 'D', 'M' or 'A'.
struct WomenSquadDef {
    const char* key;       // club name (WOMEN_SQUADS) or nation code (WOMEN_NATIONS)
    const char* stars;
};
constexpr int NUM_WOMEN_SQUADS = 24;
extern const WomenSquadDef WOMEN_SQUADS[NUM_WOMEN_SQUADS];
constexpr int NUM_WOMEN_NATIONS = 28;
extern const WomenSquadDef WOMEN_NATIONS[NUM_WOMEN_NATIONS];
