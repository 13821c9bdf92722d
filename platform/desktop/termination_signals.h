#pragma once

#include <memory>

class QSocketNotifier;

namespace desktop {

// Turns SIGTERM, SIGINT and SIGHUP into a quit of Qt's event loop, so that a game ended from
// outside closes its audio and releases its copy lock like one ended from within. A second
// signal ends the program at once.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace desktop
