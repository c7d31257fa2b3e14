#pragma once
// What crcalc sends to a terminal: texts of files and arguments made harmless, and whether
// ratios may be coloured.

#include <string>
#include <string_view>

#include "cli/result_table.h"

namespace cli {

// The UTF-8 text with every control character written as "\xHH" (lower-case hex): the bytes
// 0x00 to 0x1F and 0x7F, the C1 controls U+0080 to U+009F (by their code point), and every
// byte that does not belong to a well-formed UTF-8 character. So no text of a file or of the
// command line can move the cursor, retitle or clear the terminal.
std::string TerminalText(std::string_view text);

// Colour for a terminal whose TERM is set and not "dumb", unless NO_COLOR is set; term and
// noColor are the environment's values, nullptr when unset.
RatioMark ChooseRatioMark(bool outputIsTerminal, const char* term, const char* noColor);

}  // namespace cli
