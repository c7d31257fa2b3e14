#pragma once
// Where --input takes its chains from, and the reading of all of them.

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "core/die_chain.h"

namespace cli {

struct ChainSource {
    std::string path;                       // "-" for standard input
    std::istream* standardInput = nullptr;  // read when the path is "-"
};

// Hands every chain of the CSV text to take, which answers false for a chain it cannot use
// (having said why on err). A bad row, and the row a chain came from, is told on err as
// "row N: ...". Answers kExitNothingToCheck when the source cannot be read or any row was bad or
// unused, else kExitOk.
int ReadChains(const ChainSource& source, std::ostream& err,
               const std::function<bool(long row, const core::ChainInputs& inputs)>& take);

}  // namespace cli
