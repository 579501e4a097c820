#include "update/UpdateChecker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/common/AppProduct.h"
#include "update/UpdateFoundForm.h"
#include "update/UpdateInfo.h"

namespace ozmira {

namespace {
constexpr const char* kSection = "Update";
constexpr const char* kLastChecked = "LastChecked";
constexpr qint64 kPieceSize = 1024;

TRegIniFileKS* ProductKey() {
  TProductInformation* product = ApplicationProduct();
  return product != nullptr ? &product->ProductKey() : nullptr;
}
}  // namespace

bool SystemReportsOnline() {
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    return true;
  }
  switch (QNetworkInformation::instance()->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
      return false;
    default:
      return true;
  }
}

double LastUpdateCheck() {
  TRegIniFileKS* key = ProductKey();
  return key != nullptr ? key->ReadFloat(kSection, kLastChecked, 0) : 0;
}

// ---- Worker ---------------------------------------------------------------------------

TUpdateChecker::TUpdateChecker(UpdateCheckSettings settings, bool online)
    : settings_(std::move(settings)), online_(online) {}

TUpdateChecker::~TUpdateChecker() = default;

void TUpdateChecker::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (loop_ != nullptr) QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
}

void TUpdateChecker::run() {
  try {
    const std::string document = FetchURL(settings_.updateUrl);
    result_ = FetchResult::kRead;
    const TModuleVersionNumber version = PublishedVersion(document, settings_.productName);
    std::lock_guard lock(mutex_);
    if (!cancelled_) emit VersionRead(version);
  } catch (...) {
    // Every failure of the check is silent.
  }
  if (settings_.workerEnding) settings_.workerEnding();
}

std::string TUpdateChecker::FetchURL(const QString& address) {
  std::string result;
  auto fail = [this](FetchResult why, const char* message) {
    result_ = why;
    throw Exception(message);
  };
  if (!online_) fail(FetchResult::kOffline, "There is no conection to the Internet");

  QNetworkAccessManager manager;
  QNetworkRequest request(QUrl(address, QUrl::StrictMode));
  QNetworkReply* reply = manager.get(request);
  // Without a bound the reply keeps whatever the network thread receives,
  // however fast a server sends it; with one, the network thread stops
  // reading the socket until this thread has taken the data.
  reply->setReadBufferSize(kReadBufferSize);
  QEventLoop loop;
  FetchResult stop = FetchResult::kNone;
  qint64 received = 0;

  auto readPieces = [&] {
    while (reply->bytesAvailable() > 0 && stop == FetchResult::kNone) {
      mostHeld_ = std::max(mostHeld_, static_cast<qint64>(result.size()) + reply->bytesAvailable());
      // One byte past what is left of the limit tells that the body is too
      // long, without reading any more of it.
      const QByteArray piece =
          reply->read(std::min(kPieceSize, settings_.sizeLimit - received + 1));
      received += piece.size();
      if (received > settings_.sizeLimit) {
        stop = FetchResult::kTooLarge;
        reply->abort();
        return;
      }
      const char* data = piece.constData();
      const void* zero = std::memchr(data, 0, static_cast<std::size_t>(piece.size()));
      result.append(data, zero != nullptr ? static_cast<const char*>(zero) - data : piece.size());
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, readPieces);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
    if (stop == FetchResult::kNone) stop = FetchResult::kTooSlow;
    reply->abort();
  });
  limit.start(settings_.timeLimit);

  {
    std::lock_guard lock(mutex_);
    if (cancelled_) fail(FetchResult::kCancelled, "Error reading the URL");
    loop_ = &loop;
  }
  if (!reply->isFinished()) loop.exec();
  {
    std::lock_guard lock(mutex_);
    loop_ = nullptr;
    if (cancelled_) {
      reply->abort();
      fail(FetchResult::kCancelled, "Error reading the URL");
    }
  }
  if (stop != FetchResult::kNone) fail(stop, "Error reading the URL");
  if (!reply->isFinished()) fail(FetchResult::kTooSlow, "Error reading the URL");
  if (reply->error() != QNetworkReply::NoError)
    fail(FetchResult::kCannotOpen, "Cannot open the URL");
  readPieces();
  if (stop != FetchResult::kNone) fail(stop, "Error reading the URL");
  return result;
}

// ---- User-interface side --------------------------------------------------------------

UpdateCheck::UpdateCheck(UpdateCheckSettings settings, QObject* owner)
    : QObject(owner), settings_(std::move(settings)) {
  if (!settings_.online) settings_.online = SystemReportsOnline;
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, [this] {
    if (worker_ == nullptr) return;
    LetWorkerGo();
    emit Finished(false);
  });
}

UpdateCheck::~UpdateCheck() {
  LetWorkerGo();
}

void UpdateCheck::LetWorkerGo() {
  limit_.stop();
  if (worker_ == nullptr) return;
  // The worker's result can no longer arrive here. Its thread may still
  // wait for Qt's network thread (which can take seconds to stop during a
  // flood): nobody waits for it, it deletes itself when its thread ends.
  TUpdateChecker* worker = std::exchange(worker_, nullptr);
  disconnect(worker, nullptr, this, nullptr);
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  worker->Cancel();
  // Ended already: its finished signal may have gone before the connection.
  if (worker->isFinished()) delete worker;
}

bool UpdateCheck::IsRunning() const {
  return worker_ != nullptr;
}

bool UpdateCheck::Start() {
  bool started = false;
  try {
    const bool due = Today() > std::floor(LastUpdateCheck());
    if (due && !settings_.updateUrl.isEmpty() && worker_ == nullptr) {
      worker_ = new TUpdateChecker(settings_, settings_.online());
      connect(worker_, &TUpdateChecker::VersionRead, this, &UpdateCheck::Compare,
              Qt::QueuedConnection);
      connect(worker_, &QThread::finished, this, &UpdateCheck::WorkerEnded, Qt::QueuedConnection);
      worker_->start(QThread::LowPriority);
      limit_.start(settings_.timeLimit);
      started = true;
    }
  } catch (...) {
    // A registry that cannot be read skips the check this time.
  }
  if (!started)
    QMetaObject::invokeMethod(
        this, [this] { emit Finished(false); }, Qt::QueuedConnection);
  return started;
}

void UpdateCheck::Compare(const TModuleVersionNumber& version) {
  try {
    TProductInformation* product = ApplicationProduct();
    if (product == nullptr) return;
    if (version.IsNewerThan(product->ExeVersion())) {
      auto* window = new TUpdateFoundForm(version, settings_.downloadUrl);
      window->show();
    }
    product->ProductKey().WriteFloat(kSection, kLastChecked, Today());
    completed_ = true;
  } catch (...) {
    // Silent like every other failure of the check.
  }
}

void UpdateCheck::WorkerEnded() {
  if (worker_ == nullptr) return;
  limit_.stop();
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  emit Finished(completed_);
}

UpdateCheck* StartUpdateCheck(QObject* owner) {
  TProductInformation* product = ApplicationProduct();
  if (product == nullptr || product->UpdateInfoAddress().empty()) return nullptr;
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  UpdateCheckSettings settings;
  settings.updateUrl = QString::fromStdString(product->UpdateInfoAddress());
  settings.productName = product->ProductName();
  settings.downloadUrl = QString::fromStdString(product->DownloadPageAddress());
  auto* check = new UpdateCheck(std::move(settings), owner);
  check->Start();
  return check;
}

}  // namespace ozmira
