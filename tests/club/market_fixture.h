// A small hand-made world for the transfer tests: the user's French club, a
// computer club and the free-agent pool in a club career in August with
// money in the bank; and a picture of everything a transfer operation may
// change, to show that a refusal changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

// A named player of general position `pos` with all six ratings `r` (overall r).
inline Player marketPlayer(int id, int pos, int r, int age = 25) {
    Player p = ratedPlayer(id, pos, r, "FRA");
    p.name = "Joueur " + std::to_string(id);
    p.age = (uint8_t)age;
    p.potential = (uint8_t)r;
    return p;
}

struct MarketWorld : WorldFixture {
    int user = -1;     // the user's club: strength and reputation 60, professional, 20 players
    int seller = -1;   // a computer club: strength 60, 20 players
    int pool = -1;     // the free agents: 5 players
    int nextId = 1;

    MarketWorld() {
        user = club("Club Utilisateur", "FRA", 60, 20);
        seller = club("Club Vendeur", "FRA", 60, 20);
        pool = freeAgentsTeam();
        for (int i = 0; i < 5; ++i) add(pool, marketPlayer(nextId++, 1 + i % 3, 50));
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.season.date = 1.0;   // August: the window is open
        g_career.manager.cash = 100000;
    }

    // A club of that nation with `size` players rated `rating` (two keepers),
    // its reputation cache set to its strength.
    int club(const char* name, const char* nation, float strength, int size, int rating = 55) {
        const int t = addTeam(nation);
        Team& team = g_world.teams[t];
        team.name = name;
        team.shortName = std::string(name).substr(0, 3);
        team.strength = strength;
        team.reputation = (uint8_t)strength;
        team.status = 0;
        fill(t, size, rating);
        return t;
    }
    // Adds players rated r until the squad has `size` (the first two keepers).
    void fill(int t, int size, int r) {
        while ((int)g_world.teams[t].squad.size() < size) {
            const int place = (int)g_world.teams[t].squad.size();
            add(t, marketPlayer(nextId++, place < 2 ? 0 : 1 + place % 3, r));
        }
    }
    Player& add(int t, Player p) {
        if (p.id == 0) p.id = nextId++;
        g_world.teams[t].squad.push_back(p);
        return g_world.teams[t].squad.back();
    }
    // A new player of that team, returned by id.
    int32_t newPlayer(int t, int pos, int r, int age = 25) { return add(t, marketPlayer(nextId++, pos, r, age)).id; }
    Player* find(int32_t id) {
        int at = -1;
        const int t = g_world.findPlayer(id, &at);
        return t < 0 ? nullptr : &g_world.teams[t].squad[at];
    }
    int teamOf(int32_t id) const { return g_world.findPlayer(id, nullptr); }
    int size(int t) const { return (int)g_world.teams[t].squad.size(); }
    // A reserve side of the user's club.
    int reserve() {
        const int t = club("Club Utilisateur B", "FRA", 45, 18);
        g_world.teams[t].parent = user;
        g_world.teams[t].reserveRank = 1;
        return t;
    }
};

// Everything a transfer operation may change.
struct MarketState {
    struct Line {
        int32_t id, wage;
        int contractYears, morale, kind, number;
        bool operator==(const Line&) const = default;
    };
    std::vector<std::vector<Line>> squads;
    std::vector<std::vector<int32_t>> elevens;
    int64_t cash = 0, balance = 0, spending = 0;
    std::vector<std::string> news;
    std::vector<std::vector<char>> log, offers, loans;
    int joker = 0;
    bool operator==(const MarketState&) const = default;

    template <class T>
    static std::vector<std::vector<char>> bytes(const std::vector<T>& v) {
        std::vector<std::vector<char>> out;
        for (const T& x : v) {
            const char* b = reinterpret_cast<const char*>(&x);
            out.emplace_back(b, b + sizeof x);
        }
        return out;
    }
    static MarketState now() {
        MarketState s;
        for (const Team& t : g_world.teams) {
            s.squads.emplace_back();
            for (const Player& p : t.squad)
                s.squads.back().push_back({p.id, p.wage, p.contractYears, p.morale, p.contractKind, p.number});
            s.elevens.push_back(t.savedEleven);
        }
        const ManagerState& m = g_career.manager;
        s.cash = m.cash;
        s.balance = m.seasonTransferBalance;
        s.spending = m.seasonSpending;
        s.news = g_career.season.news;
        s.log = bytes(m.transfers);
        s.offers = bytes(m.offers);
        s.loans = bytes(g_career.loans);
        s.joker = m.jokerUsed;
        return s;
    }
};
