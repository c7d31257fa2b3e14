#pragma once
// SHA-256 of a run of bytes (FIPS 180-4), for naming exactly which files a result was made from.

#include <string>
#include <string_view>

namespace core {

// The 64 lower-case hexadecimal digits of the bytes' SHA-256, as sha256sum prints them.
std::string Sha256Hex(std::string_view bytes);

}  // namespace core
