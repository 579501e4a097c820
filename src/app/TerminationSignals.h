// SIGTERM, SIGHUP and SIGINT as a Qt signal. The handler does nothing but
// write the signal's number into one end of a socket pair (a write is safe
// in a handler; nothing else the program needs is); a QSocketNotifier on the
// other end raises Received in the event loop, where the main window may
// write its recovery copy and quit. After the first one the three signals
// have their previous dispositions back, so a second signal ends a program
// that cannot get to its loop (the default action: at once).
//
// A signal ignored when the object is made (a program started by nohup)
// stays ignored. One object at a time; the dispositions it found come back
// when it goes.
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace ozmira {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  // The first signal received, 0 before any: a signal that came while the
  // start-up had no loop running to end is seen here.
  int ReceivedSignal() const { return received_; }
  // The exit status of a program ended by the signal: 128 + its number, as
  // the shell reports a program the signal killed.
  static int ExitStatusOf(int signal) { return 128 + signal; }

 signals:
  void Received(int signal);

 private:
  void ReadSignal();
  void RestoreDispositions();

  int sockets_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[3] = {};
  bool installed_ = false;
  int received_ = 0;
};

}  // namespace ozmira
