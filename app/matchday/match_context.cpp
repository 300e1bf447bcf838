// The match context: the second half of a match's preparation. From the two
// teams, the competition and the fixture it sets the kick-off, the
// floodlights, the weather, the pitch and its turf, a friendly's referee, the
// broadcast, the presentation flags and the crowd.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/matchday/broadcast.h"
#include "app/matchday/setup.h"
#include "career/career.h"
#include "career/modes/continents.h"
#include "career/modes/legends.h"
#include "club/referees.h"
#include "club/stadium.h"
#include "club/window.h"
#include "competition/competition.h"
#include "competition/kickoff.h"
#include "match/match.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// The weather a fixed pitch setting implies, by pitch 0..4.
constexpr int PITCH_WEATHER[5] = {2, 1, 3, 3, 5};

// Nations with a hot climate.
constexpr const char* HOT[] = {
    "QAT", "KSA", "UAE", "EGY", "MAR", "ALG", "TUN", "MEX", "BRA", "NGA", "SEN", "CIV", "CMR",
    "GHA", "IRQ", "JOR", "IRN", "IND", "THA", "VIE", "IDN", "MAS", "COL", "VEN", "ECU", "PER",
    "CRC", "PAN", "HON", "JAM", "HAI", "CUW", "CPV", "COD", "ANG", "KUW", "BHR", "OMA", "LBY",
    "SUD", "MLI", "BFA", "GUI", "CAM", "TRI", "SLV", "GUA", "NCA", "DOM", "CUB", "PUR",
};
// Adjacent string literals join when a comma is lost between them, which would merge two codes
// without an error; the count catches that and must be changed with the list.
static_assert(std::size(HOT) == 51);
constexpr const char* SOUTHERN[] = {"ARG", "URU", "CHI", "RSA", "AUS", "NZL", "PAR", "BOL"};
constexpr const char* COLD[] = {"NOR", "SWE", "FIN", "RUS", "ISL", "EST", "LVA", "LTU",
                                "CAN", "FRO", "UKR", "BLR", "KAZ"};

enum Climate : int { TEMPERATE = 0, HOT_CLIMATE = 1, SOUTHERN_CLIMATE = 2, COLD_CLIMATE = 3 };

// The array size N is deduced from the list passed in. The comparison is by content, since one
// side is a std::string.
template <size_t N>
bool listed(const char* const (&codes)[N], const std::string& code) {
    return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return code == c; });
}

// The lists share no code, so the order of the tests does not affect the result. A code in none of
// them, such as "FRA", is temperate.
int climateOf(const std::string& code) {
    if (listed(HOT, code)) return HOT_CLIMATE;
    if (listed(SOUTHERN, code)) return SOUTHERN_CLIMATE;
    if (listed(COLD, code)) return COLD_CLIMATE;
    return TEMPERATE;
}

// Ordinary and VIP places of the team's four stands; 0 while its stadium block is not set.
int groundSeats(const Team& team) {
    int seats = 0;
    // A block that is not set adds nothing, and the resulting 0 tells callers to fall back:
    // setupCapacity to a default size, prepareCareer to the fill it was given.
    if (team.stadiumInfo.initialised)
        for (const StandInfo& stand : team.stadiumInfo.stands) seats += stand.capacity + stand.vipSeats;
    return seats;
}

std::string nationCode(const Team& team) {
    return team.nation >= 0 && team.nation < NUM_NATIONS ? NATIONS[team.nation].code : "FRA";
}

// A fixed pitch setting gives its weather; a pitch gone muddy turns to a storm
// four times in ten; rain and storm wet the ground, snow covers it.
void friendlyWeather(MatchSetup& s) {
    if (s.pitch >= 0 && s.pitch < 5) {
        s.weather = PITCH_WEATHER[s.pitch];
    } else {
        // Masking to 34 bits and adding 1 keeps the seed within 1 to 2^34, so it is never 0.
        const uint64_t day = (g_rng.next() & 0x3FFFFFFFull) + 1;
        s.weather = meteoForMonth(0, 0, day);
    }
    // The random draw happens only on pitch 3, because && stops before it otherwise. The storm
    // sets its own precipitation and returns; the other cases get theirs from the weather below,
    // for example pitch 4 gives weather 5 and so precipitation 3.
    if (s.pitch == 3 && g_rng.uniform() < 0.4f) {
        s.weather = 4;
        s.precipitation = 2;
        return;
    }
    s.precipitation = s.weather == 3 || s.weather == 4 ? 2 : s.weather == 5 ? 3 : 0;
}

void prepareFriendly(MatchSetup& s, float fill) {
    const Team& home = g_world.teams[s.home];
    const Team& away = g_world.teams[s.away];
    // Hashing both names gives a fixture the same referee each time it is prepared; swapping home
    // and away hashes another string and may give another one.
    s.referee = static_cast<int>(hashStr(home.name + away.name) % NUM_REFEREES);
    s.crowdFill = std::clamp(fill, 0.2f, 1.0f);
    s.televised = home.strength >= 70 || home.kind == 0;
    s.goalTune = home.strength >= 62 || s.televised;
    if (s.televised) {
        s.channel = "GRADINS TV";
        setTvChannel("GRADINS TV", CREW_A);
        tvCrew();
    }
    s.evening = true;
    friendlyWeather(s);
    setupCrowd(s);
}

// Month and climate of a career fixture, and whether it is played under
// international conditions (a national-team or legends career).
struct Conditions {
    int month = 0;
    int climate = TEMPERATE;
    bool international = false;
};

Conditions careerConditions(const Competition& c, int match, int home) {
    Conditions k;
    const int stage = c.stageOfMatch(match);
    // The date stays 0 when the match belongs to no stage or no round lists it, and clubMonth then
    // works from 0.
    double date = 0;
    if (stage >= 0)
        for (const Round& r : c.stages[stage].rounds)
            if (std::find(r.matches.begin(), r.matches.end(), match) != r.matches.end()) date = r.date;
    k.month = clubMonth(date);
    k.climate = climateOf(nationCode(g_world.teams[home]));
    if (g_career.mode == MODE_NATIONAL) {
        k.month = 10;
        k.international = true;
    } else if (g_career.mode == MODE_CUSTOM && c.kind == KIND_LEGENDS) {
        k.international = true;
        int year = 0;
        std::string host;
        if (legendEdition(c.contextId, year, host)) {
            // The year tests further down overwrite this climate, so they must stay after it. With
            // host "RSA" and year 2010 nothing matches here, and the later line sets the southern
            // climate.
            if (listed(HOT, host) || year == 1994 || year == 2022 || year == 2026) k.climate = HOT_CLIMATE;
            k.month = year == 2022 ? 4 : 10;
            if (year == 1978 || year == 2010) k.climate = SOUTHERN_CLIMATE;
            if (year == 1950 || year == 2014) k.climate = HOT_CLIMATE;
        } else {
            k.month = 10;
        }
    }
    return k;
}

// The channel that shows a career fixture; false when none does.
bool careerBroadcast(const Competition& c, int level, int homeLevel, bool lateCup) {
    // The first branch that fits wins, so a late cup tie takes its channel before the tests on the
    // other kinds are reached. A false result leaves the channel as matchContext cleared it.
    if (c.kind == 1 && level == 0 && homeLevel == 0) setTvChannel("CANAL TRIBUNE", CREW_B);
    else if (c.kind == 1 && homeLevel == 1) setTvChannel("FOOT 2 TV", CREW_D);
    else if (lateCup) setTvChannel("GRADINS TV 2", CREW_A);
    else if (c.kind == 3 || c.kind == 7 || c.kind == 8 || c.kind == KIND_LEGENDS) setTvChannel("ANTENNE SPORT", CREW_C);
    else if (c.kind == 6) setTvChannel("CANAL TRIBUNE", CREW_B);
    else if (c.kind == KIND_LEAGUE_CUP) setTvChannel("GRADINS TV 3", CREW_E);
    else if (c.name.find("Coupe du monde") != std::string::npos || g_career.mode == MODE_NATIONAL)
        setTvChannel("ANTENNE SPORT", CREW_C);
    else return false;
    return true;
}

void prepareCareer(MatchSetup& s, int comp, int match, float fill) {
    const Career& career = g_career;
    // An index outside the season leaves the set-up with matchContext's defaults: the weather,
    // turf and crowd steps below are not run.
    if (comp < 0 || comp >= (int)career.season.competitions.size()) return;
    const Competition& c = career.season.competitions[comp];
    if (match < 0 || match >= (int)c.matches.size()) return;
    const Team& homeTeam = g_world.teams[s.home];

    Conditions k = careerConditions(c, match, s.home);
    const int level = std::min(teamLevel(s.home), teamLevel(s.away));

    const int minutes = kickoffMinutes(comp, match);
    // The double modulo brings minutes before or past the day back into 0..1439: -30 becomes 1410,
    // shown as 23h30, and 1500 becomes 60, shown as 1h00.
    const int dayMinutes = ((minutes % 1440) + 1440) % 1440;
    s.kickoffTime = fmt("%dh%02d", dayMinutes / 60, dayMinutes % 60);
    s.kickoffDate = kickoffText(comp, match, true);
    // From 20h00 it is evening in any month, and from 17h00 only in months 3 to 7; kinds 3 and 7
    // count as evening at any hour. A kick-off at 18h30 is 1110 minutes, past the 1020 limit, so
    // it depends on the month.
    s.evening = dayMinutes >= 20 * 60 || (dayMinutes >= 17 * 60 && k.month >= 3 && k.month <= 7) || c.kind == 3 ||
                c.kind == 7;

    const StadiumInfo& ground = homeTeam.stadiumInfo;
    int turf = s.neutral ? 90 : turfQualityFor(s.home, k.month);
    const int turfKind = !s.neutral && ground.initialised ? ground.turfKind : 0;

    // The seed depends only on year, competition and match, so preparing a fixture again gives the
    // same seed, and the shared generator is not touched. Year 2030, competition 2, match 10 give
    // 26390 + 15838 + 310 = 42538. The sums are made in 64 bits so that they do not overflow an
    // int.
    const uint64_t seed = static_cast<uint64_t>(static_cast<int64_t>(career.year) * 13 + (int64_t)comp * 7919 +
                                                (int64_t)match * 31);
    s.weather = meteoForMonth(k.month, k.climate, seed);
    meteoApply(s, level < 2 || k.international, turf);
    // The turf kind corrects the pitch after meteoApply, so these tests must stay below that call.
    // Kind 1 turns pitch 3 into 2 six times in ten, from a generator of its own that repeats for
    // the same fixture; kind 2 does so every time, turns 4 into 0 and keeps the turf at 70 or
    // more.
    if (turfKind == 1 && s.pitch == 3) {
        Rng r(static_cast<uint64_t>(static_cast<int64_t>(career.year) + (int64_t)comp * 7919 + (int64_t)match * 31));
        if (r.uniform() < 0.6f) s.pitch = 2;
    } else if (turfKind == 2) {
        if (s.pitch == 3) s.pitch = 2;
        else if (s.pitch == 4) s.pitch = 0;
        turf = std::max(turf, 70);
    }
    if (s.neutral || k.international) turf = std::max(turf, 96);
    if (k.international && s.pitch == 3) s.pitch = 2;
    s.turf = turf;

    const bool lateCup = c.name == "Coupe de France" && c.stageOfMatch(match) >= 2;
    if (careerBroadcast(c, level, teamLevel(s.home), lateCup)) {
        s.televised = true;
        s.channel = g_tv.channel;
        tvCrew();
    }
    s.goalTune = true;
    const bool bigKind = c.kind == 3 || c.kind == 6 || c.kind == 7 || c.kind == 8 || c.kind == KIND_LEAGUE_CUP ||
                         c.kind == 14;
    // Only a fixture below level 2 with no broadcast, no big kind and no late cup tie can lose the
    // tune, and a national-team career keeps it even then. This needs s.televised already decided.
    if (level > 2 && !s.televised && !bigKind && !lateCup) s.goalTune = career.mode == MODE_NATIONAL;
    if (c.kind == 3 || c.kind == 7) {
        s.studio = true;
    } else if (c.kind == KIND_LEGENDS) {
        s.studio = true;
        s.goalTune = true;
    } else {
        s.studio = career.mode == MODE_NATIONAL && comp == career.intlFinalComp;
    }
    s.cupMatch = c.format != FMT_LEAGUE && c.format != FMT_GROUPS_ONLY && c.kind != 12;

    const int seats = groundSeats(homeTeam);
    if (seats > 0) {
        // With known seats the estimate from the team's strength is replaced. 20000 supporters for
        // 40000 seats give 0.425, and a televised cup tie adds 0.15 for 0.575; the result is
        // capped at a full ground, then floored at 0.15.
        fill = (s.televised ? 0.05f : 0.0f) + (c.format != FMT_LEAGUE ? 0.1f : 0.0f) +
               static_cast<float>(ground.supporters) * 0.85f / static_cast<float>(seats);
        fill = std::min(fill, 1.0f);
    }
    s.crowdFill = std::clamp(fill, 0.15f, 1.0f);
    setupCrowd(s);
}

}  // namespace

int setupCapacity(const MatchSetup& s) {
    int seats = 5000;
    if (g_world.validTeam(s.home)) {
        const Team& home = g_world.teams[s.home];
        seats = groundSeats(home);
        if (seats <= 0) seats = home.kind == 0 ? 60000 : 5000;
    }
    // A neutral venue counts at least 40000 places, even when the home team's own ground is
    // smaller.
    if (s.neutral) seats = std::max(seats, 40000);
    return seats;
}

void setupCrowd(MatchSetup& s) {
    const int seats = setupCapacity(s);
    s.attendance = static_cast<int>(s.crowdFill * static_cast<float>(seats));
    if (s.neutral || s.drill != 0) {
        s.crowdNoise = 0;
    } else {
        // The size factor reaches its cap of 1 at 39000 seats, so larger grounds are no louder for
        // the same fill. 30000 seats at a fill of 0.8 give 0.85 x 0.8 x 0.03 + 0.008 = 0.0284.
        s.crowdNoise = std::min(static_cast<float>(seats) / 60000.0f + 0.35f, 1.0f) * s.crowdFill * 0.03f + 0.008f;
    }
}

// Both team numbers must be valid, as they index the world's teams unchecked. The fields reset
// first are those that the branches below set only in some cases, so a reused set-up keeps nothing
// from its last match. ensureStadium comes before the branches because they read the stadium block
// for seats and turf. A home strength of 80 gives a starting fill of 0.85.
void matchContext(MatchSetup& s, bool career, int comp, int match) {
    s.evening = false;
    s.televised = false;
    s.channel.clear();
    s.kickoffDate.clear();
    s.kickoffTime = "20h45";
    s.precipitation = 0;
    const Team& home = g_world.teams[s.home];
    const Team& away = g_world.teams[s.away];
    s.anthems = home.kind == 0 && away.kind == 0 && !isContinentTeam(s.home) && !isContinentTeam(s.away);
    ensureStadium(s.home);
    const float fill = home.strength / 160.0f + 0.35f;
    if (career) prepareCareer(s, comp, match, fill);
    else prepareFriendly(s, fill);
}
