#include "platform/os/locale_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdint>

namespace os {

LocalePaper PaperOfLocale() {
#ifdef __GLIBC__
    // A locale of its own, so that the program's global locale stays as it is.
    const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (paper == static_cast<locale_t>(nullptr)) {
        return LocalePaper::A4;
    }
    // glibc hands these two numbers (millimetres) as the value of the pointer.
    const auto height = reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper));
    const auto width = reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper));
    freelocale(paper);
    return height == 279 && width == 216 ? LocalePaper::Letter : LocalePaper::A4;
#else
    return LocalePaper::A4;
#endif
}

}  // namespace os
