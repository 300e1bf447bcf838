/*
 * Builds a team's players from database rows or random draws, then adjusts them to the team's
 * category and gives them shirt numbers and ids. ensureSquad does this once per team through
 * generateSquad and then applies contracts. One generator seeded from the team's id passes through
 * the whole build, so the result depends on the order and number of draws: one draw added or
 * removed shifts every value drawn after it. makeYouth reuses the same generation on a throwaway
 * team to produce a single newcomer, starting from the shared g_rng.
 */
#include "world/squad.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>

#include "career/modes/women.h"
#include "club/contracts.h"
#include "editor/edit_files.h"
#include "world/names.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int FAKE_COUNT = 20;         // generated players per fill
constexpr int MIN_DB_SQUAD = 18;       // database squads below this are topped up
constexpr int NATIONAL_SQUAD = 23;
constexpr int MAX_NATIONAL_KEEPERS = 3;

// Keeps the top 24 bits and divides by 2^24, giving 0 up to just under 1. A float holds 24 bits
// exactly, so the result cannot round up to 1.
float toFloat(uint64_t x) {
    return (float)(x >> 40) * (1.0f / 16777216.0f);
}

// Hair follows skin: light skins draw any of five colours, others mostly black.
uint8_t drawHair(int skin, Rng& rng) {
    // The draw is taken before the branch, so every skin tone uses up exactly one value of the
    // generator.
    uint64_t x = rng.next();
    if (skin == 0 || skin == 1) return (uint8_t)(x % 5);
    return toFloat(x) < 0.8f ? 0 : 1;
}

// Results lie in 5..99, so callers may pass negative intermediates and still cast to uint8_t: -12
// gives 5, 140 gives 99.
int clampRating(int x) {
    return x < 6 ? 5 : std::min(x, 99);
}

// First character of a UTF-8 name, by its lead byte.
std::string initialOf(const std::string& name) {
    if (name.empty()) return std::string();
    unsigned char a = (unsigned char)name[0];
    size_t len = a >= 0xE0 ? 3 : a >= 0xC0 ? 2 : 1;
    return name.substr(0, std::min(len, name.size()));
}

bool isFrenchClub(const Team& t) {
    return t.nation >= 0 && t.nation < NUM_NATIONS && std::string(NATIONS[t.nation].code) == "FRA";
}

// Database rows of each nation, national-squad players first, then by
// reputation; built once per run.
const std::vector<std::vector<int>>& nationalIndex() {
    // Built on the first call and shared afterwards. It holds row numbers of PLAYERS, not copies
    // of the rows.
    static const std::vector<std::vector<int>> index = [] {
        std::vector<std::vector<int>> lists(NUM_NATIONS);
        for (int i = 0; i < NUM_PLAYERS; ++i)
            if (PLAYERS[i].nation >= 0 && PLAYERS[i].nation < NUM_NATIONS) lists[PLAYERS[i].nation].push_back(i);
        // The stable sort leaves players equal on both keys in database order, so the same rows
        // get selected on each run.
        for (auto& list : lists)
            std::stable_sort(list.begin(), list.end(), [](int a, int b) {
                if (PLAYERS[a].national != PLAYERS[b].national) return PLAYERS[a].national > PLAYERS[b].national;
                return PLAYERS[a].reputation > PLAYERS[b].reputation;
            });
        return lists;
    }();
    return index;
}

bool hasKeeper(const std::vector<Player>& squad) {
    return std::any_of(squad.begin(), squad.end(), [](const Player& p) { return p.pos == 0; });
}

// "First-name Rest": a female first name of the team's culture before the
// part of a generated name after its first space. A first name that would make
// the name of a well-known real person is drawn again (at most 20 draws).
std::string womanName(const std::string& generated, int culture, Rng& rng) {
    const std::vector<std::string>& firsts = femaleNamesFor(culture);
    size_t space = generated.find(' ');
    // "M. Dupont" leaves "Dupont"; a name without a space is kept whole. With no first names for
    // the culture, this part alone is returned and nothing is drawn.
    std::string rest = space == std::string::npos ? generated : generated.substr(space + 1);
    if (firsts.empty()) return rest;
    std::string name;
    for (int draw = 0; draw < 20; ++draw) {
        name = firsts[rng.next() % firsts.size()] + " " + rest;
        if (!isListedName(name)) break;
    }
    return name;
}

void makeWomen(Team& team, Rng& rng) {
    for (Player& p : team.squad) {
        p.female = true;
        p.age = (uint8_t)(18 + rng.next() % 17);
        // National sides give every player their own nation. A club with a nation does so for
        // about 80% of players and leaves the others as they were; without a nation the uniform
        // draw is skipped too.
        if (team.kind == 0) p.nation = (int16_t)team.nation;
        else if (team.nation >= 0 && rng.uniform() < 0.8f) p.nation = (int16_t)team.nation;
        int ovr = p.overall();
        // The target overall is the strength, cut to an integer, less 0 to 7. Players already at
        // or below it keep their ratings.
        int u = (int)team.strength + (int)(rng.next() & 7) - 7;
        if (ovr > 0 && u < ovr) {
            // ovr was read before any change, so all ratings shrink by the same ratio. With a
            // target of 56 and an overall of 70, a pace of 80 becomes 80 * 56 / 70 = 64. The floor
            // of 10 also catches a negative target.
            auto scale = [&](uint8_t& r) { r = (uint8_t)std::max(10, r * u / ovr); };
            scale(p.pace);
            scale(p.shooting);
            scale(p.passing);
            scale(p.tackling);
            scale(p.stamina);
            if (p.pos == 0) scale(p.goalkeeping);
        }
        p.name = womanName(p.name, team.culture, rng);
        // Each year under 27 adds a point of potential. At 20, with a rescaled overall of 56 and a
        // draw of 3, potential is 56 + 3 + 7 = 66.
        int bonus = p.age < 27 ? 27 - p.age : 0;
        p.potential = (uint8_t)std::min(99, p.overall() + (int)(rng.next() % 5) + bonus);
        p.contractKind = 2;
    }
}

void makeYouthAges(Team& team, Rng& rng) {
    for (size_t i = 0; i < team.squad.size(); ++i) {
        Player& p = team.squad[i];
        // One draw per player whatever the category; its low bits choose the age within the
        // category's range.
        uint64_t o = rng.next();
        switch (team.category) {
            case CAT_U17: p.age = (uint8_t)(15 + (o & 1)); break;
            case CAT_U15: p.age = (uint8_t)(13 + (o & 1)); break;
            case CAT_U21: p.age = (uint8_t)(18 + (o & 3)); break;
            // The first three places of the squad are the over-age players, 24 to 31; the others
            // are 20 to 23. The result therefore depends on squad order.
            case CAT_OLYMPIC: p.age = (uint8_t)(i <= 2 ? 24 + (o & 7) : 20 + (o & 3)); break;
            default: p.age = (uint8_t)(16 + (o & 3)); break;  // U19
        }
        if (team.kind == 0) p.nation = (int16_t)team.nation;
        // About one player in eight gets an extra 6 to 14 points of potential. Without it, an
        // overall of 55 at age 16 with a draw of 5 gives 55 + 5 - 16 + 18 = 62.
        int b = rng.uniform() < 0.12f ? 6 + (int)(rng.next() % 9) : 0;
        // Signed arithmetic: an old player of low rating never wraps below 0.
        int pot = p.overall() + b + (int)(rng.next() % 13) - p.age + 18;
        p.potential = (uint8_t)std::clamp(pot, 0, 99);
        p.contractKind = 2;
    }
}

}  // namespace

void assignShirtNumbers(std::vector<Player>& squad) {
    bool worn[100] = {};
    for (Player& p : squad) {
        // The range test comes before worn is indexed, which keeps the access inside the array.
        // Among players sharing a number, the first in squad order keeps it.
        if (p.number == 0 || p.number > 99 || worn[p.number]) p.number = 0;
        else worn[p.number] = true;
    }
    int last = 1;
    for (Player& p : squad) {
        if (p.number) continue;
        // The search restarts at the last number given, which is already marked worn, so it steps
        // past it. Numbers 10, 10, 0 become 10, 1, 2.
        int n = last;
        while (n <= 98 && worn[n]) ++n;
        if (n <= 98) {
            p.number = (uint8_t)n;
            worn[n] = true;
            last = n;
        } else {
            // Several players may end up sharing 99, as it is not marked worn here.
            p.number = 99;
        }
    }
}

Rng teamRng(const Team& team) {
    // The product is computed in 64 bits, so a 32-bit id cannot overflow it. Changing either
    // constant changes every squad drawn from this generator.
    return Rng((uint64_t)team.id * 0x9E3779B1ull + 12345);
}

int cultureSkin(int culture, Rng& rng) {
    // Drawn even for cultures with a fixed tone, so each call uses one value. The thresholds below
    // are cumulative: 0.3, 0.45 and 0.6 mean 30% tone 3, 15% tone 2, 15% tone 1 and 40% tone 0.
    float x = rng.uniform();
    switch (culture) {
        case 0: case 1: case 3: case 7:
            return x < 0.3f ? 3 : x < 0.45f ? 2 : x < 0.6f ? 1 : 0;
        case 22:
            return 2;
        case 2: case 5: case 18: case 23:
            return x < 0.2f ? 2 : x < 0.6f ? 1 : 0;
        case 4:
            return x < 0.35f ? 3 : x < 0.65f ? 2 : x < 0.85f ? 1 : 0;
        case 11: case 12: case 19: case 21:
            return x < 0.6f ? 2 : 1;
        case 13: case 14:
            return x < 0.9f ? 3 : 2;
        case 15: case 16: case 17: case 20:
            return 1;
        default:
            return x < 0.1f ? 1 : 0;
    }
}

Player fromRec(const PlayerRec& rec, Rng& rng) {
    Player p;
    p.name = sanitize(rec.name);
    p.pos = rec.pos;
    p.number = rec.number;
    p.pace = rec.pace;
    p.shooting = rec.shooting;
    p.passing = rec.passing;
    p.tackling = rec.tackling;
    p.goalkeeping = rec.goalkeeping;
    p.stamina = rec.stamina;
    p.nation = rec.nation;
    // An age of 0 in the row counts as unknown and becomes 25.
    p.age = rec.age ? rec.age : 25;
    p.potential = rec.potential;
    // A row without a valid nation falls back to culture 1, which here only affects the skin draw.
    int culture = rec.nation >= 0 && rec.nation < NUM_NATIONS ? NATIONS[rec.nation].culture : 1;
    p.skin = (uint8_t)cultureSkin(culture, rng);
    p.hair = drawHair(p.skin, rng);
    return p;
}

// Generated players of a team, all drawn from the team's own generator.
static void generateFake(const Team& team, int n, std::vector<Player>& out, Rng& rng) {
    // A negative n would turn into a huge size_t without the max; with it, nothing is reserved and
    // the loop below does not run.
    out.reserve(out.size() + (size_t)std::max(n, 0));
    std::set<std::string> made;
    bool french = isFrenchClub(team);
    for (int i = 0; i < n; ++i) {
        Player p;
        p.pos = (uint8_t)POS_LIST[i % 20];

        int culture = clampCulture(team.culture);
        if (team.kind == 1) {
            float u = rng.uniform();
            // Outside France, stronger clubs draw more foreign name cultures: strength 80 gives 20
            // * 0.008 + 0.3 = 0.46, strength 50 gives 0.22. The nation field is not set here.
            float foreign = french ? 0.25f : (team.strength - 60) * 0.008f + 0.3f;
            if (u < foreign) culture = POP[rng.next() % 17];
        }

        const NameLists& names = namesFor(culture);
        std::string name = "M. Dupont";
        if (!names.first.empty() && !names.last.empty()) {
            // Redraws names already made in this batch, at most 20 times, so a short name list can
            // still yield duplicates. Names already in the team's squad are not compared.
            for (int attempt = 0; attempt < 20; ++attempt) {
                const std::string& first = names.first[rng.next() % names.first.size()];
                const std::string& last = names.last[rng.next() % names.last.size()];
                name = initialOf(first) + ". " + last;
                if (!made.count(name)) break;
            }
        }
        made.insert(name);
        p.name = name;

        int w = (team.kind == 1 && team.category == CAT_SENIOR) ? 3 : 0;
        int pen = i >= 11 ? 2 : 0;
        // The base level lies within 7 points of the strength, less 3 for senior clubs and less 2
        // from the twelfth player on. At strength 70, a reserve of a senior club with a middle
        // draw of 0.5 gets 7 - 7 + 70 - 3 - 2 = 65.
        int b = (int)(rng.uniform() * 14 - 7 + team.strength - w - pen);
        // Separate declarators are evaluated left to right, which fixes the order of the draws.
        // Moved into the arguments of one call, that order would be unspecified.
        int d1 = b + (int)(rng.next() % 13), d2 = b + (int)(rng.next() % 13);
        int d3 = b + (int)(rng.next() % 13), d4 = b + (int)(rng.next() % 13);
        switch (p.pos) {
            case 0:
                p.goalkeeping = (uint8_t)clampRating(d1 - 2);
                p.pace = (uint8_t)clampRating(d2 - 21);
                p.shooting = (uint8_t)clampRating(d3 - 41);
                p.passing = (uint8_t)clampRating(d4 - 26);
                // Keepers take a fifth draw here because d1 to d4 are used up, so a keeper
                // consumes one value more than an outfield player.
                p.tackling = (uint8_t)clampRating(b + (int)(rng.next() % 13) - 36);
                break;
            case 1:
                p.tackling = (uint8_t)clampRating(d1 + 2);
                p.pace = (uint8_t)clampRating(d2 - 6);
                p.passing = (uint8_t)clampRating(d3 - 11);
                p.shooting = (uint8_t)clampRating(d4 - 24);
                p.goalkeeping = 10;
                break;
            case 2:
                p.passing = (uint8_t)clampRating(d1 + 2);
                p.shooting = (uint8_t)clampRating(d2 - 8);
                p.tackling = (uint8_t)clampRating(d3 - 10);
                p.pace = (uint8_t)clampRating(d4 - 6);
                p.goalkeeping = 10;
                break;
            default:
                p.shooting = (uint8_t)clampRating(d1 + 2);
                p.pace = (uint8_t)clampRating(d2 - 1);
                p.passing = (uint8_t)clampRating(d3 - 10);
                p.tackling = (uint8_t)clampRating(d4 - 28);
                p.goalkeeping = 10;
                break;
        }
        p.stamina = (uint8_t)clampRating(b + (int)(rng.next() % 13) - 6);
        p.age = (uint8_t)(17 + rng.next() % 18);
        // From 23 on, potential exceeds the overall by at most 2 points; younger players can gain
        // up to 12.
        int spread = p.age >= 23 ? 3 : 13;
        p.potential = (uint8_t)std::min(99, p.overall() + (int)(rng.next() % spread));
        p.skin = (uint8_t)cultureSkin(culture, rng);
        p.hair = drawHair(p.skin, rng);
        out.push_back(std::move(p));
    }
}

void generateFakeSquad(const Team& team, int n, std::vector<Player>& out) {
    // A fresh generator on every call: the same team and n give the same players, unlike
    // fillSquad, which continues the caller's sequence.
    Rng rng = teamRng(team);
    generateFake(team, n, out, rng);
}

void fillSquad(Team& team, Rng& rng) {
    if (!team.squad.empty() && (int)team.squad.size() >= MIN_DB_SQUAD && hasKeeper(team.squad)) return;
    std::vector<Player> fake;
    // All 20 are generated even when few are needed. A squad of 16 with a keeper takes the first
    // four and drops the rest.
    generateFake(team, FAKE_COUNT, fake, rng);
    // Exactly the room the squad ends with: every squad of the world is kept
    // for the whole career. A keeper past the count takes one more place.
    team.squad.reserve(std::max(team.squad.size(), (size_t)FAKE_COUNT));
    for (Player& p : fake) {
        // Tested before the size limit, so a full squad without a keeper still receives one. The
        // check is repeated for each player, so later keepers count as ordinary additions.
        if (p.pos == 0 && !hasKeeper(team.squad)) {
            team.squad.reserve(team.squad.size() + 1);
            team.squad.push_back(std::move(p));
        } else if ((int)team.squad.size() < FAKE_COUNT) {
            team.squad.push_back(std::move(p));
        }
    }
}

// Calling this repeatedly is cheap, as generateSquad sets squadReady. Contracts are applied here,
// so a direct call to generateSquad leaves them out.
void World::ensureSquad(int team) {
    if (!validTeam(team) || teams[team].squadReady) return;
    generateSquad(teams[team]);
    applyContracts(teams[team], false);
}

void World::generateSquad(Team& team) {
    // The team's index when it is a team of this world, for the squad-place ids
    // of its first squad; a squad made again gets new ids, since its earlier
    // players may live on elsewhere.
    std::less<const Team*> before;
    // std::less orders unrelated pointers consistently, which the built-in < does not guarantee
    // for a team outside the list.
    const bool inWorld = !teams.empty() && !before(&team, teams.data()) && before(&team, teams.data() + teams.size());
    const int index = inWorld && !team.squadReady ? (int)(&team - teams.data()) : -1;
    team.squad.clear();
    Rng rng = teamRng(team);

    // Teams matching neither branch keep an empty squad here and are generated entirely by
    // fillSquad.
    if (team.kind == 1 && team.dbIndex >= 0 && team.dbIndex < NUM_DBCLUBS) {
        const DbClubDef& db = DBCLUBS[team.dbIndex];
        team.squad.reserve((size_t)db.count);
        for (int i = 0; i < db.count; ++i) team.squad.push_back(fromRec(PLAYERS[db.first + i], rng));
    } else if (team.kind == 0 && team.category == CAT_SENIOR && team.nation >= 0 && team.nation < NUM_NATIONS) {
        int keepers = 0;
        for (int row : nationalIndex()[team.nation]) {
            if ((int)team.squad.size() >= NATIONAL_SQUAD) break;
            if (PLAYERS[row].pos == 0) {
                // Skips only this keeper and goes on down the ranking, so outfield players fill
                // the remaining places.
                if (keepers >= MAX_NATIONAL_KEEPERS) continue;
                ++keepers;
            }
            team.squad.push_back(fromRec(PLAYERS[row], rng));
        }
        // Replaces the database numbers with 1, 2, 3... in ranking order, before generated players
        // can join.
        for (size_t i = 0; i < team.squad.size(); ++i) team.squad[i].number = (uint8_t)(i + 1);
    }

    fillSquad(team, rng);

    if (team.category == CAT_WOMEN) makeWomen(team, rng);
    else if (team.category >= CAT_U19 && team.category <= CAT_OLYMPIC) makeYouthAges(team, rng);

    // Comes before numbering and ids, so any player it adds or replaces is covered by both.
    injectWomenStars(team, rng);
    assignShirtNumbers(team.squad);
    for (size_t i = 0; i < team.squad.size(); ++i) {
        if (index >= 0 && index < ID_TEAMS && i < (size_t)ID_SQUAD_PLACES) team.squad[i].id = squadPlaceId(index, (int)i);
        else team.squad[i].id = nextPlayerId++;
    }
    applyPlayerEdits(*this, team, index);
    // Set at the end because index above depends on the old value.
    team.squadReady = true;
}

// Returns the newcomer without adding him to the squad. The caller must do that before asking for
// another, or both may get the same shirt number. The index must be valid; it is not checked.
Player World::makeYouth(int team, int type, float strength) {
    // Takes a single value from g_rng here and draws everything else locally, so the shared
    // sequence advances equally for every type and team.
    Rng local(g_rng.next());
    const Team& real = teams[team];
    Team tmpl;
    // The random id seeds generateFakeSquad through teamRng, so each newcomer comes from a
    // different squad.
    tmpl.id = (uint32_t)local.next();
    tmpl.strength = strength;
    tmpl.culture = real.culture;
    tmpl.kind = real.kind;
    tmpl.nation = real.nation;

    // The newcomer is one place of a generated squad, chosen by his position.
    // Each generated player depends on the draws of those before him, none on
    // those after, so the squad is generated only up to the place picked.
    int pick = 0;
    if (type > 0) {
        uint64_t d = local.next();
        pick = type == 1 ? 3 + (int)(d % 6) : type == 2 ? 9 + (int)(d % 6) : 15 + (int)(d % 5);
    }
    std::vector<Player> fake;
    generateFakeSquad(tmpl, pick + 1, fake);
    Player p = std::move(fake[pick]);

    p.age = (uint8_t)(17 + (local.next() & 3));
    int x = (int)(local.next() % 15);
    // An overall of 60 with x = 10 gives 74. Sums from 95 up become 99, so the result stays within
    // the rating range.
    p.potential = (uint8_t)(p.overall() + x >= 95 ? 99 : p.overall() + x + 4);

    bool worn[100] = {};
    for (const Player& q : real.squad)
        if (q.number < 100) worn[q.number] = true;
    p.number = 99;
    for (int n = 1; n <= 98; ++n) {
        if (!worn[n]) {
            p.number = (uint8_t)n;
            break;
        }
    }
    p.id = nextPlayerId++;

    if (real.kind == 1 && real.nation >= 0 && (real.category == CAT_SENIOR || real.category == CAT_WOMEN))
        p.nation = (int16_t)real.nation;
    if (real.category == CAT_WOMEN) {
        p.female = true;
        p.name = womanName(p.name, real.culture, local);
    }

    // A reserve or youth side benefits from its parent's academy and youth ground rather than its
    // own.
    const Team& club = validTeam(real.parent) ? teams[real.parent] : real;
    int g = club.academyLevel + club.stadiumInfo.youthGround;
    if (g > 0) {
        // With g = 4, potential rises by 8 plus 0 to 4, while the ratings below rise by 4, both
        // capped at 99.
        p.potential = (uint8_t)std::min(99, p.potential + 2 * g + (int)(local.next() % (g + 1)));
        auto raise = [g](uint8_t& r) { r = (uint8_t)std::min(99, r + g); };
        raise(p.pace);
        raise(p.shooting);
        raise(p.passing);
        raise(p.tackling);
        if (p.pos == 0) raise(p.goalkeeping);
    }
    p.goals = p.apps = p.assists = 0;
    p.yellowsOfSeason = p.redsOfSeason = 0;
    p.injury = p.suspension = p.yellows = 0;
    return p;
}
