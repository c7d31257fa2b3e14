#pragma once
// The quantity that a check's value and limit are, so that every face shows them alike.

#include <string_view>

#include "report/quantity_shape.h"

namespace report {

// The quantity of the check of that name; a check not named here is a plain number.
Quantity QuantityOfCheck(std::string_view name);

}  // namespace report
