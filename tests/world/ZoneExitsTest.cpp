// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "world/ZoneExits.h"

// Checks that the exit table keeps one zone's rows together, so a pointer and a count can describe
// a zone's exits.
TEST(ZoneExits, RowsOfAZoneAreContiguousAndTheirOwn) {
    int total = 0;
    const ZoneExit* rows = ZoneExits::all(total);
    ASSERT_GT(total, 0);
    // Each zone's rows form one block, so forZone sees all of them.
    for (int i = 1; i < total; ++i) {
        // Zones in the order 1, 2, 1 fail at row 2, whose zone matches row 0 but not row 1.
        for (int j = 0; j + 1 < i; ++j) {
            if (rows[j].zone == rows[i].zone) {
                EXPECT_EQ(rows[i - 1].zone, rows[i].zone) << "row " << i;
            }
        }
    }
    int count = 0;
    const ZoneExit* zone1 = ZoneExits::forZone(1, count);
    ASSERT_NE(zone1, nullptr);
    for (int i = 0; i < count; ++i) EXPECT_EQ(zone1[i].zone, 1);
    EXPECT_EQ(ZoneExits::forZone(999, count), nullptr);
    EXPECT_EQ(count, 0);
}
