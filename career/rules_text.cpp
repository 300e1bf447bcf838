// The rules page of a competition: its frame (title, body, match sheet and
// discipline), the shared line builders and the bodies of the leagues, the
// national and regional cups, the two regional super cups and the youth-centre
// cup. The continental and international bodies are in rules_text_intl.cpp.
#include "career/rules_text.h"

#include <algorithm>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/women.h"
#include "career/national_cup.h"
#include "career/national_cups.h"
#include "competition/competition.h"
#include "editor/compedit.h"
#include "platform/localization.h"
#include "world/text.h"

namespace {

// Kind codes these texts tell apart.
constexpr int KIND_LEAGUE = 1;
// startRegionalCups and startDistrictCups pass 4 and 5 to localCup as plain numbers, so these two
// values must change together with those calls.
constexpr int KIND_REGIONAL_CUP = 4;
constexpr int KIND_DISTRICT_CUP = 5;
constexpr int KIND_SUPER_CUP = 6;
constexpr int KIND_FRIENDLY = 12;
// 15 and 16 also stand as bare numbers in NO_EXTRA_TIME_KINDS below; a change here must be
// repeated there.
constexpr int KIND_U19_CUP_NATIONAL = 15;
constexpr int KIND_U19_CUP_REGIONAL = 16;
constexpr int KIND_REGIONAL_SUPER_CUP = 26;
constexpr int KIND_REGIONS_SUPER_CUP = 27;

// Cups whose rounds go straight to a shoot-out after a draw.
constexpr int NO_EXTRA_TIME_KINDS[] = {4, 5, 15, 16, 17, 18, 23, 24, 25};

// Plain substring search: case and accents must match exactly, and `part` must not be null.
bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The ending for French words that form their plural with a plain s; the result goes straight into
// a %s of fmt.
const char* plural(int n) {
    return i18n::plural(n, "", "s");
}

// Fixed wording except for the tie-break list, which follows the bullets without a heading of its
// own. The draw rule is one of the bullets, so drawRule is not called.
void youthCentreBody(const Competition& comp, std::string& text) {
    rules::heading(text, "Coupe des Pôles Espoirs (compétition simulée)");
    rules::bullet(text, "16 pôles masculins, joueurs simulés de 13-14 ans ; 4 groupes de 4 en match simple.");
    rules::bullet(text, "Les deux premiers de chaque groupe vont en quarts, puis demi-finales et finale.");
    rules::bullet(text, "Tous les matchs sur un seul site de Pôle Espoirs. Deux périodes de 20 minutes.");
    rules::bullet(text, "Phase finale : aucune prolongation, tirs au but directement en cas d'égalité.");
    rules::bullet(text, "Classement individuel après la finale ; recrutement pour les U15 du club à la saison suivante.");
    tbLines(comp.tieBreak, text);
}

// The fallback for a league that pyramidLeagueBody does not handle. It reads just pointsWin and
// tieBreak from the competition, so it needs no pyramid, pool or group to exist.
void plainLeagueBody(const Competition& comp, std::string& text) {
    rules::heading(text, "Format");
    rules::bullet(text, "Championnat en matchs aller-retour.");
    rules::heading(text, "Points");
    rules::bullet(text, fmt("Victoire : %d points, nul : 1 point.", comp.pointsWin));
    rules::heading(text, "Départage en cas d'égalité de points");
    tbLines(comp.tieBreak, text);
}

// Builds the section from the division's TierConf and the pool's own overrides. The caller must
// have checked pool.tier with validTier, because it indexes pyramid.tiers directly.
void promotionLines(const Pyramid& pyramid, const Pool& pool, std::string& text) {
    const int t = pool.tier;
    const TierConf& tier = pyramid.tiers[t];
    const bool french = pyramid.key == "FRA";
    const int p = tier.promoted;
    rules::heading(text, "Montées et descentes");
    // The top division has nothing above it, and tiers[t - 1] would be out of range for t = 0.
    if (t > 0 && p >= 1) {
        std::string line = fmt("Montée en %s : %d premier%s", pyramid.tiers[t - 1].name.c_str(), p, plural(p));
        // A pool's promotion total: the best group winners of the whole pool go up.
        const int total = pool.promoted;
        // A negative total means the pool sets none and the line keeps just the places per group.
        // Zero is a real total and is printed as such.
        if (total >= 0)
            line += fmt(" (au total %d montée%s pour la ligue : les meilleurs premiers)", total, i18n::plural(total, "", "s"));
        // The full stop is added here because the line may or may not have received the total in
        // brackets.
        rules::bullet(text, line + ".");
    }
    // The title line is for the French pyramid that has no region of its own; a pyramid with a
    // region of 0 or more does not get it.
    if (t == 0 && french && pyramid.region < 0)
        rules::bullet(text, "Le champion est sacré champion de France. Les places européennes dépendent du coefficient "
                            "UEFA de la France.");
    switch (tier.playoffPlaces) {   // the division's play-off kind
        case 1: rules::bullet(text, "Le 3e dispute un barrage aller-retour contre le 16e de la division supérieure."); break;
        // The four places just behind the promoted ones: with p = 2 the line reads from the 3rd to
        // the 6th. Kinds 1 and 3 name fixed places instead and do not use p.
        case 2: rules::bullet(text, fmt("Play-offs pour une montée supplémentaire (du %s au %s).", ordinal(p + 1).c_str(),
                                        ordinal(p + 4).c_str())); break;
        case 3:
            rules::bullet(text, "Barrages : le 5e reçoit le 4e, le vainqueur va chez le 3e, puis barrage aller-retour "
                                "contre le 16e de Ligue 1.");
            break;
        default: break;
    }
    // The division's no-relegation flag, and the pool's own (the bottom level of a district).
    const bool noRelegation = tier.groupsBySize || pool.openBottom;
    // The relegation count is ignored when either flag is set, so a division may keep a nonzero
    // count in its data and still be shown as having no relegation.
    const int r = tier.relegated;
    if (!noRelegation && r > 0) {
        // The DNCG words are added for the French men's and women's pyramids; for others the %s
        // receives an empty text and the bracket closes after the cascade words.
        const bool dncg = french || pyramid.key == "F:FRA";
        rules::bullet(text, fmt("Descente : %d dernier%s (plus d'éventuelles descentes en cascade%s).", r, plural(r),
                                dncg ? ", rétrogradations administratives de la DNCG" : ""));
    }
    if (noRelegation)
        rules::bullet(text, "Dernier niveau du district : pas de relégation ; deux équipes d'un même club sont placées "
                            "dans des poules différentes.");
    // Tiers count from 0 at the top, so this starts with the fourth division.
    if (french && t > 2) rules::bullet(text, "Montées et descentes selon la zone géographique (région, district).");
}

// noReserves is tested first, so a closed division gets the same sentence in every country. The
// detailed rules need the exact key "FRA"; the French women's pyramid, keyed "F:FRA", gets the
// general sentence.
void reserveLines(const Pyramid& pyramid, const TierConf& tier, std::string& text) {
    rules::heading(text, "Équipes réserves");
    if (tier.noReserves) {
        rules::bullet(text, "Division interdite aux équipes réserves.");
    } else if (pyramid.key == "FRA") {
        rules::bullet(text, "Autorisées, mais jamais au même niveau ou au-dessus de l'équipe supérieure du club.");
        rules::bullet(text, "Une réserve ne peut pas accéder à la Ligue 3.");
    } else {
        rules::bullet(text, "Selon le règlement du pays.");
    }
}

// Does nothing for a men's pyramid, so pyramidLeagueBody can call it for every league. A foreign
// women's pyramid gets the heading and the first bullet, then stops at the key test.
void womenLines(const Pyramid& pyramid, int t, std::string& text) {
    if (!isWomenPyramid(pyramid)) return;
    rules::heading(text, "Football féminin");
    rules::bullet(text, "Séparation stricte : seules des joueuses peuvent évoluer dans ce championnat.");
    if (pyramid.key != "F:FRA") return;
    // The numbers of rounds and places in these two branches are fixed words, while promotionLines
    // reads its counts from TierConf. A change to the division's data must be carried over here by
    // hand.
    if (t == 0) {
        rules::bullet(text, "Saison régulière en 22 journées. Les 4 premières disputent les play-offs pour le titre : "
                            "demi-finales (1re - 4e, 2e - 3e) et finale sur match unique.");
        rules::bullet(text, "Les 2 dernières descendent en Seconde Ligue.");
    } else if (t == 1) {
        rules::bullet(text, "22 journées : les 2 premières montent en Première Ligue, les 2 dernières descendent en D3.");
    }
    // Shared by the top two tiers; a women's division of tier 2 or lower gets none of these lines.
    if (t == 0 || t == 1) {
        rules::bullet(text, "Feuille de match : 20 joueuses, 5 remplacements.");
        rules::bullet(text, "Règle JFL : au moins 10 joueuses formées localement (JFL) sur la feuille de match.");
    }
}

// Selected by the pyramid's key alone, and silent for any key other than the three youth ones.
void youthLines(const Pyramid& pyramid, int t, std::string& text) {
    const std::string& key = pyramid.key;
    if (key != "U15" && key != "U17" && key != "U19") return;
    rules::heading(text, "Catégorie de jeunes");
    // Returns early because the lines at the end describe a national division, which U15 does not
    // have.
    if (key == "U15") {
        rules::bullet(text, "Joueurs de moins de 15 ans (U15). Championnats de ligue et de district uniquement : pas de "
                            "championnat national.");
        rules::bullet(text, "En fin de saison, les joueurs trop âgés rejoignent l'équipe U17 (ou U19) du club.");
        return;
    }
    const bool u17 = key == "U17";
    if (u17)
        rules::bullet(text, "Joueurs de moins de 17 ans (U17). En fin de saison, les joueurs trop âgés rejoignent "
                            "l'équipe U19 du club.");
    else
        rules::bullet(text, "Joueurs de moins de 20 ans (U19). En fin de saison, les joueurs trop âgés rejoignent la "
                            "réserve ou l'équipe première.");
    const char* label = u17 ? "U17" : "U19";
    // For U17 and U19, tier 0 is the national division and tier 1 the one that feeds it; lower
    // tiers get the age line alone.
    if (t == 0)
        rules::bullet(text, fmt("National %s : 4 poules de 14 ; les deux premiers de chaque poule disputent la phase "
                                "finale (quarts, demies, finale en matchs secs).", label));
    else if (t == 1)
        rules::bullet(text, fmt("Le meilleur premier de chaque ligue accède au National %s.", label));
}

// The league of a pool of the career's pyramids; false, with nothing written,
// when its identifier names no pyramid, pool or division of the career (an
// edited or loaded league), so the caller can give the plain league text.
bool pyramidLeagueBody(const Career& career, const Competition& comp, std::string& text) {
    // Both pointers are filled by leaguePoolOf, and read only after it has returned true.
    const Pyramid* found = nullptr;
    const Pool* foundPool = nullptr;
    // The || matters: foundPool is null until the lookup succeeds, so the tier may be checked only
    // afterwards. Both checks come before the first heading, which is what keeps `text` untouched
    // on a false return.
    if (!leaguePoolOf(career, comp.contextId, found, foundPool) || !found->validTier(foundPool->tier)) return false;
    const Pyramid& pyramid = *found;
    const Pool& pool = *foundPool;
    const int t = pool.tier;

    // The size is that of the first group of the first stage, taken as the size of the others. It
    // is 0 when no stage or group exists yet.
    const int n = (!comp.stages.empty() && !comp.stages[0].groups.empty()) ? (int)comp.stages[0].groups[0].size() : 0;
    rules::heading(text, "Format");
    // Home and away against every other side gives 2 * n - 2 rounds: 18 sides give 34. Below two
    // sides the result is forced to 0, as n = 0 would otherwise print -2.
    rules::bullet(text, fmt("%d équipes, matchs aller-retour (%d journées).", n, n >= 2 ? 2 * n - 2 : 0));
    rules::heading(text, "Points");
    rules::bullet(text, fmt("Victoire : %d points, nul : 1 point, défaite : 0 point.", comp.pointsWin));
    rules::heading(text, "Départage en cas d'égalité de points");
    tbLines(comp.tieBreak, text);
    // From here on the text depends on the pyramid rather than on the competition. The last two
    // calls return without writing when the pyramid is not a women's or a youth one, so no test is
    // needed here.
    promotionLines(pyramid, pool, text);
    reserveLines(pyramid, pyramid.tiers[t], text);
    womenLines(pyramid, t, text);
    youthLines(pyramid, t, text);
    return true;
}

// Needs nothing from the competition. Both drawRule flags are false, which leaves out its sentence
// on extra time in the final; the bullet after it says outright that the final follows the same
// rule.
void regionsSuperCupBody(std::string& text) {
    rules::heading(text, "Format");
    rules::bullet(text, "Les vainqueurs de toutes les supercoupes de région.");
    rules::bullet(text, "Élimination directe en match unique, finale sur terrain neutre.");
    rules::drawRule(text, false, false);
    rules::bullet(text, "Aucune prolongation, même en finale.");
}

// With a single match there is no separate final to describe, so both drawRule flags are false and
// the text goes straight to penalties.
void regionalSuperCupBody(std::string& text) {
    rules::heading(text, "Format");
    rules::bullet(text, "Match unique chez le champion de Régional 1 de la saison précédente, contre le vainqueur de la "
                        "coupe régionale (ou le 2e de Régional 1).");
    rules::drawRule(text, false, false);
    rules::heading(text, "Qualification");
    rules::bullet(text, "Le vainqueur est qualifié pour la Méga Coupe des Régions.");
}

// Continues the format section opened by cupBody and is called for a marnePart of 0 or more. The
// first two bullets are common to the three cups; 0 then gets the main cup's rules, any other part
// those of the cups for eliminated sides.
void marneLines(const Competition& comp, int marnePart, std::string& text) {
    // startYear is the season's year, stamped by addComp; the finals are in May, hence in the next
    // calendar year.
    rules::bullet(text, fmt("Finales des trois coupes le 16 mai %d sur le même site (choisi dans la simulation).",
                            comp.startYear + 1));
    rules::bullet(text, "Match unique, 90 minutes puis tirs au but directs, y compris en finale. Pas de prolongation.");
    if (marnePart != 0) {
        rules::bullet(text, "Repêchées de la Coupe de la Marne uniquement. Tirage intégral ; une seule exemption avant "
                            "les quarts et au plus deux réceptions consécutives.");
        return;
    }
    // Reached by the main cup alone. The exemptions, qualification and transfers below are wording
    // only, so they must be kept in step with the code that runs the Marne cups.
    rules::bullet(text, "Meilleure équipe de chaque club entre R1 et D4 ; équipes de Ligue exemptées des trois premiers "
                        "tours.");
    rules::bullet(text, "Qualification automatique tant que le club joue en Coupe de France ou Coupe du Grand Est, "
                        "jusqu'aux 16es inclus.");
    rules::bullet(text, "Éliminées aux tours 1 à 4 : D1/D2 vers la Coupe D1/D2 ; D3/D4 vers la Coupe D3/D4. Aucun "
                        "repêchage ensuite.");
    rules::bullet(text, "Le club inférieur reçoit en cas d'écart d'au moins deux divisions, sauf finale sur terrain "
                        "neutre.");
}

// Says who is at home. marnePart is the value of marneCupPart: negative for any cup outside the
// Marne, 0 for the main Marne cup, positive for its two secondary cups.
void cupDrawLines(const Competition& comp, int marnePart, std::string& text) {
    rules::heading(text, "Tirage au sort");
    if (comp.kind == KIND_LEAGUE_CUP)
        rules::bullet(text, "Tirage des tours préliminaires et des 16es ; le tirage des 8es fixe le tableau jusqu'à la "
                            "finale.");
    // The main Marne cup gets the protection of the lower side even when lowerTierHosts is unset.
    // A secondary Marne cup without that flag gets neither sentence, since marneLines has already
    // described its draw. Cups built by localCup set the flag and so take this branch.
    if (comp.lowerTierHosts || marnePart == 0)
        rules::bullet(text, "Le premier club tiré reçoit ; si deux divisions (ou plus) séparent les clubs, le club de la "
                            "plus petite division reçoit.");
    else if (marnePart < 0)
        rules::bullet(text, "Le premier club tiré reçoit, sans protection du club de division inférieure.");
    if (comp.regionalDraw)
        rules::bullet(text, "Tirage régionalisé (clubs géographiquement proches) dans les premiers tours.");
}

// Works out the extra-time rule first, then writes the sections in page order: format with the
// entries of this kind of cup, draw, tied matches, final and, for a club career, Europe. `index`
// must be the competition's own index in the season, because the final venue and the foreign-cup
// list are looked up by it.
void cupBody(const Career& career, int index, const Competition& comp, std::string& text) {
    const int K = comp.kind;
    const bool clubCareer = career.mode == MODE_CLUB;
    const bool foreignCup = std::find(career.foreignCupComps.begin(), career.foreignCupComps.end(), index) !=
                            career.foreignCupComps.end();
    // The career option takes extra time out of the French cup's rounds before
    // the final; the other countries' cups keep their own rule, as their ties do.
    const bool ruleNoExtraTime = K == KIND_NATIONAL_CUP && clubCareer && !nationalCupExtraTime(career, comp);
    // A foreign cup may lack extra time by its own rule; it still counts in noExtraTime below, but
    // must not be explained as a career option.
    const bool optionNoExtraTime = ruleNoExtraTime && !foreignCup;
    // An extra cup of the competition editor set without extra time sends its
    // ties before the final straight to penalties, as the draw plays them.
    const EditorCupDef* editorCup = K == KIND_EDITOR_CUP ? editorCupById(comp.contextId) : nullptr;
    // An editor cup whose definition cannot be found gives null, and then keeps the usual extra
    // time.
    const bool editorNoExtraTime = editorCup && !editorCup->extraTime;
    // Any one of three sources is enough: the national cup's rule, the editor's setting or the
    // kind list. It concerns the rounds before the final; the final is handled by the second flag
    // of drawRule.
    const bool noExtraTime = ruleNoExtraTime || editorNoExtraTime || std::find(std::begin(NO_EXTRA_TIME_KINDS),
                                                            std::end(NO_EXTRA_TIME_KINDS), K) !=
                                                      std::end(NO_EXTRA_TIME_KINDS);
    const int marnePart = marneCupPart(comp);
    // Compared by index because the kind is not enough: the regional rounds of the same cup are
    // also KIND_NATIONAL_CUP.
    const bool nationalPhase = index == career.cdfNationalComp;

    rules::heading(text, "Format");
    rules::bullet(text, "Coupe à élimination directe en match unique.");
    if (K == KIND_LEAGUE_CUP)
        rules::bullet(text, "Clubs de Ligue 1, Ligue 2 et Ligue 3 : entrée échelonnée (L3 au 1er tour, L2 au 2e tour, "
                            "L1 en 16es).");
    if (nationalPhase)
        rules::bullet(text, "Phase nationale : qualifiés des ligues et Ligue 2 au 7e tour, Ligue 1 en 32es (9e tour). Le "
                            "tenant du titre hors Ligue 1 entre aussi en 32es.");
    // The French cup's regional rounds; the youth cup's regional rounds share
    // the words of the name but not these entries.
    if (K == KIND_NATIONAL_CUP && contains(comp.name, "tours régionaux")) {
        // Contexts 0 to 12 have an entry text of their own; any other value is treated as the
        // overseas rounds, with their two qualifiers per territory.
        if (comp.contextId >= 0 && comp.contextId <= 12)
            rules::bullet(text, cdfEntryText(comp.contextId));
        else
            rules::bullet(text, "Deux qualifiés par territoire pour le 7e tour.");
    }
    // Matches startRegionalCups, which gathers senior sides of tiers 5 to 7 and then keeps one per
    // club with bestSidePerClub. The district sentence that follows rests on the same selection in
    // startDistrictCups.
    if (K == KIND_REGIONAL_CUP)
        rules::bullet(text, "Réservée aux équipes de Régional 1, 2 et 3 : une seule équipe par club (l'équipe fanion si "
                            "elle joue en Régional, sinon sa réserve la mieux classée).");
    else if (K == KIND_DISTRICT_CUP)
        rules::bullet(text, "Une seule équipe par club : une réserve ne joue que si aucune équipe supérieure du club "
                            "n'est engagée.");
    // Placed before the general sections because it still belongs under the format heading.
    if (marnePart >= 0) marneLines(comp, marnePart, text);
    if (K == KIND_U19_CUP_NATIONAL)
        rules::bullet(text, "Coupe Tolmière (U19) : phase nationale à partir du 1er tour fédéral avec l'entrée des clubs "
                            "du National U19 ; finale au Stade de France.");
    else if (K == KIND_U19_CUP_REGIONAL)
        rules::bullet(text, "Coupe Tolmière (U19) : tours régionaux organisés par la ligue ; les qualifiés rejoignent la "
                            "phase nationale.");
    else if (K == KIND_SUPER_CUP)
        rules::bullet(text, "Trophée des Champions : match unique entre le champion et le vainqueur de la coupe, dans un "
                            "grand stade différent chaque saison.");
    if (comp.noReserves) rules::bullet(text, "Les équipes réserves ne participent pas.");

    cupDrawLines(comp, marnePart, text);
    // A Marne cup passes false twice, so not even its final gets extra time, in agreement with
    // marneLines. Any other cup passes true for the final: a regional cup, kind 4, reads penalties
    // directly, then extra time in the final.
    rules::drawRule(text, !noExtraTime && marnePart < 0, marnePart < 0);
    if (optionNoExtraTime) rules::bullet(text, "Option de la carrière : prolongation supprimée avant la finale.");

    rules::heading(text, "Finale");
    // registerLocalCup stores the drawn ground under the competition's index. A missing or empty
    // entry falls through to neutralFinal, and without that flag the first club drawn is at home.
    const auto venue = career.finalVenues.find(index);
    if (venue != career.finalVenues.end() && !venue->second.empty())
        rules::bullet(text, "Sur terrain neutre, désigné en début de saison : " + venue->second + ".");
    else if (comp.neutralFinal)
        rules::bullet(text, "Sur terrain neutre (Stade de France pour les coupes nationales).");
    else
        rules::bullet(text, "Chez le club tiré en premier.");

    // European places are described for a club career alone, so this return must stay after the
    // sections shared by all modes.
    if (!clubCareer) return;
    const bool leaguePhase = career.opts[OPT_LEAGUE_PHASE] != 0;
    if (nationalPhase) {
        rules::heading(text, "Europe");
        rules::bullet(text, leaguePhase ? "Le vainqueur est qualifié pour la phase de ligue de la Ligue Europa."
                                        : "Le vainqueur est qualifié pour la Coupe UEFA (le finaliste si le vainqueur "
                                          "joue déjà la Ligue des champions).");
    }
    // With the league-phase option on, the league cup gets no European section at all, whereas the
    // national cup gets one either way, with different words.
    if (K == KIND_LEAGUE_CUP && !leaguePhase) {
        rules::heading(text, "Europe");
        rules::bullet(text, "Le vainqueur prend une des places françaises en Coupe UEFA.");
    }
}

// Ends every page, whatever body came before it, so the bodies leave out the match sheet and the
// cards, except where a competition has a special rule.
void closingLines(const Career& career, int index, const Competition& comp, std::string& text) {
    // Starting values handed to sheetRules; the text below prints what the three variables hold
    // after that call.
    int sheet = 18, substitutions = 3;
    bool unlimited = false;
    career.sheetRules(index, sheet, substitutions, unlimited);
    rules::heading(text, "Feuille de match");
    // Eleven starters are fixed and the rest are substitutes: a sheet of 18 gives 7.
    rules::bullet(text, fmt("%d joueurs : 11 titulaires et %d remplaçant%s.", sheet, sheet - 11,
                            i18n::plural(sheet - 11, "", "s")));
    // One ending serves both the noun and its participle, which agree in number: 3 gives "3
    // remplacements autorisés".
    const char* s = i18n::plural(substitutions, "", "s");
    rules::bullet(text, unlimited ? std::string("Remplacements illimités : un joueur remplacé peut revenir en jeu.")
                                  : fmt("%d remplacement%s autorisé%s.", substitutions, s, s));
    // A friendly ends after the match sheet, with no discipline section.
    if (comp.kind == KIND_FRIENDLY) return;
    rules::heading(text, "Discipline");
    rules::bullet(text, fmt("%d avertissements : 1 match de suspension.", comp.cardsPerBan));
    rules::bullet(text, "Carton rouge direct : 1 à 3 matchs ; deux avertissements dans un match : 1 match.");
}

}  // namespace

// Appends the criteria in the order they apply, without a heading, so callers that want one write
// it first. The lines carry their own dash and number and do not go through rules::bullet. These
// texts do no sorting: a change to the ranking of a mode must be repeated here.
void tbLines(int mode, std::string& text) {
    switch (mode) {
        case 1:
            text += "- 1. Différence de buts générale\n"
                    "- 2. Points obtenus dans les matchs entre les équipes à égalité\n"
                    "- 3. Différence de buts dans ces matchs\n"
                    "- 4. Buts marqués (général)\n"
                    "- 5. Nombre de victoires, puis victoires à l'extérieur\n";
            break;
        case 2:
            text += "- 1. Points obtenus dans les matchs entre les équipes à égalité (classement particulier)\n"
                    "- 2. Différence de buts particulière\n"
                    "- 3. Différence de buts générale\n"
                    "- 4. Buts marqués (général)\n";
            break;
        case 3:
            text += "- 1. Points dans les confrontations directes\n"
                    "- 2. Différence de buts dans les confrontations directes\n"
                    "- 3. Différence de buts générale\n"
                    "- 4. Buts marqués\n";
            break;
        case 4:
        // Modes 4 and 5 share one text.
        case 5:
            text += "- 1. Différence de buts générale\n"
                    "- 2. Buts marqués\n"
                    "- 3. Points dans les confrontations directes\n";
            break;
        // Any unlisted code, zero and negative ones included, gets the two basic criteria, so a
        // league always shows some rule.
        default:
            text += "- 1. Différence de buts\n"
                    "- 2. Buts marqués\n";
            break;
    }
}

// Splits a league identifier into pyramid * 100000 + pool * 100 + a remainder that is not used
// here. On false, neither output is touched. On true they point into the career's own lists and
// must not be kept once those change.
bool leaguePoolOf(const Career& career, int id, const Pyramid*& pyramid, const Pool*& pool) {
    // Division and remainder of a negative number would give negative indexes, which the
    // upper-bound tests below would let through.
    if (id < 0) return false;
    const int p = id / 100000;
    // 203412 gives pyramid 2, then 2034 % 1000 = 34 for the pool, with 12 left over. The pool
    // number therefore has three digits, 999 at most.
    const int q = (id / 100) % 1000;
    // The pyramid is checked first because its pool list is read in the same condition.
    if (p >= (int)career.pyramids.size() || q >= (int)career.pyramids[p].pools.size()) return false;
    pyramid = &career.pyramids[p];
    pool = &pyramid->pools[q];
    return true;
}

namespace rules {

// Two hash signs mark a section; divisionRules uses a single one for the page title. Helpers end
// their text with a newline, so the next piece can be appended directly.
void heading(std::string& text, const std::string& h) {
    text += "## " + h + "\n";
}

void bullet(std::string& text, const std::string& b) {
    text += "- " + b + "\n";
}

// Writes its own heading, so callers must not add one. extraTime covers the whole competition,
// final included, and makes finalExtraTime irrelevant; the second flag counts only when the
// earlier rounds go straight to penalties.
void drawRule(std::string& text, bool extraTime, bool finalExtraTime) {
    heading(text, "En cas d'égalité");
    if (extraTime) {
        bullet(text, "Prolongation (2 x 15 min), puis tirs au but (5 tirs chacun, puis mort subite).");
        return;
    }
    bullet(text, "Pas de prolongation : tirs au but directement (5 tirs chacun, puis mort subite).");
    if (finalExtraTime) bullet(text, "Finale : prolongation (2 x 15 min) puis tirs au but.");
}

// The flag changes just the middle sentence, on how a tied aggregate is settled; penalties come
// last in both cases.
void twoLegsRule(std::string& text, bool awayGoals) {
    heading(text, "Matchs aller-retour");
    bullet(text, "L'équipe qui marque le plus de buts sur les deux matchs est qualifiée.");
    bullet(text, awayGoals ? "À égalité : les buts marqués à l'extérieur comptent double (y compris pendant la "
                             "prolongation)."
                           : "Pas de règle des buts à l'extérieur : à égalité, prolongation au match retour.");
    bullet(text, "Puis tirs au but.");
}

}  // namespace rules

// Builds the page as one marked-up string: title, one body, closing lines. The body is chosen by
// the first test that matches, some on the kind and some on the format, so the order of the tests
// is part of the rule.
std::string Career::divisionRules(int competition) const {
    // An index outside the season's list gives an empty string rather than a page with an empty
    // title.
    if (competition < 0 || competition >= (int)season.competitions.size()) return std::string();
    const Competition& comp = season.competitions[competition];
    const int K = comp.kind;
    const int F = comp.format;
    std::string text = "# " + comp.name + "\n";
    // Tested before the format, so the youth-centre cup keeps its own text whichever format it
    // uses.
    if (K == KIND_YOUTH_CENTRE) {
        youthCentreBody(comp, text);
    } else if (F == FMT_LEAGUE) {
        // A league outside a club career, or one with a negative context, is not looked up in the
        // pyramids and gets the plain text.
        const bool pyramidLeague = K == KIND_LEAGUE && mode == MODE_CLUB && comp.contextId >= 0;
        // A failed pyramidLeagueBody has written nothing, so the plain body can follow without
        // repeating a heading.
        if (!pyramidLeague || !pyramidLeagueBody(*this, comp, text)) plainLeagueBody(comp, text);
    } else if (K == KIND_CLUB_WORLD_CUP) {
        // This kind and the two super cups below are tested before FMT_CUP; after it, one played
        // in cup format would get the general cup text.
        rules::continentalBody(*this, comp, text);
    } else if (K == KIND_REGIONS_SUPER_CUP) {
        regionsSuperCupBody(text);
    } else if (K == KIND_REGIONAL_SUPER_CUP) {
        regionalSuperCupBody(text);
    } else if (F == FMT_CUP) {
        cupBody(*this, competition, comp, text);
    } else {
        // Formats that are neither league nor cup end here, with the same body as the club world
        // cup.
        rules::continentalBody(*this, comp, text);
    }
    closingLines(*this, competition, comp, text);
    return text;
}
