// Placeholder until the media screens' issue (anthem files, walk-out music,
// sponsors and advertising): "hymnes.txt" is not read yet, so every nation
// plays its built-in anthem.
#include "app/media/anthem_files.h"

void loadAnthemFiles() {}
