// How a section's reader hands out work while it reads on: each part is made
// once, on any thread and in any order, and false from one refuses the file.
#pragma once

#include <functional>

using LoadPartAdder = std::function<void(const std::function<bool()>& part)>;

// Runs a section's reader with each part it hands out made at once, on this
// thread. `read` gives the step that ends the section (it may hand out parts
// of its own); false when the reader, a part or that step refuses.
inline bool makePartsAtOnce(const std::function<std::function<bool()>(const LoadPartAdder& add)>& read) {
    bool made = true;
    const std::function<bool()> finish = read([&made](const std::function<bool()>& part) { made = part() && made; });
    return finish && made && finish() && made;
}
