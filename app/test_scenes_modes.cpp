#include <string>

#include "app/test_scenes.h"

void sceneOtherModes(const std::string&) {}
