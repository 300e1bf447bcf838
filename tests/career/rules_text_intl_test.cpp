// The rules page of continental and international competitions: the body
// chosen by kind and format, its variants, and the closing sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/career/rules_fixture.h"

namespace {

using RulesTextIntl = RulesCareer;

// Checks the text of the rules page for competitions built by hand with little more than a name, a
// kind and a format. rulesOf() adds a copy of the competition to the fixture's own career and
// returns the page that divisionRules() writes for it. Some lines also depend on the career's
// mode, intlType and intlFormat, which a test must set before asking for the page. Expected texts
// are mostly matched with textHasLine(), which accepts several lines joined by line breaks and
// needs the last one to be complete. This constant is the usual end of a page, with 18 players and
// 3 substitutions.
const char* const CLOSING_18_3 =
    "## Feuille de match\n"
    "- 18 joueurs : 11 titulaires et 7 remplaçants.\n"
    "- 3 remplacements autorisés.\n"
    "## Discipline\n"
    "- 3 avertissements : 1 match de suspension.\n"
    "- Carton rouge direct : 1 à 3 matchs ; deux avertissements dans un match : 1 match.\n";

// The size test has to come first: the subtraction is unsigned, so a text shorter than the tail
// would wrap to a huge position and compare() would throw. An empty tail matches whatever the
// text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Kind and format both matter. The two super cups share a format but differ on extra time by kind,
// while kinds 3 and 8 get their 2003-04 text here and another one in LeaguePhaseCups, where the
// format is the league phase.
TEST_F(RulesTextIntl, EachBodyByKindAndFormat) {
    struct Case {
        const char* label;
        int kind;
        int format;
        // Lines inside one string must follow each other on the page; separate strings are looked
        // for independently, so their relative order is not checked.
        std::vector<std::string> lines;   // consecutive lines the page must hold
    };
    const Case cases[] = {
        {"club world cup", 28, FMT_TOURNAMENT,
         {"## Format\n- 32 clubs, tous les quatre ans, en juin et juillet, dans le pays organisateur.",
          "- Deux clubs au plus par pays, sauf vainqueurs continentaux.\n## En cas d'égalité\n- Prolongation (2 x 15 "
          "min), puis tirs au but (5 tirs chacun, puis mort subite)."}},
        {"champions cup 2003-04", 3, FMT_CHAMPIONS_2003,
         {"## Format (2003-04)\n- Trois tours de qualification aller-retour, puis phase de groupes : 8 groupes de 4 "
          "(victoire 3 points, nul 1).",
          "## Départage en groupe\n- 1. Différence de buts\n- 2. Buts marqués\n## Matchs aller-retour\n- L'équipe qui "
          "marque le plus de buts sur les deux matchs est qualifiée.\n- Pas de règle des buts à l'extérieur : à "
          "égalité, prolongation au match retour.\n- Puis tirs au but."}},
        {"UEFA cup 2003-04", 8, FMT_CUP_2003,
         {"## Places\n- Vainqueurs des coupes nationales, clubs classés selon le coefficient du pays ; en France, le "
          "vainqueur de la Coupe de la Ligue aussi.\n- Trois vainqueurs de la Coupe Intertoto entrent au 1er tour.\n## "
          "Matchs aller-retour"}},
        {"European super cup", 7, FMT_SUPER_CUP,
         {"## En cas d'égalité\n- Prolongation (2 x 15 min), puis tirs au but (5 tirs chacun, puis mort subite).\n## "
          "Feuille de match"}},
        {"national super cup", 6, FMT_SUPER_CUP,
         {"## En cas d'égalité\n- Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n## "
          "Feuille de match"}},
        {"U19 continental cup", 21, FMT_TOURNAMENT,
         {"- Réservée aux champions nationaux U19. Les pays les mieux classés au coefficient UEFA entrent en phase de "
          "groupes, les autres jouent un tour préliminaire (match sec).",
          "## Coefficient\n- Les matchs des jeunes ne rapportent aucun point au coefficient UEFA.\n## Feuille de "
          "match\n- 16 joueurs : 11 titulaires et 5 remplaçants.\n- 3 remplacements autorisés.\n## Discipline"}},
        {"tournament", 60, FMT_TOURNAMENT,
         {"## Format\n- Phase de groupes (victoire 3 points, nul 1), puis élimination directe en matchs secs.\n- Les "
          "deux premiers de chaque groupe sont qualifiés.\n## Départage en groupe"}},
        {"knock-out ladder", 10, FMT_LADDER,
         {"## Format\n- Matchs à élimination directe.\n- Aller-retour : l'équipe qui marque le plus sur les deux matchs "
          "est qualifiée, sinon prolongation puis tirs au but.\n- Match unique : prolongation puis tirs au but.\n## "
          "Feuille de match"}},
        {"groups-only qualifiers", 70, FMT_GROUPS_ONLY,
         {"## Éliminatoires\n- Groupes en matchs aller-retour (sauf mini-tournois des jeunes en match unique), victoire "
          "3 points, nul 1.\n## Départage en groupe\n- 1. Différence de buts\n- 2. Buts marqués\n## Qualification\n## "
          "Feuille de match"}},
    };
    for (const Case& c : cases) {
        // The label doubles as the competition's name, which is what the page shows as its title.
        const std::string text = rulesOf(ofKind(c.label, c.kind, c.format));
        // rfind() with position 0 can match only at the very start, so this asks that the page
        // begins with the title line.
        EXPECT_EQ(text.rfind(std::string("# ") + c.label + "\n", 0), 0u) << c.label;
        // The whole page is printed on failure, since a missing line says little about which body
        // was chosen.
        for (const std::string& line : c.lines) EXPECT_TRUE(textHasLine(text, line)) << c.label << "\n" << text;
    }
}

// The three cups share one layout and differ in pots, bonus points and access list, all selected
// by kind.
TEST_F(RulesTextIntl, LeaguePhaseCups) {
    struct Case {
        int kind;
        const char* pots;
        // The two figures that vary in the bonus line, for taking part and for a top-eight finish;
        // the rest of the sentence is added in the loop.
        const char* bonus;
        const char* firstAccess;
    };
    // The figures agree with each other: 4 pots of 9 make 36 clubs and 2 opponents per pot give 8
    // matches; 6 pots of 6 also make 36, with 1 opponent per pot and 6 matches.
    const Case cases[] = {
        {3, "- Phase de ligue : 4 chapeaux de 9, chaque club joue 8 matchs contre 8 adversaires différents (2 par "
            "chapeau, un à domicile et un à l'extérieur).",
         "(6), 8 premiers (4)", "- Phase de ligue directe : tenants de la C1"},
        {9, "- Phase de ligue : 6 chapeaux de 6, chaque club joue 6 matchs (un adversaire par chapeau, 3 à domicile et 3 "
            "à l'extérieur).",
         "(2,5), 8 premiers (1)", "- Phase de ligue directe : 6es des associations 1 à 5"},
        {8, "- Phase de ligue : 4 chapeaux de 9, chaque club joue 8 matchs contre 8 adversaires différents (2 par "
            "chapeau, un à domicile et un à l'extérieur).",
         "(4), 8 premiers (2)", "- Phase de ligue directe : tenant de la Ligue Conférence"},
    };
    for (const Case& c : cases) {
        Competition cup = ofKind("Coupe d'Europe", c.kind, FMT_LEAGUE_PHASE);
        // Selects the away-goals wording. The 2003-04 champions cup above leaves the field at its
        // default and gets the line saying there is no such rule.
        cup.awayGoalsRule = true;
        const std::string text = rulesOf(cup);
        EXPECT_TRUE(textHasLine(text, c.pots)) << c.kind;
        // For kind 9 this gives "(2,5), 8 premiers (1), puis +1 par tour atteint à partir des
        // 8es."
        EXPECT_TRUE(textHasLine(text, std::string("- Bonus : participation à la phase de ligue ") + c.bonus +
                                      ", puis +1 par tour atteint à partir des 8es."))
            << c.kind;
        // A plain search, because firstAccess may be just the beginning of its line; textHasLine()
        // would require the line to end there.
        EXPECT_NE(text.find(std::string("## Accès\n") + c.firstAccess), std::string::npos) << c.kind;
        EXPECT_TRUE(textHasLine(text, "- À égalité : les buts marqués à l'extérieur comptent double (y compris pendant la "
                                  "prolongation).\n- Puis tirs au but.\n## Feuille de match"))
            << c.kind;
    }
}

TEST_F(RulesTextIntl, NationsLeagues) {
    // Has no final line break, so that further sections can be appended and textHasLine() can add
    // the last break itself.
    const std::string shortText = "## Ligue des nations\n- Ligues A et B, groupes aller-retour ; Final Four des "
                                  "meilleurs de la ligue A (demies et finale en matchs secs).\n## Départage en groupe\n"
                                  "- 1. Différence de buts\n- 2. Buts marqués";
    // Kind 31 has a section on extra time between the group tie-breakers and the match sheet; kind
    // 30 goes straight to the match sheet.
    const std::string other = rulesOf(ofKind("Ligue des nations CONCACAF", 31, FMT_TOURNAMENT));
    EXPECT_TRUE(textHasLine(other, shortText + "\n## En cas d'égalité\n- Prolongation (2 x 15 min), puis tirs au but (5 "
                                           "tirs chacun, puis mort subite).\n## Feuille de match"));
    EXPECT_TRUE(textHasLine(rulesOf(ofKind("Ligue des nations", 30, FMT_TOURNAMENT)), shortText + "\n## Feuille de match"));

    // Same kind and format as the page just above, so only the name differs: with "de l'UEFA" in
    // it the page takes the long body.
    const std::string uefa = rulesOf(ofKind("Ligue des nations de l'UEFA", 30, FMT_TOURNAMENT));
    EXPECT_TRUE(textHasLine(uefa, "## Promotions et relégations"));
    EXPECT_TRUE(textHasLine(uefa, "## Lien avec l'Euro et la Coupe du monde"));
    // The long body replaces the short one instead of following it, so a sentence of the short
    // text must be absent.
    EXPECT_EQ(uefa.find("Ligues A et B, groupes"), std::string::npos);
    EXPECT_EQ(uefa.find("## En cas d'égalité"), std::string::npos);
}

TEST_F(RulesTextIntl, QualifiersByKind) {
    // These kinds get the qualification heading with nothing under it, even though their format is
    // the tournament one; kind 60 with that format has no such heading.
    for (int kind : {124, 125, 126, 128}) {
        const std::string text = rulesOf(ofKind("Tournoi olympique", kind, FMT_TOURNAMENT));
        EXPECT_TRUE(textHasLine(text, "- 2. Buts marqués\n## Qualification\n## Feuille de match")) << kind;
        EXPECT_EQ(text.find("Qualificatif olympique"), std::string::npos) << kind;
    }
    struct Case {
        int kind;
        // Belongs to the career, not to the competition, and changes the text of kinds 101 and
        // 114.
        int intlFormat;
        const char* line;
    };
    // Strings that end with the match-sheet heading also prove that no further qualification line
    // follows; the others leave that open. In the second case, 12 runners-up and 4 nations-league
    // winners make 16 teams, which fills 4 paths of 4. Kind 140 has no line of its own and shows
    // the bare heading.
    const Case cases[] = {
        {101, 0, "## Qualification\n- Coupe du monde, zone Europe : les premiers de groupe sont qualifiés ; les "
                 "meilleurs deuxièmes disputent des barrages aller-retour.\n## Feuille de match"},
        {101, 1, "## Qualification\n- Coupe du monde, zone Europe : 12 groupes ; les premiers sont qualifiés.\n- "
                 "Barrages (mars) : les 12 deuxièmes et les 4 meilleurs vainqueurs de groupe de la Ligue des nations "
                 "non qualifiés ; 4 voies de 4 (demi-finale et finale en matchs secs).\n## Feuille de match"},
        {114, 0, "## Qualification\n- Qualifications de l'Euro : les premiers sont qualifiés, barrages entre les "
                 "meilleurs deuxièmes ; l'organisateur est qualifié d'office.\n## Feuille de match"},
        {114, 1, "- Pays organisateurs : ils disputent les éliminatoires, deux places leur sont garanties."},
        {102, 0, "## Qualification\n- Barrages UEFA : élimination directe pour les dernières places européennes."},
        {113, 0, "## Qualification\n- Barrages intercontinentaux : matchs aller-retour entre zones."},
        {123, 0, "## Qualification\n- Tour Élite : mini-tournois de 4 ; les premiers rejoignent l'organisateur en phase "
                 "finale (8 équipes)."},
        {127, 0, "## Qualification\n- Tournoi préolympique sud-américain : les deux premiers sont qualifiés pour les "
                 "Jeux."},
        {129, 0, "## Qualification\n- Océanie : le premier est qualifié pour les Jeux.\n## Feuille de match"},
        {140, 0, "## Qualification\n## Feuille de match"},
    };
    for (const Case& c : cases) {
        // Set again for each case, or the 1 of a previous case would remain in the shared career:
        // kind 102 comes right after a case with 1.
        career->intlFormat = c.intlFormat;
        EXPECT_TRUE(textHasLine(rulesOf(ofKind("Éliminatoires", c.kind, FMT_GROUPS_ONLY)), c.line)) << c.kind;
    }
}

TEST_F(RulesTextIntl, TournamentsThirdsAndTheOlympicTournament) {
    Competition cup = ofKind("Coupe du monde", 60, FMT_TOURNAMENT);
    // Extends the sentence on who goes through; the plain tournament in EachBodyByKindAndFormat
    // names only the first two of each group.
    cup.bestThirds = 8;
    cup.thirdPlaceMatch = true;
    // Has to be taken before the mode and intlType change below, as it expects no Olympic lines
    // between the third-place match and the tie-breakers.
    const std::string plain = rulesOf(cup);
    EXPECT_TRUE(textHasLine(plain, "- Les deux premiers de chaque groupe et les 8 meilleurs troisièmes sont qualifiés.\n- "
                               "Match pour la 3e place.\n## Départage en groupe"));

    career->mode = MODE_NATIONAL;
    career->intlType = 7;
    // The places add up to the 12 teams: 1 host + 3 + 2 + 2 + 2 + 1 + 1. The same `cup` can be
    // reused because rulesOf() registers a copy.
    EXPECT_TRUE(textHasLine(rulesOf(cup), "- Match pour la 3e place.\n- Tournoi olympique : sélections de moins de 23 ans, "
                                      "trois joueurs plus âgés autorisés.\n- 12 équipes : pays hôte, 3 européennes, 2 "
                                      "africaines, 2 asiatiques, 2 sud-américaines, 1 CONCACAF, 1 océanienne.\n## "
                                      "Départage en groupe"));
    career->mode = MODE_CLUB;   // the Olympic lines belong to a national-team career
    // intlType is still 7 here, so the change of mode alone removes the lines.
    EXPECT_EQ(rulesOf(cup).find("Tournoi olympique"), std::string::npos);
}

TEST_F(RulesTextIntl, U19ContinentalCupEndsWithItsSheetAndDiscipline) {
    // Differs from CLOSING_18_3 in the sheet only: 16 players and 5 substitutes instead of 18 and
    // 7.
    const std::string closing =
        "## Feuille de match\n"
        "- 16 joueurs : 11 titulaires et 5 remplaçants.\n"
        "- 3 remplacements autorisés.\n"
        "## Discipline\n"
        "- 3 avertissements : 1 match de suspension.\n"
        "- Carton rouge direct : 1 à 3 matchs ; deux avertissements dans un match : 1 match.\n";
    for (int kind : {20, 21}) {
        const std::string text = rulesOf(ofKind("Ligue des champions U19", kind, FMT_TOURNAMENT));
        // Including the coefficient line before the closing shows that no other section slips in
        // between, and endsWith() that nothing comes after.
        EXPECT_TRUE(endsWith(text, "- Les matchs des jeunes ne rapportent aucun point au coefficient UEFA.\n" + closing))
            << kind;
    }
}

TEST_F(RulesTextIntl, FormatsWithoutABodyShowOnlyTitleAndClosing) {
    // Compares the whole page, so an extra section anywhere fails. The explicit std::string is
    // needed because a literal and a char pointer cannot be added.
    EXPECT_EQ(rulesOf(ofKind("Coupe continentale", 80, FMT_WOMEN_CUP)),
              std::string("# Coupe continentale\n") + CLOSING_18_3);
    // Kind 0 with the qualifying format behaves the same way: the title is followed at once by the
    // match sheet.
    EXPECT_EQ(rulesOf(ofKind("Tours de qualification", 0, FMT_QUALIFYING)),
              std::string("# Tours de qualification\n") + CLOSING_18_3);
}
