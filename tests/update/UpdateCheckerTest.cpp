// The whole update check against an HTTP server that the test runs on
// 127.0.0.1: what the published version leads to, when no request is made
// at all, and a server that never answers.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include "UiTestSupport.h"
#include "common/Dates.h"
#include "settings/ModuleVersionNumber.h"
#include "settings/RegIniFileKS.h"
#include "update/UpdateChecker.h"
#include "update/UpdateFoundForm.h"

using namespace ozmira;

namespace {

// Answers every request with one document, or holds the connection open
// without a word, or floods it: a chunked body of endless chunks of
// floodChunk bytes, written as fast as the connection takes them.
class LocalServer : public QObject {
 public:
  LocalServer() {
    QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      }
    });
  }

  QString Url() const {
    return QStringLiteral("http://127.0.0.1:%1/update.xml").arg(server_.serverPort());
  }

  QByteArray document;
  QByteArray status = "200 OK";
  bool answers = true;
  int requests = 0;
  qint64 floodChunk = 0;
  qint64 flooded = 0;  // bytes of the flood the client took

 private:
  void Read(QTcpSocket* socket) {
    QByteArray& request = pending_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    ++requests;
    if (!answers) return;
    if (floodChunk > 0) {
      Flood(socket);
      return;
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                  QByteArray::number(document.size()) + "\r\nConnection: close\r\n\r\n" + document);
    socket->disconnectFromHost();
  }

  void Flood(QTcpSocket* socket) {
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk =
        QByteArray::number(floodChunk, 16) + "\r\n" + QByteArray(floodChunk, 'x') + "\r\n";
    auto more = [socket, chunk] {
      while (socket->state() == QAbstractSocket::ConnectedState &&
             socket->bytesToWrite() < std::max<qint64>(chunk.size(), 256 * 1024))
        socket->write(chunk);
    };
    connect(socket, &QTcpSocket::bytesWritten, this, [this, more](qint64 written) {
      flooded += written;
      more();
    });
    more();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

QByteArray Document(const QByteArray& major, const QByteArray& minor, const QByteArray& release,
                    const QByteArray& build) {
  return "<?xml version=\"1.0\"?><versions><OzmiraPro><major>" + major + "</major><minor>" + minor +
         "</minor><release>" + release + "</release><build>" + build +
         "</build></OzmiraPro></versions>";
}

QList<TUpdateFoundForm*> UpdateWindows() {
  QList<TUpdateFoundForm*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<TUpdateFoundForm*>(widget); window && window->isVisible())
      windows << window;
  }
  return windows;
}

}  // namespace

class UpdateCheckerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    product_ = std::make_unique<testing::ScopedProduct>();
    SetRunningVersion(3, 9, 9, 9);
    server_ = std::make_unique<LocalServer>();
    owner_ = std::make_unique<QObject>();
  }
  void cleanup() {
    owner_.reset();
    for (TUpdateFoundForm* window : UpdateWindows()) delete window;
    server_.reset();
    product_.reset();
  }

  void PublishedVersions_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("window");  // the version it shows, empty: none
    QTest::addColumn<bool>("stored");
    QTest::newRow("newer") << Document("4", "0", "0", "0") << "3.9.9.9"
                           << "Version 4.0.0.0" << true;
    QTest::newRow("numbers, not texts") << Document("3", "10", "0", "0") << "3.9.9.9"
                                        << "Version 3.10.0.0" << true;
    QTest::newRow("equal") << Document("3", "9", "9", "9") << "3.9.9.9"
                           << "" << true;
    QTest::newRow("older") << Document("3", "9", "9", "8") << "3.9.9.9"
                           << "" << true;
    QTest::newRow("65537 counts as 1") << Document("65537", "0", "0", "0") << "0.9.9.9"
                                       << "Version 1.0.0.0" << true;
    QTest::newRow("a major of ' 3 '") << Document(" 3 ", "10", "0", "0") << "3.9.9.9"
                                      << "" << false;
    QTest::newRow("no element of the product")
        << QByteArray("<versions><OzmiraStd><major>9</major></OzmiraStd></versions>") << "3.9.9.9"
        << "" << false;
    QTest::newRow("not XML at all") << QByteArray("<html>Not found</html>") << "3.9.9.9"
                                    << "" << false;
  }
  void PublishedVersions() {
    QFETCH(QByteArray, document);
    QFETCH(QString, running);
    QFETCH(QString, window);
    QFETCH(bool, stored);
    const QStringList parts = running.split(QLatin1Char('.'));
    SetRunningVersion(parts[0].toUShort(), parts[1].toUShort(), parts[2].toUShort(),
                      parts[3].toUShort());
    server_->document = document;

    QCOMPARE(RunCheck(Settings()), stored);
    QCOMPARE(server_->requests, 1);
    const QList<TUpdateFoundForm*> windows = UpdateWindows();
    if (window.isEmpty()) {
      QVERIFY(windows.isEmpty());
    } else {
      QCOMPARE(windows.size(), 1);
      QCOMPARE(windows.first()->VersionLabel()->text(), window);
      QVERIFY(windows.first()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      QVERIFY(!windows.first()->isModal());
    }
    QCOMPARE(LastChecked(), stored ? Today() : 0.0);
  }

  void OKOnlyWithADownloadPage() {
    TUpdateFoundForm withPage(TModuleVersionNumber(4, 0, 0, 0),
                              QStringLiteral("https://www.example.com/download"));
    TUpdateFoundForm withoutPage(TModuleVersionNumber(4, 0, 0, 0), QString());
    withPage.show();
    withoutPage.show();
    QVERIFY(withPage.OKButton()->isVisible());
    QVERIFY(!withoutPage.OKButton()->isVisible());
    QCOMPARE(withPage.windowTitle(), QStringLiteral("New Update"));
  }

  void AnHttpErrorIsAFailedCheck() {
    server_->status = "404 Not Found";
    server_->document = Document("4", "0", "0", "0");
    QCOMPARE(RunCheck(Settings()), false);
    QVERIFY(UpdateWindows().isEmpty());
  }

  void ABodyOverTheSizeLimitIsAFailedCheck() {
    server_->document = QByteArray(8192, ' ') + Document("4", "0", "0", "0");
    UpdateCheckSettings settings = Settings();
    settings.sizeLimit = 4096;
    QCOMPARE(RunCheck(settings), false);
    QVERIFY(UpdateWindows().isEmpty());
  }

  void NoRequestWhenCheckedTodayOrOffline() {
    server_->document = Document("4", "0", "0", "0");
    product_->Key().WriteFloat("Update", "LastChecked", Today() + 0.75);
    QCOMPARE(RunCheck(Settings()), false);
    QCOMPARE(server_->requests, 0);

    // Checked yesterday, but the system is offline.
    product_->Key().WriteFloat("Update", "LastChecked", Today() - 1);
    UpdateCheckSettings offline = Settings();
    offline.online = [] { return false; };
    QCOMPARE(RunCheck(offline), false);
    QCOMPARE(server_->requests, 0);
    QCOMPARE(LastChecked(), Today() - 1);

    // And the day after, the check runs again.
    QCOMPARE(RunCheck(Settings()), true);
    QCOMPARE(server_->requests, 1);
  }

  void NoAddressNoCheck() {
    QVERIFY(StartUpdateCheck(owner_.get()) == nullptr);  // the product has no address
    UpdateCheckSettings settings = Settings();
    settings.updateUrl.clear();
    auto* check = new UpdateCheck(settings, owner_.get());
    QVERIFY(!check->Start());
  }

  void AServerThatNeverAnswersEndsAfterTheLimit() {
    server_->answers = false;
    UpdateCheckSettings settings = Settings();
    settings.timeLimit = std::chrono::milliseconds(300);
    QCOMPARE(RunCheck(settings), false);
    QCOMPARE(server_->requests, 1);
    QCOMPARE(LastChecked(), 0.0);
  }

  // Endless chunks, small and large: the body is read as it comes, the
  // reply never holds more than its buffer, and the first byte past the
  // limit ends the fetch (not the time limit, which is an hour here).
  void AChunkedFloodEndsAtTheSizeLimit_data() {
    QTest::addColumn<qint64>("chunk");
    QTest::newRow("1 KB chunks") << qint64(1024);
    QTest::newRow("1 MB chunks") << qint64(1024 * 1024);
    QTest::newRow("16 MB chunks") << qint64(16 * 1024 * 1024);
  }
  void AChunkedFloodEndsAtTheSizeLimit() {
    QFETCH(qint64, chunk);
    server_->floodChunk = chunk;
    UpdateCheckSettings settings = Settings();
    settings.timeLimit = std::chrono::hours(1);
    TUpdateChecker worker(settings, true);
    QSignalSpy ended(&worker, &QThread::finished);
    worker.start();
    QVERIFY(ended.wait(120000));
    worker.wait();
    QCOMPARE(worker.Result(), FetchResult::kTooLarge);
    QVERIFY2(worker.MostHeld() <= settings.sizeLimit + TUpdateChecker::kReadBufferSize,
             qPrintable(QString::number(worker.MostHeld())));
    // Nor did Qt's network thread hold much more behind the reply: the flood
    // stopped when the client stopped taking it (what passed is the limit,
    // the reply's buffer and the system's socket buffers).
    QVERIFY2(server_->flooded < settings.sizeLimit + 48 * 1024 * 1024,
             qPrintable(QString::number(server_->flooded)));
  }

  // The time limit ends the check even while the worker's thread is still
  // busy ending (here: held until the test lets it go).
  void TheTimeLimitEndsTheCheckWithoutTheWorker() {
    server_->floodChunk = 16 * 1024 * 1024;
    QSemaphore release;
    std::atomic<bool> workerEnded = false;
    UpdateCheckSettings settings = Settings();
    settings.timeLimit = std::chrono::milliseconds(300);
    settings.sizeLimit = std::numeric_limits<qint64>::max() / 2;  // only time ends it
    settings.workerEnding = [&] {
      release.tryAcquire(1, 60000);
      workerEnded = true;
    };
    auto* check = new UpdateCheck(settings, owner_.get());
    QSignalSpy finished(check, &UpdateCheck::Finished);
    QVERIFY(check->Start());
    QPointer<TUpdateChecker> worker = check->Worker();
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!workerEnded);
    QVERIFY(!check->IsRunning());
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 60000);  // it deleted itself
    QCOMPARE(LastChecked(), 0.0);
  }

  // Closing the program during a flood: the owner goes without joining the
  // worker's thread, which ends and deletes itself later.
  void ClosingDuringAFloodDoesNotWaitForTheWorker() {
    server_->floodChunk = 16 * 1024 * 1024;
    QSemaphore release;
    std::atomic<bool> workerEnded = false;
    UpdateCheckSettings settings = Settings();
    settings.timeLimit = std::chrono::hours(1);
    settings.sizeLimit = std::numeric_limits<qint64>::max() / 2;
    settings.workerEnding = [&] {
      release.tryAcquire(1, 60000);
      workerEnded = true;
    };
    QPointer<UpdateCheck> check = new UpdateCheck(settings, owner_.get());
    QVERIFY(check->Start());
    QPointer<TUpdateChecker> worker = check->Worker();
    QTRY_COMPARE(server_->requests, 1);
    owner_.reset();
    QVERIFY(check.isNull());
    QVERIFY(!workerEnded);  // the owner did not wait for the worker's end
    QVERIFY(!worker.isNull());
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 60000);
    QVERIFY(UpdateWindows().isEmpty());
    QCOMPARE(LastChecked(), 0.0);
  }

  // The program closes while the worker waits for a server that will
  // answer in an hour: the owner goes at once, and nothing is touched
  // afterwards (the sanitizer build would see it).
  void ClosingDuringTheWaitDoesNotWait() {
    server_->answers = false;
    UpdateCheckSettings settings = Settings();
    settings.timeLimit = std::chrono::hours(1);
    QPointer<UpdateCheck> check = new UpdateCheck(settings, owner_.get());
    QVERIFY(check->Start());
    QTRY_COMPARE(server_->requests, 1);
    QVERIFY(check->IsRunning());
    QPointer<TUpdateChecker> worker = check->Worker();
    owner_.reset();
    QVERIFY(check.isNull());
    QTRY_VERIFY(worker.isNull());  // a late result would arrive by now
    QVERIFY(UpdateWindows().isEmpty());
    QCOMPARE(LastChecked(), 0.0);
  }

 private:
  void SetRunningVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                         std::uint16_t build) {
    TExeFileVersion& version = product_->Product().ExeVersion();
    version.SetMajor(major);
    version.SetMinor(minor);
    version.SetRelease(release);
    version.SetBuild(build);
  }

  UpdateCheckSettings Settings() const {
    UpdateCheckSettings settings;
    settings.updateUrl = server_->Url();
    settings.productName = "OzmiraPro";
    settings.downloadUrl = QStringLiteral("https://www.example.com/download");
    settings.online = [] { return true; };
    return settings;
  }

  // Runs one check to its end; answers whether it completed.
  bool RunCheck(const UpdateCheckSettings& settings) {
    auto* check = new UpdateCheck(settings, owner_.get());
    QSignalSpy finished(check, &UpdateCheck::Finished);
    check->Start();
    if (!finished.wait(20000)) {
      qWarning("the check did not end");
      return false;
    }
    return finished.first().first().toBool();
  }

  double LastChecked() { return product_->Key().ReadFloat("Update", "LastChecked", 0); }

  std::unique_ptr<testing::ScopedProduct> product_;
  std::unique_ptr<LocalServer> server_;
  std::unique_ptr<QObject> owner_;
};

QTEST_MAIN(UpdateCheckerTest)
#include "UpdateCheckerTest.moc"
