#include <string>

#include "app/test_scenes.h"

void sceneRegional(const std::string&) {}
void sceneNation(const std::string&) {}
