#pragma once
// The table of a die chain on the terminal: a title line, a heading, and one line per die.

#include <ostream>
#include <string>

#include "cli/chain_results.h"

namespace cli {

// How a ratio of 1 or more stands out: in red on a colour terminal, else by a trailing "!".
enum class RatioMark { Colour, Exclamation };

// "<title> (<dieCount> dies)", then the rows of the first listedDies dies. The title (UTF-8) and
// the inputs (Windows-1252) are written as UTF-8, their control characters escaped as TerminalText
// does.
void WriteTable(std::ostream& out, const std::string& title, int dieCount, int listedDies,
                const ChainRows& rows, RatioMark mark);

}  // namespace cli
