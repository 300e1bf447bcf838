// A small career for the save's tests, seeds and fuzz target: a hand-made
// world of a few national teams and clubs with squads, a pyramid, two
// competitions with results and events, and every part of the career state
// given a value other than its default, so that a field the save forgets
// shows up in a round trip. No test framework: the fuzz target uses it too.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "career/career.h"
#include "career/international/intl.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/world.h"

// Builds one fixed world and career in the globals g_world, g_career and g_intl.
// buildSmallCareerWorld replaces g_world, adds the teams one by one and returns their indices in a
// SmallCareerWorld. fillSmallCareer then takes those indices to point the career's competitions,
// records and transfers at real teams, and calls fillSmallMuseums near its end. The world must
// come first, since the career writes into the teams and squads it made. Player ids are computed
// from team and place, so a record can name a player without looking him up.
struct SmallCareerWorld {
    int32_t clubs[6] = {};      // the clubs, after the national teams
    int32_t districtClub = -1;  // a club the geography gives a district
    int32_t centre = -1;        // a youth centre with two prospects
    int32_t u15 = -1;           // the first club's U15 side
};

// Appends a team of that nation code and returns its index.
inline int smallCareerTeam(const char* nation, int kind) {
    Team t;
    t.name = "Équipe test";
    t.kind = kind;
    t.nation = World::nationIndex(nation);
    t.squadReady = true;
    // The list may move its teams when it grows, so a Team reference taken before this call must
    // not be used after it.
    g_world.teams.push_back(t);
    return (int)g_world.teams.size() - 1;
}

inline Player smallCareerPlayer(int team, int place, int pos) {
    Player p;
    p.id = squadPlaceId(team, place);
    p.pos = (uint8_t)pos;
    // One value serves all six ratings: place 0 gives 40 and place 13 gives 53. Age follows the
    // same way, from 18 to 31, so squad mates can be told apart by their fields.
    p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = (uint8_t)(40 + place);
    p.nation = (int16_t)World::nationIndex("FRA");
    p.name = "Joueur " + std::to_string(team) + "-" + std::to_string(place);
    p.age = (uint8_t)(18 + place);
    p.skin = (uint8_t)(place % 6);
    p.hair = (uint8_t)(place % 7);
    initPositions(p);
    return p;
}

// Drops whatever g_world held. With no teams in a new World, the nations take indices 0 to 2, the
// six clubs 3 to 8, the U15 side 9 and the youth centre 10.
inline SmallCareerWorld buildSmallCareerWorld() {
    SmallCareerWorld made;
    g_world = World();
    for (const char* code : {"FRA", "ESP", "ITA"}) smallCareerTeam(code, 0);
    // Read between the last nation and the first club, so it is the index clubs[0] is about to
    // get.
    g_world.firstClub = (int)g_world.teams.size();
    for (int i = 0; i < 6; ++i) {
        // The first four clubs are French and the last two Spanish, which gives the cup and the
        // museums a foreign club.
        made.clubs[i] = smallCareerTeam(i < 4 ? "FRA" : "ESP", 1);
        // Taken again on each turn, after the append that could have moved the teams.
        Team& t = g_world.teams[made.clubs[i]];
        t.name = "Club " + std::to_string(i);
        t.shortName = "C" + std::to_string(i);
        t.stadium = "Stade " + std::to_string(i);
        t.town = "Ville " + std::to_string(i);
        t.strength = 50.0f + (float)i;
        t.culture = 3;
        t.formation = i % 7;
        t.id = 1000u + (uint32_t)i;
        // Fourteen players, places 0 to 13, with positions cycling through 0 to 3: place 5 gets
        // position 1. The career below names places up to 13, so a shorter squad would leave ids
        // without a player.
        for (int place = 0; place < 14; ++place) t.squad.push_back(smallCareerPlayer(made.clubs[i], place, place % 4));
    }
    // A club whose department the geography turns into a district.
    made.districtClub = made.clubs[3];
    Team& local = g_world.teams[made.districtClub];
    local.department = 50;
    // Copied from the same department's row, so that region and department agree.
    local.region = DEPTS[50].region;
    made.u15 = smallCareerTeam("FRA", 1);
    g_world.teams[made.u15].name = "Club 0 U15";
    g_world.teams[made.u15].category = CAT_U15;
    g_world.teams[made.u15].parent = made.clubs[0];
    made.centre = smallCareerTeam("FRA", 1);   // last: its squad ends the world's
    Team& centre = g_world.teams[made.centre];
    centre.name = "Pôle Espoirs - Test";
    centre.category = CAT_YOUTH_CENTRE;
    for (int place = 0; place < 2; ++place) centre.squad.push_back(smallCareerPlayer(made.centre, place, place + 1));
    // The squads above take their ids from squadPlaceId and never move this counter. Seven past
    // the constant makes it differ from the constant itself.
    g_world.nextPlayerId = FIRST_LATER_PLAYER_ID + 7;
    return made;
}

// Two museums with every vector filled: the user's club and a Spanish club
// the user once managed (so that the loader of older files keeps it).
inline void fillSmallMuseums(Career& c, const int32_t* clubs) {
    // The array must reach index 4. Both museums get the same content, except for the club and the
    // id of the player built from it.
    for (int32_t club : {clubs[0], clubs[4]}) {
        ClubHistory& h = c.museums[club];
        h.club = club;
        h.firstSeason = 2026;
        h.seenSeason = 2027;
        h.unbeatenRun = 3;
        h.winRun = -1;   // kept as held
        h.cleanSheetRun = 2;
        h.milestones = MILESTONE_EUROPE | MILESTONE_PRO;
        MuseumSeason row;
        row.season = 2027;
        // Negative and too large for 32 bits, so a lost sign or a narrowed field would show.
        row.budgetStart = -123456789012LL;
        // The names are copied with no length check: a longer text must still fit its field with
        // the ending zero, and an accented letter takes two bytes in UTF-8.
        std::strcpy(row.leagueName, "Ligue test");
        std::strcpy(row.keyPlayerName, "Joueur clé");
        h.seasons = {row, row};
        MuseumMatch final;
        final.season = 2026;
        final.home = clubs[0];
        final.away = clubs[1];
        final.homeGoals = 3;
        final.date = 30.5;
        final.isFinal = 1;
        final.playerIds[21] = 99;
        std::strcpy(final.playerNames[21], "Remplaçant");
        h.finals = {final};
        // Set after the copy into finals, so that copy keeps its default legend, while those in
        // legendary and in the trophy carry both flags.
        final.legend = LEGEND_FINAL | LEGEND_RECORD;
        h.legendary = {final};
        MuseumTrophy trophy;
        trophy.season = 2026;
        trophy.competition = 0;
        trophy.final = final;
        h.trophies = {trophy};
        MuseumRecord record;
        record.kind = 25;
        // 1099511627776, whose low 32 bits are all zero: a narrowed value would come back as 0.
        record.value = 1LL << 40;
        std::strcpy(record.holder, "Buteur");
        h.records = {record};
        MuseumEvent event;
        event.season = 2027;
        event.category = 7;
        std::strcpy(event.text, "Arrivée : Manager");
        h.timeline = {event, event};
        MuseumPlayer player;
        player.id = squadPlaceId(club, 3);
        player.apps = 40;
        player.hallOfFame = 1;
        h.players = {player};
        MuseumManager manager;
        manager.firstSeason = 2026;
        std::strcpy(manager.name, "Manager");
        h.managers = {manager};
        MuseumStadium stadium;
        stadium.capacity = 20000;
        h.stadiums = {stadium};
        MuseumShirt shirt;
        shirt.pattern[2] = 13;
        h.shirts = {shirt};
        h.seenMatches = {1, 2, (uint64_t)3 << 32};
        h.seenGates = {7};
    }
}

// Mostly appends to g_career without clearing it, so it expects a career with empty lists: the
// competition numbers 0 and 1 used throughout hold only if the league and the cup are the first
// two added.
inline void fillSmallCareer(const SmallCareerWorld& made) {
    const int32_t* clubs = made.clubs;
    Career& c = g_career;
    c.userTeam = clubs[0];
    c.year = 2027;

    Pyramid p;
    p.key = "FRA";
    p.name = "France";
    p.officialFrance = 1;
    TierConf top;
    top.name = "Ligue test";
    top.winPoints = 4;        // a version 21 file leaves 3
    top.meetings = 3;         // and 2
    top.drawPoints = 2;
    top.lossPoints = 1;
    top.forfeitPoints = -1;
    p.tiers.push_back(top);
    Pool pool;
    pool.teams = {clubs[0], clubs[1], clubs[2], clubs[3]};
    pool.groups = {pool.teams};
    // The number the league gets when it is added further down.
    pool.leagueComps = {0};
    pool.groupSizes = {4};
    pool.nextGroupSizes = {4, 4};
    pool.fixedGroups = true;
    // Adds a copy, so the pool has to be complete here, as the pyramid has on the next line.
    p.pools.push_back(pool);
    c.pyramids.push_back(p);

    Competition league;
    league.name = "Ligue test 2027";
    league.shortName = "LT";
    league.kind = 1;
    league.pointsDraw = 2;
    league.pointsLoss = 1;
    league.pointsSpare = 5;
    league.setupLeague(pool.teams, 2, 1.0, 10.0, 1);
    // The scores are 0-1, 1-1 and 2-1: an away win, a draw and a home win. The matches come from
    // setupLeague, which must run first.
    for (int m = 0; m < 3; ++m) {
        MatchRes& res = league.matches[m];
        res.homeGoals = (int16_t)m;
        res.awayGoals = 1;
        res.played = 1;
        MEv ev;
        ev.match = m;
        ev.playerId = squadPlaceId(res.home, 9);
        ev.team = res.home;
        ev.minute = (uint8_t)(10 + m);
        league.events.push_back(ev);
    }
    c.season.competitions.push_back(league);
    Competition cup;
    cup.name = "Coupe test";
    cup.format = FMT_CUP;
    cup.kind = 6;
    // The second tie has -1, which is no team index, in place of an opponent.
    cup.addKOStage({{clubs[0], clubs[4]}, {clubs[1], -1}}, 1, 12.0, "Finale", true);
    c.season.competitions.push_back(cup);
    c.season.controlledTeams = {clubs[0]};
    c.season.date = 5.5;
    c.season.year = 2027;
    c.season.news = {"Une nouvelle", "Une autre"};
    c.season.spare = 3;

    // From here on, 0 as a competition means the league and 1 the cup; several roles share the
    // same one.
    c.cdfComp = 1;
    c.foreignCupComps = {1};
    c.uclComp = 0;
    c.euroSpots.lists[0] = {clubs[0]};
    c.euroSpots.lists[8] = {clubs[1]};
    UefaCountry france;
    france.code = "FRA";
    france.seasons[4] = 12.5f;
    france.current = 3.25f;
    c.uefaCountries.push_back(france);
    c.seasonSummaries = {"Champion : Club 1"};
    c.uclHolder = clubs[4];
    c.champions["FRA"] = clubs[1];
    c.cupWinners["ESP"] = clubs[4];
    c.runnersUp["FRA"] = clubs[2];
    c.intlType = 3;
    c.intlHosts = {0};
    g_intl.qualified = {0, 1};
    g_intl.finalTeams = 24;
    c.customDef.name = "Tournoi";
    c.customDef.teams = {clubs[0], clubs[1]};
    c.cdfHolder = clubs[2];
    c.manager.cash = 12345;
    c.manager.budget = 999;
    c.manager.staff.push_back(StaffMember{});
    // Entry 0 is the member just added only if the staff was empty before.
    std::strcpy(c.manager.staff[0].name, "Adjoint");
    c.manager.transfers.push_back(TransferRec{1, clubs[1], clubs[0], 300, 2026, "Transfert"});
    c.manager.offers.push_back(TransferOffer{squadPlaceId(clubs[0], 2), clubs[1], 500, 2});
    c.manager.trainingFocus = 2;
    c.manager.presidentRequests = 1;
    c.manager.assistantSubs = 1;
    c.manager.tvRights = 4242;
    c.manager.sponsorSeasons = 2;
    c.manager.jokerUsed = 1;
    c.manager.dncgWarnings = 1;
    c.manager.dncgWageCap = 7777;
    c.leagueCupComp = 1;
    c.megaCupComp = 1;
    c.regionCupWinners[3] = clubs[2];
    c.intlFormat = 1;
    c.honours.push_back(HonourRec{0, 2027, clubs[1], clubs[2]});
    c.honourVenues = {"Stade test"};
    c.uclFinalVenue = "Finale (Ville)";
    c.managerName = "Entraîneur";
    c.managerNation = World::nationIndex("FRA");
    c.managerSkin = 2;
    c.managerHair = 3;
    c.managerBirthplace = "Reims";
    c.managerBirthDay = 12;
    c.managerBirthMonth = 7;
    // Repeats the first of the two news texts above, leaving the second out.
    c.newsRead = {"Une nouvelle"};
    c.retiring = {squadPlaceId(clubs[0], 13)};
    c.euroOnly = false;
    c.u19CupRegionalComps = {0};
    c.youthUclEntrants = {clubs[5]};
    c.reconversions = {"Reconversion"};
    c.finalVenues[1] = "Stade neutre";
    c.cdfAskYear = 2027;
    c.regionSuperCups = {1, 0};
    c.regionChampions[2] = clubs[3];
    c.coachCalls.push_back(CoachCall{5, clubs[1], 3});
    c.coachLog = {"Campagne"};
    c.nlLevels.assign(NUM_NATIONS, 1);
    c.nlYear = 2026;
    c.opts[OPT_LEAGUE_PHASE] = 1;
    c.newEuroSpots.lists[16] = {clubs[2]};
    c.ueclHolder = clubs[5];
    c.coachCat = 2;
    c.life.happiness = 40;
    std::strcpy(c.life.partnerName, "Camille");
    c.loans.push_back(Loan{squadPlaceId(clubs[1], 3), clubs[1], clubs[0], 2027, 50, 0});
    CompArchRec arch;
    std::strcpy(arch.family, "Ligue test");
    arch.winner = clubs[1];
    c.compArchive.push_back(arch);
    c.clubArchive[clubs[0]].bestLevel = 0;
    c.editorCupComps = {1};
    c.editorCupWinners[72] = clubs[2];
    BallonEdition edition;
    edition.year = 2026;
    edition.menCount = 1;
    edition.men[0].team = clubs[1];
    c.ballonEditions.push_back(edition);
    SeasonAwards awards;
    awards.year = 2026;
    c.seasonAwards.push_back(awards);
    c.clubDebuts.push_back(ClubDebut{clubs[5], 2026});
    c.poleTeams = {made.centre};
    // The centre's second prospect, bound for the U15 side.
    c.poleRecruits = {{squadPlaceId(made.centre, 1), made.u15, 2028}};
    c.poleCupComp = 0;
    c.monthly.awardMonth = 2;
    c.monthly.playerGoals = {{1, 2}, {3, 4}};
    c.monthly.mediaCount = 4;
    c.monthly.cupNews = {{7, 8}};

    // Team and player fields the later sections carry.
    Team& user = g_world.teams[clubs[0]];
    user.captainId = squadPlaceId(clubs[0], 1);
    user.presName = "Présidente";
    user.presFemale = true;
    user.pressing = 2;
    user.reputation = 77;
    user.academyLevel = 3;
    user.merch.initialised = 1;
    user.merch.prices[2] = 25;
    user.tacticsSet = true;
    user.slotTactics[3].posOverride = 5;
    // The seventeen lowest bits, 131071, which 16 bits cannot hold.
    user.slotTactics[3].instrFlags = 0x1FFFF;
    user.honours = {"Champion : 2026"};
    user.savedEleven = {1, 2, 3};
    user.stadiumInfo.initialised = 1;
    user.shirtSponsor = "Sponsor";
    user.coeffPoints[4] = 1.5f;
    user.lastMatchDate = 4.0f;
    // Place 5 of the first club: position 1, ratings of 45, aged 23.
    Player& star = user.squad[5];
    star.female = true;
    star.wage = 250;
    star.contractYears = 3;
    star.birthPlace = "Lyon";
    // Named fields must follow the order of their declaration; those left out keep their defaults.
    star.history.push_back(PlayerSeason{.year = 2026, .apps = 30, .goals = 12, .assists = 4, .team = clubs[0], .yellowsOfSeason = 1});
    // Written over what initPositions left when the player was made.
    star.familiarity[POS_BU] = 77;
    star.learningPos = POS_BU;
    fillSmallMuseums(c, clubs);
}
