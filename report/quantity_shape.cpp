/*
 * Writes an optional value as the no-value mark alone, or as its rounded text after any
 * approximate mark.
 */
#include "report/quantity_shape.h"

namespace report {

std::string Shaped(Quantity quantity, const std::optional<double>& value, Marks marks,
                   bool approximate) {
    if (!value) {
        return std::string(NoValueMark(marks));
    }
    std::string text(approximate ? ApproximateMark(marks) : std::string_view());
    return text + Rounded(quantity, *value);
}

}  // namespace report
