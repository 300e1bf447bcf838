// The managers file's reader on any bytes: every profile it keeps has a
// name and names and values within their bounds, the count stays within the
// file's most, and what it writes reads back to the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/matchday/managers.h"

namespace {

void fail(int line) {
    std::fprintf(stderr, "managers_fuzz: check failed at line %d\n", line);
    std::abort();
}
#define check(ok) ((ok) ? (void)0 : fail(__LINE__))

std::vector<ManagerDef> readText(const std::string& text) {
    std::vector<ManagerDef> out;
    std::string bytes = text;
    if (std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb")) {
        readManagers(in, out);
        std::fclose(in);
    }
    return out;
}

std::string textOf(const std::vector<ManagerDef>& list) {
    std::string text = MANAGERS_HEADER;
    for (const ManagerDef& m : list) text += managerLine(m) + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<ManagerDef> list = readText(std::string(reinterpret_cast<const char*>(data), size));
    check((int)list.size() <= MAX_MANAGERS);
    for (const ManagerDef& m : list) {
        check(!m.name.empty() && m.name.size() <= MANAGER_NAME_MAX && m.birthplace.size() <= MANAGER_NAME_MAX);
        check(m.skin >= 0 && m.skin <= 5 && m.hair >= 0 && m.hair <= 6 && m.age >= 25 && m.age <= 85);
        check(m.birthDay >= 1 && m.birthDay <= 31 && m.birthMonth >= 1 && m.birthMonth <= 12);
        check(m.diploma >= 0 && m.diploma <= 3 && (m.gender == 0 || m.gender == 1));
    }
    const std::string once = textOf(list);
    check(textOf(readText(once)) == once);
    return 0;
}
