#include "platform/os/locale_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstring>

namespace os {

LocalePaper PaperOfLocale() {
#ifdef __GLIBC__
    // A locale of its own, so that the program's global locale stays as it is.
    const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (paper == static_cast<locale_t>(nullptr)) {
        return LocalePaper::A4;
    }
    // glibc hands each number (millimetres) in the place of the text, as the word of a union
    // of an unsigned int and a char pointer.
    const auto millimetres = [paper](nl_item item) {
        const char* place = nl_langinfo_l(item, paper);
        unsigned int word = 0;
        std::memcpy(&word, &place, sizeof word);
        return word;
    };
    const unsigned int height = millimetres(_NL_PAPER_HEIGHT);
    const unsigned int width = millimetres(_NL_PAPER_WIDTH);
    freelocale(paper);
    return height == 279 && width == 216 ? LocalePaper::Letter : LocalePaper::A4;
#else
    return LocalePaper::A4;
#endif
}

}  // namespace os
