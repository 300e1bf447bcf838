#include <string>

#include "app/test_scenes.h"

void sceneBroadcastCareer(const std::string&) {}
