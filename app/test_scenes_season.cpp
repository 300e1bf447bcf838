#include <string>

#include "app/test_scenes.h"

void sceneClubSeason(const std::string&) {}
