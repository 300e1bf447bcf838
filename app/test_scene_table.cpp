// The scenario names in matching order, each with its family and the function
// that builds it. The first five are the regional scenes and the next sixteen
// the in-play scenes, so that walking the list in order gives them precedence ("fk", "corner" and "pen"
// are in-play scenes); the five prefix families follow in their blocks.
#include <iterator>

#include "app/media/media_scenes.h"
#include "app/test_harness.h"
#include "app/test_scenes.h"

// The supporters' scenes (app/test_scenes_supporters.cpp): "supporters-major", "supporters-crisis",
// "supporters-party", "supporters-match", "supporters-whistles" and any other "supporters" name;
// VRLX_SUPPORTER_PAGE.
void sceneSupporters(const std::string& name);
// The sporting-director career (app/test_scenes_sporting.cpp): its seven scenes and any other "sporting" name;
// VRLX_SPORTING_PAGE.
void sceneSporting(const std::string& name);

// Each row pairs a scene name with its family and its builder. The builder gets the name again and
// branches on it, so one function can serve many rows, and a name must be spelt exactly as its
// builder compares it: sceneBroadcastCareer, for example, returns without building anything for a
// name it does not know. Family and builder are chosen separately: "finance2" is a broadcast row
// built by sceneClubParis, while "finance" is a club-screens row built by sceneClubLaval. The
// number after each row is its index from 0, so inserting or moving a row shifts those that follow
// it and can change which name is matched first.
TestScene g_testScenes[] = {
    {"bretagne", SCENE_REGIONAL, sceneRegional},  // 0
    {"finistere", SCENE_REGIONAL, sceneRegional},  // 1
    {"normandie", SCENE_REGIONAL, sceneRegional},  // 2
    {"officialreg", SCENE_REGIONAL, sceneRegional},  // 3
    {"officialdist", SCENE_REGIONAL, sceneRegional},  // 4
    {"lap", SCENE_IN_PLAY, sceneInPlay},  // 5
    {"duel", SCENE_IN_PLAY, sceneInPlay},  // 6
    {"reds", SCENE_IN_PLAY, sceneInPlay},  // 7
    {"anthem", SCENE_IN_PLAY, sceneInPlay},  // 8
    {"ettoss", SCENE_IN_PLAY, sceneInPlay},  // 9
    {"setupfr", SCENE_IN_PLAY, sceneInPlay},  // 10
    {"hl", SCENE_IN_PLAY, sceneInPlay},  // 11
    {"medic", SCENE_IN_PLAY, sceneInPlay},  // 12
    {"card", SCENE_IN_PLAY, sceneInPlay},  // 13
    {"pstats", SCENE_IN_PLAY, sceneInPlay},  // 14
    {"fk", SCENE_IN_PLAY, sceneInPlay},  // 15
    {"brawl", SCENE_IN_PLAY, sceneInPlay},  // 16
    {"corner", SCENE_IN_PLAY, sceneInPlay},  // 17
    {"throwin", SCENE_IN_PLAY, sceneInPlay},  // 18
    {"pen", SCENE_IN_PLAY, sceneInPlay},  // 19
    {"offside", SCENE_IN_PLAY, sceneInPlay},  // 20
    {"match", SCENE_FRIENDLY, sceneLiveMatch},  // 21
    {"match2", SCENE_FRIENDLY, sceneLiveMatch},  // 22
    {"board", SCENE_FRIENDLY, sceneLiveMatch},  // 23
    {"subtest", SCENE_FRIENDLY, sceneLiveMatch},  // 24
    {"goaltest", SCENE_FRIENDLY, sceneLiveMatch},  // 25
    {"cardtest", SCENE_FRIENDLY, sceneLiveMatch},  // 26
    {"photo", SCENE_FRIENDLY, sceneLiveMatch},  // 27
    {"toss", SCENE_FRIENDLY, sceneLiveMatch},  // 28
    {"trophy", SCENE_FRIENDLY, sceneLiveMatch},  // 29
    {"trophy2", SCENE_FRIENDLY, sceneLiveMatch},  // 30
    {"motm", SCENE_FRIENDLY, sceneLiveMatch},  // 31
    {"locker", SCENE_FRIENDLY, sceneLiveMatch},  // 32
    {"invasion", SCENE_FRIENDLY, sceneLiveMatch},  // 33
    {"tvads", SCENE_BROADCAST, sceneTvAds},  // 34
    {"walkmusic", SCENE_BROADCAST, sceneWalkMusic},  // 35
    {"adsedit", SCENE_BROADCAST, sceneAdsEdit},  // 36
    {"setup", SCENE_FRIENDLY, sceneExtraFriendly},  // 37
    {"soundtest", SCENE_SHELL, sceneSoundTest},  // 38
    {"tunnel", SCENE_BROADCAST, sceneBroadcastCareer},  // 39
    {"htitw", SCENE_BROADCAST, sceneBroadcastCareer},  // 40
    {"tvopen", SCENE_BROADCAST, sceneTvOpen},  // 41
    {"friendlyvs", SCENE_BROADCAST, sceneBroadcastCareer},  // 42
    {"customcomp", SCENE_SHELL, sceneCustomComp},  // 43
    {"continents", SCENE_OTHER_MODES, sceneOtherModes},  // 44
    {"contmatch", SCENE_OTHER_MODES, sceneOtherModes},  // 45
    {"hub", SCENE_CLUB_CAREER, sceneClubSeason},  // 46
    {"coach", SCENE_OTHER_MODES, sceneOtherModes},  // 47
    {"callup", SCENE_OTHER_MODES, sceneCoachPage},  // 48
    {"hosts", SCENE_OTHER_MODES, sceneCoachPage},  // 49
    {"coachlog", SCENE_OTHER_MODES, sceneCoachPage},  // 50
    {"coachend", SCENE_OTHER_MODES, sceneCoachPage},  // 51
    {"role-plan", SCENE_CLUB_SCREENS, sceneTactics},  // 52
    {"role-player", SCENE_CLUB_SCREENS, scenePlayerCard},  // 53
    {"simple-tactics", SCENE_CLUB_SCREENS, sceneTactics},  // 54
    {"role-scout", SCENE_CLUB_SCREENS, sceneMarket},  // 55
    {"matchday", SCENE_CLUB_CAREER, sceneClubSeason},  // 56
    {"matchday2", SCENE_CLUB_CAREER, sceneClubSeason},  // 57
    {"kits", SCENE_CLUB_SCREENS, sceneKits},  // 58
    {"editmenu", SCENE_SHELL, sceneEditMenu},  // 59
    {"clubedit", SCENE_SHELL, sceneClubEdit},  // 60
    {"fichecal", SCENE_CLUB_SCREENS, sceneFiche},  // 61
    {"lifenew", SCENE_OTHER_MODES, sceneLifeNew},  // 62
    {"lifehub", SCENE_OTHER_MODES, sceneLife},  // 63
    {"life", SCENE_OTHER_MODES, sceneLife},  // 64
    {"life2", SCENE_OTHER_MODES, sceneLife},  // 65
    {"life3", SCENE_OTHER_MODES, sceneLife},  // 66
    {"lifesim", SCENE_OTHER_MODES, sceneLife},  // 67
    {"bribe", SCENE_OTHER_MODES, sceneLife},  // 68
    {"lifematch", SCENE_OTHER_MODES, sceneLife},  // 69
    {"penonly", SCENE_FRIENDLY, sceneExtraFriendly},  // 70
    {"penpick", SCENE_FRIENDLY, sceneExtraFriendly},  // 71
    {"pick", SCENE_SHELL, scenePick},  // 72
    {"throw", SCENE_FRIENDLY, sceneExtraFriendly},  // 73
    {"rain", SCENE_FRIENDLY, sceneExtraFriendly},  // 74
    {"snow", SCENE_FRIENDLY, sceneExtraFriendly},  // 75
    {"trainfk", SCENE_FRIENDLY, sceneTraining},  // 76
    {"trainpen", SCENE_FRIENDLY, sceneTraining},  // 77
    {"trainmode", SCENE_FRIENDLY, sceneTraining},  // 78
    {"drawall", SCENE_CLUB_CAREER, sceneClubSeason},  // 79
    {"draw", SCENE_CLUB_CAREER, sceneClubSeason},  // 80
    {"drawgrp", SCENE_CLUB_CAREER, sceneClubSeason},  // 81
    {"seasonend", SCENE_CLUB_CAREER, sceneClubSeason},  // 82
    {"drawbig", SCENE_CLUB_CAREER, sceneClubSeason},  // 83
    {"drawlp", SCENE_CLUB_CAREER, sceneClubSeason},  // 84
    {"euromode", SCENE_CLUB_CAREER, sceneClubSeason},  // 85
    {"offers", SCENE_CLUB_SCREENS, sceneOffers},  // 86
    {"academy", SCENE_CLUB_SCREENS, sceneClubRennes},  // 87
    {"clubmenu2", SCENE_CLUB_SCREENS, sceneClubRennes},  // 88
    {"u19res", SCENE_CLUB_SCREENS, sceneClubBrest},  // 89
    {"u19comps", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 90
    {"player", SCENE_CLUB_SCREENS, scenePlayerCard},  // 91
    {"playeredit", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 92
    {"tactics", SCENE_CLUB_SCREENS, sceneTactics},  // 93
    {"youthucl", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 94
    {"clubedit2", SCENE_CLUB_SCREENS, sceneClubEdit2},  // 95
    {"careeropt", SCENE_CLUB_SCREENS, sceneCareerOpt},  // 96
    {"editdb", SCENE_SHELL, sceneEditDb},  // 97
    {"deptpick", SCENE_SHELL, sceneDeptPick},  // 98
    {"coeffpts", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 99
    {"jeunes", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 100
    {"spots", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 101
    {"wcareer", SCENE_OTHER_MODES, sceneOtherModes},  // 102
    {"wcomps", SCENE_OTHER_MODES, sceneOtherModes},  // 103
    {"wtable", SCENE_OTHER_MODES, sceneOtherModes},  // 104
    {"wmatch", SCENE_OTHER_MODES, sceneOtherModes},  // 105
    {"wpick", SCENE_OTHER_MODES, sceneOtherModes},  // 106
    {"legends", SCENE_OTHER_MODES, sceneLegends},  // 107
    {"legend82", SCENE_OTHER_MODES, sceneOtherModes},  // 108
    {"hub-menu", SCENE_CLUB_CAREER, sceneClubSeason},  // 109
    {"personality-amateur", SCENE_PERSONALITY, scenePersonality},  // 110
    {"personality-simple", SCENE_PERSONALITY, scenePersonality},  // 111
    {"personality-scout-low", SCENE_PERSONALITY, scenePersonality},  // 112
    {"personality-scout-high", SCENE_PERSONALITY, scenePersonality},  // 113
    {"personality-foreign", SCENE_PERSONALITY, scenePersonality},  // 114
    {"personality-history", SCENE_PERSONALITY, scenePersonality},  // 115
    {"personality-mentor", SCENE_PERSONALITY, scenePersonality},  // 116
    {"personality-navigation", SCENE_PERSONALITY, scenePersonality},  // 117
    {"personality-tabs", SCENE_PERSONALITY, scenePersonality},  // 118
    {"supporters-major", SCENE_SUPPORTERS, sceneSupporters},  // 119
    {"supporters-crisis", SCENE_SUPPORTERS, sceneSupporters},  // 120
    {"supporters-party", SCENE_SUPPORTERS, sceneSupporters},  // 121
    {"supporters-match", SCENE_SUPPORTERS, sceneSupporters},  // 122
    {"supporters-whistles", SCENE_SUPPORTERS, sceneSupporters},  // 123
    {"sporting-amateur", SCENE_SPORTING, sceneSporting},  // 124
    {"sporting-new", SCENE_SPORTING, sceneSporting},  // 125
    {"sporting-jobs", SCENE_SPORTING, sceneSporting},  // 126
    {"sporting-supporters", SCENE_SPORTING, sceneSporting},  // 127
    {"sporting-match", SCENE_SPORTING, sceneSporting},  // 128
    {"sporting-pause", SCENE_SPORTING, sceneSporting},  // 129
    {"sporting-half", SCENE_SPORTING, sceneSporting},  // 130
    {"director-amateur", SCENE_DIRECTOR, sceneDirector},  // 131
    {"director-detail", SCENE_DIRECTOR, sceneDirector},  // 132
    {"director-negotiation", SCENE_DIRECTOR, sceneDirector},  // 133
    {"director-club", SCENE_DIRECTOR, sceneDirector},  // 134
    {"director-staff", SCENE_DIRECTOR, sceneDirector},  // 135
    {"museum-empty", SCENE_MUSEUM, sceneMuseum},  // 136
    {"museum-detail", SCENE_MUSEUM, sceneMuseum},  // 137
    {"museum-filter", SCENE_MUSEUM, sceneMuseum},  // 138
    {"museum-switch", SCENE_MUSEUM, sceneMuseum},  // 139
    {"about", SCENE_SHELL, sceneAbout},  // 140
    {"sponsors", SCENE_SHELL, sceneSponsors},  // 141
    {"managers", SCENE_SHELL, sceneManagers},  // 142
    {"leaguemode", SCENE_SHELL, sceneLeagueMode},  // 143
    {"intlopt", SCENE_SHELL, sceneIntlOpt},  // 144
    {"studio", SCENE_BROADCAST, sceneBroadcastCareer},  // 145
    {"history", SCENE_BROADCAST, sceneBroadcastCareer},  // 146
    {"comparch", SCENE_BROADCAST, sceneBroadcastCareer},  // 147
    {"clubend", SCENE_BROADCAST, sceneBroadcastCareer},  // 148
    {"seasonnews", SCENE_BROADCAST, sceneBroadcastCareer},  // 149
    {"news", SCENE_BROADCAST, sceneBroadcastCareer},  // 150
    {"newslist", SCENE_BROADCAST, sceneBroadcastCareer},  // 151
    {"seasonart", SCENE_BROADCAST, sceneBroadcastCareer},  // 152
    {"seasonart2", SCENE_BROADCAST, sceneBroadcastCareer},  // 153
    {"cdlbracket", SCENE_BROADCAST, sceneBroadcastCareer},  // 154
    {"finance2", SCENE_BROADCAST, sceneClubParis},  // 155
    {"help", SCENE_SHELL, sceneHelp},  // 156
    {"main", SCENE_SHELL, sceneMain},  // 157
    {"language", SCENE_SHELL, sceneLanguage},  // 158
    {"drelvo", SCENE_SHELL, sceneDrelvo},  // 159
    {"language-flow", SCENE_SHELL, sceneLanguageFlow},  // 160
    {"options", SCENE_SHELL, sceneOptions},  // 161
    {"tv", SCENE_BROADCAST, sceneBroadcastCareer},  // 162
    {"tvmatch", SCENE_BROADCAST, sceneBroadcastCareer},  // 163
    {"tdcmatch", SCENE_BROADCAST, sceneBroadcastCareer},  // 164
    {"amateur", SCENE_BROADCAST, sceneBroadcastCareer},  // 165
    {"clubmenu", SCENE_BROADCAST, sceneClubParis},  // 166
    {"staff", SCENE_BROADCAST, sceneClubParis},  // 167
    {"reserves", SCENE_BROADCAST, sceneClubParis},  // 168
    {"referees", SCENE_BROADCAST, sceneClubParis},  // 169
    {"article", SCENE_BROADCAST, sceneBroadcastCareer},  // 170
    {"post", SCENE_BROADCAST, sceneBroadcastCareer},  // 171
    {"controls2", SCENE_BROADCAST, sceneBroadcastCareer},  // 172
    {"training", SCENE_BROADCAST, sceneTrainingClub},  // 173
    {"ballondor", SCENE_CLUB_CAREER, sceneClubAwards},  // 174
    {"season-awards", SCENE_CLUB_CAREER, sceneClubAwards},  // 175
    {"team-plans", SCENE_CLUB_CAREER, sceneClubAwards},  // 176
    {"pole-scout", SCENE_CLUB_CAREER, sceneClubAwards},  // 177
    {"pole-match", SCENE_CLUB_CAREER, sceneClubAwards},  // 178
    {"club-create-bottom", SCENE_CLUB_CAREER, sceneClubCreateBottom},  // 179
    {"aboutthanks", SCENE_SHELL, sceneAbout},  // 180
    {"legend1930", SCENE_OTHER_MODES, sceneOtherModes},  // 181
    {"legend2022", SCENE_OTHER_MODES, sceneOtherModes},  // 182
    {"marne-cups", SCENE_CLUB_CAREER, sceneClubAwards},  // 183
    {"abouttech", SCENE_SHELL, sceneAboutTech},  // 184
    {"copt", SCENE_CLUB_SCREENS, sceneCareerOpt},  // 185
    {"status", SCENE_CLUB_CAREER, sceneClubAwards},  // 186
    {"fiche", SCENE_CLUB_SCREENS, sceneFiche},  // 187
    {"fiche2", SCENE_CLUB_SCREENS, sceneFiche},  // 188
    {"editor", SCENE_SHELL, sceneEditor},  // 189
    {"compedit", SCENE_SHELL, sceneCompEdit},  // 190
    {"anthems", SCENE_SHELL, sceneAnthems},  // 191
    {"custom", SCENE_SHELL, sceneCustom},  // 192
    {"controls", SCENE_SHELL, sceneControls},  // 193
    {"coeff", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 194
    {"coeffclub", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 195
    {"eurospots", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 196
    {"compsreg", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 197
    {"compsdist", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 198
    {"coachpick", SCENE_OTHER_MODES, sceneCoachPick},  // 199
    {"comps2", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 200
    {"rules2", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 201
    {"rulesucl", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 202
    {"rulesnl", SCENE_OTHER_MODES, sceneOtherModes},  // 203
    {"rulescdf", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 204
    {"youthintl", SCENE_OTHER_MODES, sceneOtherModes},  // 205
    {"rules", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 206
    {"table", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 207
    {"cup", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 208
    {"hub2", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 209
    {"squad", SCENE_CLUB_SCREENS, sceneSquad},  // 210
    {"fixtures", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 211
    {"end", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 212
    {"scorers", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 213
    {"compsfr", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 214
    {"compsworld", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 215
    {"table1", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 216
    {"market", SCENE_CLUB_SCREENS, sceneMarket},  // 217
    {"market4", SCENE_CLUB_SCREENS, sceneMarket},  // 218
    {"market5", SCENE_CLUB_SCREENS, sceneMarket},  // 219
    {"finance", SCENE_CLUB_SCREENS, sceneClubLaval},  // 220
    {"minfo", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 221
    {"groups", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 222
    {"confirm", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 223
    {"fiche3", SCENE_CLUB_SCREENS, sceneClubLaval},  // 224
    {"stadium", SCENE_CLUB_SCREENS, sceneClubLaval},  // 225
    {"stadium2", SCENE_CLUB_SCREENS, sceneClubLaval},  // 226
    {"stadium3", SCENE_CLUB_SCREENS, sceneClubLaval},  // 227
    {"stadium4", SCENE_CLUB_SCREENS, sceneClubLaval},  // 228
    {"stadium6", SCENE_CLUB_SCREENS, sceneClubLaval},  // 229
    {"stadium7", SCENE_CLUB_SCREENS, sceneClubLaval},  // 230
    {"stadcrash", SCENE_CLUB_SCREENS, sceneClubLaval},  // 231
    {"cuphub", SCENE_CLUB_SCREENS, sceneCompetitionScreens},  // 232
    {"nego", SCENE_CLUB_SCREENS, sceneMarket},  // 233
    {"archive", SCENE_CLUB_SCREENS, sceneClubLaval},  // 234
    {"finance3", SCENE_CLUB_SCREENS, sceneClubLaval},  // 235
    {"nation-options", SCENE_NATION, sceneNation},  // 236
    {"nation-end", SCENE_NATION, sceneNation},  // 237
    {"nation-hub", SCENE_NATION, sceneNation},  // 238
    {"nation-cup", SCENE_NATION, sceneNation},  // 239
    {"htog", SCENE_FRIENDLY, sceneLiveMatch},  // 240
    {"ftcard", SCENE_FRIENDLY, sceneLiveMatch},  // 241
    {"kickoff", SCENE_FRIENDLY, sceneLiveMatch},  // 242
};
// The array takes its length from its rows, so this check is what ties it to TEST_SCENE_COUNT:
// with indexes running from 0 to 242 the constant has to be 243, and adding or removing a row
// without changing it stops the build. Only the number of rows is checked; a misspelt name, a
// wrong family or a row out of order still compiles.
static_assert(std::size(g_testScenes) == TEST_SCENE_COUNT);

// One slot per family, indexed by the family's enumerator. All slots start empty, and the
// initialiser of g_familyDefaults below then fills six of them through a chain of assignments
// whose final value is just true. Assigning by enumerator keeps each builder with its family even
// if the enumerators are reordered. The other families, such as SCENE_SHELL or SCENE_FRIENDLY, get
// no default here, so a slot needs checking before it is called. The filling belongs to static
// initialisation, so an initialiser in another source file cannot count on finding the six slots
// set.
SceneFn g_familyScenes[SCENE_FAMILY_COUNT] = {};

// The families' default scenes, for names with a family's prefix that are not listed.
static const bool g_familyDefaults = (g_familyScenes[SCENE_PERSONALITY] = scenePersonality,
                                      g_familyScenes[SCENE_SPORTING] = sceneSporting,
                                      g_familyScenes[SCENE_DIRECTOR] = sceneDirector,
                                      g_familyScenes[SCENE_SUPPORTERS] = sceneSupporters,
                                      g_familyScenes[SCENE_MUSEUM] = sceneMuseum,
                                      g_familyScenes[SCENE_NATION] = sceneNation, true);
