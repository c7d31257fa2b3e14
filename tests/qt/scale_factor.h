#pragma once
// Qt's display scale for a scope, for the desktop tests that start a host at scale 2.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace qt_host_test {

// Sets the scale for a scope; the earlier value comes back after, so that later tests in the
// same process start at their own scale. Set before the host: Qt reads it at start.
class ScopedScaleFactor {
  public:
    explicit ScopedScaleFactor(const char* factor) {
        if (qEnvironmentVariableIsSet(kName)) {
            earlier_ = qgetenv(kName);
        }
        qputenv(kName, factor);
    }
    ~ScopedScaleFactor() {
        if (earlier_) {
            qputenv(kName, *earlier_);
        } else {
            qunsetenv(kName);
        }
    }
    ScopedScaleFactor(const ScopedScaleFactor&) = delete;
    ScopedScaleFactor& operator=(const ScopedScaleFactor&) = delete;

  private:
    static constexpr const char* kName = "QT_SCALE_FACTOR";
    std::optional<QByteArray> earlier_;
};

}  // namespace qt_host_test
