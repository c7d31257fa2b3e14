/*
 * Compares two plan requests with one gtest check per field, so a mismatch points at the field
 * that differs. Mismatches are reported and the comparison goes on, except when only one side has
 * a target diameter, which ends it there.
 */
#pragma once
// One plan request against another, value by value, for the tests that read a request back.

#include <gtest/gtest.h>

#include "conductor/plan_options.h"

namespace testing_support {

inline void ExpectSamePlanOptions(const conductor::PlanOptions& read,
                                  const conductor::PlanOptions& asked) {
    EXPECT_EQ(read.margin_percent, asked.margin_percent);
    EXPECT_EQ(read.layers, asked.layers);
    EXPECT_EQ(read.fill, asked.fill);
    EXPECT_EQ(read.fill_last, asked.fill_last);
    // Fatal on purpose: if only `asked` held a value, the block below would dereference an empty
    // optional in `read`. It returns from this function alone, so the calling test still
    // continues.
    ASSERT_EQ(read.target_diameter.has_value(), asked.target_diameter.has_value());
    if (asked.target_diameter) {
        EXPECT_EQ(read.target_diameter->min_mm, asked.target_diameter->min_mm);
        EXPECT_EQ(read.target_diameter->max_mm, asked.target_diameter->max_mm);
    }
    EXPECT_EQ(read.target_annex_c, asked.target_annex_c);
    EXPECT_EQ(read.wires, asked.wires);
    EXPECT_EQ(read.wire_min_mm, asked.wire_min_mm);
    EXPECT_EQ(read.wire_max_mm, asked.wire_max_mm);
    EXPECT_EQ(read.wire_step_mm, asked.wire_step_mm);
    EXPECT_EQ(read.wire_list_mm, asked.wire_list_mm);
    EXPECT_EQ(read.wire_sizes, asked.wire_sizes);
    EXPECT_EQ(read.coverage_percent, asked.coverage_percent);
    EXPECT_EQ(read.reduction_percent, asked.reduction_percent);
    EXPECT_EQ(read.bore_step_mm, asked.bore_step_mm);
    EXPECT_EQ(read.bores_mm, asked.bores_mm);
    EXPECT_EQ(read.count, asked.count);
}

}  // namespace testing_support
