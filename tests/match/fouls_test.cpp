// Fouls and cards: the chances of a card by referee and tackle, the denied
// goal, advantage, injuries, the restart and the crowd, the pending card,
// yellow cards and bans, second yellows, expulsions and a keeper sent off.
#include <cmath>
#include <set>

#include "club/referees.h"
#include "tests/match/restart_fixture.h"
#include "world/world.h"

namespace {

// Drives `foul` and `giveCard` from a chosen position with a chosen random stream, then reads the
// match state they leave. A test starts a match, puts a generator with a searched seed into
// `g_matchRng.R`, sets the ball owner if it matters, and calls the foul. The generator goes in
// after `start`, so that the foul takes its very first draws. Cards also write to the squads in
// `g_world`, which carry over from one match to the next within a test.
struct Fouls : RestartTest {
    static constexpr int OFFENDER = 13;   // side 1, defending the goal at y = 105
    static constexpr int VICTIM = 5;      // side 0, attacking it

    // A foul in open play at `where`; the side's other players stay where they are.
    void foulAt(V2 where, bool fromBehind) {
        m.phase = Match::Play;
        // A pending card blocks a new one, so without this a second foul in the same match could
        // never show its own card.
        m.cardSlot = -1;
        m.players[VICTIM].pos = where;
        m.players[VICTIM].injured = false;
        // One unit nearer the goal at y = 105, so the offender is goal side of the victim.
        m.players[OFFENDER].pos = where + V2{0, 1};
        m.foul(OFFENDER, VICTIM, fromBehind);
    }

    // A seed whose k-th draw of R (from 0) lies in [lo, hi) and whose earlier
    // draws satisfy `earlier`.
    static uint64_t seedWith(int k, float lo, float hi) {
        // Returns the smallest seed that fits. The search has no upper limit, so a range that
        // `uniform` cannot reach would loop forever. The narrower the range, the longer it takes:
        // a width of 2e-5 needs about 50,000 seeds on average.
        for (uint64_t seed = 1;; ++seed) {
            Rng r(seed);
            float u = 0;
            for (int i = 0; i <= k; ++i) u = r.uniform();
            if (u >= lo && u < hi) return seed;
        }
    }

    // Slots 0 to 10 belong to side 0 and 11 to 21 to side 1. The reference points into `g_world`,
    // so what a test writes here outlasts the match.
    Player& squadOf(int slot) {
        return g_world.teams[m.teamIndex(slot < 11 ? 0 : 1)].squad[m.players[slot].squadIndex];
    }
};

}  // namespace

// Each threshold is probed from both sides with draws at most 2e-5 away, so a chance that drifts
// further than that fails.
TEST_F(Fouls, CardChancesByRefereeAndTackle) {
    // The card comes when the first draw u is below card, a straight red when below red.
    struct Case { int referee; bool fromBehind; V2 where; bool lastMan; float card, red; const char* what; };
    // The rows build on each other. Severity 72 multiplies both chances by 1.2: 0.282 becomes
    // 0.3384 and 0.002 becomes 0.0024. Denying a goal outside the box adds 0.04 to both, or 0.09
    // from behind, and inside the box 0.015. At y = 70 the victim is short of 70 % of 105, which
    // is 73.5, so nothing is added.
    const Case cases[] = {
        {-1, false, {34, 50}, false, 0.282f, 0.002f, "no referee"},
        {-1, true, {34, 50}, false, 0.51f, 0.01f, "no referee, from behind"},
        {0, false, {34, 50}, false, 0.3384f, 0.0024f, "the default referee, severity 72"},
        {0, true, {34, 50}, false, 0.612f, 0.012f, "the default referee, from behind"},
        {-1, false, {34, 80}, true, 0.322f, 0.042f, "denying a goal outside the box"},
        {-1, true, {34, 80}, true, 0.6f, 0.1f, "the same from behind"},
        {-1, false, {34, 95}, true, 0.297f, 0.017f, "denying a goal inside the box"},
        {-1, false, {34, 80}, false, 0.282f, 0.002f, "a defender still behind the victim"},
        {-1, false, {34, 70}, true, 0.282f, 0.002f, "not yet past 70 % of the pitch"},
    };
    // The 0.3384 and 0.612 rows hold only for this severity; a change to the referee table stops
    // here instead of failing as a wrong chance.
    ASSERT_EQ(REFEREES[0].severity, 72);
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.referee = c.referee;
        start(s);
        // Only the keeper, or one covering defender, between the victim and the goal.
        for (int i = 12; i < 22; ++i) m.players[i].pos = {34, 50};
        // At y = 100 this defender is nearer the goal than the victim at 80, so no goal is denied.
        // The offender, whom `foulAt` puts at 81, does not count as cover.
        if (!c.lastMan) m.players[14].pos = {30, 100};
        const float bounds[][3] = {{c.red, 1, 1}, {c.card, 0, 1}};   // threshold, red below, card below
        for (const auto& b : bounds) {
            for (int side = 0; side < 2; ++side) {   // just below, then just above
                // The ranges are half open. For 0.282 the lower one is [0.28198, 0.282) and must
                // give the card, while the upper one starts at 0.282 itself and must not.
                const float lo = side == 0 ? b[0] - 2e-5f : b[0];
                const float hi = side == 0 ? b[0] : b[0] + 2e-5f;
                g_matchRng.R = Rng(seedWith(0, lo, hi));
                foulAt(c.where, c.fromBehind);
                const bool card = m.cardSlot == OFFENDER;
                // `cardKind` is read only when a card is pending for the offender, as it may still
                // hold the kind from an earlier foul.
                const bool red = card && m.cardKind == 2;
                // The red row looks only at the colour. In the card row a yellow or a red will do,
                // since the card chance includes the red one.
                if (b[1] > 0) { EXPECT_EQ(red, side == 0) << c.what << ": red at " << b[0]; }
                else { EXPECT_EQ(card, side == 0) << c.what << ": card at " << b[0]; }
            }
        }
    }
}

TEST_F(Fouls, NoSecondCardWhileOneIsPending) {
    // A first draw under 0.001 is below every red chance in the table above, so this foul would
    // earn a card if none were pending.
    g_matchRng.R = Rng(seedWith(0, 0, 0.001f));
    m.phase = Match::Play;
    m.cardSlot = 7;
    m.cardKind = 1;
    m.players[VICTIM].pos = {34, 50};
    // Calls `foul` directly because `foulAt` would clear the pending card.
    m.foul(OFFENDER, VICTIM, true);
    EXPECT_EQ(m.cardSlot, 7);
    EXPECT_EQ(m.cardKind, 1);
    // Only the card is held back: the offender is still recorded and the foul still counts for
    // side 1.
    EXPECT_EQ(m.foulOffender, OFFENDER);
    EXPECT_EQ(m.fouls[1], 1);
}

TEST_F(Fouls, AdvantageAndTheRestart) {
    // Draws: 0 the card, 1 the injury, 2 the advantage.
    struct Case { const char* what; V2 where; int owner; bool advantage; int restart; V2 spot; };
    // One seed serves every row, so the outcome depends on the place and the ball owner alone. The
    // box rules out advantage even with a team-mate on the ball. In the last row the spot is
    // pulled half a unit inside the lines: x from -0.4 to 0.5, y from 105.2 to 104.5.
    const Case cases[] = {
        {"a team-mate on the ball", {30, 50}, 6, true, -1, {}},
        {"in the box: a penalty", {30, 95}, 6, false, Match::Penalty, {34, 94}},
        {"the fouled player had it", {30, 50}, VICTIM, false, Match::FreeKick, {30, 50}},
        {"an opponent has it", {30, 50}, 15, false, Match::FreeKick, {30, 50}},
        {"nobody has it, by the line", {-0.4f, 105.2f}, -1, false, Match::FreeKick, {0.5f, 104.5f}},
    };
    uint64_t seed = 1;
    for (;; ++seed) {   // no card, no injury, advantage whatever the referee
        Rng r(seed);
        const float u0 = r.uniform(), u1 = r.uniform(), u2 = r.uniform();
        // 0.7 lies above the highest card chance tested, 0.612, and 0.3 below 0.35, the advantage
        // chance of a referee rated 0.
        if (u0 > 0.7f && u1 >= 0.04f && u2 < 0.3f) break;
    }
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        g_matchRng.R = Rng(seed);
        m.ballOwner = c.owner;
        // Leaves only the foul's own cues to be counted.
        m.cueCount = 0;
        foulAt(c.where, false);
        EXPECT_EQ(m.phase == Match::Play, c.advantage) << c.what;
        EXPECT_EQ(m.bannerTitle, c.advantage ? "AVANTAGE" : c.restart == Match::Penalty ? "PENALTY !" : "FAUTE")
            << c.what;
        EXPECT_EQ(m.players[VICTIM].action, 2);
        // The fouled player loses the ball as he goes down.
        if (c.owner == VICTIM) { EXPECT_EQ(m.ballOwner, -1); }
        // With advantage there is no restart, so the restart fields mean nothing.
        if (c.advantage) continue;
        EXPECT_EQ(m.restartKind, c.restart) << c.what;
        EXPECT_EQ(m.restartTeam, 0);
        EXPECT_EQ(m.restartSpot, c.spot) << c.what;
        ASSERT_GE(m.cueCount, 1);
        EXPECT_EQ(m.cues[0], CUE_WHISTLE);
        // Side 1 fouled: boos only for a tackle from behind or a penalty.
        EXPECT_EQ(m.cueCount, c.restart == Match::Penalty ? 2 : 1) << c.what;
    }
}

TEST_F(Fouls, AdvantageChanceByReferee) {
    // Play goes on when the third draw (after the card's and the injury's) is
    // below 0.35 + 0.6 x the referee's advantage / 100, 0.71 without a referee.
    struct Case { int referee; float playOn; };
    // Worked out, an advantage of 40 gives 0.35 + 0.24 = 0.59, 85 gives 0.86 and 35 gives 0.56.
    // The 0.71 of a match without a referee equals a rating of 60.
    const Case cases[] = {{-1, 0.71f}, {2, 0.59f}, {6, 0.86f}, {8, 0.56f}, {0, 0.71f}};
    ASSERT_EQ(REFEREES[2].advantage, 40);
    ASSERT_EQ(REFEREES[6].advantage, 85);
    ASSERT_EQ(REFEREES[8].advantage, 35);
    for (const Case& c : cases) {
        for (const bool below : {true, false}) {
            // The third draw falls within 0.002 of the threshold, on the side that should let play
            // go on or on the side that should stop it.
            const float lo = below ? c.playOn - 0.002f : c.playOn, hi = below ? c.playOn : c.playOn + 0.002f;
            uint64_t seed = 1;
            for (;; ++seed) {   // no card, no injury, the advantage draw just below or above
                Rng r(seed);
                const float u0 = r.uniform(), u1 = r.uniform(), u2 = r.uniform();
                if (u0 > 0.7f && u1 >= 0.04f && u2 >= lo && u2 < hi) break;
            }
            MatchSetup s = watchedSetup(home, away);
            s.referee = c.referee;
            start(s);
            g_matchRng.R = Rng(seed);
            m.ballOwner = 6;   // a team-mate of the victim on the ball
            foulAt({30, 50}, false);
            EXPECT_EQ(m.phase == Match::Play, below) << "referee " << c.referee << " at " << c.playOn;
            EXPECT_EQ(m.bannerTitle, below ? "AVANTAGE" : "FAUTE") << "referee " << c.referee;
        }
    }
}

TEST_F(Fouls, InjuryWithAdvantageEndsOnAdvantage) {
    uint64_t seed = 1;
    for (;; ++seed) {
        Rng r(seed);
        const float u0 = r.uniform(), u1 = r.uniform(), u2 = r.uniform();
        // The same limits as for a plain advantage, except that the second draw now falls below
        // the injury chance of 0.04.
        if (u0 > 0.7f && u1 < 0.04f && u2 < 0.3f) break;
    }
    g_matchRng.R = Rng(seed);
    m.ballOwner = 6;
    foulAt({30, 50}, false);
    EXPECT_EQ(m.phase, Match::Play);
    // The injury is settled before the advantage, so the advantage has the banner, with an empty
    // second line, while the event and the commentary still report the injury.
    EXPECT_EQ(m.bannerTitle, "AVANTAGE");
    EXPECT_EQ(m.bannerSub, "");
    EXPECT_TRUE(m.players[VICTIM].injured);
    ASSERT_EQ(m.events.size(), 1u);
    EXPECT_EQ(m.events[0].kind, MatchEventKind::Injury);
    EXPECT_EQ(m.events[0].team, 0);
    EXPECT_EQ(m.commentary, m.playerName(VICTIM) + " reste au sol... il semble blessé et devra sortir.");
}

TEST_F(Fouls, CrowdCuesByOffenderAndVenue) {
    struct Case { int offender, victim; bool fromBehind; bool neutral; std::vector<int> cues; };
    const Case cases[] = {
        {2, 15, false, false, {CUE_WHISTLE, CUE_CROWD_WHISTLES}},   // the home side fouls: whistles
        {13, 5, false, false, {CUE_WHISTLE}},
        {13, 5, true, false, {CUE_WHISTLE, CUE_BOOS}},              // the visitors, from behind: boos
        {13, 5, true, true, {CUE_WHISTLE}},                         // no crowd on neutral ground
    };
    uint64_t seed = 1;
    for (;; ++seed) {
        Rng r(seed);
        if (r.uniform() > 0.7f && r.uniform() >= 0.04f) break;
    }
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.neutral = c.neutral;
        start(s);
        g_matchRng.R = Rng(seed);
        m.players[c.victim].pos = {30, 50};
        // The pair changes from row to row, so `foulAt` with its fixed offender and victim cannot
        // be used.
        m.foul(c.offender, c.victim, c.fromBehind);
        // Compares the whole queue, so the order counts and an extra cue fails too.
        EXPECT_EQ(std::vector<int>(m.cues, m.cues + m.cueCount), c.cues) << c.offender << " " << c.fromBehind;
    }
}

TEST_F(Fouls, YellowCardsAndBans) {
    // The ban comes when the count reaches the set-up's number, or is already past it.
    struct Case { int perBan; int before; int after; int suspension; };
    // With a ban every 3 yellows, 2 + 1 reaches the number: the count returns to 0 and the
    // suspension is set. Starting from 5, the count of 6 is past it and has the same effect. With
    // a ban every 5, 3 + 1 = 4 is merely stored.
    const Case cases[] = {{3, 0, 1, 0}, {3, 2, 0, 2}, {3, 5, 0, 2}, {1, 0, 0, 2}, {5, 3, 4, 0}};
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.yellowsPerBan = c.perBan;
        start(s);
        Player& p = squadOf(4);
        p.yellows = static_cast<uint8_t>(c.before);
        p.suspension = 0;
        // The season's tally lives in the world and is not cleared by a ban, so it is compared
        // with its value before the card.
        const int season = p.yellowsOfSeason;
        m.giveCard(4, 1);
        EXPECT_EQ(p.yellows, c.after) << c.perBan << " " << c.before;
        EXPECT_EQ(p.suspension, c.suspension) << c.perBan << " " << c.before;
        EXPECT_EQ(p.yellowsOfSeason, season + 1);
        EXPECT_EQ(m.players[4].yellowCards, 1);
        EXPECT_EQ(m.bannerTitle, "CARTON JAUNE");
        EXPECT_EQ(m.bannerKind, 1);
        EXPECT_EQ(m.refCardColour, 1);
        EXPECT_EQ(m.refCardSlot, 4);
        EXPECT_TRUE(m.players[4].onPitch);
        ASSERT_EQ(m.events.size(), 1u);
        EXPECT_EQ(m.events[0].kind, MatchEventKind::Yellow);
        // `rfind` from position 0 returns 0 only when the line begins with this text; more may
        // follow it.
        EXPECT_EQ(m.commentary.rfind("Avertissement pour " + m.playerName(4) + ".", 0), 0u);
        // The next banner, a plain one, is no longer drawn as a card.
        foulAt({34, 60}, false);
        EXPECT_EQ(m.bannerKind, 0) << m.bannerTitle;
    }
}

TEST_F(Fouls, SecondYellowAndStraightRed) {
    Player& p = squadOf(4);
    p.suspension = 0;
    // One yellow already on the match player makes the next one a second yellow, which logs both a
    // yellow and a red event.
    m.players[4].yellowCards = 1;
    m.giveCard(4, 1);
    ASSERT_EQ(m.events.size(), 2u);
    EXPECT_EQ(m.events[0].kind, MatchEventKind::Yellow);
    EXPECT_EQ(m.events[1].kind, MatchEventKind::Red);
    EXPECT_EQ(m.events[1].playerId, p.id);
    EXPECT_EQ(p.suspension, 2);
    EXPECT_TRUE(m.players[4].sentOff);
    EXPECT_FALSE(m.players[4].onPitch);
    EXPECT_EQ(m.players[4].action, 7);
    ASSERT_EQ(m.walkers.size(), 1u);
    EXPECT_TRUE(m.walkers[0].sentOff);
    // x below 0 is off the pitch, and 51.5 is close to the halfway line at 52.5.
    EXPECT_EQ(m.walkers[0].target, (V2{-3.2f, 51.5f}));

    // A straight red bans for 2 to 4 matches.
    std::set<int> bans;
    // The ban length is drawn at random, so it is gathered over 60 seeded matches. Comparing sets
    // shows both that 2, 3 and 4 all occur and that nothing else does.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        start(watchedSetup(home, away), seed);
        squadOf(15).suspension = 0;
        m.giveCard(15, 2);
        ASSERT_EQ(m.events.size(), 1u);
        EXPECT_EQ(m.events[0].kind, MatchEventKind::Red);
        EXPECT_EQ(m.bannerTitle, "CARTON ROUGE !");
        EXPECT_EQ(m.bannerKind, 2);
        bans.insert(squadOf(15).suspension);
    }
    EXPECT_EQ(bans, (std::set<int>{2, 3, 4}));
}

TEST_F(Fouls, ExpulsionsCountDown) {
    struct Case { int slot; int kind; };
    const std::string alpha = "Alpha Football Club";
    auto name = [&](int slot) { return m.playerName(slot); };
    std::vector<Case> cases;
    for (int slot : {9, 8, 7, 6, 5}) cases.push_back({slot, slot == 8 ? 1 : 2});   // the second a second yellow
    // All five cards fall in one match with no new start between them, because the wording depends
    // on how many the side has already lost.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        if (c.kind == 1) m.players[c.slot].yellowCards = 1;
        // Passes 2 for a straight red and 1 for a yellow, which the preset yellow turns into an
        // expulsion.
        m.giveCard(c.slot, 1 + (c.kind == 2));
        const int n = static_cast<int>(i) + 1;
        switch (n) {
            case 1:
                EXPECT_EQ(m.bannerTitle, "CARTON ROUGE !");
                EXPECT_EQ(m.commentary, "Carton rouge pour " + name(c.slot) + " ! Son équipe va devoir finir à dix.");
                break;
            case 2:
                EXPECT_EQ(m.bannerTitle, "2E CARTON JAUNE");
                EXPECT_EQ(m.commentary, "Deuxième jaune pour " + name(c.slot) + " et deuxième expulsion pour " + alpha +
                                            " ! Les voilà réduits à neuf.");
                break;
            case 3:
                // The banner uses the short name "Alpha", the commentary the full club name.
                EXPECT_EQ(m.bannerTitle, "3E ROUGE POUR Alpha !");
                EXPECT_EQ(m.bannerSub, m.playerTag(c.slot) + " - à huit");
                EXPECT_EQ(m.commentary, "Incroyable, un troisième carton rouge pour " + alpha + " ! " + name(c.slot) +
                                            " quitte à son tour le terrain, ils finiront à huit.");
                break;
            case 4:
                EXPECT_EQ(m.bannerTitle, "4E ROUGE POUR Alpha !");
                EXPECT_EQ(m.bannerSub, m.playerTag(c.slot) + " - à sept");
                EXPECT_EQ(m.commentary, "C'est la débandade : " + name(c.slot) + " est le 4e joueur expulsé d'" + alpha +
                                            ", qui n'est plus qu'à sept !");
                break;
            default:
                // Six left: the referee stops the match, and his line replaces the expulsion's.
                EXPECT_TRUE(m.abandoned);
                EXPECT_EQ(m.commentary, "L'arbitre arrête le match : " + alpha +
                                            " n'a plus que 6 joueurs sur le terrain. Défaite 3-0 sur tapis vert !");
        }
        // Holds after the fifth card too: 11 - 5 = 6 are left, one fewer than the seven with whom
        // play still went on.
        EXPECT_EQ(m.teamPlayersCount(0), 11 - n);
    }
    // A side's first expulsion after a second yellow.
    start(watchedSetup(home, away));
    m.players[16].yellowCards = 1;
    m.giveCard(16, 1);
    EXPECT_EQ(m.commentary, name(16) + " prend un deuxième jaune : il est expulsé ! Beta Sporting va devoir finir à dix.");
}

TEST_F(Fouls, KeeperSentOff) {
    struct Case { bool benchKeeper; int subsLeft; };
    // A substitute keeper comes on only when there is one on the bench and a change left, which is
    // the last row. In the other two an outfield player goes in goal.
    const Case cases[] = {{false, 5}, {true, 0}, {true, 2}};
    for (const Case& c : cases) {
        for (Player& p : g_world.teams[home].squad) p.suspension = 0;   // the last case's red card
        start(watchedSetup(home, away));
        // A reference to the live bench, so its size after the card shows whether someone left it.
        std::vector<int32_t>& bench = m.bench[0];
        const Team& team = g_world.teams[home];
        if (!c.benchKeeper)
            bench.erase(std::remove_if(bench.begin(), bench.end(), [&](int i) { return team.squad[i].pos == 0; }),
                        bench.end());
        int keeperOnBench = -1;
        // Keeps the last keeper found, so the later check of who came on relies on the bench
        // holding just one.
        for (int i : bench)
            if (team.squad[i].pos == 0) keeperOnBench = i;
        ASSERT_EQ(keeperOnBench >= 0, c.benchKeeper);
        m.subsLeft[0] = c.subsLeft;
        const int benchSize = static_cast<int>(bench.size());
        // A copy, because the red card changes slot 10 and the old squad index and tackling are
        // needed afterwards.
        const MPlayer last = m.players[10];
        m.giveCard(0, 2);
        EXPECT_FALSE(m.players[10].onPitch) << "the highest slot makes way";
        EXPECT_EQ(m.players[10].action, 7);
        // Slot 0 already holds the replacement, which is why it is on the pitch and not marked as
        // sent off.
        const MPlayer& k = m.players[0];
        EXPECT_TRUE(k.onPitch);
        EXPECT_FALSE(k.sentOff);
        EXPECT_TRUE(k.isKeeper);
        EXPECT_EQ(k.slot, 0);
        EXPECT_EQ(k.detailedPos, 0);
        EXPECT_EQ(k.pos, (V2{34, 1}));
        // Slot 0 is filled again and slot 10 is empty, so the side is one short, not two.
        EXPECT_EQ(m.teamPlayersCount(0), 10);
        EXPECT_EQ(m.walkers.size(), 1u) << "only the keeper walks off";
        if (c.benchKeeper && c.subsLeft > 0) {
            EXPECT_EQ(k.squadIndex, keeperOnBench);
            EXPECT_EQ(m.subsLeft[0], c.subsLeft - 1);
            EXPECT_EQ(static_cast<int>(bench.size()), benchSize - 1);
        } else {
            EXPECT_EQ(k.squadIndex, last.squadIndex);
            EXPECT_FLOAT_EQ(k.keeping, std::max(0.5f * last.tackling, 20.0f));
            EXPECT_EQ(m.subsLeft[0], c.subsLeft);
            EXPECT_EQ(static_cast<int>(bench.size()), benchSize);
        }
    }
    // A weak tackler still keeps goal at 20.
    for (Player& p : g_world.teams[home].squad) p.suspension = 0;
    start(watchedSetup(home, away));
    // With no bench at all, the player from slot 10 has to go in goal.
    m.bench[0].clear();
    // Half of 30 is 15, so the lower limit of 20 applies.
    m.players[10].tackling = 30;
    m.giveCard(0, 2);
    EXPECT_FLOAT_EQ(m.players[0].keeping, 20);
}
