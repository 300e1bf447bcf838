/*
 * Tests the text form of the staff list, read line by line into CustomStaff records and written by
 * customStaffText. Bad lines yield no record, and a written list must give the same text after
 * reading.
 */
#include <gtest/gtest.h>

#include "editor/edit_files.h"
#include "tests/editor/edit_world.h"

namespace {

std::vector<CustomStaff> readStaff(const std::string& text) {
    std::vector<CustomStaff> out;
    readFromText(text, [&](std::FILE* in) { readCustomStaff(in, out); });
    return out;
}

}  // namespace

TEST(StaffFile, FieldsAreClampedOrTheLineRefused) {
    struct Case {
        const char* line;
        bool made;
        int role, level, age;
    };
    // Role is held to 0 to 7 and level to 1 to 5, but an age outside 0 to 150 refuses the line.
    // Place and club may be empty, yet their separators must be there.
    const Case cases[] = {
        {"S|Paul Adjoint|3|4|52|Brest|FC Test", true, 3, 4, 52},
        {"S|A|9|0|0||", true, 7, 1, 0},
        {"S|A|-2|8|150||", true, 0, 5, 150},
        {"S|A|1|2|-3||", false, 0, 0, 0},
        {"S|A|1|2|151||", false, 0, 0, 0},
        {"S|A|un|2|40||", false, 0, 0, 0},
        {"S|A|1|2|40|Brest", false, 0, 0, 0},
        {"T|A|1|2|40||", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<CustomStaff> read = readStaff(std::string(c.line) + "\n");
        ASSERT_EQ(read.size(), c.made ? 1u : 0u) << c.line;
        if (!c.made) continue;
        EXPECT_EQ(read[0].role, c.role) << c.line;
        EXPECT_EQ(read[0].level, c.level) << c.line;
        EXPECT_EQ(read[0].age, c.age) << c.line;
    }
}

TEST(StaffFile, WrittenListReadsBackTheSame) {
    std::vector<CustomStaff> staff(3);
    staff[0].name = "Lucie Kiné";
    staff[0].role = 4;
    staff[0].club = "FC Test";
    staff[1].name = std::string(40, 'n');
    staff[1].place = "Mont|de|Marsan";
    staff[2].level = 5;
    staff[2].age = 0;
    const std::string text = customStaffText(staff);
    // The overlong line of 1100 letters must add no record.
    const std::vector<CustomStaff> back = readStaff(text + std::string(1100, 'S') + "\n");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(customStaffText(back), text);
    // Separators inside a value are dropped, as they would split the field.
    EXPECT_EQ(back[1].place, "MontdeMarsan");
    EXPECT_EQ(readStaff("S|" + std::string(60, 'x') + "|0|2|40||\n")[0].name, std::string(40, 'x'));
}
