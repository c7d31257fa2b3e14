#pragma once
// The finished diameter of a compacted conductor against the band that IEC 60228 Annex C gives
// for its size. The annex is a guide: its check is shown and warns, but decides no verdict.

#include <optional>
#include <string>

#include "conductor/checks_result.h"
#include "conductor/settings.h"

namespace conductor {

struct AnnexCFinding {
    Check check;
    std::optional<std::string> warning;  // a diameter outside the band, with the band's words
};

// Fills in the conductor's band and answers "diameter (IEC 60228 Annex C)", margin as for the
// target diameter. Not held under ASTM B496, for a circular conductor, for a size the annex
// gives no band for and without a valid diameter. The size and compaction must be known.
AnnexCFinding CheckAgainstAnnexC(ConductorResult& conductor, const Settings& settings);

}  // namespace conductor
