/*
 * Tells the unnamed working calculation from a named one by its caption, and converts between a
 * title and its file name.
 */
#include "core/title_rules.h"

namespace core {

namespace {
// Counts the dot: "A.CRC" gives "A".
constexpr std::size_t kExtensionLength = 4;
}  // namespace

bool IsUnnamedCalculation(std::string_view caption) {
    return caption.find(kBrandWord) != std::string_view::npos;
}

std::string FileNameForTitle(std::string_view title) {
    return std::string(title) + kCalculationExtension;
}

std::string TitleFromFileName(std::string_view fileName) {
    if (fileName.size() <= kExtensionLength) {
        return {};
    }
    return std::string(fileName.substr(0, fileName.size() - kExtensionLength));
}

}  // namespace core
