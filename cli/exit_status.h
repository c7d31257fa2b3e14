#pragma once
// The exit statuses of crcalc.

namespace cli {

inline constexpr int kExitOk = 0;
// A file was missing, unreadable or rejected, or the design failed; for conductor, a check
// failed.
inline constexpr int kExitFailed = 1;
// The command line itself was wrong.
inline constexpr int kExitUsage = 2;
// conductor, and chains read with --input: a file missing or not a calculation, a chain without
// a valid die, or a bad row.
inline constexpr int kExitNothingToCheck = 3;

}  // namespace cli
