// Supporters' reactions: to every result (mood, trusts, crisis, protest and
// boycott, sporting rivalries, popular players), to transfers and to a new
// manager, and the fans' popularity of a player.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "club/extensions/supporters_index.h"
#include "club/extensions/supporters_internal.h"
#include "competition/competition.h"
#include "competition/kickoff.h"
#include "world/world.h"

namespace {

using supporter::clampInt;
using supporter::cut;

// The profile's fan base into its split and the stadium's supporter count.
void settle(SupporterProfile& p) {
    supporter::splitFanBase(p);
    if (g_world.validTeam(p.club)) g_world.teams[p.club].stadiumInfo.supporters = p.fanBase;
}

int seniorClub(int team) {
    const int parent = g_world.teams[team].parent;
    return parent >= 0 ? parent : team;
}

const MuseumPlayer* museumPlayer(const Career& career, int club, int playerId) {
    auto it = career.museums.find(club);
    if (it == career.museums.end()) return nullptr;
    for (const MuseumPlayer& p : it->second.players)
        if (p.id == playerId) return &p;
    return nullptr;
}

}  // namespace

namespace {

// The fans' popularity of a player from his personality record's bond with
// the club, 0 without one; `personalities`: whether the career keeps them.
int bondPopularity(const Career& career, int club, int playerId, bool personalities) {
    int p = 0;
    if (personalities) {
        const PersonalityState& state = career.personality;
        if (const PersonalityPlayer* record = personalityFind(state, playerId); record && record->bondCount != 0) {
            // His newest bond with the club counts: the bonds walked oldest
            // first in place, the first in his record, the others chained.
            const int senior = seniorClub(club);
            const PlayerClubRelation* newest = record->bond.club == senior ? &record->bond : nullptr;
            for (int32_t at = record->moreBonds; at >= 0; at = state.bonds[at].next)
                if (state.bonds[at].bond.club == senior) newest = &state.bonds[at].bond;
            if (newest)
                p = clampInt((record->traits.loyalty + record->traits.leadership - 100) / 10 + newest->popularity +
                                 newest->attachment / 10,
                             0, 100);
        }
    }
    return p;
}

int bondPopularity(const Career& career, int club, int playerId) {
    return bondPopularity(career, club, playerId, career.personalityEnabled());
}

// The club's museum, null when it keeps none.
const ClubHistory* museumOf(const Career& career, int club) {
    SupporterProfileIndex* const index = SupporterProfileIndex::current();
    if (index && !index->hasMuseum(career, club)) return nullptr;
    auto museum = career.museums.find(club);
    return museum != career.museums.end() ? &museum->second : nullptr;
}

// The fans' popularity of a squad's player from his goals, appearances,
// armband, nation and entries in the club's museum (`museum`, null none), at
// least `p`.
int squadPopularity(int club, const Player& player, int p, const ClubHistory* museum) {
    const Team& t = g_world.teams[club];
    const int playerId = player.id;
    int q = std::min(2 * player.goals, 25) + std::min<int>(player.apps, 25) + 15;
    if (t.captainId != 0 && t.captainId == playerId) q += 20;
    if (player.nation >= 0 && player.nation == t.nation) q += 5;
    if (museum)
        for (const MuseumPlayer& m : museum->players)
            if (m.id == playerId) {
                q += std::min(5 * m.seasonCount + m.apps / 15, 35);
                if (m.hallOfFame) q += 20;
            }
    return std::max(p, clampInt(q, 0, 100));
}

int squadPopularity(const Career& career, int club, const Player& player, int p) {
    return squadPopularity(club, player, p, museumOf(career, club));
}

// supporterFanPopularity of the squad's player at `at` for a profile that has
// no row for him yet.
int freshPopularity(const Career& career, int club, size_t at) {
    const std::vector<Player>& squad = g_world.teams[club].squad;
    const int playerId = squad[at].id;
    // The squad's last entry of the id counts, as in supporterFanPopularity.
    const Player* player = &squad[at];
    for (size_t i = at + 1; i < squad.size(); ++i)
        if (squad[i].id == playerId) player = &squad[i];
    return squadPopularity(career, club, *player, bondPopularity(career, club, playerId));
}

// The row of the squad's player at `at` when it is not the one the pass
// expected next: found through the index, or made for him (mostly his first
// result at the club). Apart from the pass, which stays small.
[[gnu::noinline]] SupporterPopularity* findOrAddRow(const Career& career, SupporterProfile& P, int club,
                                                    const std::vector<Player>& squad, size_t at) {
    const int id = squad[at].id;
    if (SupporterPopularity* row = supporter::popularityRow(P, id)) return row;
    SupporterPopularity fresh;
    fresh.playerId = id;
    fresh.popularityValue = (uint8_t)freshPopularity(career, club, at);
    // Room at once for the rest of the squad, mostly new too at a club's first result.
    supporter::roomFor(P.popularity, P.popularity.size() + (squad.size() - at));
    P.popularity.push_back(fresh);
    supporter::rowAdded(P);
    return &P.popularity.back();
}

// "Record : <crowd> spectateurs contre <opponent> (<competition>)."
std::string recordText(int crowd, const std::string& opponent, const std::string& competition) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, crowd).ptr;
    std::string text;
    text.reserve(40 + opponent.size() + competition.size());
    text.append("Record : ").append(digits, (size_t)(end - digits)).append(" spectateurs contre ");
    text.append(opponent).append(" (").append(competition).append(").");
    return text;
}

// A result counted on a player's row: his goals since the last counted, two
// points each and three at most, his matches, and the captain's point (a key
// no id equals when the armband does not count). A row of another season
// starts the season's counters.
inline void countRow(SupporterPopularity& row, const Player& player, int season, int64_t captain) {
    if (row.year != season) [[unlikely]] {
        row.year = (int16_t)season;
        row.goalsCounted = 0;
        row.appearances = 0;
        row.seasonsSeen = (int16_t)(row.seasonsSeen + 1);
    }
    const int goals = player.goals, apps = player.apps;
    const int scored = std::min(std::max(2 * (goals - row.goalsCounted), 0), 3);
    row.popularityValue = (uint8_t)std::min(row.popularityValue + scored + (player.id == captain ? 1 : 0), 100);
    row.appearances = (int16_t)apps;
    row.goalsCounted = (int16_t)goals;
}

// countRow for the squad's players from `from` on while each one's row is the
// row at `hint`, the next row then; where the player's row is elsewhere (or
// missing), the squad index he has. Kept apart from the result hook so that
// its few values stay in registers.
// A row of this season that has counted the player's goals and matches as
// they stand is left as it was by the count, unless the armband counts for
// him: the two counters side by side, read at once.
static_assert(offsetof(SupporterPopularity, appearances) == offsetof(SupporterPopularity, goalsCounted) + 2 &&
              offsetof(Player, apps) == offsetof(Player, goals) + 2);
// `Armband`: whether the captain's point counts (a win); else `captain` is a
// key no id equals and the test is left out.
template <bool Armband>
[[gnu::noinline]] size_t countInOrder(SupporterPopularity* rows, size_t rowCount, size_t& hint, const Player* squad,
                                      size_t from, size_t squadSize, int season, int64_t captain) {
    size_t at = hint;
    size_t i = from;
    const size_t steps = std::min(rowCount > at ? rowCount - at : 0, squadSize > i ? squadSize - i : 0);
    const size_t last = i + steps;
    for (; i < last; ++i, ++at) {
        const Player& player = squad[i];
        SupporterPopularity& row = rows[at];
        if (row.playerId != player.id) break;
        uint32_t counted, now;
        std::memcpy(&counted, &row.goalsCounted, sizeof counted);
        std::memcpy(&now, &player.goals, sizeof now);
        if (counted == now && row.year == season && (!Armband || player.id != captain)) continue;
        countRow(row, player, season, Armband ? captain : INT64_MIN);
    }
    hint = at;
    return i;
}

// Whether the first `count` players of a squad have distinct ids.
bool distinctIds(const Player* squad, size_t count) {
    static std::vector<int32_t> ids;   // scratch: the season is single-threaded
    ids.resize(count);
    for (size_t i = 0; i < count; ++i) ids[i] = squad[i].id;
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// The rows of a profile that has none yet, for a squad of distinct ids: each
// player's in squad order, as the pass would append them one by one, without
// looking each up first. Their index is made when next searched.
void addSquadRows(const Career& career, SupporterProfile& P, int club, const std::vector<Player>& squad) {
    supporter::roomFor(P.popularity, squad.size());
    // Asked once for the squad: nothing below opens a museum or changes the layers kept.
    const bool personalities = career.personalityEnabled();
    const ClubHistory* const museum = museumOf(career, club);
    for (const Player& player : squad) {
        SupporterPopularity fresh;
        fresh.playerId = player.id;
        fresh.popularityValue = (uint8_t)squadPopularity(
            club, player, bondPopularity(career, club, player.id, personalities), museum);
        P.popularity.push_back(fresh);
    }
    P.popularityIndex.clear();
}

}  // namespace

namespace supporter {

void writeRecordTexts(const Career& career, SupporterProfile& p) {
    // Written into the strings' own room (a club beats its record again and again).
    const std::vector<Competition>& competitions = career.season.competitions;
    const int c = p.recordCompetition;
    if (c >= 0 && c < (int)competitions.size()) p.recordCompetitionName.assign(cutView(competitions[c].name, 95));
    if (g_world.validTeam(p.recordOpponent))
        p.recordOpponentName.assign(cutView(g_world.teams[p.recordOpponent].name, 63));
    const std::string kickoff = kickoffText(c, p.recordMatch, true);
    p.recordKickoff.assign(cutView(kickoff, 63));
}

}  // namespace supporter

int supporterFanPopularity(const Career& career, int club, int playerId) {
    if (!g_world.validTeam(club)) return 0;
    const int p = bondPopularity(career, club, playerId);
    const Team& t = g_world.teams[club];
    SupporterProfile* stored = nullptr;
    if (const SupporterProfileIndex* index = SupporterProfileIndex::current()) stored = index->find(&career, club);
    if (!stored) {
        auto profile = career.supporters.profiles.find(club);
        if (profile != career.supporters.profiles.end()) stored = const_cast<SupporterProfile*>(&profile->second);
    }
    if (stored)
        if (const SupporterPopularity* row = supporter::popularityRow(*stored, playerId))
            return std::max<int>(p, row->popularityValue);
    const Player* player = nullptr;
    for (const Player& x : t.squad)
        if (x.id == playerId) player = &x;
    if (!player) return p;
    return squadPopularity(career, club, *player, p);
}

void Career::supportersOnMatchEnd(int competition, int match) {
    if (!supportersEnabled() || competition < 0 || match < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (match >= (int)comp.matches.size()) return;
    supporter::resultReported(*this, competition, match);
    const MatchRes m = comp.matches[match];
    // Asked for again after the match (see supportersPrepareMatch): the
    // lines load side by side instead of one read after another.
    supporter::prefetchKnown(*this, m.home);
    supporter::prefetchKnown(*this, m.away);
    supporter::prefetchNextLists(*this, competition, match);
    if (!m.played || !supporter::eligibleClub(m.home) || !supporter::eligibleClub(m.away)) return;
    SupporterProfile& H = supportersProfile(m.home);
    SupporterProfile& A = supportersProfile(m.away);
    supporter::prefetchProfile(H);
    supporter::prefetchProfile(A);
    const uint64_t key = supporter::fixtureKey(competition, match);

    const SupporterGate* gate = supporter::prepareGate(*this, competition, match, -1, m, H);
    const auto homeGates = [](const SupporterProfile& p) { return (size_t)std::max(p.homeLeagueMatches, 0) + 2; };
    if (gate && !m.neutral) supporter::roomFor(H.countedGates, homeGates(H));
    if (gate && !m.neutral && supporter::once(H.countedGates, key)) {
        const int crowd = gate->crowd;
        SupporterProfileIndex* const index = SupporterProfileIndex::current();
        if (m.home == userTeam || (index ? index->hasMuseum(*this, m.home) : museums.count(m.home) > 0))
            museumAttendance(competition, match, crowd);
        H.homeMatches += 1;
        H.homeAttendance += crowd;
        H.bestAttendance = std::max(H.bestAttendance, crowd);
        H.lowestAttendance = H.homeMatches == 1 ? crowd : std::min(H.lowestAttendance, crowd);
        if (crowd > H.recordAttendance) {
            H.recordAttendance = crowd;
            H.recordYear = year;
            H.recordDate = season.date;
            H.recordOpponent = m.away;
            H.recordCompetition = competition;
            H.recordMatch = match;
            // A league's fixtures keep their rounds and kick-offs: the texts of a
            // league record wait for the advance's end, when the club has beaten
            // its record for the last time in it. A cup's round may yet be
            // joined by another in its week, which moves its kick-off.
            const bool fixedKickoff = comp.format == FMT_LEAGUE && comp.stages.size() == 1;
            if (!fixedKickoff || !index || !index->recordBeaten(this, m.home, &H)) {
                supporter::writeRecordTexts(*this, H);
                if (index) index->recordWritten(m.home);
            }
            supportersEvent(m.home, SUP_RECORD, recordText(crowd, g_world.teams[m.away].name, comp.name),
                            gate->atmosphere, 0, competition, match, 0);
        }
    }

    for (int side = 0; side < 2; ++side) {
        const int club = side == 0 ? m.home : m.away;
        const int opponent = side == 0 ? m.away : m.home;
        const int own = side == 0 ? m.homeGoals : m.awayGoals;
        const int against = side == 0 ? m.awayGoals : m.homeGoals;
        SupporterProfile& P = side == 0 ? H : A;
        supporter::roomFor(P.seenFixtures, 2 * homeGates(P));
        if (!supporter::once(P.seenFixtures, key)) continue;
        const bool shootOut = m.homePens >= 0;
        const int ownPens = side == 0 ? m.homePens : m.awayPens;
        const int otherPens = side == 0 ? m.awayPens : m.homePens;
        const bool won = own > against || (own == against && shootOut && ownPens > otherPens);
        const bool lost = own < against || (own == against && shootOut && ownPens < otherPens);
        P.defeatStreak = lost ? P.defeatStreak + 1 : 0;
        P.winStreak = won ? P.winStreak + 1 : 0;
        int d = won ? 2 : lost ? -2 : 0;
        if (P.defeatStreak >= 3) d -= 2;
        if (d < 0 && P.loyalty >= 76) d += 1;
        const int s = P.satisfaction + d;
        P.satisfaction = clampInt(s, 0, 100);
        P.coachTrust = clampInt(P.coachTrust + d, 0, 100);
        if (won && P.winStreak >= 4) P.fanBase += std::max(P.fanBase / 400, 1);
        if (P.defeatStreak >= 6)
            P.fanBase = std::max(P.fanBase - (100 - P.loyalty) * P.fanBase / 10000, 50);
        if (club == userTeam) {
            if (manager.cash < 0) P.boardTrust = std::max(P.boardTrust - 2, 0);
            // A sporting director in post colours how the fans judge his signings and his coach.
            if (sporting.active && sporting.attached) {
                const int relation = sporting.coachRelation;
                P.transferTrust = clampInt((relation + 4 * P.transferTrust) / 5, 0, 100);
                P.coachTrust = clampInt((relation + 4 * P.coachTrust) / 5, 0, 100);
            }
        }
        const bool crisis = s < 35 || P.boardTrust < 30 || P.transferTrust <= 24;
        if (crisis) P.crisisMatches += 1;
        else P.crisisMatches = P.crisisMatches - 2 > 0 ? P.crisisMatches - 2 : 0;
        const int n = P.crisisMatches;
        int target = n < 3 ? 0 : n <= 5 ? 1 : n <= 9 ? 2 : n <= 13 ? 3 : 4;
        if (P.patience >= 71) target = std::max(target - 1, 0);
        if (!crisis && P.protest > 0) {
            P.protest -= 1;
        } else if (target > P.protest) {
            P.protest = target;
            supportersEvent(club, SUP_PROTEST, "La contestation monte progressivement dans les tribunes.", 18 * target,
                            2, competition, match, 0);
        }
        if (P.boycottMatches > 0 && side == 0) {
            P.boycottMatches -= 1;
            if (P.boycottMatches == 0) {
                P.protest = std::min(P.protest, 3);
                P.grievance = 0;
                supportersEvent(club, SUP_PROTEST, "Fin du boycott : retour progressif du public.", 40, 0, -1, -1, 0);
            }
        } else if (P.boycottMatches == 0 && P.grievance) {
            if (P.boardTrust <= 14 && P.satisfaction <= 19 && P.patience <= 34 && P.crisisMatches >= 12) {
                P.protest = 5;
                P.boycottMatches = 2;
                supportersEvent(club, SUP_BOYCOTT, "Boycott exceptionnel annoncé pour deux rencontres à domicile.", 90,
                                2, competition, match, 0);
            } else if (P.protest == 4 && P.crisisMatches >= 16) {
                P.boycottMatches = 1;
                supportersEvent(club, SUP_BOYCOTT, "Boycott partiel annoncé pour le prochain match à domicile.", 65, 1,
                                competition, match, 0);
            }
        }
        if (m.decisive && std::abs(own - against) <= 1) supporter::rivalry(P, opponent, 45, 2, year);
        for (SupporterRivalry& r : P.rivalries)
            if (r.otherClub == opponent && r.meetings >= 3) r.intensity = std::min(r.intensity + 2, 100);

        // The squad's rows, read through locals: nothing in the pass but a new
        // row changes the rows' list, and nothing changes the squad.
        const Team& t = g_world.teams[club];
        const Player* const squad = t.squad.data();
        const size_t squadSize = t.squad.size();
        // The armband counts after a win; a key no id equals otherwise.
        const int64_t captain = won && t.captainId != 0 ? (int64_t)t.captainId : INT64_MIN;
        // A club's first result: the whole squad is new to its supporters.
        if (P.popularity.empty() && squadSize > 0 && distinctIds(squad, squadSize))
            addSquadRows(*this, P, club, t.squad);
        // Rows were appended in squad order: the next row is mostly the next
        // player's. Where it is not, his row is found or made for him.
        size_t hint = 0;
        const auto count = captain == INT64_MIN ? countInOrder<false> : countInOrder<true>;
        for (size_t i = count(P.popularity.data(), P.popularity.size(), hint, squad, 0, squadSize, year, captain);
             i < squadSize; i = count(P.popularity.data(), P.popularity.size(), hint, squad, i + 1, squadSize, year, captain)) {
            SupporterPopularity* row = findOrAddRow(*this, P, club, t.squad, i);
            countRow(*row, squad[i], year, captain);
            hint = (size_t)(row - P.popularity.data()) + 1;
        }
        if (P.popularity.size() > 180) {
            P.popularity.erase(P.popularity.begin(), P.popularity.end() - 180);
            P.popularityIndex.clear();
        }
        settle(P);
    }
}

void Career::supportersOnTransfer(const Player& player, int fromClub, int toClub, int fee) {
    if (!supportersEnabled()) return;
    for (const Loan& loan : loans)
        if (loan.playerId == player.id) return;
    const bool fromOk = supporterEligible(fromClub), toOk = supporterEligible(toClub);
    if (fromOk && toOk && seniorClub(fromClub) == seniorClub(toClub)) return;
    if (fromOk) {
        SupporterProfile& F = supportersProfile(fromClub);
        const Team& t = g_world.teams[fromClub];
        const bool captain = t.captainId != 0 && t.captainId == player.id;
        int u = std::min(player.apps / 4 + 2 * player.goals + (captain ? 15 : 0), 100);
        u = std::max(u, supporterFanPopularity(*this, fromClub, player.id));
        const int value = player.value();
        if (u < 70) {
            if (fee >= value) F.transferTrust = std::min(F.transferTrust + 2, 100);
        } else {
            bool successor = false;
            for (const Player& x : t.squad)
                if (x.id != player.id && x.pos == player.pos && x.overall() >= player.overall() - 5) successor = true;
            const int c = (player.age < 32 ? 25 : 15) - (successor ? 5 : 0) - (fee >= value ? 6 : 0) +
                          (player.morale >= 40 ? 5 : 0) - 5;
            const int k = std::max(c, 0);
            F.transferTrust = clampInt(F.transferTrust - k, 0, 100);
            F.boardTrust = clampInt(F.boardTrust - k / 2, 0, 100);
            if (c > 14) {
                F.grievance = 1;
                F.grievanceYear = year;
                supportersEvent(fromClub, SUP_PROTEST,
                                "La vente de " + player.name + " inquiète le public ; prix et succession examinés.", u,
                                3, -1, -1, player.id);
            }
        }
    }
    if (toOk) {
        SupporterProfile& T = supportersProfile(toClub);
        const MuseumPlayer* past = museumPlayer(*this, toClub, player.id);
        if (past && (past->apps > 49 || past->hallOfFame)) {
            T.satisfaction = std::min(T.satisfaction + 10, 100);
            T.fanBase += std::max(T.fanBase / 50, 1);
            T.celebration = 3;
            supportersEvent(toClub, SUP_LEGEND_BACK, "Retour de " + player.name + ", une figure appréciée du club.", 85,
                            1, -1, -1, player.id);
        } else {
            const Team& t = g_world.teams[toClub];
            int e = 1;
            if (player.overall() > t.strength + 3) e = 5;
            else if (player.age > 21) e = 1;
            else if (player.nation >= 0 && player.nation == t.nation) e = 3;
            T.transferTrust = clampInt(T.transferTrust + e, 0, 100);
            if (e >= 3) T.fanBase += std::max(T.fanBase / 200, 1);
        }
        settle(T);
    }
}

void Career::supportersOnManagerChange(int team, const std::string& name) {
    if (!supportersEnabled() || !supporterEligible(team)) return;
    SupporterProfile& p = supportersProfile(team);
    const std::string stored = cut(name, 63);
    if (stored == p.managerName) return;
    if (!p.managerName.empty()) {
        p.coachTrust = std::min(50 + std::max(p.satisfaction / 8, -50), 100);
        p.boardTrust = clampInt(p.boardTrust + (p.satisfaction < 35 ? 5 : 0) - 2, 0, 100);
    }
    p.managerName = stored;
}
