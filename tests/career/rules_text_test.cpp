// The rules page of leagues and domestic cups: whole texts on small fixtures,
// the branches of the pyramid leagues and the cups' draw and extra-time rules.
#include <gtest/gtest.h>

#include <string>

#include "career/rules_text.h"
#include "tests/career/rules_fixture.h"
#include "world/geography.h"

namespace {

// Closing section of the whole-text expectations, kept in one place because those texts must end
// with it, trailing newline included. The first bullet's 3 is a per-competition figure:
// FriendliesHaveNoDisciplineSection sets cardsPerBan to 2 on a cup and expects the same sentence
// with 2.
const char* const DISCIPLINE =
    "## Discipline\n"
    "- 3 avertissements : 1 match de suspension.\n"
    "- Carton rouge direct : 1 à 3 matchs ; deux avertissements dans un match : 1 match.\n";

// GoogleTest builds a new fixture object for each TEST_F, so a test may freely edit tiers, pools,
// options and mode. Within one test those edits stay in force until they are undone, which is why
// several tests below restore a value between two checks.
struct RulesText : RulesCareer {
    // Builds the district cup with everything fixed except the short name, so a difference between
    // two of these texts can only come from shortName. The start year matters too: a season
    // starting in 2026 puts the finals on 16 May 2027 in the expected text.
    static Competition marneCup(const char* shortName) {
        Competition c = ofKind("Coupe de la Marne", 5, FMT_CUP);
        c.shortName = shortName;
        c.contextId = districtIndex("Marne");
        c.startYear = 2026;
        return c;
    }
};

}  // namespace

// Needs no career, hence TEST and not TEST_F: tbLines works from the mode number and the string
// alone.
TEST(RulesLines, TieBreakBlocks) {
    struct Case {
        int mode;
        const char* first;
        // Number of lines in the whole block, not in `first`. Mode 1, for example, lists two lines
        // in `first` but must produce five.
        int lines;
    };
    // Modes 4 and 5 must open with the same three lines. Modes 0 and 9 share the short two-line
    // block, so 9 stands for a number that has no block of its own.
    const Case cases[] = {
        {1, "- 1. Différence de buts générale\n- 2. Points obtenus dans les matchs entre les équipes à égalité\n", 5},
        {2, "- 1. Points obtenus dans les matchs entre les équipes à égalité (classement particulier)\n", 4},
        {3, "- 1. Points dans les confrontations directes\n", 4},
        {4, "- 1. Différence de buts générale\n- 2. Buts marqués\n- 3. Points dans les confrontations directes\n", 3},
        {5, "- 1. Différence de buts générale\n- 2. Buts marqués\n- 3. Points dans les confrontations directes\n", 3},
        {0, "- 1. Différence de buts\n- 2. Buts marqués\n", 2},
        {9, "- 1. Différence de buts\n- 2. Buts marqués\n", 2},
    };
    for (const Case& c : cases) {
        // Starting from a non-empty string shows that tbLines appends to the text it is given and
        // does not replace it.
        std::string text = "avant\n";
        tbLines(c.mode, text);
        // rfind with position 0 can match only at the very start, so this is a "starts with" test;
        // a match further on would not count.
        EXPECT_EQ(text.rfind(std::string("avant\n") + c.first, 0), 0u) << c.mode;
        int lines = 0;
        // The comparison yields 0 or 1, so the sum is the number of newlines.
        for (char ch : text) lines += ch == '\n';
        // One newline belongs to the "avant" line. For mode 1 the string holds six newlines, which
        // leaves the five of the block.
        EXPECT_EQ(lines - 1, c.lines) << c.mode;
    }
}

// Compares the complete page, so a missing section, an extra line or a changed order fails here,
// where the line searches of other tests could miss it.
TEST_F(RulesText, FrenchRegionalPoolWholeText) {
    TierConf& r1 = tier(RP_FRANCE, 5);
    // Promotion count of the division, printed as "1 premier". It is kept different from the
    // pool's total of 3 so that swapping the two sources would change the sentence.
    r1.promoted = 1;
    r1.relegated = 2;
    pool(RP_FRANCE, 5).promoted = 3;   // the league-wide total
    // With 14 teams playing home and away, the expected number of matchdays is (14 - 1) x 2 = 26.
    Competition c = league("Régional 1 - Grand Est", RP_FRANCE, 5, 14);
    // Selects the head-to-head block, whose four lines agree with the count given for mode 2 in
    // TieBreakBlocks.
    c.tieBreak = 2;
    EXPECT_EQ(rulesOf(c),
              "# Régional 1 - Grand Est\n"
              "## Format\n"
              "- 14 équipes, matchs aller-retour (26 journées).\n"
              "## Points\n"
              "- Victoire : 3 points, nul : 1 point, défaite : 0 point.\n"
              "## Départage en cas d'égalité de points\n"
              "- 1. Points obtenus dans les matchs entre les équipes à égalité (classement particulier)\n"
              "- 2. Différence de buts particulière\n"
              "- 3. Différence de buts générale\n"
              "- 4. Buts marqués (général)\n"
              "## Montées et descentes\n"
              "- Montée en National 2 : 1 premier (au total 3 montées pour la ligue : les meilleurs premiers).\n"
              "- Descente : 2 derniers (plus d'éventuelles descentes en cascade, rétrogradations administratives de "
              "la DNCG).\n"
              "- Montées et descentes selon la zone géographique (région, district).\n"
              "## Équipes réserves\n"
              "- Autorisées, mais jamais au même niveau ou au-dessus de l'équipe supérieure du club.\n"
              "- Une réserve ne peut pas accéder à la Ligue 3.\n"
              "## Feuille de match\n"
              "- 14 joueurs : 11 titulaires et 3 remplaçants.\n"
              "- 3 remplacements autorisés.\n" +
                  std::string(DISCIPLINE));
}

TEST_F(RulesText, PromotionWordsFollowTheirCounts) {
    TierConf& n2 = tier(RP_FRANCE, 4);
    // The two counts are crossed, 2 for the division and 1 for the league-wide total, so each noun
    // must agree with its own number: "2 premiers" but "1 montée".
    n2.promoted = 2;
    // Singular counterpart of the relegation line: 1 gives "1 dernier", where the regional test
    // has 2 and "2 derniers".
    n2.relegated = 1;
    pool(RP_FRANCE, 4).promoted = 1;
    const std::string text = rulesOf(league("National 2", RP_FRANCE, 4, 16));
    EXPECT_TRUE(textHasLine(text, "- Montée en National 1 : 2 premiers (au total 1 montée pour la ligue : les meilleurs "
                              "premiers)."));
    EXPECT_TRUE(textHasLine(text, "- Descente : 1 dernier (plus d'éventuelles descentes en cascade, rétrogradations "
                              "administratives de la DNCG)."));
    // The whole bracket must vanish and the sentence end right after "2 premiers". The page is
    // built again in the next check because `text` still holds the earlier state.
    pool(RP_FRANCE, 4).promoted = -1;   // no league-wide total
    EXPECT_TRUE(textHasLine(rulesOf(league("National 2", RP_FRANCE, 4, 16)), "- Montée en National 1 : 2 premiers."));
}

TEST_F(RulesText, MatchdaysFollowTheFirstGroup) {
    // 18 teams give (18 - 1) x 2 = 34 matchdays.
    EXPECT_TRUE(textHasLine(rulesOf(league("Ligue 2", RP_FRANCE, 1, 18)), "- 18 équipes, matchs aller-retour (34 journées)."));
    Competition noGroup = league("Ligue 2", RP_FRANCE, 1, 0);
    // The stage stays but has no group, so reading the first group without a check would go out of
    // bounds. The expected page reports 0 teams.
    noGroup.stages[0].groups.clear();
    EXPECT_TRUE(textHasLine(rulesOf(noGroup), "- 0 équipes, matchs aller-retour (0 journées)."));
    // A copy of the previous case with the stage removed as well, which covers the other empty
    // level: no first stage to look into.
    Competition noStage = noGroup;
    noStage.stages.clear();
    EXPECT_TRUE(textHasLine(rulesOf(noStage), "- 0 équipes, matchs aller-retour (0 journées)."));
    // One team gives (1 - 1) x 2 = 0. The same formula would give -2 for no team at all, so the
    // two cases above also require that the count never prints as negative.
    EXPECT_TRUE(textHasLine(rulesOf(league("Ligue 2", RP_FRANCE, 1, 1)), "- 1 équipes, matchs aller-retour (0 journées)."));
}

TEST_F(RulesText, TopTiersChampionAndDncgWords) {
    // Both top divisions get the same numbers, so the differences checked below come from the
    // pyramid and not from the counts.
    for (TierConf* t : {&tier(RP_FRANCE, 0), &tier(RP_SPAIN, 0)}) {
        t->promoted = 1;   // never read at the top
        t->relegated = 3;
    }
    const std::string ligue1 = rulesOf(league("Ligue 1", RP_FRANCE, 0, 18));
    // The search includes " en" on purpose: the heading "Montées et descentes" does not contain
    // "Montée en", so only a promotion sentence would be found.
    EXPECT_EQ(ligue1.find("Montée en"), std::string::npos);
    EXPECT_TRUE(textHasLine(ligue1, "- Le champion est sacré champion de France. Les places européennes dépendent du "
                                "coefficient UEFA de la France."));
    EXPECT_TRUE(textHasLine(ligue1, "- Descente : 3 derniers (plus d'éventuelles descentes en cascade, rétrogradations "
                                "administratives de la DNCG)."));
    // The sentence about geographical zones belongs to the regional page tested above and must not
    // reach the top division.
    EXPECT_EQ(ligue1.find("zone géographique"), std::string::npos);

    // Same level and same relegation count as Ligue 1, yet the champion sentence and the DNCG
    // words must both be gone.
    const std::string spain = rulesOf(league("Primera", RP_SPAIN, 0, 20));
    EXPECT_EQ(spain.find("champion de France"), std::string::npos);
    EXPECT_EQ(spain.find("DNCG"), std::string::npos);
    EXPECT_TRUE(textHasLine(spain, "- Descente : 3 derniers (plus d'éventuelles descentes en cascade)."));
    EXPECT_TRUE(textHasLine(spain, "## Équipes réserves\n- Selon le règlement du pays."));

    tier(RP_OVERSEAS, 0).relegated = 2;
    // Overseas leagues sit between the two cases: they keep the DNCG words but, even at level 0,
    // do not crown a champion of France. The two conditions therefore cannot be merged into one.
    const std::string overseas = rulesOf(league("Régional 1 Guadeloupe", RP_OVERSEAS, 0, 12));
    EXPECT_EQ(overseas.find("champion de France"), std::string::npos);
    EXPECT_NE(overseas.find("DNCG"), std::string::npos);
}

TEST_F(RulesText, PlayOffsBottomLevelAndReserves) {
    // Pairs a value of playoffPlaces with the sentence it must produce.
    struct Case {
        int scheme;
        const char* line;
    };
    const Case cases[] = {
        {1, "- Le 3e dispute un barrage aller-retour contre le 16e de la division supérieure."},
        {2, "- Play-offs pour une montée supplémentaire (du 3e au 6e)."},
        {3, "- Barrages : le 5e reçoit le 4e, le vainqueur va chez le 3e, puis barrage aller-retour contre le 16e de "
            "Ligue 1."},
    };
    for (const Case& c : cases) {
        // The reference points into the career, so each pass overwrites the scheme of the same
        // division and then builds a fresh page from it.
        TierConf& t = tier(RP_SPAIN, 1);
        // Two direct promotions leave the 3rd place as the first one concerned by the play-offs,
        // which matches the "3e" in all three sentences.
        t.promoted = 2;
        t.playoffPlaces = c.scheme;
        EXPECT_TRUE(textHasLine(rulesOf(league("Segunda", RP_SPAIN, 1, 22)), c.line)) << c.scheme;
    }

    TierConf& d4 = tier(RP_FRANCE, 11);
    // A non-zero count is set deliberately: the page must leave out relegation because of the
    // flags, not because there is nobody to send down.
    d4.relegated = 2;
    d4.noReserves = true;
    pool(RP_FRANCE, 11).openBottom = true;   // the bottom level of its district
    const std::string bottom = rulesOf(league("D4", RP_FRANCE, 11, 12));
    // The capital letter matters. The bullet starts with "Descente", while the heading "Montées et
    // descentes" has a lower-case d and would not be matched.
    EXPECT_EQ(bottom.find("Descente"), std::string::npos);
    EXPECT_TRUE(textHasLine(bottom, "- Dernier niveau du district : pas de relégation ; deux équipes d'un même club sont "
                                "placées dans des poules différentes."));
    EXPECT_TRUE(textHasLine(bottom, "## Équipes réserves\n- Division interdite aux équipes réserves."));

    // The pool's flag has to be switched off first; otherwise it would hide relegation by itself
    // and the next check would say nothing about the division's own flag.
    pool(RP_FRANCE, 11).openBottom = false;
    d4.groupsBySize = true;   // the division's own no-relegation flag
    EXPECT_EQ(rulesOf(league("D4", RP_FRANCE, 11, 12)).find("Descente"), std::string::npos);
}

TEST_F(RulesText, WomenAndYouthSections) {
    // 12 teams make (12 - 1) x 2 = 22 matchdays, the figure in the expected text. The expected
    // string covers the section from its heading to the JFL rule, so the order of the bullets is
    // checked too.
    const std::string first = rulesOf(league("Première Ligue", RP_WOMEN_FR, 0, 12));
    EXPECT_TRUE(textHasLine(first, "## Football féminin\n- Séparation stricte : seules des joueuses peuvent évoluer dans ce "
                               "championnat.\n- Saison régulière en 22 journées. Les 4 premières disputent les play-offs "
                               "pour le titre : demi-finales (1re - 4e, 2e - 3e) et finale sur match unique.\n- Les 2 "
                               "dernières descendent en Seconde Ligue.\n- Feuille de match : 20 joueuses, 5 "
                               "remplacements.\n- Règle JFL : au moins 10 joueuses formées localement (JFL) sur la "
                               "feuille de match."));
    EXPECT_TRUE(textHasLine(rulesOf(league("Seconde Ligue", RP_WOMEN_FR, 1, 12)),
                        "- 22 journées : les 2 premières montent en Première Ligue, les 2 dernières descendent en D3."));
    // The third level keeps the women's section but not the JFL rule, so the rule depends on the
    // level and not just on the pyramid.
    const std::string third = rulesOf(league("D3", RP_WOMEN_FR, 2, 12));
    EXPECT_NE(third.find("## Football féminin"), std::string::npos);
    EXPECT_EQ(third.find("JFL"), std::string::npos);
    // Level 0 again, but in the English women's pyramid: the JFL rule must stay tied to the French
    // one.
    EXPECT_EQ(rulesOf(league("WSL", RP_WOMEN_EN, 0, 12)).find("JFL"), std::string::npos);

    // The three youth checks use different pyramids and levels, since the sentence on what happens
    // next differs: a final phase for the U19 national league, access to the national level for
    // U17, a move to the older team for U15.
    EXPECT_TRUE(textHasLine(rulesOf(league("National U19", RP_U19, 0, 14)),
                        "## Catégorie de jeunes\n- Joueurs de moins de 20 ans (U19). En fin de saison, les joueurs trop "
                        "âgés rejoignent la réserve ou l'équipe première.\n- National U19 : 4 poules de 14 ; les deux "
                        "premiers de chaque poule disputent la phase finale (quarts, demies, finale en matchs secs)."));
    EXPECT_TRUE(textHasLine(rulesOf(league("U17 R1", RP_U17, 1, 12)),
                        "- Le meilleur premier de chaque ligue accède au National U17."));
    EXPECT_TRUE(textHasLine(rulesOf(league("U15 R1", RP_U15, 0, 12)),
                        "- En fin de saison, les joueurs trop âgés rejoignent l'équipe U17 (ou U19) du club."));
}

TEST_F(RulesText, PlainLeagueWhereNoPoolOfTheCareerFits) {
    // The fallback page without its title, which lets the cases below put the same "# Liga" line
    // in front. It has no team count, no promotion section and no reserve section, as those need a
    // pool.
    const std::string plain =
        "## Format\n"
        "- Championnat en matchs aller-retour.\n"
        "## Points\n"
        "- Victoire : 3 points, nul : 1 point.\n"
        "## Départage en cas d'égalité de points\n"
        "- 1. Différence de buts\n"
        "- 2. Buts marqués\n"
        "## Feuille de match\n"
        "- 18 joueurs : 11 titulaires et 7 remplaçants.\n"
        "- 3 remplacements autorisés.\n" +
        std::string(DISCIPLINE);
    // The label is printed when a case fails, since the expected text is identical for all of
    // them.
    struct Case {
        const char* label;
        int mode;
        int contextId;
    };
    // The identifier is built as pyramid x 100000 + level x 100. The first two cases hold a valid
    // Spanish one, so the career mode alone must lead to the plain page; the other three keep club
    // mode and break the identifier instead.
    const Case cases[] = {
        {"national-team career", MODE_NATIONAL, RP_SPAIN * 100000},
        {"custom career", MODE_CUSTOM, RP_SPAIN * 100000},
        {"negative identifier", MODE_CLUB, -1},
        {"no such pyramid", MODE_CLUB, 42 * 100000},
        {"no such pool", MODE_CLUB, RP_SPAIN * 100000 + 9 * 100},
    };
    for (const Case& c : cases) {
        career->mode = c.mode;
        Competition l = league("Liga", RP_SPAIN, 0, 20);
        // league() has already filled in an identifier for Spain, so the override must come after
        // that call.
        l.contextId = c.contextId;
        EXPECT_EQ(rulesOf(l), "# Liga\n" + plain) << c.label;
    }
    // Club mode is needed for the next check: in another mode the plain page would appear whatever
    // the pool contains.
    career->mode = MODE_CLUB;
    // Here the pool itself can be found, but the tier it refers to cannot, so the lookup has to be
    // checked at both steps.
    pool(RP_SPAIN, 1).tier = 7;   // an edited pool whose division is gone
    EXPECT_EQ(rulesOf(league("Liga", RP_SPAIN, 1, 20)), "# Liga\n" + plain);
}

TEST_F(RulesText, MarneCups) {
    // In this text the draw heading is followed directly by the tie section. The hosting sentence
    // is absent, and the check on the D3/D4 cup below expects the same.
    EXPECT_EQ(rulesOf(marneCup("Marne D1/D2")),
              "# Coupe de la Marne\n"
              "## Format\n"
              "- Coupe à élimination directe en match unique.\n"
              "- Une seule équipe par club : une réserve ne joue que si aucune équipe supérieure du club n'est "
              "engagée.\n"
              "- Finales des trois coupes le 16 mai 2027 sur le même site (choisi dans la simulation).\n"
              "- Match unique, 90 minutes puis tirs au but directs, y compris en finale. Pas de prolongation.\n"
              "- Repêchées de la Coupe de la Marne uniquement. Tirage intégral ; une seule exemption avant les quarts "
              "et au plus deux réceptions consécutives.\n"
              "## Tirage au sort\n"
              "## En cas d'égalité\n"
              "- Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n"
              "## Finale\n"
              "- Sur terrain neutre (Stade de France pour les coupes nationales).\n"
              "## Feuille de match\n"
              "- 14 joueurs : 11 titulaires et 3 remplaçants.\n"
              "- Remplacements illimités : un joueur remplacé peut revenir en jeu.\n" +
                  std::string(DISCIPLINE));
    EXPECT_EQ(rulesOf(marneCup("Marne D3/D4")).find("Le premier club tiré reçoit"), std::string::npos);

    // Only the short name differs from the two cups above, and it is enough to bring in the rule
    // that the lower club hosts when two or more divisions separate the sides.
    const std::string main = rulesOf(marneCup("Marne Vignes"));
    EXPECT_TRUE(textHasLine(main, "- Le club inférieur reçoit en cas d'écart d'au moins deux divisions, sauf finale sur "
                              "terrain neutre."));
    // The expected string runs on to the "Finale" heading, so an extra line about extra time in
    // the final would break the match.
    EXPECT_TRUE(textHasLine(main, "## Tirage au sort\n- Le premier club tiré reçoit ; si deux divisions (ou plus) séparent "
                              "les clubs, le club de la plus petite division reçoit.\n## En cas d'égalité\n- Pas de "
                              "prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n## Finale"));
}

TEST_F(RulesText, CareerOptionTakesExtraTimeOutOfTheFrenchCup) {
    // 0 removes extra time before the final. The final itself keeps it, so the page must show both
    // rules and name the option as the reason.
    career->opts[OPT_CUP_EXTRA_TIME] = 0;
    Competition cup = ofKind("Coupe de France", 2, FMT_CUP);
    const std::string french = rulesOf(cup);
    EXPECT_TRUE(textHasLine(french, "## En cas d'égalité\n"
                                "- Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n"
                                "- Finale : prolongation (2 x 15 min) puis tirs au but.\n"
                                "- Option de la carrière : prolongation supprimée avant la finale."));

    // Same kind and format as the French cup. What sets it apart is that its index is listed in
    // foreignCupComps, so it must be added first and then asked for by that index.
    const int foreign = add(ofKind("Coupe d'Espagne", 2, FMT_CUP));
    career->foreignCupComps.push_back(foreign);
    const std::string spanish = career->divisionRules(foreign);
    // The option is still 0 here, so finding ordinary extra time proves that it does not reach
    // foreign cups.
    EXPECT_TRUE(textHasLine(spanish, "## En cas d'égalité\n- Prolongation (2 x 15 min), puis tirs au but (5 tirs chacun, "
                                 "puis mort subite).\n## Finale"));
    EXPECT_EQ(spanish.find("Option de la carrière"), std::string::npos);

    career->mode = MODE_NATIONAL;   // the option is a club career's
    EXPECT_EQ(rulesOf(cup).find("Option de la carrière"), std::string::npos);
    // Back to club mode before the option is changed: in a national-team career the option has no
    // effect, and the last check would not test its value.
    career->mode = MODE_CLUB;
    career->opts[OPT_CUP_EXTRA_TIME] = 1;
    EXPECT_NE(rulesOf(cup).find("- Prolongation (2 x 15 min)"), std::string::npos);
}

TEST_F(RulesText, FrenchCupPhasesLeagueCupAndFinalVenue) {
    Competition regional = ofKind("Coupe de France - tours régionaux (Bretagne)", 2, FMT_CUP);
    // The title stays the same for both regional checks, so the switch from district entries to
    // the two qualifiers per territory comes from contextId alone.
    regional.contextId = 3;
    EXPECT_NE(rulesOf(regional).find("- Entrées (règlement de la ligue) : districts D2"), std::string::npos);
    regional.contextId = 103;   // an overseas territory
    EXPECT_TRUE(textHasLine(rulesOf(regional), "- Deux qualifiés par territoire pour le 7e tour."));

    Competition national = ofKind("Coupe de France", 2, FMT_CUP);
    // These three fields each account for one expected line: no reserve teams, the smaller club
    // hosting across two divisions, and the regional draw of the first rounds.
    national.noReserves = true;
    national.lowerTierHosts = 1;
    national.regionalDraw = true;
    const int index = add(national);
    // The national phase is recognised by its index in the career, so the competition has to be
    // added before this field and the venue can be set.
    career->cdfNationalComp = index;
    // A venue recorded under the competition's index replaces the general wording about neutral
    // ground, as seen in the Marne cup's text.
    career->finalVenues[index] = "Stade de France (Saint-Denis)";
    career->opts[OPT_LEAGUE_PHASE] = 1;
    const std::string text = career->divisionRules(index);
    EXPECT_TRUE(textHasLine(text, "- Phase nationale : qualifiés des ligues et Ligue 2 au 7e tour, Ligue 1 en 32es (9e "
                              "tour). Le tenant du titre hors Ligue 1 entre aussi en 32es.\n- Les équipes réserves ne "
                              "participent pas.\n## Tirage au sort\n- Le premier club tiré reçoit ; si deux divisions "
                              "(ou plus) séparent les clubs, le club de la plus petite division reçoit.\n- Tirage "
                              "régionalisé (clubs géographiquement proches) dans les premiers tours."));
    EXPECT_TRUE(textHasLine(text, "## Finale\n- Sur terrain neutre, désigné en début de saison : Stade de France "
                              "(Saint-Denis).\n## Europe\n- Le vainqueur est qualifié pour la phase de ligue de la Ligue "
                              "Europa.\n## Feuille de match"));
    // Only the option changes between the two pages, and the winner's reward moves from the Ligue
    // Europa to the Coupe UEFA.
    career->opts[OPT_LEAGUE_PHASE] = 0;
    EXPECT_NE(career->divisionRules(index).find("- Le vainqueur est qualifié pour la Coupe UEFA (le finaliste"),
              std::string::npos);

    Competition leagueCup = ofKind("Coupe de la Ligue", KIND_LEAGUE_CUP, FMT_CUP);
    // Turns the final into a home match, so the page must say that the first club drawn hosts it.
    leagueCup.neutralFinal = false;
    const std::string lc = rulesOf(leagueCup);
    EXPECT_TRUE(textHasLine(lc, "- Clubs de Ligue 1, Ligue 2 et Ligue 3 : entrée échelonnée (L3 au 1er tour, L2 au 2e "
                            "tour, L1 en 16es)."));
    // The hosting sentence differs from the French cup's: here the first club drawn hosts even
    // against a club from a lower division.
    EXPECT_TRUE(textHasLine(lc, "## Tirage au sort\n- Tirage des tours préliminaires et des 16es ; le tirage des 8es fixe "
                            "le tableau jusqu'à la finale.\n- Le premier club tiré reçoit, sans protection du club de "
                            "division inférieure."));
    EXPECT_TRUE(textHasLine(lc, "## Finale\n- Chez le club tiré en premier.\n## Europe\n- Le vainqueur prend une des places "
                            "françaises en Coupe UEFA."));
}

TEST_F(RulesText, YouthCupsAndRegionalSuperCups) {
    Competition tolmiere = ofKind("Coupe Tolmière - tours régionaux (Bretagne)", 16, FMT_CUP);
    // Same contextId as the regional French cup above, which printed the league's entry rules. The
    // check further down makes sure the youth cup does not inherit them.
    tolmiere.contextId = 3;
    const std::string u19 = rulesOf(tolmiere);
    EXPECT_TRUE(textHasLine(u19, "- Coupe Tolmière (U19) : tours régionaux organisés par la ligue ; les qualifiés "
                             "rejoignent la phase nationale."));
    EXPECT_EQ(u19.find("Entrées (règlement"), std::string::npos);
    // No option is touched in this test: going straight to penalties, with extra time in the final
    // only, is this cup's own rule.
    EXPECT_TRUE(textHasLine(u19, "- Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n- "
                             "Finale : prolongation (2 x 15 min) puis tirs au but."));

    // A whole text, because the point is also what is left out: no draw section, no final section,
    // and no extra time even in the final.
    EXPECT_EQ(rulesOf(ofKind("Méga Coupe des Régions", 27, FMT_CUP)),
              "# Méga Coupe des Régions\n"
              "## Format\n"
              "- Les vainqueurs de toutes les supercoupes de région.\n"
              "- Élimination directe en match unique, finale sur terrain neutre.\n"
              "## En cas d'égalité\n"
              "- Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).\n"
              "- Aucune prolongation, même en finale.\n"
              "## Feuille de match\n"
              "- 14 joueurs : 11 titulaires et 3 remplaçants.\n"
              "- 3 remplacements autorisés.\n" +
                  std::string(DISCIPLINE));
    EXPECT_TRUE(textHasLine(rulesOf(ofKind("Supercoupe régionale", 26, FMT_SUPER_CUP)),
                        "## Qualification\n- Le vainqueur est qualifié pour la Méga Coupe des Régions."));

    // The expected string goes from the individual ranking through the tie-break lines straight to
    // the match sheet, so no other section may come between them.
    const std::string pole = rulesOf(ofKind("Coupe des Pôles Espoirs", KIND_YOUTH_CENTRE, FMT_TOURNAMENT));
    EXPECT_TRUE(textHasLine(pole, "- Classement individuel après la finale ; recrutement pour les U15 du club à la saison "
                              "suivante.\n- 1. Différence de buts\n- 2. Buts marqués\n## Feuille de match\n- 18 joueurs "
                              ": 11 titulaires et 7 remplaçants.\n- Remplacements illimités : un joueur remplacé peut "
                              "revenir en jeu."));
}

TEST_F(RulesText, FriendliesHaveNoDisciplineSection) {
    Competition friendly = ofKind("Match amical", 12, FMT_LEAGUE);
    // A non-zero card limit is set so that the missing section must come from the match being a
    // friendly and not from an empty rule.
    friendly.cardsPerBan = 5;
    const std::string text = rulesOf(friendly);
    EXPECT_EQ(text.find("## Discipline"), std::string::npos);
    EXPECT_TRUE(textHasLine(text, "- 5 remplacements autorisés."));
    // Counterpart for an ordinary cup: the section is there and prints the competition's own
    // limit, 2 in place of the usual 3.
    Competition cup = ofKind("Coupe", 2, FMT_CUP);
    cup.cardsPerBan = 2;
    EXPECT_TRUE(textHasLine(rulesOf(cup), "- 2 avertissements : 1 match de suspension."));
}

TEST_F(RulesText, AnIndexOutsideTheSeasonGivesNoText) {
    // This test adds no competition, so even index 0 is past the end. Together with -1 it covers
    // both sides of the range, and both must return an empty string.
    EXPECT_EQ(career->divisionRules(0), "");
    EXPECT_EQ(career->divisionRules(-1), "");
}

// A historic world cup played without substitutes says so in the singular.
TEST_F(RulesText, AWorldCupWithoutSubstitutionsSaysSoInTheSingular) {
    Competition c = league("Coupe du monde 1930", RP_FRANCE, 0, 4);
    // league() builds an ordinary French league first; the kind and the contextId are then
    // replaced, so the number is no longer read as a pyramid and level.
    c.kind = KIND_LEGENDS;
    c.contextId = 0;  // 1930
    const std::string text = rulesOf(c);
    // French uses the singular after zero, so a test for "exactly one" would wrongly print "0
    // remplacements autorisés".
    EXPECT_TRUE(textHasLine(text, "- 0 remplacement autorisé.")) << text;
    // The squad still has a bench, 11 + 5 = 16, although no change is allowed: the two figures are
    // independent.
    EXPECT_TRUE(textHasLine(text, "- 16 joueurs : 11 titulaires et 5 remplaçants.")) << text;
}
