#include "platform/os/local_date.h"

#include <cstdlib>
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

std::optional<std::string> SourceDateEpoch() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    return epoch ? std::optional<std::string>(epoch) : std::nullopt;
}

}  // namespace os
