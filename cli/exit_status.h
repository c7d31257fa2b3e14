#pragma once
// The exit statuses of crcalc.

namespace cli {

inline constexpr int kExitOk = 0;
// A file was missing, unreadable or rejected, or the design failed.
inline constexpr int kExitFailed = 1;
// The command line itself was wrong.
inline constexpr int kExitUsage = 2;

}  // namespace cli
