#include "render/text.h"
#include "render/text_internal.h"

void renderShutdown() { unloadUiFont(); }
