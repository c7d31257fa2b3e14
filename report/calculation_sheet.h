#pragma once
// The calculation sheet: the die chain, its conductor checks and the boxes for sign-off, laid
// out as the pages of a drawing that a PDF writer or a printer paints.

#include <optional>
#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "core/calculation_file.h"
#include "core/drawing.h"
#include "core/sheet_details.h"

namespace report {

enum class Paper { A4, Letter };

// The plant the design was checked against, as the sheet names it.
struct SheetPlant {
    std::string name;    // UTF-8; may be empty
    std::string sha256;  // in hex, of its three files one after the other
};

struct SheetInput {
    core::FieldTexts fields{};  // the calculation window's texts, Windows-1252
    int dieCount = 1;
    std::string title;                 // Windows-1252, as the window's caption holds it
    std::vector<conductor::Die> dies;  // the valid dies, as the checks took them
    conductor::ChecksResult checks;
    core::SheetDetails details;
    std::string date;  // YYYY-MM-DD
    Paper paper = Paper::A4;
    std::string calculationHash;      // SHA-256 in hex of the bytes saved or to be saved
    bool calculationSaved = true;     // false: the window differs from its file
    std::string settingsHash;         // empty without a settings file
    std::optional<SheetPlant> plant;  // nothing when checked without a plant
    std::string version;
};

// One page for up to five dies; what does not fit goes to a second page, warnings first, then
// the equations and the references.
core::drawing::Drawing LayOutCalculationSheet(const SheetInput& input);

}  // namespace report
