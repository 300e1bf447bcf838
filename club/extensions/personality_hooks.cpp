// The steps that change personalities: the month, each fixture, the season
// end, moves, retirements, decisions, mentors and scouting, and the pruning
// at the end of the season change (see personality.h).
#include <algorithm>
#include <cstring>
#include <deque>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "competition/competition.h"
#include "platform/progress.h"
#include "world/player.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

using namespace personality_detail;

namespace {

// The squad player with an id; null when he is not in the squad.
Player* squadPlayer(Team& team, int playerId) {
    for (Player& p : team.squad)
        if (p.id == playerId) return &p;
    return nullptr;
}

void addMorale(Player& p, int delta, int low = 0) {
    p.morale = (uint8_t)std::clamp((int)p.morale + delta, low, 100);
}

// Whether a finished competition of the season, other than a kind-12 one, was
// won by the side.
bool wonTitle(const Career& career, int team) {
    for (const Competition& c : career.season.competitions)
        if (c.finished && c.winner == team && c.kind != 12) return true;
    return false;
}

}  // namespace

namespace {

// Whether the club's packed squad stands for the squad as it is and was made
// after the month step `stamp` (hotClub's test, the squad's print taken last).
bool monthDone(const Career& career, int club, int stamp) {
    const PersonalityState& state = career.personality;
    if (g_personalitySlowSteps || club < 0 || (size_t)club >= state.hotClubs.size()) return false;
    const PersonalityClubHot& hot = state.hotClubs[(size_t)club];
    const Team& t = g_world.teams[club];
    if (hot.month != stamp || hot.generation != state.generation || hot.size != t.squad.size()) return false;
    return hotClub(career, club) == &hot;
}

// How many players of a squad share a nation, counted once for each nation
// asked about in a step.
struct NationCounts {
    static constexpr int KEPT = 8;
    int nations[KEPT];
    int counts[KEPT];
    int kept = 0;
    int of(const std::vector<Player>& squad, int nation) {
        for (int i = 0; i < kept; ++i)
            if (nations[i] == nation) return counts[i];
        int n = 0;
        for (const Player& o : squad) n += o.nation == nation;
        if (kept < KEPT) nations[kept] = nation, counts[kept++] = n;
        return n;
    }
};

}  // namespace

void Career::personalityMonth(int club) {
    if (!personalityEnabled() || !activeClub(club)) return;
    const int stamp = monthStamp(*this);
    // Once a month has been handled, each player's bond carries its stamp and
    // a second pass changes nothing: while the club's packed squad stands and
    // was made after this month's pass, the pass is skipped (every fixture of
    // a club asks for it).
    if (monthDone(*this, club, stamp)) return;
    Team& t = g_world.teams[club];
    // With its captain in the squad, making the club ready only makes its
    // players' records, which the loop below does player by player; without
    // one, the records are all made before he is chosen.
    if (t.captainId == 0 || !squadPlayer(t, t.captainId)) personalityInitClub(club);
    const uint32_t coach = club == userTeam ? hashStr(managerName) : 0;
    const ClubSide side = clubSide(*this, club);
    // Each player's packed place is made as his record is left: nothing
    // later in the pass changes another player's record or bond.
    const bool packing = packsSquad(*this, club);
    bool packed = packing;
    uint64_t places[HOT_MAX_PACKED];
    NationCounts nations;
    PersonalityState& state = personality;
    // The squad's packed places as they stood before the pass, when they
    // stand: a place whose record and bond the pass finds ready, and whose
    // traits and coach relation it leaves (no mentor, no decision, never the
    // user's club), keeps all but its adaptation and its benched flag.
    const PersonalityClubHot* const before = packing ? hotClub(*this, club) : nullptr;
    // Nothing in the pass adds to the squad or takes from it.
    Player* const squad = t.squad.data();
    const size_t n = t.squad.size();
    for (size_t i = 0; i < n; ++i) {
        Player& p = squad[i];
        if (packing) places[i] = HOT_LIVE;
        if (p.id <= 0) continue;
        PersonalityPlayer* ready = readySideRecord(state, side, p);
        PersonalityPlayer& r = ready ? *ready : sideRecord(*this, side, p);
        PlayerClubRelation* found = firstBond(state, r, side.bondKey);
        PlayerClubRelation& b = found ? *found : sideBond(*this, side, r);
        // Read before anything of the pass: later writes may mark the squad stale.
        const bool kept = before && ready && found;
        const uint64_t was = kept ? hotPlace(state, *before, (int)i) : HOT_LIVE;
        if (b.lastMonth >= stamp) {
            if (kept)
                places[i] = was;
            else if (packing)
                packed &= packPlace(state, r, club, side.bondKey, places[i]);
            continue;
        }
        const bool mentored = b.mentorId != 0;
        b.lastMonth = stamp;
        PlayerPersonality& tr = r.traits;
        if (club == userTeam && coach != 0 && b.coachHash != 0 && (uint32_t)b.coachHash != coach)
            b.coachBond = clamp100(tr.professionalism / 5 - tr.sensitivity / 10 + 50);
        b.coachHash = (int32_t)coach;
        const int newApps = p.apps - b.lastAppearances;
        const bool played = newApps > 0;
        const int pl = std::clamp(newApps, 0, 2);
        if (b.adaptation < 100) {
            const int compatriots = nations.of(t.squad, p.nation) - 1;
            const int c = 3 + std::min(compatriots, 3);
            const int v = b.adaptation + c + tr.adaptability / 20 + pl + (b.mentorId ? 1 : 0) + (p.morale > 65 ? 1 : 0) +
                          (p.age >= 25 ? 1 : 0);
            b.adaptation = clamp100(v);
            addMorale(p, tr.adaptability >= 60 ? 1 : -1);
            if (v >= 100)
                personalityEvent(r, club, PEV_ADAPTED, p.name + personalitySentence(PEV_ADAPTED));
        } else if (tr.loyalty >= 75 && p.morale <= 59) {
            addMorale(p, 1);
        }
        if (b.mentorId) {
            const Player* mentor = squadPlayer(t, b.mentorId);
            if (!mentor || p.age >= 24) {
                b.mentorId = 0;
            } else if (stamp % 3 == 0) {
                const PlayerPersonality m = personalityTraits(*this, *mentor);
                if (tr.professionalism < m.professionalism - 10) tr.professionalism = std::min(tr.professionalism + 1, 100);
                if (tr.leadership < m.leadership - 15) tr.leadership = std::min(tr.leadership + 1, 100);
            }
        }
        if (tr.loyalty >= 70 || played) b.attachment = clamp100(b.attachment + 1);
        b.influence = clamp100((b.attachment + tr.leadership) / 2 + (b.captain ? 10 : 0));
        b.popularity = clamp100(b.popularity + std::clamp(p.goals - b.lastGoals, 0, 3) + (played && b.captain ? 1 : 0) +
                                (played && tr.loyalty >= 80 ? 1 : 0));
        bool decided = false;
        if (p.injury > 0) {
            b.benchMonths = 0;
        } else {
            p.condition = (uint8_t)std::min(p.condition + tr.professionalism / 40, 100);
            if (played || tr.ambition < 76) {
                b.benchMonths = 0;
            } else {
                const bool already = b.benchMonths > 0;
                ++b.benchMonths;
                // A bench decision that cannot hurt him (the decision's first
                // test) leaves his record and bond as they are: it is made
                // only when it may act, or when finding his bond for it could
                // do more than find this one.
                const bool quiet = tr.sensitivity + tr.ambition - tr.loyalty < 95 && !side.own && r.club == club &&
                                   side.relation == side.bondKey && found;
                if (already && !quiet) {
                    personalityDecision(p, club, PDEC_BENCH);
                    decided = true;
                }
            }
        }
        // personalityDecision may have appended to the record's bonds: find it again.
        PlayerClubRelation* again = decided || !found ? firstBond(state, r, side.bondKey) : &b;
        PlayerClubRelation& bond = again ? *again : sideBond(*this, side, r);
        if (tr.ambition >= 80 && tr.loyalty <= 49 && bond.stagnation >= 2 && bond.attachment <= 64 && !bond.wantsMove) {
            bond.wantsMove = 1;
            personalityEvent(r, club, PEV_WANTS_MOVE, p.name + personalitySentence(PEV_WANTS_MOVE));
        }
        bond.lastAppearances = p.apps;
        bond.lastGoals = p.goals;
        if (kept && !decided && !mentored)
            places[i] = monthPlace(was, tr, bond);
        else if (packing)
            packed &= packPlace(state, r, club, side.bondKey, places[i]);
    }
    if (packed)
        storeHotClub(*this, club, stamp, places);
    else
        fillHotClub(*this, club, stamp);
}

namespace {

// The result step of a club whose packed squad stands: the same changes as the
// full step below, reading the squad's records only for a captain's bond and a
// player whose tension makes an event.
void packedMatchEnd(Career& career, const PersonalityClubHot& hot, int club, bool ok) {
    PersonalityState& state = career.personality;
    Team& t = g_world.teams[club];
    const int n = (int)t.squad.size();
    int leaders = 2;
    for (int i = 0; !ok && i < n; ++i) {
        const uint64_t place = hotPlace(state, hot, i);
        bool leader = hotLeader(place);
        if (hotLive(place)) {
            const Player& p = t.squad[i];
            const int32_t at = recordIndex(state, p);
            const PlayerPersonality tr = at >= 0 ? state.players[at].traits : generatePersonality(p);
            leader = tr.loyalty >= 65 && tr.leadership >= 80;
        }
        if (leader) {
            leaders = 1;
            break;
        }
    }
    ClubSide side;   // worked out for the first record read
    // Held here: a morale written is a byte, which could otherwise be any of them.
    Player* const squad = t.squad.data();
    const uint8_t* const places = state.hotPlaces.data() + (size_t)hot.at * HOT_PLACE_BYTES;
    // A place's flags and loyalty lie in its fifth and sixth bytes (the bits
    // from 32 on); a place with an id above 0 is never one without a record.
    const auto flags = [places](int i) {
        const uint8_t* at = places + (size_t)i * HOT_PLACE_BYTES + 4;
        return (uint64_t)(at[0] | at[1] << 8) << 32;
    };
    if (ok) {
        for (int i = 0; i < n; ++i) {
            Player& p = squad[i];
            if (p.id <= 0) continue;
            addMorale(p, 1, 10);
            if (places[(size_t)i * HOT_PLACE_BYTES + 4] & (uint8_t)(HOT_CAPTAIN >> 32)) {
                if (side.club < 0) side = clubSide(career, club);
                PlayerClubRelation& b = sideBond(career, side, sideRecord(career, side, p));
                b.influence = clamp100(b.influence + 1);
            }
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        Player& p = squad[i];
        if (p.id <= 0) continue;
        const uint64_t place = flags(i);
        int delta = -std::max(0, leaders - hotLoyaltyHalves(place));
        if (place & HOT_SENSITIVE) {
            if (place & HOT_COACH_LOW) --delta;
            addMorale(p, delta, 10);
            if (place & HOT_TENSE) {
                if (side.club < 0) side = clubSide(career, club);
                career.personalityEvent(sideRecord(career, side, p), club, PEV_TENSION,
                                        p.name + personalitySentence(PEV_TENSION));
            }
        } else {
            addMorale(p, delta, 10);
        }
    }
}

// The club's packed squad right after its month step: that step found it
// standing for the squad (and skipped) or has just made it, unless it is stale
// or the club's squads are never packed.
const PersonalityClubHot* monthHot(const Career& career, int club) {
    const PersonalityState& state = career.personality;
    if (g_personalitySlowSteps || (size_t)club >= state.hotClubs.size()) return nullptr;
    const PersonalityClubHot& hot = state.hotClubs[(size_t)club];
    if (hot.generation != state.generation || hot.month != monthStamp(career) ||
        hot.size != g_world.teams[club].squad.size())
        return nullptr;
    return &hot;
}

}  // namespace

void Career::personalityMatchEnd(int competition, int match) {
    if (!personalityEnabled()) return;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size() || !comp.matches[match].played) return;
    if (personality.seenYear != year) {
        personality.seenMatches.clear();
        personality.seenYear = year;
    }
    if (!personalityMarkSeen(personality, competition, match)) return;
    const MatchRes m = comp.matches[match];
    for (int side = 0; side < 2; ++side) {
        const int club = side == 0 ? m.home : m.away;
        openLearning(*this, side, club, nullptr);
        if (!activeClub(club)) continue;
        Team& t = g_world.teams[club];
        personalityMonth(club);
        const bool ok = (side == 0 ? m.homeGoals >= m.awayGoals : m.awayGoals >= m.homeGoals);
        if (const PersonalityClubHot* hot = monthHot(*this, club)) {
            packedMatchEnd(*this, *hot, club, ok);
            openLearning(*this, side, club, hot);
            continue;
        }
        const ClubSide sideNow = clubSide(*this, club);
        // After a defeat, a loyal leader in the squad softens the blow.
        int leaders = 2;
        for (size_t i = 0; !ok && i < t.squad.size(); ++i) {
            const Player& p = t.squad[i];
            const int32_t at = recordIndex(personality, p);
            const PlayerPersonality tr = at >= 0 ? personality.players[at].traits : generatePersonality(p);
            if (tr.loyalty >= 65 && tr.leadership >= 80) {
                leaders = 1;
                break;
            }
        }
        for (Player& p : t.squad) {
            if (p.id <= 0) continue;
            PersonalityPlayer& r = sideRecord(*this, sideNow, p);
            PlayerClubRelation& b = sideBond(*this, sideNow, r);
            const PlayerPersonality& tr = r.traits;
            bool calm = true;
            int delta = 0;
            if (ok) {
                delta = 1;
                calm = tr.sensitivity < 85;
            } else {
                delta = -std::max(0, leaders - tr.loyalty / 50);
                if (tr.sensitivity >= 85) {
                    if (b.coachBond < 35) --delta;
                    calm = false;
                }
            }
            addMorale(p, delta, 10);
            if (ok && b.captain) b.influence = clamp100(b.influence + 1);
            if (!ok && !calm && tr.professionalism < 40 && b.benchMonths > 2)
                personalityEvent(r, club, PEV_TENSION, p.name + personalitySentence(PEV_TENSION));
        }
        fillHotClub(*this, club, monthStamp(*this));
        openLearning(*this, side, club, hotClub(*this, club));
    }
    prefetchNextSquads(*this, competition, match);
}

void Career::personalitySeasonEnd() {
    if (!personalityEnabled()) return;
    newHotGeneration(personality);
    const int teams = (int)g_world.teams.size();
    for (int team = 0; team < teams; ++team) {
        progressAt((uint64_t)team, (uint64_t)teams);
        if (!activeClub(team) || !g_world.teams[team].squadReady) continue;
        personalityInitClub(team);
        Team& t = g_world.teams[team];
        const int tier = t.baseTier;
        const int level = tier >= 0 ? tier : teamLevel(team);
        const bool title = wonTitle(*this, team);
        for (Player& p : t.squad) {
            if (p.id <= 0) continue;
            PersonalityPlayer& r = personalityPlayer(p, team);
            if (r.nextSeasonEnd > year) continue;
            r.nextSeasonEnd = year + 1;
            r.age = p.age;
            PlayerClubRelation& b = personalityRelation(r, team);
            PlayerPersonality& tr = r.traits;
            if (b.seasons < 255) ++b.seasons;
            if (b.lastLevel < 0 || level >= b.lastLevel) {
                if (b.stagnation < 255) ++b.stagnation;
            } else {
                b.stagnation = 0;
                b.wantsMove = 0;
                b.attachment = clamp100(b.attachment + 4);
            }
            if (b.lastLevel >= 0 && level > b.lastLevel && tr.loyalty >= 75) {
                b.attachment = clamp100(b.attachment + 2);
                addMorale(p, 2);
            }
            b.lastLevel = level;
            int attachmentBonus = 2, popularityBonus = 0;
            if (title) {
                b.stagnation = 0;
                b.wantsMove = 0;
                attachmentBonus = 6;
                popularityBonus = 3;
            }
            const int s = b.attachment + attachmentBonus + (b.captain ? 2 : 0);
            b.attachment = clamp100(s);
            b.popularity = clamp100(b.popularity + popularityBonus + (tr.loyalty >= 75 ? 1 : 0));
            if (p.age >= 24 && p.age <= 33) tr.leadership = clamp100(tr.leadership + (b.captain ? 2 : 1));
            if (p.age >= 22 && tr.professionalism < 85) ++tr.professionalism;
            if (p.age >= 25 && tr.sensitivity > 20) --tr.sensitivity;
            if (s >= 80) personalityEvent(r, team, PEV_ATTACHED, p.name + personalitySentence(PEV_ATTACHED));
            if (tr.leadership >= 80 && tr.leadership <= 82)
                personalityEvent(r, team, PEV_VOICE, p.name + personalitySentence(PEV_VOICE));
            PlayerClubRelation& bond = personalityRelation(r, team);
            bond.lastAppearances = 0;
            bond.lastGoals = 0;
        }
    }
    // Every squad's traits and bonds have moved: no packed squad stands.
    newHotGeneration(personality);
}

void Career::personalityTransfer(const Player& player, int from, int to) {
    if (!personalityEnabled()) return;
    PersonalityPlayer& r = personalityPlayer(player, from);
    staleHotClub(personality, from);
    staleHotClub(personality, to);
    r.club = to;
    if (!activeClub(to)) return;
    const bool known = findBond(personality, &r, to) != nullptr;
    PlayerClubRelation& b = personalityRelation(r, to);
    b.coachBond = 60;
    b.benchMonths = 0;
    b.wantsMove = 0;
    b.mentorId = 0;
    b.lastAppearances = player.apps;
    b.lastGoals = player.goals;
    b.lastMonth = -1;
    b.onLoan = 0;
    for (const Loan& loan : loans)
        if (loan.playerId == player.id && loan.borrowerClub == to) b.onLoan = 1;
    const bool sameClub = personalityRelationClub(from) == personalityRelationClub(to);
    if (!sameClub && !known) {
        b.attachment = b.popularity = 20;
        const int nation = g_world.teams[to].nation;
        b.adaptation = player.nation < 0 || player.nation == nation ? 100 : std::min(r.traits.adaptability / 3, 60) + 10;
    }
    if (sameClub) b.clubTrained = 1;
}

void Career::personalityRetire(const Player& player, int club) {
    if (!personalityEnabled()) return;
    PersonalityPlayer& r = personalityPlayer(player, club);
    r.retired = 1;
    r.age = player.age;
    personalityEvent(r, club, PEV_RETIRED, player.name + personalitySentence(PEV_RETIRED));
}

void Career::personalityDecision(Player& player, int club, int kind) {
    if (!personalityEnabled()) return;
    PersonalityPlayer& r = personalityPlayer(player, club);
    PlayerClubRelation& b = personalityRelation(r, club);
    const PlayerPersonality& t = r.traits;
    const int S = t.sensitivity;
    int hurt = std::max(0, (S - 40) / 20);
    if (kind == PDEC_BENCH) {
        const int v = S + t.ambition - t.loyalty;
        if (v < 95) return;
        hurt = (v - 70) / 25;
    } else if (kind == PDEC_SUBSTITUTION && t.professionalism >= 75) {
        if (S < 80) return;
        hurt -= 1;
    } else if (S < 60) {
        return;
    }
    const int m = monthStamp(*this);
    if (b.lastDecisionMonth >= m) return;
    b.lastDecisionMonth = m;
    addMorale(player, -hurt, 10);
    b.coachBond = clamp100(b.coachBond - hurt);
    if (hurt < 2) return;
    const int which = kind == PDEC_BENCH || kind == PDEC_SUBSTITUTION || kind == PDEC_ARMBAND ? kind : PDEC_CONTRACT;
    personalityEvent(r, club, PEV_DECISION, player.name + personalitySentence(PEV_DECISION, which));
}

bool Career::personalityMentor(int club, int youngId, int mentorId, std::string& err) {
    if (!personalityEnabled() || club < 0 || club != userTeam || !g_world.validTeam(club)) {
        err = "Mentorat réservé au club dirigé.";
        return false;
    }
    Team& t = g_world.teams[club];
    Player* young = squadPlayer(t, youngId);
    const Player* mentor = mentorId != 0 ? squadPlayer(t, mentorId) : nullptr;
    if (!young || young->age > 23 || youngId == mentorId || (mentorId != 0 && (!mentor || mentor->age < 25))) {
        err = "Choisir un jeune de 23 ans maximum et un mentor de 25 ans minimum dans le même effectif.";
        return false;
    }
    std::string sentence;
    if (mentorId == 0) {
        sentence = young->name + personalitySentence(PEV_MENTOR);
    } else {
        const PlayerPersonality m = personalityTraits(*this, *mentor);
        if (m.professionalism < 60 || m.leadership < 60) {
            err = "Le mentor doit être professionnel et capable de guider le groupe.";
            return false;
        }
        sentence = young->name + " est accompagné par " + mentor->name;
    }
    PersonalityPlayer& r = personalityPlayer(*young, club);
    personalityRelation(r, club).mentorId = mentorId;
    err = sentence;
    personalityEvent(r, club, PEV_MENTOR, sentence);
    return true;
}

void Career::personalityScout(const Player& player, int club, int precision, int observation) {
    if (!personalityEnabled()) return;
    PersonalityPlayer& r = personalityPlayer(player, club);
    r.scoutObservation = (uint8_t)std::max<int>(r.scoutObservation, clamp100(observation));
    r.scoutPrecision = (uint8_t)std::max<int>(r.scoutPrecision, clamp100(precision));
}

void personalityPrune(Career& career) {
    PersonalityState& state = career.personality;
    if (state.players.empty()) return;
    std::vector<int32_t> inSquad, museumPlayers, tracked;
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    inSquad.reserve(players);
    for (const Team& t : g_world.teams)
        for (const Player& p : t.squad) inSquad.push_back(p.id);
    if (career.userTeam >= 0) tracked.push_back(career.userTeam);
    for (const auto& [club, museum] : career.museums) {
        if (!museum.managers.empty()) tracked.push_back(club);
        for (const MuseumPlayer& p : museum.players) museumPlayers.push_back(p.id);
    }
    for (std::vector<int32_t>* ids : {&inSquad, &museumPlayers, &tracked}) std::sort(ids->begin(), ids->end());
    const auto has = [](const std::vector<int32_t>& ids, int32_t id) {
        return std::binary_search(ids.begin(), ids.end(), id);
    };
    // The kept records are copied into new lists, which leaves out what the
    // dropped ones and the trimmed histories held. The blocks of records read
    // are given back as the copy goes on, and the new blocks take their
    // place: the records are not held twice at the season's change.
    PersonalityState kept;
    kept.seenMatches = std::move(state.seenMatches);
    kept.seenYear = state.seenYear;
    kept.generation = state.generation + 1;
    // The index by id is set again as the kept records are added: the old
    // one, which the pass below does not read, is taken and cleared rather
    // than a second one made beside it.
    kept.slotOfId = std::move(state.slotOfId);
    std::fill(kept.slotOfId.begin(), kept.slotOfId.end(), -1);
    // The kept names and sentences are at most the old ones: their room is
    // made once, where growing by doubling held both lists and a doubled one
    // at once; they keep only what they hold once the old lists are freed.
    kept.names.reserve(state.names.size());
    kept.texts.reserve(state.texts.size());
    for (size_t i = 0; i < state.players.size(); ++i) {
        if (i % 1024 == 0) progressAt(i, state.players.size());
        if (i % PersonalityRecords::BLOCK == 0) state.players.releaseBefore(i);
        const PersonalityPlayer& r = state.players[i];
        const std::vector<const PlayerClubRelation*> bonds = personalityBonds(state, r);
        bool trackedBond = false;
        for (const PlayerClubRelation* b : bonds) trackedBond |= has(tracked, b->club);
        if (!(!r.retired && has(inSquad, r.playerId)) && !has(museumPlayers, r.playerId) && !trackedBond) continue;
        std::vector<PersonalityEvent> events = personalityHistory(state, r);
        std::vector<PlayerClubRelation> keptBonds;
        for (const PlayerClubRelation* b : bonds) keptBonds.push_back(*b);
        if (!has(tracked, r.club) && !trackedBond) {
            if (events.size() > 1) events.erase(events.begin(), events.end() - 1);
            if (keptBonds.size() >= 3) {
                const int home = personalityRelationClub(r.club);
                std::vector<PlayerClubRelation> two;
                for (const PlayerClubRelation* b : bonds)
                    if (b->club == home && two.size() < 2) two.push_back(*b);
                for (auto b = bonds.rbegin(); b != bonds.rend() && two.size() < 2; ++b)
                    if ((*b)->club != home) two.insert(two.begin(), **b);
                keptBonds = std::move(two);
            }
        }
        PersonalityPlayer& k = personalityAdd(kept, r.playerId);
        k = r;
        k.name = k.moreBonds = k.firstEvent = -1;
        k.bondCount = k.eventCount = 0;
        k.bond = PlayerClubRelation{};
        if (r.name >= 0) personalitySetName(kept, k, personalityName(state, r));
        for (const PlayerClubRelation& b : keptBonds) personalityAppendBond(kept, k, b);
        for (const PersonalityEvent& e : events) personalityAppendEvent(kept, k, e);
    }
    // The players' slots are refreshed as they are next looked up.
    state = std::move(kept);
    state.names.shrink_to_fit();
    state.texts.shrink_to_fit();
}
