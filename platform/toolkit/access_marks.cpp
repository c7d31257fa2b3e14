/*
 * Finds and strips the "&" marks of captions, reading from left to right so that "&&" is taken as
 * a pair.
 */
#include "platform/toolkit/access_marks.h"

#include <cctype>

namespace toolkit {

int MarkedLetter(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            return std::toupper(static_cast<unsigned char>(caption[i + 1]));
        }
        // Skips the pair's second half: "A&&B&c" gives 'C', not 'B'.
        ++i;
    }
    return 0;
}

std::string WithoutAccessMarks(const std::string& caption) {
    std::string read;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A mark is dropped; of "&&" the second one stays.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        read += caption[i];
    }
    return read;
}

}  // namespace toolkit
