#pragma once
// The calculation's title is the calculation window's caption. A caption holding the brand
// word marks the unnamed working calculation; any other caption names a calculation, saved
// under its title with ".CRC" in the data folder.

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kBrandWord = "Quorvanta";
// The two generic captions of the unnamed calculation: one die, and two to five dies.
inline constexpr const char* kShortCaption = "CR Calcs. for Quorvanta";
inline constexpr const char* kLongCaption = "Cable Compacting Ratio Calculations for Quorvanta";

inline constexpr const char* kCurrentFileName = "Current.DAT";
inline constexpr const char* kCalculationExtension = ".CRC";

// True while the caption contains the brand word (case counts).
bool IsUnnamedCalculation(std::string_view caption);
// The name, inside the data folder, of the file that Save As writes for a title: the title
// exactly (blanks included) with ".CRC".
std::string FileNameForTitle(std::string_view title);
// The title of an opened file from its file name: the name without its last four characters
// (its extension); a name of four characters or fewer gives an empty title.
std::string TitleFromFileName(std::string_view fileName);

}  // namespace core
