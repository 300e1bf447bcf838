// Substitutions and the armband: asking for a change, the queue, the walk off
// and on with the board, the card walk that delivers a pending card, the
// computer's changes (injured, tired, tactical), injured players who cannot
// be replaced, rolling substitutions and who wears the armband.
#include "tests/match/restart_fixture.h"
#include "world/world.h"

namespace {

struct Subs : RestartTest {
    const Player& squadOf(int side, int index) { return g_world.teams[m.teamIndex(side)].squad[index]; }

    // Steps a stoppage until the restart (or maxSteps).
    int runStoppage(int maxSteps = 3000) {
        int steps = 0;
        while (m.phase == Match::Stoppage && steps < maxSteps) {
            m.update(STEP);
            ++steps;
        }
        return steps;
    }

    void stopPlay() {
        m.phase = Match::Stoppage;
        m.phaseTime = 0;
        m.restartKind = Match::ThrowIn;
        m.restartTeam = 1;
        m.restartSpot = {0, 40};
    }
};

}  // namespace

TEST_F(Subs, TwoRequestsForOneSlotQueueOne) {
    const std::vector<int32_t> bench = m.bench[0];
    ASSERT_GE(bench.size(), 3u);
    m.substitute(0, 5, 0);
    m.substitute(0, 5, 0);
    m.substitute(0, 5, 1);
    ASSERT_EQ(m.pendingSubs.size(), 1u);
    EXPECT_EQ(m.pendingSubs[0].squadIndex, bench[0]);
    EXPECT_EQ(m.subsLeft[0], 4);
    EXPECT_EQ(m.bench[0], std::vector<int32_t>(bench.begin() + 1, bench.end()));
    EXPECT_TRUE(m.bannerTitle.empty()) << "the computer's side gets no banner";

    // Requests that cannot be made change nothing.
    m.players[7].sentOff = true;
    m.players[7].onPitch = false;
    struct Case { int side, slot, bench; const char* what; };
    const Case refused[] = {{0, 7, 0, "a sent-off player"}, {0, 6, -1, "no bench player"},
                            {0, 6, 40, "past the bench"},    {2, 6, 0, "no such side"},
                            {0, 11, 0, "no such slot"}};
    for (const Case& c : refused) {
        m.substitute(c.side, c.slot, c.bench);
        EXPECT_EQ(m.pendingSubs.size(), 1u) << c.what;
        EXPECT_EQ(m.subsLeft[0], 4) << c.what;
    }
    m.subsLeft[1] = 0;
    m.substitute(1, 6, 0);
    EXPECT_EQ(m.pendingSubs.size(), 1u) << "none left";

    // A human side is told the change waits for the next stoppage.
    m.setup.control[0] = 0;
    m.substitute(0, 3, 0);
    EXPECT_EQ(m.bannerTitle, "REMPLACEMENT PRÉVU");
    EXPECT_EQ(m.bannerSub, "au prochain arrêt de jeu");
}

TEST_F(Subs, MadeAtTheNextStoppageWithTheBoard) {
    const int incoming = m.bench[1][0];
    const V2 standing = m.players[16].pos;
    m.players[16].yellowCards = 1;
    m.substitute(1, 5, 0);
    m.updatePending(STEP);
    EXPECT_EQ(m.pendingSubs.size(), 1u) << "waits while play goes on";
    stopPlay();
    m.cueCount = 0;
    m.update(STEP);
    ASSERT_TRUE(m.pendingSubs.empty());
    const MPlayer& p = m.players[16];
    EXPECT_EQ(p.squadIndex, incoming);
    EXPECT_EQ(p.yellowCards, 0);
    EXPECT_EQ(p.pos, (V2{-0.9f, 56}));
    EXPECT_EQ(p.target, standing);
    EXPECT_EQ(m.boardTeam, 1);
    EXPECT_EQ(m.boardInName, squadOf(1, incoming).name);
    EXPECT_EQ(m.bannerTitle, "REMPLACEMENT");
    EXPECT_EQ(m.bannerSub, squadOf(1, incoming).name + " (Beta)");
    ASSERT_EQ(m.walkers.size(), 1u);
    EXPECT_TRUE(m.walkers[0].subOut);
    EXPECT_EQ(m.periodSubs, 1);
    bool applause = false;
    for (int k = 0; k < m.cueCount; ++k) applause = applause || m.cues[k] == CUE_APPLAUSE;
    EXPECT_TRUE(applause);
    // The restart waits for the player who goes off and the one who comes on.
    const int steps = runStoppage();
    EXPECT_EQ(m.phase, Match::SetPiece);
    EXPECT_GT(steps * STEP, 3.4f);
    EXPECT_TRUE(m.walkers.empty() || m.walkers[0].pos.x < -0.3f || m.walkers[0].pos.x > 68.3f);
    EXPECT_GE(p.pos.x, 0);

    // Before the kick-off and in a break the change is made at once.
    m.phase = Match::Break;
    m.walkers.clear();
    m.substitute(1, 6, 0);
    EXPECT_TRUE(m.pendingSubs.empty());
    EXPECT_TRUE(m.walkers.empty());
    EXPECT_EQ(m.subsLeft[1], 3);
}

TEST_F(Subs, RestartsWithAPlayerBeyondTheTouchline) {
    // A throw-in taker stands 0.3 m beyond the left touchline, his target
    // there too. Whether he is the one replaced (his substitute would inherit
    // that target) or stays on while another is, the board comes down and
    // play restarts within a few seconds.
    struct Case { const char* what; int replaced; };
    const Case cases[] = {{"a substitute for the taker", 16}, {"the taker left beyond the line", 18}};
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        MPlayer& taker = m.players[16];
        taker.pos = taker.target = {-0.3f, 40};
        if (c.replaced != 16) m.players[c.replaced].pos = {3, 50};   // a short walk off
        m.substitute(1, c.replaced - 11, 0);
        stopPlay();
        m.update(STEP);
        ASSERT_TRUE(m.pendingSubs.empty()) << c.what;
        EXPECT_GT(m.boardTime, 0) << c.what;
        const MPlayer& incoming = m.players[c.replaced];
        EXPECT_GE(incoming.target.x, 0.5f) << c.what << ": the substitute walks onto the pitch";
        const int steps = runStoppage(60 * 60);
        EXPECT_EQ(m.phase, Match::SetPiece) << c.what;
        EXPECT_LT(steps * STEP, 6.0f) << c.what;
        EXPECT_GE(incoming.pos.x, 0.0f) << c.what;
    }
}

TEST_F(Subs, RollingSubstitutesComeBack) {
    MatchSetup s = watchedSetup(home, away);
    s.unlimitedSubs = true;
    start(s);
    EXPECT_EQ(m.subsLeft[0], 99);
    EXPECT_EQ(m.bench[0].size(), 3u);
    m.phase = Match::Break;
    const int first = m.players[5].squadIndex;
    m.substitute(0, 5, 0);
    EXPECT_EQ(m.bench[0].back(), first) << "back to the end of the bench";
    m.substitute(0, 6, static_cast<int>(m.bench[0].size()) - 1);
    EXPECT_EQ(m.players[6].squadIndex, first) << "and on again";
    // An injured player does not go back to the bench.
    m.players[7].injured = true;
    const size_t size = m.bench[0].size();
    m.substitute(0, 7, 0);
    EXPECT_EQ(m.bench[0].size(), size - 1);
}

TEST_F(Subs, InjuredPlayersReplacedOrWalkingOff) {
    // With a change left the injured player is replaced on any side, a human one too.
    MatchSetup s = watchedSetup(home, away);
    s.control[0] = 0;
    start(s);
    m.players[3].injured = true;
    int defender = -1;
    for (int i : m.bench[0])
        if (defender < 0 && squadOf(0, i).pos == 1) defender = i;
    ASSERT_GE(defender, 0);
    stopPlay();
    runStoppage();
    EXPECT_FALSE(m.players[3].injured);
    EXPECT_EQ(m.players[3].squadIndex, defender) << "a defender for a defender";
    EXPECT_EQ(m.subsLeft[0], 4);

    // With none left he walks off once the medics are done; his side plays on short.
    start(s);
    m.subsLeft[0] = 0;
    m.players[3].injured = true;
    stopPlay();
    bool treatedFirst = false;
    int steps = 0;
    while (m.players[3].onPitch && steps < 2000) {
        m.update(STEP);
        ++steps;
        treatedFirst = treatedFirst || m.medicState == 2;
    }
    EXPECT_TRUE(treatedFirst);
    EXPECT_FALSE(m.players[3].onPitch);
    EXPECT_EQ(m.players[3].action, 7);
    EXPECT_EQ(m.teamPlayersCount(0), 10);
    EXPECT_EQ(m.commentary, m.playerName(3) +
                                " ne peut pas continuer et aucun changement n'est possible : Alpha termine à 10.");
    ASSERT_FALSE(m.walkers.empty());
    EXPECT_EQ(m.walkers.back().target, (V2{-3.2f, 51.5f}));

    // The same with a bench holding only keepers.
    start(s);
    const Team& team = g_world.teams[home];
    std::vector<int32_t>& bench = m.bench[0];
    bench.erase(std::remove_if(bench.begin(), bench.end(), [&](int i) { return team.squad[i].pos != 0; }), bench.end());
    ASSERT_FALSE(bench.empty());
    m.players[3].injured = true;
    m.treated[3] = true;   // already seen to
    stopPlay();
    for (int i = 0; i < 60; ++i) m.update(STEP);
    EXPECT_FALSE(m.players[3].onPitch);
    EXPECT_EQ(m.subsLeft[0], 5);
}

TEST_F(Subs, ComputerTacticalChange) {
    struct Case { float clock; int score0, score1; bool secondLeg; int firstHome, firstAway; int outLine, inPos; };
    const Case cases[] = {
        {63, 0, 0, false, 0, 0, 0, 0},    // level: nothing yet
        {61, 1, 0, false, 0, 0, 0, 0},    // too early
        {63, 1, 0, false, 0, 0, 1, 3},    // side 1 behind: a forward for a defender
        {70, 0, 1, false, 0, 0, 0, 0},    // ahead before the 78th: nothing
        {80, 0, 1, false, 0, 0, 3, 1},    // ahead late: a defender for a forward
        {63, 0, 0, true, 0, 1, 0, 0},     // level on aggregate? side 1 scored 1 away in the first leg: ahead
        {63, 0, 0, true, 1, 0, 1, 3},     // behind on aggregate
    };
    // Visitors with a full bench: keeper, defenders, midfielders and forwards.
    const int deep = world.addClub("Gamma Athletic", "Gamma", 22);
    for (const Case& c : cases) {
        start(watchedSetup(home, deep));
        m.clock = c.clock;
        m.score[0] = c.score0;
        m.score[1] = c.score1;
        m.setup.secondLeg = c.secondLeg;
        m.setup.firstLegHome = c.firstHome;
        m.setup.firstLegAway = c.firstAway;
        m.bench[1].push_back(20);   // a forward among the substitutes
        // The tiredest of each line is the one to go.
        m.players[13].energy = 0.7f;
        m.players[20].energy = 0.7f;
        m.autoSubs(1);
        if (c.outLine == 0) {
            EXPECT_TRUE(m.pendingSubs.empty()) << c.clock << " " << c.score0 << "-" << c.score1;
            EXPECT_FALSE(m.tacticalSubDone[1]);
            continue;
        }
        ASSERT_EQ(m.pendingSubs.size(), 1u) << c.clock;
        EXPECT_TRUE(m.tacticalSubDone[1]);
        EXPECT_EQ(m.pendingSubs[0].slot, c.outLine == 1 ? 2 : 9);
        EXPECT_EQ(squadOf(1, m.pendingSubs[0].squadIndex).pos, c.inPos);
        m.autoSubs(1);
        EXPECT_EQ(m.pendingSubs.size(), 1u) << "once per match";
    }
    // Level after the 62nd minute, then behind: the change comes then.
    start(watchedSetup(home, deep));
    m.bench[1].push_back(20);
    m.clock = 65;
    m.autoSubs(1);
    EXPECT_TRUE(m.pendingSubs.empty());
    m.score[0] = 1;
    m.clock = 70;
    m.autoSubs(1);
    EXPECT_EQ(m.pendingSubs.size(), 1u);
    // A human side makes none.
    start(watchedSetup(home, deep));
    m.setup.control[0] = 1;
    m.clock = 70;
    m.score[0] = 2;
    m.autoSubs(1);
    EXPECT_TRUE(m.pendingSubs.empty());
}

TEST_F(Subs, CardWalkDeliversThePendingCard) {
    struct Case { V2 ref; float given; };
    const Case cases[] = {{{0, 0}, 3.2f}, {{41.2f, 60.8f}, 1.8f}};
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        stopPlay();
        m.players[7].pos = {40, 60};
        m.refPos = c.ref;
        m.cardSlot = 7;
        m.cardKind = 1;
        m.cardTime = 0;
        int steps = 0;
        std::string announced;
        while (m.cardSlot >= 0 && steps < 600) {
            m.update(STEP);
            ++steps;
            if (m.bannerTitle == "L'ARBITRE S'APPROCHE...") announced = m.commentary;
        }
        EXPECT_NEAR(steps * STEP, c.given, 1.5f * STEP);
        EXPECT_NE(announced.find(m.playerName(7)), std::string::npos);
        EXPECT_EQ(m.bannerTitle, "CARTON JAUNE");
        EXPECT_EQ(m.players[7].yellowCards, 1);
        EXPECT_LE(m.phaseTime, 0.2f + 1e-4f);
    }
    // Cancelled when the player has left the pitch; held while play goes on.
    stopPlay();
    m.cardSlot = 4;
    m.cardTime = 0;
    m.players[4].onPitch = false;
    m.update(STEP);
    EXPECT_EQ(m.cardSlot, -1);
    m.players[4].onPitch = true;
    m.phase = Match::Play;
    m.cardSlot = 4;
    for (int i = 0; i < 30; ++i) m.update(STEP);
    EXPECT_EQ(m.cardSlot, 4);
    EXPECT_FLOAT_EQ(m.cardTime, 0);
}

TEST_F(Subs, Armband) {
    Team& team = g_world.teams[home];
    const Player& p3 = squadOf(0, m.players[3].squadIndex);
    const Player& p8 = squadOf(0, m.players[8].squadIndex);
    struct Case { int captainSlot, viceSlot; std::vector<int> off; int wearer; };
    const Case cases[] = {
        {3, 8, {}, 3},          // the captain
        {3, 8, {3}, 8},         // the vice-captain when the captain is off
        {-1, -1, {}, -2},       // else the senior outfield player
    };
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        team.captainId = c.captainSlot >= 0 ? p3.id : 0;
        team.viceCaptainId = c.viceSlot >= 0 ? p8.id : 0;
        for (int slot : c.off) m.players[slot].onPitch = false;
        m.updateCaptain(0);
        if (c.wearer >= 0) {
            EXPECT_EQ(m.captain[0], c.wearer);
            continue;
        }
        int best = -1, bestScore = -1;
        for (int i = 1; i < 11; ++i) {
            const Player& q = squadOf(0, m.players[i].squadIndex);
            const int score = q.age * 3 + q.shooting + q.passing + q.tackling;
            if (score > bestScore) best = i, bestScore = score;
        }
        EXPECT_EQ(m.captain[0], best);
    }
    // Nobody left with a squad player: slot 1 of the side.
    team.captainId = team.viceCaptainId = 0;
    for (int i = 11; i < 22; ++i) m.players[i].onPitch = false;
    m.updateCaptain(1);
    EXPECT_EQ(m.captain[1], 12);
    // Armband passes on when the captain is sent off.
    start(watchedSetup(home, away));
    team.captainId = p3.id;
    team.viceCaptainId = p8.id;
    m.updateCaptain(0);
    m.giveCard(3, 2);
    EXPECT_EQ(m.captain[0], 8);
}

// A change asked for in play is made before the next restart of any kind: at
// the kick-off after a goal (the replay gives way to a stoppage that makes it)
// and in a break within the match; at full time it is not made.
TEST_F(Subs, QueuedChangeMadeBeforeTheNextRestart) {
    struct Case {
        const char* what;
        int phase;         // Replay (a goal's) or Break
        int breakKind;
        bool made;
    };
    const Case cases[] = {
        {"the kick-off after a goal", Match::Replay, -1, true},
        {"half-time", Match::Break, Match::BreakHalfTime, true},
        {"before extra time", Match::Break, Match::BreakExtraTime, true},
        {"full time", Match::Break, Match::BreakFullTime, false},
    };
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        const int incoming = m.bench[1][0];
        m.substitute(1, 5, 0);
        ASSERT_EQ(m.pendingSubs.size(), 1u) << c.what;
        m.phase = c.phase;
        m.phaseTime = 0;
        if (c.phase == Match::Replay) {
            m.startReplay();
            m.replayDone = 2;   // the replay is over
        } else {
            m.restartKind = c.breakKind;
        }
        int steps = 0;
        for (; steps < 600 && m.phase != Match::SetPiece && m.phase != Match::TunnelReturn; ++steps) {
            m.update(STEP);
            if (m.over) break;
        }
        EXPECT_EQ(m.players[16].squadIndex == incoming, c.made) << c.what;
        EXPECT_EQ(m.pendingSubs.empty(), c.made) << c.what;
        if (c.phase == Match::Replay) { EXPECT_EQ(m.spKind, Match::KickOff) << c.what; }
    }
}

TEST_F(Subs, NoChangeAtFullTime) {
    // The computer's changes at the breaks, but not once the match is over.
    struct Case { int kind; bool changed; };
    const Case cases[] = {{Match::BreakHalfTime, true}, {Match::BreakExtraTime, true}, {Match::BreakFullTime, false}};
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        m.phase = Match::Break;
        m.restartKind = c.kind;
        m.players[3].injured = true;
        m.autoSubs(0);
        EXPECT_EQ(m.subsLeft[0] == 4, c.changed) << c.kind;
    }
}
