#include "app/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ozmira {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The writing end for the handler; -1 while no object is installed.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void OnTerminationSignal(int signal) {
  const int savedErrno = errno;
  const auto number = static_cast<unsigned char>(signal);
  // Non-blocking: a full socket drops the byte, and one is enough.
  if (::write(writeEnd, &number, 1) < 0) {
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
    // Without the pair the signals keep their default action: the program
    // ends as it always did, without a recovery copy.
    std::fprintf(stderr, "ozmira: termination signals: %s\n", std::strerror(errno));
    return;
  }
  writeEnd = sockets_[1];
  notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadSignal(); });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) {
    ::sigaction(kSignals[i], nullptr, &previous_[i]);
    // A signal ignored from the start (nohup) stays ignored.
    if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
  }
  installed_ = true;
}

TerminationSignals::~TerminationSignals() {
  RestoreDispositions();
  writeEnd = -1;
  for (int& socket : sockets_) {
    if (socket >= 0) ::close(socket);
  }
}

void TerminationSignals::RestoreDispositions() {
  if (!installed_) return;
  installed_ = false;
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
}

void TerminationSignals::ReadSignal() {
  unsigned char number = 0;
  if (::read(sockets_[0], &number, 1) != 1 || received_ != 0) return;
  received_ = number;
  RestoreDispositions();
  emit Received(received_);
}

}  // namespace ozmira
