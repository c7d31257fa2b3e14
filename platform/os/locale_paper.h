#pragma once
// The paper of the user's locale (LC_PAPER), for what the program prints.

namespace os {

enum class LocalePaper { A4, Letter };

// Letter where the locale's paper is 279 × 216 mm, A4 otherwise, also where the C library
// does not tell.
LocalePaper PaperOfLocale();

}  // namespace os
