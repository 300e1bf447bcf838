// How a section's reader hands out work while it reads on: each part is made
// once, on any thread and in any order, and false from one refuses the file.
#pragma once

#include <functional>

using LoadPartAdder = std::function<void(const std::function<bool()>& part)>;
