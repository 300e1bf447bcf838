// The functions that build the test scenes, by family. Each family's issue
// declares its functions here, defines them in its own app/test_scenes_*.cpp
// and puts them into its rows of g_testScenes (app/test_scene_table.cpp).
// Scenes build their state from the blocks of app/test_blocks.h and read their
// parameters through app/test_params.h.
#pragma once

#include <string>

// Shell, menu and editor screens (app/test_scenes_shell.cpp) -----------------------
void sceneMain(const std::string& name);          // "main": the main menu
void sceneLanguage(const std::string& name);      // "language": the language choice, then the splash
void sceneLanguageFlow(const std::string& name);  // "language-flow": the built-in language test
void sceneDrelvo(const std::string& name);        // "drelvo": the splash from its start
