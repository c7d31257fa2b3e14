#pragma once
// The settings of a conductor check: which standard and material, how the conductor counts as
// compacted, the size it is sold as, the stranding factor, a measured resistance and the
// plant's own limits. Each choice has a key, the word that files and command lines use.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "conductor/band.h"
#include "conductor/plan_options.h"

namespace conductor {

enum class Standard { Iec60228, AstmB496 };
enum class Material { Copper, CopperCoated, Aluminium };
enum class Compaction { Auto, Compacted, Circular };

// A choice with its key ("cu-coated") and the name shown to people ("copper metal-coated").
template <typename Choice>
struct ChoiceName {
    Choice choice;
    std::string_view key;
    std::string_view title;
};

// Every choice of a kind, in the order a choice list shows them.
inline constexpr std::array<ChoiceName<Standard>, 2> kStandardNames = {{
    {Standard::Iec60228, "iec60228", "IEC 60228 class 2"},
    {Standard::AstmB496, "astm-b496", "ASTM B496"},
}};
inline constexpr std::array<ChoiceName<Material>, 3> kMaterialNames = {{
    {Material::Copper, "cu", "copper"},
    {Material::CopperCoated, "cu-coated", "copper metal-coated"},
    {Material::Aluminium, "al", "aluminium"},
}};
inline constexpr std::array<ChoiceName<Compaction>, 3> kCompactionNames = {{
    {Compaction::Auto, "auto", "Auto"},
    {Compaction::Compacted, "compacted", "compacted"},
    {Compaction::Circular, "circular", "circular"},
}};

// The names of the kind of the choice given; the choice itself only picks the kind.
constexpr std::span<const ChoiceName<Standard>> NamesOf(Standard) {
    return kStandardNames;
}
constexpr std::span<const ChoiceName<Material>> NamesOf(Material) {
    return kMaterialNames;
}
constexpr std::span<const ChoiceName<Compaction>> NamesOf(Compaction) {
    return kCompactionNames;
}

template <typename Choice>
constexpr const ChoiceName<Choice>& NameOf(Choice choice) {
    const std::span<const ChoiceName<Choice>> names = NamesOf(choice);
    return *std::find_if(names.begin(), names.end(), [choice](const ChoiceName<Choice>& name) {
        return name.choice == choice;
    });
}

template <typename Choice>
constexpr std::string_view KeyOf(Choice choice) {
    return NameOf(choice).key;
}

template <typename Choice>
constexpr std::string_view TitleOf(Choice choice) {
    return NameOf(choice).title;
}

// The choice of that key; nothing when the text is not a key of that kind.
template <typename Choice>
constexpr std::optional<Choice> ParseChoice(std::string_view key) {
    const std::span<const ChoiceName<Choice>> names = NamesOf(Choice{});
    const auto found =
        std::find_if(names.begin(), names.end(),
                     [key](const ChoiceName<Choice>& name) { return name.key == key; });
    if (found == names.end()) {
        return std::nullopt;
    }
    return found->choice;
}

// The nominal size that the checks choose themselves.
inline constexpr std::string_view kAutoNominal = "auto";

struct MeasuredResistance {
    double ohm_per_km;
    double celsius;
};

// Each limit is optional; the fill limits are shares of the bore (0.88 for 88 %).
struct PlantLimits {
    std::optional<double> fill_min;
    std::optional<double> fill_max;
    std::optional<double> diameter_reduction_max_percent;
};

inline constexpr double kDefaultMassTolerancePercent = 3;

struct ReferenceMass {
    double kg_per_km;
    double tolerance_percent = kDefaultMassTolerancePercent;
};

// What the conductor is made to: either part may be given alone.
struct Target {
    std::optional<DiameterBand> diameter;
    std::optional<ReferenceMass> mass;
};

struct Settings {
    Standard standard = Standard::Iec60228;
    Material material = Material::Copper;
    Compaction compaction = Compaction::Auto;
    std::string nominal{kAutoNominal};  // "auto" or a size as the standard names it
    double k = 1.02;                    // stranding factor
    std::optional<MeasuredResistance> measured;
    PlantLimits limits;
    Target target;
    std::optional<PlanOptions> plan;  // the plan request that made the dies; nothing if none
    std::string description;          // UTF-8
};

inline constexpr double kMinStrandingFactor = 1.00;
inline constexpr double kMaxStrandingFactor = 1.10;
inline constexpr double kMinMeasuringCelsius = -40;
inline constexpr double kMaxMeasuringCelsius = 120;
inline constexpr double kMaxMassTolerancePercent = 50;

// A one-line message naming the first value out of range; nothing when every value is valid.
std::optional<std::string> SettingsError(const Settings& settings);

// A size kept from settings whose standard was chosenUnder gives way to Auto when the settings
// now name another standard (the same name may stand for another size there: "6" is 6 mm² and
// 6 AWG), or when their standard does not name it for their material. Answers the one-line
// warning when it did.
std::optional<std::string> SizeGivesWayToAuto(Settings& settings, Standard chosenUnder);

}  // namespace conductor
