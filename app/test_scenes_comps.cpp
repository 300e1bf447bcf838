#include <string>

#include "app/test_scenes.h"

void sceneCompetitionScreens(const std::string&) {}
