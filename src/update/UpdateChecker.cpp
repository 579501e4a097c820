#include "update/UpdateChecker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cmath>
#include <cstring>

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

TUpdateChecker::TUpdateChecker(TUpdateCheckSettings settings, bool online)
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
    const TModuleVersionNumber version = PublishedVersion(document, settings_.productName);
    std::lock_guard lock(mutex_);
    if (!cancelled_) emit VersionRead(version);
  } catch (...) {
    // Every failure of the check is silent.
  }
}

std::string TUpdateChecker::FetchURL(const QString& address) {
  std::string result;
  if (!online_) throw Exception("There is no conection to the Internet");

  QNetworkAccessManager manager;
  QNetworkRequest request(QUrl(address, QUrl::StrictMode));
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  bool tooLong = false;
  qint64 received = 0;

  auto readPieces = [&] {
    while (reply->bytesAvailable() > 0 && !tooLong) {
      const QByteArray piece = reply->read(kPieceSize);
      received += piece.size();
      if (received > settings_.sizeLimit) {
        tooLong = true;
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
    tooLong = true;
    reply->abort();
  });
  limit.start(settings_.timeLimit);

  {
    std::lock_guard lock(mutex_);
    if (cancelled_) throw Exception("Error reading the URL");
    loop_ = &loop;
  }
  if (!reply->isFinished()) loop.exec();
  {
    std::lock_guard lock(mutex_);
    loop_ = nullptr;
    if (cancelled_) throw Exception("Error reading the URL");
  }
  if (tooLong || !reply->isFinished()) throw Exception("Error reading the URL");
  if (reply->error() != QNetworkReply::NoError) throw Exception("Cannot open the URL");
  readPieces();
  if (tooLong) throw Exception("Error reading the URL");
  return result;
}

// ---- User-interface side --------------------------------------------------------------

TUpdateCheck::TUpdateCheck(TUpdateCheckSettings settings, QObject* owner)
    : QObject(owner), settings_(std::move(settings)) {
  if (!settings_.online) settings_.online = SystemReportsOnline;
}

TUpdateCheck::~TUpdateCheck() {
  if (worker_ == nullptr) return;
  // The worker's result can no longer arrive here; the abort ends its fetch
  // at once, so this wait is for the thread to notice, not for the network.
  disconnect(worker_, nullptr, this, nullptr);
  worker_->Cancel();
  worker_->wait();
  delete worker_;
}

bool TUpdateCheck::IsRunning() const {
  return worker_ != nullptr;
}

bool TUpdateCheck::Start() {
  bool started = false;
  try {
    const bool due = Today() > std::floor(LastUpdateCheck());
    if (due && !settings_.updateUrl.isEmpty() && worker_ == nullptr) {
      worker_ = new TUpdateChecker(settings_, settings_.online());
      connect(worker_, &TUpdateChecker::VersionRead, this, &TUpdateCheck::Compare,
              Qt::QueuedConnection);
      connect(worker_, &QThread::finished, this, &TUpdateCheck::WorkerEnded, Qt::QueuedConnection);
      worker_->start(QThread::LowPriority);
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

void TUpdateCheck::Compare(const TModuleVersionNumber& version) {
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

void TUpdateCheck::WorkerEnded() {
  if (worker_ == nullptr) return;
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  emit Finished(completed_);
}

TUpdateCheck* StartUpdateCheck(QObject* owner) {
  TProductInformation* product = ApplicationProduct();
  if (product == nullptr || product->UpdateInfoAddress().empty()) return nullptr;
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  TUpdateCheckSettings settings;
  settings.updateUrl = QString::fromStdString(product->UpdateInfoAddress());
  settings.productName = product->ProductName();
  settings.downloadUrl = QString::fromStdString(product->DownloadPageAddress());
  auto* check = new TUpdateCheck(std::move(settings), owner);
  check->Start();
  return check;
}

}  // namespace ozmira
