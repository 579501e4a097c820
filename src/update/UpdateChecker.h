// The daily update check. Once a day at most, when the computer is online,
// a worker thread fetches the update-information document, reads the
// newest published version of the product, and when it is newer than the
// running program the "New Update" window offers the download page.
// Nothing is shown when there is nothing new or when anything fails.
//
// Threads. The user-interface thread decides whether a check is due (the
// date "LastChecked" under the product key, section "Update") and whether
// the system is online, then starts the worker. The worker owns its own
// QNetworkAccessManager, fetches and reads the document, and hands the
// version back through a queued signal; the comparison, the window and the
// new "LastChecked" happen on the user-interface thread. The date is stored
// only after a complete check, so a failed one is repeated at the next
// start.
//
// Ending. The check belongs to an owner (the main window). When the owner
// goes, or the time limit passes, the request is aborted and the worker is
// left to end by itself: nobody waits for it (Qt's network thread may take
// seconds to stop while a server floods it), and it deletes itself when its
// thread ends; its result, if any, is dropped. A request is limited in time
// and size (UpdateCheckSettings): the reply holds at most a small buffer
// whatever the server sends (a length, endless chunks, a body without end),
// the body is read as it arrives, and the first byte past the size limit
// ends the request.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "settings/ModuleVersionNumber.h"

class QEventLoop;

namespace ozmira {

struct UpdateCheckSettings {
  // Where the document is read; empty: no check.
  QString updateUrl;
  // The element under "versions" that holds this product's numbers.
  std::string productName;
  // The page the "New Update" window offers; empty: no OK button.
  QString downloadUrl;
  // Whether the system reports a connection; SystemReportsOnline unless a
  // test says otherwise.
  std::function<bool()> online;
  std::chrono::milliseconds timeLimit{15000};
  qint64 sizeLimit = 1024 * 1024;
  // Tests only: runs on the worker's thread as it ends.
  std::function<void()> workerEnding;
};

// Why a fetch ended.
enum class FetchResult { kNone, kRead, kOffline, kCannotOpen, kTooLarge, kTooSlow, kCancelled };

// True unless the system's network information says the computer is
// disconnected (or only on a local network). Without a backend that can
// tell, the computer is taken to be online.
bool SystemReportsOnline();

// The worker: fetches and reads the document, emits VersionRead on success
// and nothing on failure. Cancel may be called from any thread.
class TUpdateChecker : public QThread {
  Q_OBJECT

 public:
  explicit TUpdateChecker(UpdateCheckSettings settings, bool online);
  // The thread must have ended (the owner cancels and waits).
  ~TUpdateChecker() override;

  void Cancel();

  // Once the thread has ended: why the fetch ended, and the most bytes of
  // the body held at one time (what was kept plus what the reply buffered).
  FetchResult Result() const { return result_; }
  qint64 MostHeld() const { return mostHeld_; }

  // The reply's buffer: what the network may hold before it is read.
  static constexpr qint64 kReadBufferSize = 64 * 1024;

 signals:
  void VersionRead(ozmira::TModuleVersionNumber version);

 protected:
  void run() override;

 private:
  // The whole response body, read in pieces of 1024 bytes, each piece up to
  // its first zero byte. Errors: "There is no conection to the Internet",
  // "Cannot open the URL", "Error reading the URL" (also for the time and
  // size limits and a cancel).
  std::string FetchURL(const QString& address);

  UpdateCheckSettings settings_;
  bool online_;
  std::mutex mutex_;
  bool cancelled_ = false;
  QEventLoop* loop_ = nullptr;  // the fetch's loop while it runs
  FetchResult result_ = FetchResult::kNone;
  qint64 mostHeld_ = 0;
};

// The check of one run, on the user-interface thread.
class UpdateCheck : public QObject {
  Q_OBJECT

 public:
  // Owned by owner (a QObject child), which ends it by going.
  UpdateCheck(UpdateCheckSettings settings, QObject* owner);
  // Aborts a running fetch and lets the worker end; never waits for the
  // network.
  ~UpdateCheck() override;

  // Runs the check when one is due and the system is online (answers
  // whether the worker started); Finished follows in every case.
  bool Start();

  bool IsRunning() const;
  // The worker of the running check (tests look at it), nullptr when none.
  TUpdateChecker* Worker() const { return worker_; }

 signals:
  // The check is over: completed (the date stored) or not.
  void Finished(bool completed);

 private:
  void Compare(const TModuleVersionNumber& version);
  void WorkerEnded();
  // Cancels the worker and leaves it to end and delete itself.
  void LetWorkerGo();

  UpdateCheckSettings settings_;
  TUpdateChecker* worker_ = nullptr;
  bool completed_ = false;
  QTimer limit_;  // the check's time limit, kept here whatever the worker does
};

// The start-up hook: with the product's update-information address set,
// starts the check for owner and answers it; otherwise answers nullptr.
// Uses the system's proxy settings.
UpdateCheck* StartUpdateCheck(QObject* owner);

// Today as a day number (days since 1899-12-30), and the date "LastChecked"
// of the product key (0 when never).
double LastUpdateCheck();

}  // namespace ozmira
