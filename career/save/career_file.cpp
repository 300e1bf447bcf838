// The career's save file: the whole career written to and read from the save
// container.
//
// Placeholders until the career save is built:
//   Career::save   writes nothing, logs "SAVE: career save file not built yet"
//                  and reports failure
//   Career::load   reads nothing, logs the same and reports failure; the
//                  running career is left as it is
#include <cstdio>

#include "career/career.h"

bool Career::save(const std::string& path) const {
    std::fprintf(stderr, "SAVE: career save file not built yet [%s]\n", path.c_str());
    return false;
}

bool Career::load(const std::string& path) {
    std::fprintf(stderr, "SAVE: career save file not built yet [%s]\n", path.c_str());
    return false;
}
