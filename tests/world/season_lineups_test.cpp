// The league tables hold the line-ups of the 2025-26 season (the 2025 season
// for leagues played over a calendar year): promoted clubs in their new
// division, relegated ones a level down or out of the world. A few leagues per
// confederation are read back here, in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "world/france_tables.h"
#include "world/text.h"
#include "world/world_tables.h"

namespace {

// The raw club names of a league table, from LEAGUES or EXT_LEAGUES by key;
// empty when no table has the key. The French third and fourth levels go by
// "FRA3" and "FRA4".
std::vector<std::string> clubsOf(const char* key) {
    std::vector<std::string> out;
    const std::pair<const char*, std::pair<const FrClubDef*, int>> french[] = {{"FRA3", {FR_L3, NUM_FR_L3}},
                                                                               {"FRA4", {FR_N1, NUM_FR_N1}}};
    for (const auto& [fkey, table] : french) {
        if (std::strcmp(fkey, key) != 0) continue;
        for (int i = 0; i < table.second; ++i) out.push_back(table.first[i].name);
        return out;
    }
    for (const LeagueDef& lg : LEAGUES) {
        if (std::strcmp(lg.key, key) != 0) continue;
        for (int i = 0; i < lg.count; ++i) out.push_back(lg.clubs[i].name);
        return out;
    }
    for (const ExtLeagueDef& lg : EXT_LEAGUES) {
        if (std::strcmp(lg.key, key) != 0) continue;
        for (const std::string& rec : splitOn(lg.clubs, ';')) {
            const std::vector<std::string> f = splitOn(rec.c_str(), '|');
            if (!f.empty()) out.push_back(f[0]);
        }
        return out;
    }
    return out;
}

struct LineUp {
    const char* key;
    std::vector<const char*> in;   // clubs that play the division
    std::vector<const char*> out;  // clubs that left it at the season's change
};

const LineUp LINE_UPS[] = {
    // Europe
    {"FRA3", {"LB Châteauroux", "SM Caen", "Aubagne FC"}, {"FC Martigues"}},
    {"FRA4", {"GOAL FC", "FC Martigues", "SO Cholet"}, {"Bergerac Périgord FC", "Marignane Gignac Côte Bleue FC"}},
    {"POR1", {"Tondela", "Alverca", "AVS"}, {"Farense", "Boavista"}},
    {"POR2", {"Farense", "Sporting CP B"}, {"Tondela", "Alverca", "Boavista", "Mafra"}},
    {"NED1", {"FC Volendam", "Excelsior Rotterdam", "SC Telstar"}, {"Willem II", "RKC Waalwijk", "Almere City"}},
    {"NED2", {"Willem II", "RKC Waalwijk", "Almere City"}, {"FC Volendam", "Vitesse Arnhem"}},
    {"BEL1", {"Zulte Waregem", "RAAL La Louvière"}, {"KV Courtrai", "Beerschot"}},
    {"SCO1", {"Falkirk", "Livingston"}, {"Ross County", "St Johnstone"}},
    {"SCO2", {"Ross County", "St Johnstone", "Arbroath"}, {"Falkirk", "Livingston"}},
    {"AUT1", {"SV Ried"}, {"Austria Klagenfurt"}},
    {"SUI1", {"FC Thoune"}, {"Yverdon-Sport"}},
    {"DEN1", {"Odense BK", "FC Fredericia"}, {"AaB Aalborg", "Lyngby BK"}},
    {"POL1", {"Arka Gdynia", "Bruk-Bet Termalica", "Wisła Płock"},
     {"Stal Mielec", "Puszcza Niepołomice", "Śląsk Wrocław"}},
    {"ROU1", {"FC Argeș", "FK Csíkszereda", "Metaloglobus București"},
     {"Sepsi OSK", "Politehnica Iași", "Gloria Buzău"}},
    {"GRE1", {"AEL Larissa", "APO Kifisia"}, {"Lamia", "Athens Kallithea"}},
    {"UKR1", {"Metalist 1925 Kharkiv", "Epitsentr Kamianets-Podilskyi", "Kudrivka", "SK Poltava"},
     {"Vorskla Poltava", "Chornomorets Odesa", "Livyi Bereh Kyiv", "Inhulets Petrove"}},
    {"RUS1", {"Baltika Kaliningrad", "FK Sotchi"}, {"Fakel Voronej", "FK Khimki"}},
    {"ENG1", {"Sunderland", "Leeds United", "Burnley"}, {"Leicester City", "Ipswich Town", "Southampton"}},
    {"ESP1", {"Levante", "Elche", "Real Oviedo"}, {"Leganés", "Las Palmas", "Real Valladolid"}},
    // South America (2025)
    {"ARG1", {"Aldosivi", "San Martín de San Juan"}, {}},
    {"CHI1", {"Deportes La Serena", "Deportes Limache"}, {}},
    {"BRA2", {"Athletico Paranaense", "Cuiabá"}, {"Santos"}},
    // North and Central America and the Caribbean
    {"USA1", {"San Diego FC", "Columbus Crew"}, {}},
    {"MEX1", {"Atlético San Luis", "Mazatlán FC"}, {}},
    // Africa
    {"RSA1", {"Siwelele FC", "Durban City", "Orbit College"}, {"SuperSport United", "Cape Town City", "Royal AM"}},
    // Asia (Japan and Korea over 2025)
    {"KSA1", {"Neom SC", "Al-Najma", "Al-Hazem"}, {"Al-Wehda", "Al-Orobah", "Al-Raed"}},
    {"JPN1", {"Shimizu S-Pulse", "Yokohama FC", "Fagiano Okayama"}, {"Sagan Tosu", "Júbilo Iwata"}},
    {"IDN1", {"PSIM Yogyakarta", "Bhayangkara FC", "Persijap Jepara"}, {"PSS Sleman", "Barito Putera", "PSIS Semarang"}},
    {"KOR1", {"FC Anyang"}, {"Incheon United"}},
};

}  // namespace

TEST(SeasonLineUps, PromotedClubsInRelegatedOnesOut) {
    for (const LineUp& l : LINE_UPS) {
        const std::vector<std::string> clubs = clubsOf(l.key);
        ASSERT_FALSE(clubs.empty()) << l.key << ": no such league table";
        for (const char* name : l.in)
            EXPECT_NE(std::find(clubs.begin(), clubs.end(), name), clubs.end()) << l.key << " lacks " << name;
        for (const char* name : l.out)
            EXPECT_EQ(std::find(clubs.begin(), clubs.end(), name), clubs.end()) << l.key << " still holds " << name;
    }
}
