/*
 * Formats the system clock's current time through local calendar fields.
 */
#include "platform/os/local_date.h"

#include <ctime>

namespace os {

std::string LocalDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year takes 11 bytes, terminating zero included.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace os
