#pragma once
// crcalc plan over a list of nominal sizes: each size's request, and what the planner found.

#include <optional>
#include <string>

#include "conductor/planner.h"

namespace cli {

// What a row of a catalogue (crcalc plan --targets) asks of its size, as far as it was read.
struct CatalogueRow {
    std::string file;      // the catalogue as named
    long row = 0;          // its number in the file as a spreadsheet shows it, the header 1
    std::string material;  // the material's key; the cell as written when it names none
    std::optional<conductor::DiameterBand> diameter;
    std::optional<double> mass_kg_per_km;
};

struct SizeRequest {
    std::string nominal;             // as typed: "95", "1/0"
    conductor::PlanRequest request;  // for that size
    // Why the request of this size of a list cannot be planned (a row of a catalogue that
    // cannot be read, options the validator refuses); empty when valid. The size then has no
    // plan.
    std::string refusal;
    std::optional<CatalogueRow> catalogue;  // the row it comes from, with --targets
};

struct SizePlans {
    std::string nominal;
    conductor::PlanResult result;  // no plans: the reason says why
    std::optional<CatalogueRow> catalogue;
};

}  // namespace cli
