#include "conductor/plan_miss.h"

#include <gtest/gtest.h>

namespace conductor {
namespace {

PlanMiss Miss(PlanMiss::Kind kind, int depth, double valueA) {
    PlanMiss miss;
    miss.kind = kind;
    miss.depth = depth;
    miss.value_a = valueA;
    return miss;
}

// Of two misses the deeper is told; of two at the same depth the first, unless both lack metal:
// then the one that came nearer the metal.
TEST(PlanMiss, KeepsTheDeepestAndOfEqualDepthTheFirstOrTheMoreMetal) {
    using Kind = PlanMiss::Kind;
    struct Case {
        const char* name;
        PlanMiss first, second;
        Kind kept;
        double keptValue;
    };
    const Case cases[] = {
        {"deeper wins", Miss(Kind::LayerFit, 3, 1), Miss(Kind::Metal, 4, 2), Kind::Metal, 2},
        {"shallower loses", Miss(Kind::Metal, 4, 2), Miss(Kind::LayerFit, 3, 1), Kind::Metal, 2},
        {"equal depth keeps the first", Miss(Kind::LooseLayer, 3, 1), Miss(Kind::LayerFit, 3, 2),
         Kind::LooseLayer, 1},
        {"equal depth, a metal miss after another kind", Miss(Kind::LowFill, 4, 1),
         Miss(Kind::Metal, 4, 90), Kind::LowFill, 1},
        {"equal depth, more metal", Miss(Kind::Metal, 4, 80), Miss(Kind::Metal, 4, 90), Kind::Metal,
         90},
        {"equal depth, less metal", Miss(Kind::Metal, 4, 90), Miss(Kind::Metal, 4, 80), Kind::Metal,
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanMiss kept;
        Keep(kept, c.first);
        Keep(kept, c.second);
        EXPECT_EQ(kept.kind, c.kept);
        EXPECT_EQ(kept.value_a, c.keptValue);
    }
}

}  // namespace
}  // namespace conductor
