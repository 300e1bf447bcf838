// The newspaper report of a finished match: headline, paragraphs, masthead,
// the cup news of a decided tie of the user's team, and the jingle after it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/matchday/launch.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/media/article.h"
#include "career/career.h"
#include "competition/competition.h"
#include "tests/app/audio_probe.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "platform/localization.h"
#include "world/world.h"

namespace {

// Feeds hand-made match records to makeArticle() and postJingle(). makeArticle() writes g_paper,
// g_articleTitle and g_article, and returns true when cup news takes over the page. For that,
// cupTie() first builds a running career with one knock-out tie, and cupMatch() then makes a
// record that points at it. Levels set through world.setLevel() decide between a surprise and an
// ordinary result. The jingle test skips the article and sets record and title itself. These two
// numbers are team indices used throughout.
constexpr int H = 100, A = 200;

class Article : public ShellTest {
protected:
    WorldFixture world;

    void SetUp() override {
        ShellTest::SetUp();
        while ((int)g_world.teams.size() <= A) world.addTeam("FRA");
        // The loop above has added teams until index 200 exists. The names are single letters so
        // that expected sentences stay short, and A starts with a vowel so that they also show the
        // elision: "d'A" but "de H".
        g_world.teams[H].name = "H";
        g_world.teams[H].shortName = "HSN";
        g_world.teams[H].town = "Hville";
        g_world.teams[H].stadium = "Stade H";
        g_world.teams[A].name = "A";
        g_world.teams[A].town = "Aville";
        g_paper.clear();
        g_articleTitle.clear();
        g_article.clear();
        g_post = PostInfo();
        g_setup = MatchSetup();
        g_trophyShown = false;
    }
    void TearDown() override {
        // The record, the setup and the trophy flag are globals that postJingle() reads, so they
        // go back to their defaults.
        g_post = PostInfo();
        g_setup = MatchSetup();
        g_trophyShown = false;
        ShellTest::TearDown();
    }

    // A record with the bare minimum: a possession of -1 means no figure, and the report then has
    // no possession sentence.
    static PostInfo match(int hg, int ag) {
        PostInfo p;
        p.home = H;
        p.away = A;
        p.homeScore = hg;
        p.awayScore = ag;
        p.possession = -1;
        p.title = "Championnat test, journée 3";
        return p;
    }
    // Each paragraph ends with a line break, so an expected text ending in "\n" must also end its
    // paragraph.
    static std::string page() {
        std::string all;
        for (const std::string& s : g_article) all += s + "\n";
        return all;
    }
    // A running career of `user` whose season holds one knock-out competition:
    // a single-match tie between H (hosting) and A in stage `stage`, decided
    // for `winner` (-1 undecided); returns the match index (0).
    static void cupTie(int user, const std::string& stage, const std::vector<std::string>& names, int winner,
                       int format = FMT_CUP, int kind = KIND_NATIONAL_CUP) {
        g_careerActive = true;
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        // The user's team is entered both as the career's team and as the season's controlled
        // team.
        g_career.season.controlledTeams = {user};
        Competition c;
        c.name = "Coupe de France";
        c.format = format;
        c.kind = kind;
        c.stageNames = names;
        MatchRes m;
        m.home = H;
        m.away = A;
        // Match and tie refer to each other by index: this 0 is the tie's place in the stage, and
        // firstLeg below is the match's place in the competition.
        m.tie = 0;
        c.matches.push_back(m);
        Stage s;
        s.name = stage;
        Round r;
        r.matches = {0};
        s.rounds.push_back(r);
        Tie t;
        t.teamA = H;
        t.teamB = A;
        // The winner is stored as given and not worked out from a score, so callers must pass one
        // that agrees with the record they report on.
        t.winner = winner;
        t.firstLeg = 0;
        s.ties.push_back(t);
        c.stages.push_back(s);
        // Replaces the whole list, so a call starts from a fresh competition and undoes changes
        // made to the last one.
        g_career.season.competitions = {c};
    }
    // comp and match 0 name the entries that cupTie() builds, so the two belong together.
    static PostInfo cupMatch(int hg, int ag) {
        PostInfo p = match(hg, ag);
        p.comp = 0;
        p.match = 0;
        p.title = "Coupe de France, " + std::string("tour");
        return p;
    }
};

TEST_F(Article, HeadlinesAndReportParagraphsFollowTheScore) {
    const EvLine goalH{0, 12, MEvKind::Goal, "Martin"};
    const EvLine goalA{1, 70, MEvKind::Goal, "Dubois"};
    const EvLine own{1, 33, MEvKind::OwnGoal, "Leroy (c.s.c.)"};
    const EvLine yellow{0, 40, MEvKind::Yellow, "Petit"};
    const EvLine red{1, 50, MEvKind::Red, "Moreau"};
    const EvLine red2{0, 80, MEvKind::Red, "Roux"};
    const EvLine hurt{0, 20, MEvKind::Injury, "Blanc"};
    struct Case {
        int hg, ag, hp, ap;
        bool extra;
        std::vector<EvLine> events;
        float possession;
        std::string title;
        std::vector<std::string> has, hasNot;
    };
    const std::string disputed = "Dans un match disputé, ";
    // The headline follows the margin: one goal is a narrow win, two a win "avec autorité", three
    // a rout, and a draw with penalties goes to the shoot-out's winner. The text about domination
    // needs three goals; 4-2 still counts as a disputed match. The injury to Blanc must not appear
    // among the cards, and a possession of 57.5 is printed as 58.
    const std::vector<Case> cases = {
        {0, 0, -1, -1, false, {hurt, yellow}, -1, "H et A se neutralisent",
         {"Aucun but n'a été marqué dans cette rencontre fermée.\n",
          "Les deux équipes se sont rendu coup pour coup sans parvenir à se départager dans le temps réglementaire.\n",
          "Avertissements et expulsions : Petit.\n"},
         {"Buts", "Blanc", "Possession", "Spectateurs"}},
        {0, 0, -1, -1, false, {}, -1, "H et A se neutralisent", {}, {"Avertissements"}},
        {1, 1, -1, -1, false, {goalH, goalA}, 50, "Chacun sa part pour H et A",
         {"Buts : Martin (12'), Dubois (70').\n", " Possession : 50 % pour HSN, 0 tir contre 0.\n"},
         {}},
        {2, 1, -1, -1, false, {goalH, own, red}, 57.5f, "H arrache la victoire face à A",
         {"Buts : Martin (12'), Leroy (c.s.c.) (33').\n",
          "Avertissements et expulsions : Moreau (rouge).\n",
          disputed + "H a su faire la différence au moment opportun, A ayant manqué de réalisme."
                     " L'expulsion a pesé sur la physionomie de la partie. Possession : 58 % pour HSN"},
         {"expulsions a pesé"}},
        {3, 0, -1, -1, false, {red, red2}, -1, "Démonstration de H face à A",
         {"H a dominé la rencontre de bout en bout, sans jamais laisser A revenir dans le match."
          " L'expulsions a pesé sur la physionomie de la partie.\n",
          "Avertissements et expulsions : Moreau (rouge), Roux (rouge).\n"},
         {"Possession"}},
        {4, 2, -1, -1, false, {}, -1, "H s'impose avec autorité contre A", {disputed + "H a su"}, {}},
        {0, 3, -1, -1, false, {}, -1, "A écrase H", {"A a dominé la rencontre de bout en bout"}, {}},
        {1, 1, 5, 4, true, {}, -1, "H passe aux tirs au but !",
         {" : 1-1 après prolongation (5-4 aux tirs au but). Championnat test, journée 3.\n",
          disputed + "H a su faire la différence au moment opportun, A ayant manqué de réalisme."},
         {}},
        {2, 2, 3, 4, true, {}, -1, "A passe aux tirs au but !", {disputed + "A a su"}, {}},
    };
    for (const Case& c : cases) {
        PostInfo p = match(c.hg, c.ag);
        // -1 on both sides means that there was no shoot-out.
        p.homePens = c.hp;
        p.awayPens = c.ap;
        p.extraTime = c.extra;
        p.events = c.events;
        p.possession = c.possession;
        const std::string where = std::to_string(c.hg) + "-" + std::to_string(c.ag);
        EXPECT_FALSE(makeArticle(p)) << where;
        EXPECT_EQ(g_articleTitle, c.title) << where;
        EXPECT_EQ(g_paper, "LE JOURNAL DU FOOT") << where << ": a team in no league";
        ASSERT_FALSE(g_article.empty());
        // rfind with position 0 tests the beginning of the string alone.
        EXPECT_EQ(g_article[0].rfind("H - A : ", 0), 0u) << where << ": the score line opens the report";
        EXPECT_EQ(g_article[0].find("()"), std::string::npos) << where << ": a side of no league has no brackets";
        const std::string all = page();
        for (const std::string& s : c.has) EXPECT_NE(all.find(s), std::string::npos) << where << ": " << s << "\n" << all;
        for (const std::string& s : c.hasNot) EXPECT_EQ(all.find(s), std::string::npos) << where << ": " << s;
    }
    // Headlines have several wordings; the choice must depend on the match and not on chance, or
    // the title would change between two calls.
    PostInfo again = match(2, 1);
    makeArticle(again);
    const std::string first = g_articleTitle;
    makeArticle(again);
    EXPECT_EQ(g_articleTitle, first) << "the same teams and score give the same headline";
}

TEST_F(Article, AwayWinOverAStrongerHostIsAnExploitOnlyBeyondEightPoints) {
    // Which of the three narrow-win wordings appears depends on teams and score, so each one is
    // accepted.
    const std::vector<std::string> narrow = {"A arrache la victoire face à H", "A s'impose de justesse contre H",
                                             "Courte victoire d'A face à H"};
    struct Case {
        float gap;
        int hg, ag;
        bool exploit;
    };
    // The gap must be above 8: with the visitors at 50, a host at 58.5 makes an away win an
    // exploit, one at exactly 58 does not. The 0-3 row shows that an exploit goes before the rout
    // headline, the 2-2 row that a draw does not count.
    for (const Case& c : std::vector<Case>{{8.5f, 1, 2, true}, {8.0f, 1, 2, false}, {20, 2, 2, false}, {20, 0, 3, true}}) {
        g_world.teams[A].strength = 50;
        g_world.teams[H].strength = 50 + c.gap;
        makeArticle(match(c.hg, c.ag));
        if (c.exploit) {
            EXPECT_EQ(g_articleTitle, "Exploit d'A sur la pelouse de H !") << c.gap;
        } else if (c.hg != c.ag) {
            EXPECT_NE(std::find(narrow.begin(), narrow.end(), g_articleTitle), narrow.end()) << g_articleTitle;
        } else {
            EXPECT_EQ(g_articleTitle.find("Exploit"), std::string::npos) << "a draw is no exploit";
        }
    }
}

// The crowd is the match's own figure from its record, whatever the host's
// stadium last held; a record without a figure prints no line.
TEST_F(Article, CrowdParagraphReadsTheMatchRecord) {
    struct Case {
        int attendance;
        std::string line;
    };
    StadiumInfo& s = g_world.teams[H].stadiumInfo;
    s = StadiumInfo();
    s.initialised = 1;
    s.lastAttendance = 9000;   // another match's crowd
    s.stands[0].capacity = 10000;
    // -1 is a record without a figure. 27561 is above the stand's capacity of 10000 and is still
    // printed unchanged, with a non-breaking space between the thousands.
    for (const Case& c : std::vector<Case>{{-1, ""},
                                           {27561, "Spectateurs : 27\u00A0561 au Stade H."},
                                           {4321, "Spectateurs : 4\u00A0321 au Stade H."}}) {
        PostInfo p = match(1, 0);
        p.attendance = c.attendance;
        makeArticle(p);
        if (c.line.empty()) EXPECT_EQ(page().find("Spectateurs"), std::string::npos);
        else EXPECT_EQ(g_article.back(), c.line);
    }
}

TEST_F(Article, MastheadNamesTheHostsTownBelowTheTopLevels) {
    struct Case {
        int level;
        std::string town;
        std::string paper;
    };
    // Level 3 is where the town's own paper begins; 0 to 2 keep the national title, and so does
    // 99, a club of no league. A host without a town lends its club name instead.
    for (const Case& c : std::vector<Case>{{0, "Hville", "LE JOURNAL DU FOOT"},
                                           {2, "Hville", "LE JOURNAL DU FOOT"},
                                           {3, "Hville", "LA GAZETTE DE HVILLE"},
                                           {3, "Nîmes", "LA GAZETTE DE NÎMES"},
                                           {6, "Besançon", "LA GAZETTE DE BESANÇON"},
                                           {4, "", "LA GAZETTE DE H"},
                                           {99, "Hville", "LE JOURNAL DU FOOT"}}) {
        world.setLevel(H, c.level);
        g_world.teams[H].town = c.town;
        makeArticle(match(0, 1));
        EXPECT_EQ(g_paper, c.paper) << c.level << " " << c.town;
    }
    // Accented letters are several bytes in UTF-8, so a byte-wise conversion to capitals would
    // miss them. The expected text converts the listed accents and œ, and leaves ÿ as it is.
    EXPECT_EQ(upperMasthead("île d'œuvre àéèêëîïôöùûüç ÿ"), "ÎLE D'ŒUVRE ÀÉÈÊËÎÏÔÖÙÛÜÇ ÿ");
}

TEST_F(Article, CupNewsOfADecidedTieTakesOverThePage) {
    // The order matters: a winner goes through to the round after its own in this list. A stage
    // missing from it is followed by "le tour suivant".
    const std::vector<std::string> rounds = {"32es de finale", "16es de finale", "Finale"};
    struct Case {
        std::string what;
        int user, userLevel, otherLevel;
        std::string stage;
        int hg, ag;
        std::string manager;
        std::string title, first, second, paper;
    };
    // A lower number is a higher level, so 5 beating 2 is a surprise and 2 losing to 4 a
    // humiliation. The paper belongs to the user's town even when the user plays away, as Aville
    // shows. Here a level of 99 gives the local paper, unlike in a plain report. An empty first or
    // second text is not compared.
    const std::vector<Case> cases = {
        {"final won", H, 3, 3, "Finale", 2, 0, "", "SACRE ! H remporte la Coupe de France !",
         "H soulève le trophée après sa victoire en finale face à A. Une soirée historique pour le club et ses "
         "supporters.",
         "", "LA GAZETTE DE HVILLE"},
        {"giant-killing", H, 5, 2, "32es de finale", 1, 0, "", "Coupe de France : l'exploit de H qui sort A !",
         "H a validé son billet pour les 16es de finale en éliminant A ().",
         "Le petit poucet a fait tomber un club de l'échelon supérieur : la ville entière rêve déjà du prochain "
         "tirage au sort.",
         "LA GAZETTE DE HVILLE"},
        {"giant-killing in an unlisted round", H, 5, 2, "Tour de barrage", 1, 0, "",
         "Coupe de France : l'exploit de H qui sort A !",
         "H a validé son billet pour le tour suivant en éliminant A ().", "", "LA GAZETTE DE HVILLE"},
        {"qualification", H, 2, 2, "16es de finale", 3, 1, "", "Coupe de France : H file en Finale !",
         "H a validé son billet pour la Finale en éliminant A ().",
         "Le vestiaire savoure, mais l'entraîneur prévient : « Rien n'est fait, il faudra confirmer au prochain "
         "tour. »",
         "LE JOURNAL DU FOOT"},
        {"qualification, named manager, levels unknown", H, 99, 99, "Tour de barrage", 3, 1, "Paul Fabre",
         "Coupe de France : H file au tour suivant !", "",
         "Le vestiaire savoure, mais Paul Fabre prévient : « Rien n'est fait, il faudra confirmer au prochain tour. »",
         "LA GAZETTE DE HVILLE"},
        {"final lost by the away user", A, 3, 1, "Finale", 1, 0, "", "Coupe de France : A s'incline en finale",
         "A est éliminé en finale par H ().",
         "Une finale perdue qui laisse des regrets, mais un parcours qui restera dans les mémoires.",
         "LA GAZETTE DE AVILLE"},
        {"early exit", H, 1, 1, "32es de finale", 0, 2, "", "Coupe de France : fin de l'aventure pour H",
         "H est éliminé au stade des 32es de finale par A ().",
         "Les joueurs devront vite digérer cette déception et se concentrer sur le championnat.",
         "LE JOURNAL DU FOOT"},
        {"beaten by a smaller club", H, 2, 4, "32es de finale", 0, 1, "",
         "Coupe de France : H tombe face au petit poucet A !", "H est éliminé au stade des 32es de finale par A ().",
         "", "LE JOURNAL DU FOOT"},
        {"beaten by a club of no league", H, 97, 99, "Finale", 0, 1, "",
         "Coupe de France : H tombe face au petit poucet A !", "H est éliminé en finale par A ().", "",
         "LA GAZETTE DE HVILLE"},
    };
    for (const Case& c : cases) {
        const int other = c.user == H ? A : H;
        // Derives the winner from the score, so that tie and record agree.
        cupTie(c.user, c.stage, rounds, c.hg > c.ag ? H : A);
        g_career.managerName = c.manager;
        world.setLevel(c.user, c.userLevel);
        world.setLevel(other, c.otherLevel);
        EXPECT_TRUE(makeArticle(cupMatch(c.hg, c.ag))) << c.what;
        EXPECT_EQ(g_articleTitle, c.title) << c.what;
        EXPECT_EQ(g_paper, c.paper) << c.what;
        // Counts the news paragraphs before the score line: one after a won final, two otherwise.
        // The score line must come exactly there, since the news often starts with "H " as well.
        const size_t news = c.title.rfind("SACRE", 0) == 0 ? 1 : 2;
        ASSERT_GT(g_article.size(), news);
        if (!c.first.empty()) {
            EXPECT_EQ(g_article[0], c.first) << c.what;
        }
        if (!c.second.empty()) {
            EXPECT_EQ(g_article[1], c.second) << c.what;
        }
        EXPECT_EQ(g_article[news].rfind("H ", 0), 0u) << c.what << ": then the score line";
        EXPECT_EQ(g_article[news].find("()"), std::string::npos) << c.what << ": no empty brackets";
    }
    // The round takes its article: "le 2e tour", "les Quarts de finale".
    const std::vector<std::string> early = {"1er tour", "2e tour", "Quarts de finale"};
    // Equal levels keep the surprise headlines out, so the cases differ in the round's name alone.
    world.setLevel(H, 2);
    world.setLevel(A, 2);
    g_career.managerName.clear();
    // The name of the round decides the small words: "au 2e tour" but "en Quarts de finale", "le
    // 2e tour" but "les Quarts de finale", and "du 1er tour" after a defeat.
    const struct {
        std::string stage;
        int hg, ag;
        std::string title, first;
    } roundCases[] = {
        {"1er tour", 2, 0, "Coupe de France : H file au 2e tour !",
         "H a validé son billet pour le 2e tour en éliminant A ()."},
        {"2e tour", 2, 0, "Coupe de France : H file en Quarts de finale !",
         "H a validé son billet pour les Quarts de finale en éliminant A ()."},
        {"1er tour", 0, 2, "Coupe de France : fin de l'aventure pour H", "H est éliminé au stade du 1er tour par A ()."},
    };
    for (const auto& c : roundCases) {
        cupTie(H, c.stage, early, c.hg > c.ag ? H : A);
        EXPECT_TRUE(makeArticle(cupMatch(c.hg, c.ag))) << c.stage;
        EXPECT_EQ(g_articleTitle, c.title) << c.stage;
        ASSERT_FALSE(g_article.empty());
        EXPECT_EQ(g_article[0], c.first) << c.stage;
    }

    g_world.teams[H].town = "Nîmes";
    world.setLevel(H, 3);
    cupTie(H, "Finale", rounds, H);
    makeArticle(cupMatch(1, 0));
    EXPECT_EQ(g_paper, "LA GAZETTE DE NÎMES");
    // cupTie() names the competition "Coupe de France" again, so the new name has to be set after
    // the call. The headline must then say "le Trophée" and not "la".
    cupTie(H, "Finale", rounds, H);
    g_career.season.competitions[0].name = "Trophée des champions";
    makeArticle(cupMatch(1, 0));
    EXPECT_EQ(g_articleTitle, "SACRE ! H remporte le Trophée des champions !");
}

TEST_F(Article, NoCupNewsWithoutADecidedTieOfTheUser) {
    const std::vector<std::string> rounds = {"Finale"};
    struct Case {
        std::string what;
        int winner, format, kind, user;
        bool career;
        int comp, match;
    };
    // Each row departs from a final won by the user, so its refusal can be put down to what the
    // row names. Competition 3 and match 7 lie outside the single entries that exist.
    const std::vector<Case> cases = {
        {"first leg, tie undecided", -1, FMT_CUP, KIND_NATIONAL_CUP, H, true, 0, 0},
        {"a league", H, FMT_LEAGUE, 1, H, true, 0, 0},
        {"the play-offs", H, FMT_CUP, 10, H, true, 0, 0},
        {"friendlies", H, FMT_CUP, 12, H, true, 0, 0},
        {"no career", H, FMT_CUP, KIND_NATIONAL_CUP, H, false, 0, 0},
        {"a tie of other teams", H, FMT_CUP, KIND_NATIONAL_CUP, 5, true, 0, 0},
        {"no competition", H, FMT_CUP, KIND_NATIONAL_CUP, H, true, -1, 0},
        {"competition out of range", H, FMT_CUP, KIND_NATIONAL_CUP, H, true, 3, 0},
        {"match out of range", H, FMT_CUP, KIND_NATIONAL_CUP, H, true, 0, 7},
    };
    for (const Case& c : cases) {
        cupTie(c.user, "Finale", rounds, c.winner, c.format, c.kind);
        g_careerActive = c.career;
        // The record starts as a valid cup match; the two indices are then overwritten with the
        // case's own.
        PostInfo p = cupMatch(1, 0);
        p.comp = c.comp;
        p.match = c.match;
        EXPECT_FALSE(makeArticle(p)) << c.what;
        EXPECT_EQ(g_articleTitle.find("Coupe"), std::string::npos) << c.what;
        // When there is no cup news the ordinary report is still written, with the score line as
        // its first paragraph.
        EXPECT_EQ(g_article[0].rfind("H ", 0), 0u) << c.what << ": the score line first";
    }
    cupTie(H, "Finale", rounds, -1);
    // A teamB of -1 means no opponent. The winner is filled in afterwards, so the missing opponent
    // is the reason for the refusal and not an undecided tie.
    g_career.season.competitions[0].stages[0].ties[0].teamB = -1;
    g_career.season.competitions[0].stages[0].ties[0].winner = H;
    EXPECT_FALSE(makeArticle(cupMatch(1, 0))) << "a bye";
}

TEST_F(Article, JingleFollowsAWinOfTheUsersSide) {
    // The checks below read the probe, so a probe that does not start ends the test here.
    ASSERT_TRUE(audioProbeStart());
    struct Case {
        std::string what;
        bool career;
        int controlled;      // career: the controlled team
        int control0;        // outside a career: the first controller's side
        int hg, ag, hp, ap;
        std::string title;
        bool trophyShown;
        int jingle;          // -1 none
    };
    // A title that starts with SACRE asks for jingle 2, another win for jingle 0. If the trophy
    // has been shown already, the cup win plays neither of the two. At 1-1 with penalties 3-4 the
    // away team is the winner, so the same record is a win for A and a loss for H.
    const std::vector<Case> cases = {
        {"home win of the user", true, H, -1, 2, 0, -1, -1, "H s'impose", false, 0},
        {"away win of the user", true, A, -1, 0, 1, -1, -1, "x", false, 0},
        {"loss", true, H, -1, 0, 1, -1, -1, "x", false, -1},
        {"draw", true, H, -1, 1, 1, -1, -1, "x", false, -1},
        {"shoot-out win", true, A, -1, 1, 1, 3, 4, "x", false, 0},
        {"shoot-out loss", true, H, -1, 1, 1, 3, 4, "x", false, -1},
        {"nobody's match", true, 7, -1, 2, 0, -1, -1, "x", false, -1},
        {"trophy", true, H, -1, 2, 0, -1, -1, "SACRE ! H remporte la Coupe !", false, 2},
        {"trophy already celebrated", true, H, -1, 2, 0, -1, -1, "SACRE ! H remporte la Coupe !", true, -1},
        {"friendly, home controller", false, -1, 0, 2, 0, -1, -1, "x", false, 0},
        {"friendly, away controller", false, -1, 1, 0, 2, -1, -1, "x", false, 0},
        {"friendly, away controller loses", false, -1, 1, 2, 0, -1, -1, "x", false, -1},
        {"friendly, computers only", false, -1, -1, 2, 0, -1, -1, "x", false, -1},
    };
    for (const Case& c : cases) {
        // The probe remembers what it was asked to play; without the reset one case would count
        // for the next.
        audioProbeReset();
        g_careerActive = c.career;
        g_career.season.controlledTeams = {c.controlled};
        for (int& k : g_setup.control) k = -1;
        // The side is put in slot 3 with the other slots at -1, so a human in a later slot must be
        // found too. 0 is the home side and 1 the away side.
        g_setup.control[3] = c.control0;
        g_post = match(c.hg, c.ag);
        g_post.homePens = c.hp;
        g_post.awayPens = c.ap;
        g_articleTitle = c.title;
        g_trophyShown = c.trophyShown;
        postJingle();
        // Both jingles are checked in every case, so playing the wrong one fails as well as
        // playing none.
        for (int j : {0, 2}) EXPECT_EQ(audioProbeJingle(j), j == c.jingle) << c.what << " jingle " << j;
    }
    audioProbeReset();
}

// The catalogue reads every headline and paragraph whole: no French word left
// outside the names.
TEST_F(Article, EnglishCatalogueReadsTheWholeReport) {
    // The language file lies in the scratch folder, which keeps the choice of English out of other
    // tests.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    // Static so that the hook below, a lambda without captures, can reach it. It therefore
    // outlives the test and is cleared before use.
    static std::vector<std::string> missed;
    missed.clear();
    i18n::setMissHook([](const std::string& piece) { missed.push_back(piece); });
    world.setLevel(H, 3);
    struct Case {
        int hg, ag, hp, ap;
        bool cup;
        int winner;
        std::string stage;
    };
    std::vector<std::string> texts;
    // The plain draw comes first, before cupTie() has started a career. The others cover a final
    // won on penalties, a qualification, an exit and a lost final.
    for (const Case& c : std::vector<Case>{{0, 0, -1, -1, false, -1, ""},
                                           {1, 1, 4, 2, true, H, "Finale"},
                                           {3, 0, -1, -1, true, H, "32es de finale"},
                                           {1, 2, -1, -1, true, A, "32es de finale"},
                                           {2, 1, -1, -1, true, A, "Finale"}}) {
        // makeArticle() needs the tie in place as well as the record, so the career is built
        // further down, before the call.
        PostInfo p = c.cup ? cupMatch(c.hg, c.ag) : match(c.hg, c.ag);
        p.attendance = 1200;
        if (c.cup) cupTie(H, c.stage, {"32es de finale", "Finale"}, c.winner);
        p.homePens = c.hp;
        p.awayPens = c.ap;
        p.extraTime = c.hp >= 0;
        p.possession = 61;
        p.title = "Match amical";
        p.events = {{0, 12, MEvKind::Red, "Martin"}, {1, 14, MEvKind::Yellow, "Dubois"}};
        makeArticle(p);
        texts.push_back(g_paper);
        texts.push_back(g_articleTitle);
        texts.insert(texts.end(), g_article.begin(), g_article.end());
    }
    // Names and numbers stay as they are; any other word left is French.
    const std::set<std::string> kept = {"H", "A", "HSN", "HVILLE", "Martin", "Dubois", "Stade"};
    for (const std::string& t : texts) {
        // Translating the text calls the hook with the pieces the catalogue does not know, and
        // these are examined right after.
        const std::string en = i18n::text(t);
        for (const std::string& piece : missed) {
            std::string word;
            // Runs one step past the end, where a blank stands in for the next character and
            // closes the last word.
            for (size_t i = 0; i <= piece.size(); ++i) {
                const unsigned char c = i < piece.size() ? piece[i] : ' ';
                // Bytes from 0x80 up belong to accented letters, so they count as part of a word
                // and it stays whole. The piece "Stade H" splits into "Stade" and "H", both kept
                // names.
                if (std::isalpha(c) || c >= 0x80 || c == '\'') {
                    word += (char)c;
                    continue;
                }
                // Two separators in a row give an empty word, which is let through.
                EXPECT_TRUE(word.empty() || kept.count(word)) << word << " in " << t << "\n -> " << en;
                word.clear();
            }
        }
        // Emptied for each text, so that a leftover piece is reported against the sentence it came
        // from.
        missed.clear();
    }
    // The hook goes before the catalogue is unloaded, so that later texts without a translation
    // are not collected.
    i18n::setMissHook(nullptr);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

}  // namespace
