#include <string>

#include "app/test_scenes.h"

void sceneClubAwards(const std::string&) {}
