/*
 * Keeps the fixed list of CPU clocks and hands out entries by position, so an entry's place in the
 * list is its identity.
 */
#include "config/clock_table.h"

namespace quorvel {

const std::vector<ClockEntry>& ClockTable() {
    // Built on the first call and kept until the program ends, so pointers from ClockAt stay
    // valid. Inserting or reordering entries shifts the indexes: position 6 has to stay 4 MHz for
    // kDefaultClockIndex.
    static const std::vector<ClockEntry> table = {
        {"1.0000  MHz", 1000000, 0xF7},         {"1.8432  MHz", 1843200, 0xEE},
        {"2.0000  MHz", 2000000, 0xED},         {"2.4576  MHz", 2457600, 0xE8},
        {"3.2768  MHz", 3276800, 0xE0},         {"3.6864  MHz", 3686400, 0xDC},
        {"4.0000  MHz", 4000000, 0xD9},         {"4.6080  MHz", 4608000, 0xD3},
        {"4.9152  MHz", 4915200, 0xD0},         {"6.0000  MHz", 6000000, 0xC6},
        {"7.3728  MHz", 7372800, 0xB8},         {"8.0000  MHz", 8000000, 0xB2},
        {"9.2160  MHz", 9216000, 0xA6},         {"10.000 MHz", 10000000, 0x9F},
        {"11.059 MHz", 11059200, 0x95},         {"12.000 MHz", 12000000, 0x8B},
        {"20.000 MHz", 20000000, std::nullopt},
    };
    return table;
}

const ClockEntry* ClockAt(int index) {
    const auto& table = ClockTable();
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

} // namespace quorvel
