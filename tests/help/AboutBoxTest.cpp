// The about box: its build text, and closing by click, Esc or Enter only
// while it is shown modally, with the key kept from every other window.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "common/Exceptions.h"
#include "help/AboutBox.h"
#include "settings/ModuleVersionNumber.h"

using namespace ozmira;

namespace {

// A window that would notice a key meant for it: a default button and a
// line edit that records what it is sent.
class OtherWindow : public QWidget {
 public:
  OtherWindow() {
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit;
    button = new QPushButton(QStringLiteral("OK"));
    button->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, [this] { ++clicks; });
    edit->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++keys;
    return false;
  }
  QLineEdit* edit = nullptr;
  QPushButton* button = nullptr;
  int clicks = 0;
  int keys = 0;
};

// Runs action once the box is shown modally, then lets the box run.
void WhileModal(TAboutBoxForm& box, std::function<void()> action) {
  QTimer::singleShot(0, &box, [&box, action] {
    QVERIFY(box.isVisible());
    QVERIFY(box.IsModal());
    action();
  });
  // A box that does not close ends the test instead of hanging it.
  QTimer::singleShot(5000, &box, [&box] { box.close(); });
  box.ShowModal();
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { product_ = std::make_unique<testing::ScopedProduct>(); }
  void cleanup() { product_.reset(); }

  void BuildText_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.4.6.9") << 6 << 9 << "Build 6.9";
    QTest::newRow("no release and build") << 0 << 0 << "Build 0.0";
  }
  void BuildText() {
    QFETCH(int, release);
    QFETCH(int, build);
    QFETCH(QString, text);
    TExeFileVersion& version = product_->Product().ExeVersion();
    version.SetMajor(2);
    version.SetMinor(4);
    version.SetRelease(static_cast<std::uint16_t>(release));
    version.SetBuild(static_cast<std::uint16_t>(build));
    TAboutForm box;
    QCOMPARE(box.BuildNumber()->text(), text);
    QCOMPARE(box.VersionDescription()->text(), QStringLiteral("Professional Edition"));
    QVERIFY(!box.ProductLogo()->pixmap().isNull());
    QVERIFY(!box.MakerLogo()->pixmap().isNull());
  }

  void EnterClosesTheBoxAndReachesNoOtherWindow() {
    OtherWindow other;
    other.show();
    other.activateWindow();
    other.edit->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    TAboutForm box;
    WhileModal(box, [&box] {
      // The key goes where the user's key goes: from the window system to
      // the window that has the focus, past the modal blocking.
      QTRY_COMPARE(QGuiApplication::focusWindow(), box.windowHandle());
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    });
    QVERIFY(!box.isVisible());
    QVERIFY(!box.IsModal());
    QCOMPARE(other.keys, 0);
    QCOMPARE(other.clicks, 0);
    // Back on top once the modal display is over.
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }

  void EscAndAClickOnAPictureClose() {
    TAboutForm escBox;
    WhileModal(escBox, [&escBox] { QTest::keyClick(&escBox, Qt::Key_Escape); });
    QVERIFY(!escBox.isVisible());

    TAboutForm clickBox;
    WhileModal(clickBox,
               [&clickBox] { QTest::mouseClick(clickBox.ProductLogo(), Qt::LeftButton); });
    QVERIFY(!clickBox.isVisible());
  }

  void WithoutTheModalFlagKeysAndClicksDoNothing() {
    TAboutForm box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::mouseClick(box.BuildNumber(), Qt::LeftButton);
    QVERIFY(box.isVisible());
  }

  void ShowAboutShowsTheProductsBox() {
    InstallAboutBox(product_->Product());
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TAboutForm*>(window); box != nullptr && box->isVisible()) {
          shown = true;
          QTest::keyClick(box, Qt::Key_Escape);
        }
      }
    });
    product_->Product().ShowAbout();
    QVERIFY(shown);
  }

 private:
  std::unique_ptr<testing::ScopedProduct> product_;
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
