#pragma once
// A calculation file as the window's Open command reads it, and why it is refused.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/die_chain.h"
#include "core/line_list.h"

namespace cli {

struct CalculationReading {
    enum class Outcome { Accepted, Rejected, NotFound, CannotRead };
    Outcome outcome = Outcome::NotFound;
    // When rejected: the first of the open reader's rules that the file breaks.
    std::string rejection;
    // When accepted: the die count and the stored inputs (Windows-1252, as in the file).
    int dieCount = 0;
    core::ChainInputs inputs{};
};

// Reads the file at path with the open reader (core::ReadForOpen).
CalculationReading ReadCalculation(const std::string& path);

// The first rule of the open reader that the loaded lines break ("fewer than 10 lines", ...),
// nothing when they keep all of them.
std::optional<std::string> RejectionReason(const core::LineList& lines);

// The one-line trouble of a reading that was not accepted, as show and csv report it.
std::string TroubleText(const CalculationReading& reading);

// Reads every calculation file the arguments name (a folder stands for its files) and hands
// each accepted one to take, with its path; one not accepted is told on err. Answers the exit
// status: failed when any file was not accepted.
int ForEachCalculation(
    const std::vector<std::string>& arguments, std::ostream& err,
    const std::function<void(const std::string& path, const CalculationReading& reading)>& take);

}  // namespace cli
