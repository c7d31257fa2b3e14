#pragma once
// One running copy of the program per user. A start first offers its file to a running copy;
// when there is none it becomes the running copy itself, and later starts hand their files to
// it. The host provides the channel between the copies.

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace toolkit {

// This start as the running copy: it holds the copy's name while it lives.
class RunningCopy {
  public:
    RunningCopy() = default;
    // A start that could not open the channel to later starts, and why (a sentence).
    explicit RunningCopy(std::string failure) : failure_(std::move(failure)) {}
    virtual ~RunningCopy() = default;
    // Empty when later starts reach this copy; else why not, naming the socket as on disk.
    const std::string& Failure() const { return failure_; }
    // Called from the program's own event loop with each later start's file (named as on disk;
    // empty when that start named none) and whether it asked for the conductor checks window,
    // never while a modal window is open. The host has raised the program's windows by then.
    std::function<void(const std::string& path, bool showChecks)> OnHandOver;

  private:
    std::string failure_;
};

// Claims the running copy for a start that names path (empty: none), and may ask for the
// conductor checks window. Answers the running copy
// this start has become, or nothing when another copy runs and path was handed to it. The
// channel lies in the user's runtime folder, or in dataFolder where the desktop has none.
using ClaimRunningCopyFunction = std::function<std::unique_ptr<RunningCopy>(
    const std::string& dataFolder, const std::string& path, bool showChecks)>;

}  // namespace toolkit
