// The renderer's lifecycle: nothing to prepare, and at exit the interface
// font and the match view's ground textures are released.
#include "render/match_view.h"
#include "render/text.h"
#include "render/text_internal.h"

void renderInit() {}

void renderShutdown() {
    unloadUiFont();
    releasePitchTextures();
}
