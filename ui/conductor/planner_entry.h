#pragma once
// The planner dialog's fields as texts, and back from the texts to a plan request, with a
// message for a text that is no valid value. UTF-8.

#include <string>
#include <variant>

#include "conductor/planner.h"

namespace ui {

// The texts of the request's values as the dialog's fields hold them.
struct PlanTexts {
    std::string k;
    std::string margin;
    std::string layers;  // "Auto" or "1+6+12"
    std::string fill;    // one value or a band "0.84–0.92"
    std::string fillLast;
    // "11.8", a band "11.6–12.0", or empty for none; with IEC 60228 Annex C chosen the band of
    // the size, or "none held".
    std::string targetDiameter;
    std::string coverage;   // in %, one value or a band "90–100"
    std::string reduction;  // in %, one value or a band "1–12"
    std::string wires;      // "0.50-5.00" for a range, else the diameters
    std::string wireStep;
    std::string bores;  // the bore step, or the bores in stock
};

// The choices of the dialog's lists.
struct PlanChoices {
    conductor::WireChoice wires = conductor::WireChoice::Range;
    conductor::WireSizes wireSizes = conductor::WireSizes::Any;
    bool boresInStock = false;
    bool targetAnnexC = false;  // the target diameter is the IEC 60228 Annex C band of the size
};

// The target field's text with IEC 60228 Annex C chosen: the band of the settings' size
// ("11.0–12.0"), or "none held".
std::string AnnexCTargetText(const conductor::Settings& settings);

// The options the dialog starts with: those the settings keep, else the plant's defaults for the
// material (its die stock, wires drawn, limits and wire sizes), else the planner's own.
conductor::PlanOptions StartingOptions(const conductor::Settings& settings,
                                       const conductor::Plant* plant);

// The plant's wires drawn for the material and its bores in stock as the fields list them;
// empty without a plant or without that part.
struct PlantListTexts {
    std::string wires;
    std::string bores;
};
PlantListTexts PlantListsOf(const conductor::Plant* plant, conductor::Material material);

// The request's values as the fields show them, the lists of wires and bores parted by blanks.
PlanTexts TextsOf(const conductor::PlanRequest& request);
PlanChoices ChoicesOf(const conductor::PlanOptions& options);

// The request from the texts over the chosen settings, or a one-line problem. A point or the
// user's decimal separator separates the decimals; a comma that separates none parts a list. A
// band is one value or two parted by "-" or "–", the low one first.
std::variant<conductor::PlanRequest, std::string> ReadPlanTexts(const conductor::Settings& settings,
                                                                const PlanChoices& choices,
                                                                const PlanTexts& texts,
                                                                char decimalSeparator);

// "Planned: 240 mm² aluminium, IEC 60228 class 2, 1+6+12+18, margin 2 %".
std::string PlanDescription(const conductor::Plan& plan, double marginPercent);

// The settings a calculation put in from a plan starts with: those the plan was checked under
// (standard, material, size, stranding factor, compaction, the plant's limits and the target),
// no measured resistance, the plan's description, and the request that made it.
conductor::Settings PlannedSettings(const conductor::Plan& plan,
                                    const conductor::PlanOptions& request);

}  // namespace ui
