#pragma once
// What a calculation sheet names besides the calculation: its number and revision, and who
// prepared and checked it. UTF-8; empty when not given.

#include <string>

namespace core {

struct SheetDetails {
    std::string calc_no;
    std::string revision;
    std::string prepared;
    std::string checked;
    bool operator==(const SheetDetails&) const = default;
};

}  // namespace core
