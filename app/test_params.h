// The parameters of the test scenes: environment variables with the prefix
// VRLX_, each read by the scenes its family names.
//
// Every value goes through one checked reader and is brought into the range
// its target accepts: whole numbers are clamped (or, for the advertising spot,
// wrapped with a never-negative remainder), reals are clamped, texts are cut
// at a character boundary to the size of the field they fill. A value that is
// not a number counts as unset. A presence parameter is on whatever its value,
// even an empty one.
#pragma once

#include <string>

enum SceneParam : int {
    P_TV_HUD, P_CER, P_ASSIST, P_PRES, P_POST, P_TURF, P_METEO, P_PENSONLY, P_TROPHY_TIER, P_SCORE,
    P_LOCKER_PHASE, P_CLOCK, P_PAUSE, P_ENDTEST, P_CELEB, P_SECOND, P_AD, P_AE_ROW, P_TVPH, P_ITW, P_FRROW,
    P_FRSEARCH, P_PRESET, P_SIM, P_MEDIA, P_MEDIA_A, P_MEDIA_END, P_CUPNEWS, P_PRESS, P_PRESS_Q, P_PRESS_A,
    P_TRAIN_DRILL, P_COUNTRY, P_HUB_CATEGORY, P_HUB_SIMPLE, P_HUB_FINISHED, P_HUB_OPEN, P_SUPPORTER_PAGE,
    P_DIRECTOR_PAGE, P_SPORTING_PAGE, P_MUSEUM_SAVE, P_MUSEUM_PAGE, P_MUSEUM_DEMO, P_AWARD_PAGE, P_PYR,
    P_CEMODE, P_SEL, P_CTL_ROW, P_MEDIA_KIND, P_MEDIA_Q, P_TURN,
    SCENE_PARAM_COUNT
};

enum class ParamKind { Presence, Whole, Wrapped, Real, Text };

struct SceneParamDef {
    const char* name;  // the environment variable
    ParamKind kind;
    double lo, hi;     // Whole, Real: the range; Wrapped: lo 0 and hi the modulus - 1; Text: hi the byte size
};
extern const SceneParamDef SCENE_PARAMS[SCENE_PARAM_COUNT];

// The variable is set (any value, even empty).
bool paramSet(SceneParam p);
// A whole number brought into the parameter's range; `fallback` (returned
// as is) when unset or not a whole number.
int paramInt(SceneParam p, int fallback);
// A real brought into the parameter's range; `fallback` when unset or not a
// finite number.
double paramReal(SceneParam p, double fallback);
// The text cut to the parameter's size; `fallback` when unset.
std::string paramText(SceneParam p, const std::string& fallback);
// VRLX_SCORE: its first two characters, the home digit then the away digit;
// false (and nothing written) when unset, shorter than two characters, or
// when those two are not digits.
bool paramScore(int& home, int& away);

// The readers on a given value (null for unset), for the tests.
int readParamInt(SceneParam p, const char* value, int fallback);
double readParamReal(SceneParam p, const char* value, double fallback);
std::string readParamText(SceneParam p, const char* value, const std::string& fallback);
