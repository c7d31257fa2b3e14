#include "platform/os/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string_view>

#include "platform/os/recovery_file.h"

namespace os {

namespace {

constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};

// The end a signal runs, made outside the handler and never changed after.
class PreparedEnd {
  public:
    PreparedEnd(const std::string& folder, std::string guideFile,
                std::optional<std::string> calculation)
        : guideFile_(std::move(guideFile)), calculation_(std::move(calculation)), file_(folder) {}

    // Async-signal-safe; answers the exit status.
    int Run() {
        ::unlink(guideFile_.c_str());
        if (!calculation_) {
            return 0;
        }
        if (file_.Keep(*calculation_)) {
            Say("compacting-ratio: the calculation is kept in ", file_.Path());
            return 0;
        }
        Say("compacting-ratio: Cannot create file ", file_.Path());
        return 1;
    }

  private:
    static void Say(std::string_view text, std::string_view path) {
        for (const std::string_view part : {text, path, std::string_view("\n")}) {
            [[maybe_unused]] const ssize_t written =
                ::write(STDERR_FILENO, part.data(), part.size());
        }
    }

    const std::string guideFile_;
    const std::optional<std::string> calculation_;
    RecoveryFile file_;
};

// What the handler reaches. A prepared end that a handler may be reading is never deleted:
// the handler counts itself in before it reads the pointer, and an end replaced while a
// handler runs is left to the process's end.
std::atomic<PreparedEnd*> published{nullptr};
std::atomic<int> handlersRunning{0};
std::atomic<bool> ending{false};
// A descriptor held for the end: a program out of descriptors still has this one to give.
std::atomic<int> spareDescriptor{-1};
static_assert(std::atomic<PreparedEnd*>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void EndOnTerminationSignal(int) {
    // A signal to another thread at the same moment: the first one ends the process.
    if (ending.exchange(true)) {
        return;
    }
    handlersRunning.fetch_add(1);
    ::close(spareDescriptor.load());
    PreparedEnd* end = published.load();
    _exit(end ? end->Run() : 0);
}

void Retire(PreparedEnd* end) {
    if (handlersRunning.load() == 0) {
        delete end;
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    spareDescriptor.store(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    struct sigaction action {};
    action.sa_handler = EndOnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // One end at a time: the other signals wait while it runs.
    for (const int number : kTerminationSignals) {
        sigaddset(&action.sa_mask, number);
    }
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &action, &earlier_[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &earlier_[i], nullptr);
    }
    Retire(published.exchange(nullptr));
    ::close(spareDescriptor.exchange(-1));
}

void TerminationSignals::Prepare(const std::string& folder, const std::string& guideFile,
                                 std::optional<std::string> calculation) {
    Retire(published.exchange(new PreparedEnd(folder, guideFile, std::move(calculation))));
}

}  // namespace os
