#pragma once
// The plan request that made a calculation's dies, in one line of words, as the sheet prints it
// under the checks.

#include <optional>
#include <string>
#include <string_view>

#include "conductor/plan_options.h"

namespace report {

// "Planned with: target 11.6–12.0 mm, margin 2 %, fill 0.84–0.92, at most two wire sizes,
// coverage 90–95 %, reduction 1–12 %"; without a target the fill of the last die follows the
// band instead ("fill 0.84–0.92, last die 0.92"). A target from IEC 60228 Annex C names the
// band the conductor was checked against, when it has one ("target IEC 60228 Annex C
// 11.0–12.0 mm").
std::string PlannedWithText(const conductor::PlanOptions& plan,
                            const std::optional<conductor::DiameterBand>& annexC);

// A diameter band's ends to the same decimals, at least one ("11.6–12.0"), or its one value
// ("11.8").
std::string DiameterBandText(const conductor::DiameterBand& band);

// A band of shares or percentages, each end as short as it goes ("90–95", "0.9"); crcalc parts
// the ends by "-".
std::string ShortestBandText(const conductor::Band& band, std::string_view dash = "–");

}  // namespace report
