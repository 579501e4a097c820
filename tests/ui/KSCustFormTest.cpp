// The base window: where it comes up, given what its section of the product
// key holds; what it writes back when it goes; the help button of dialogs;
// the help button class; F1.
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <optional>

#include "UiTestSupport.h"
#include "settings/RegIniFileKS.h"
#include "ui/BitBtnEx.h"
#include "ui/common/HelpContext.h"
#include "ui/common/KSCustForm.h"

using namespace ozmira;

namespace {

constexpr const char* kSection = "PlacementForm\\FormSetup";
const QPoint kDesignPosition(30, 40);
const QSize kDesignSize(300, 200);        // sizeable windows
const QSize kFixedContentSize(250, 150);  // the others fit their contents

// A window of its own class, so it has its own section.
class PlacementForm : public TKSCustForm {
  Q_OBJECT

 public:
  explicit PlacementForm(TFormBorderStyle style) {
    auto* content = new QWidget;
    content->setFixedSize(kFixedContentSize);
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    SetBorderStyle(style);
    SetPosition(TFormPosition::poDesigned);
    move(kDesignPosition);
    resize(kDesignSize);
  }
};

// What a section holds: a value per name, or nothing stored.
struct Stored {
  std::optional<int> state, top, left, height, width;
};

void Store(TRegIniFileKS& key, const Stored& stored) {
  auto put = [&](const char* ident, const std::optional<int>& value) {
    if (value) key.WriteInteger(kSection, ident, *value);
  };
  put("State", stored.state);
  put("Top", stored.top);
  put("Left", stored.left);
  put("Height", stored.height);
  put("Width", stored.width);
}

enum class Expected { Design, Restored, Maximized, Inside };

}  // namespace

Q_DECLARE_METATYPE(TFormBorderStyle)
Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(TBitBtnKind)

class KSCustFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { product_ = std::make_unique<testing::ScopedProduct>(); }
  void cleanup() { product_.reset(); }

  void RestoresPlacement_data() {
    QTest::addColumn<TFormBorderStyle>("style");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<Expected>("expected");
    using enum TFormBorderStyle;
    const int offRight = QGuiApplication::primaryScreen()->geometry().width() + 1;

    QTest::newRow("first start") << bsSizeable << Stored{} << Expected::Design;
    QTest::newRow("normal sizeable")
        << bsSizeable << Stored{0, 100, 200, 250, 400} << Expected::Restored;
    QTest::newRow("closed maximised")
        << bsSizeable << Stored{2, 100, 200, 250, 400} << Expected::Maximized;
    QTest::newRow("maximised without the rest")
        << bsSizeToolWindow << Stored{2, {}, {}, {}, {}} << Expected::Maximized;
    QTest::newRow("closed minimised")
        << bsSizeable << Stored{1, 100, 200, 250, 400} << Expected::Design;
    QTest::newRow("unknown state")
        << bsSizeable << Stored{3, 100, 200, 250, 400} << Expected::Design;
    QTest::newRow("dialog keeps its size")
        << bsDialog << Stored{0, 100, 200, 50, 60} << Expected::Restored;
    QTest::newRow("single border keeps its size")
        << bsSingle << Stored{0, 100, 200, {}, {}} << Expected::Restored;
    QTest::newRow("dialog never maximised")
        << bsDialog << Stored{2, 100, 200, 250, 400} << Expected::Design;
    // Stored for another screen, another scale, or by hand: moved and
    // shrunk into the screen, frame and all.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("left beyond the screen")
        << bsSizeable << Stored{0, 100, offRight, 250, 400} << Expected::Inside;
    QTest::newRow("top above the screen")
        << bsDialog << Stored{0, -5, 200, 250, 400} << Expected::Inside;
    QTest::newRow("off the screen and larger than it")
        << bsSizeable
        << Stored{0, screen.bottom() - 40, screen.right() - 100, screen.height() * 2,
                  screen.width() + 600}
        << Expected::Inside;
    QTest::newRow("far away on a screen since removed")
        << bsSizeable << Stored{0, -5000, 9000, 250, 400} << Expected::Inside;
    QTest::newRow("height 10 skips everything")
        << bsSizeable << Stored{0, 100, 200, 10, 400} << Expected::Design;
    QTest::newRow("width missing")
        << bsSizeable << Stored{0, 100, 200, 250, {}} << Expected::Design;
  }

  void RestoresPlacement() {
    QFETCH(TFormBorderStyle, style);
    QFETCH(Stored, stored);
    QFETCH(Expected, expected);
    Store(product_->Key(), stored);

    PlacementForm form(style);
    const QSize designSize = form.IsSizeable() ? kDesignSize : kFixedContentSize;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    switch (expected) {
      case Expected::Design:
        QVERIFY(!form.isMaximized());
        QCOMPARE(form.pos(), kDesignPosition);
        QCOMPARE(form.size(), designSize);
        break;
      case Expected::Restored:
        QVERIFY(!form.isMaximized());
        // The window's own place, inside its frame.
        QCOMPARE(form.geometry().topLeft(), QPoint(*stored.left, *stored.top));
        QCOMPARE(form.size(),
                 form.IsSizeable() ? QSize(*stored.width, *stored.height) : designSize);
        break;
      case Expected::Maximized:
        QVERIFY(form.isMaximized());
        break;
      case Expected::Inside: {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY2(available.contains(form.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())
                                    .arg(form.frameGeometry().height())));
        if (form.IsSizeable() && *stored.width <= available.width() / 2)
          QCOMPARE(form.size(), QSize(*stored.width, *stored.height));
        break;
      }
    }
  }

  // Closed and opened again, a window comes back exactly where it was,
  // frame and all, wherever the user put it.
  void ComesBackToThePixel_data() {
    QTest::addColumn<TFormBorderStyle>("style");
    QTest::newRow("sizeable") << TFormBorderStyle::bsSizeable;
    QTest::newRow("dialog") << TFormBorderStyle::bsDialog;
  }
  void ComesBackToThePixel() {
    QFETCH(TFormBorderStyle, style);
    QRect frame;
    QRect geometry;
    for (int start = 0; start < 3; ++start) {
      PlacementForm form(style);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      if (start == 0) {
        form.move(150, 90);  // as a drag by the title bar does: the frame
        QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(150, 90));
        frame = form.frameGeometry();
        geometry = form.geometry();
      } else {
        QCOMPARE(form.frameGeometry(), frame);
        QCOMPARE(form.geometry(), geometry);
      }
    }
  }

  void SavesPlacementWhenDestroyed() {
    TRegIniFileKS& key = product_->Key();
    auto read = [&](const char* ident) { return key.ReadInteger(kSection, ident, -1); };
    {
      PlacementForm form(TFormBorderStyle::bsSizeable);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      form.setGeometry(120, 80, 410, 310);
    }
    QCOMPARE(read("Top"), 80);
    QCOMPARE(read("Left"), 120);
    QCOMPARE(read("Height"), 310);
    QCOMPARE(read("Width"), 410);
    QCOMPARE(read("State"), 0);

    // Closed maximised: state 2, and the next window comes up maximised.
    {
      PlacementForm form(TFormBorderStyle::bsSizeable);
      form.showMaximized();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    QCOMPARE(read("State"), 2);
    PlacementForm again(TFormBorderStyle::bsSizeable);
    again.show();
    QVERIFY(again.isMaximized());
  }

  void NeverShownWindowWritesNothing() {
    { PlacementForm form(TFormBorderStyle::bsSizeable); }
    QVERIFY(!product_->Key().ValueExists(kSection, "State"));
  }

  void WithoutProductNothingIsKept() {
    SetApplicationProduct(nullptr);
    PlacementForm form(TFormBorderStyle::bsSizeable);
    form.show();
    QCOMPARE(form.pos(), kDesignPosition);
    SetApplicationProduct(&product_->Product());
  }

  void FirstStartIsCentredOnTheScreen() {
    TKSCustForm form;
    QCOMPARE(form.Position(), TFormPosition::poScreenCenter);
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // The frame is not known before the window is shown, so the centring
    // may be off by its width.
    const QMargins frame = form.windowHandle()->frameMargins();
    QVERIFY((form.frameGeometry().center() - screenCentre).manhattanLength() <=
            frame.left() + frame.top() + 2);
    QCOMPARE(form.PlacementSection(), std::string("TKSCustForm\\FormSetup"));
  }

  void HelpButtonOnlyOnDialogs_data() {
    QTest::addColumn<TFormBorderStyle>("style");
    QTest::addColumn<bool>("helpButton");
    using enum TFormBorderStyle;
    QTest::newRow("dialog") << bsDialog << true;
    QTest::newRow("single") << bsSingle << false;
    QTest::newRow("sizeable") << bsSizeable << false;
    QTest::newRow("tool window") << bsToolWindow << false;
  }

  void HelpButtonOnlyOnDialogs() {
    QFETCH(TFormBorderStyle, style);
    QFETCH(bool, helpButton);
    // Set after another style, so a stale flag would show.
    PlacementForm form(style == TFormBorderStyle::bsDialog ? TFormBorderStyle::bsSizeable
                                                           : TFormBorderStyle::bsDialog);
    form.SetBorderStyle(style);
    form.show();
    QCOMPARE(form.windowFlags().testFlag(Qt::WindowContextHelpButtonHint), helpButton);
    QCOMPARE(form.IsSizeable(), style == TFormBorderStyle::bsSizeable);
  }

  void F1OpensTheNearestTopic() {
    std::vector<int> opened;
    HelpTopicHook previous = SetHelpTopicHook([&](int topic) { opened.push_back(topic); });
    TKSCustForm form;
    form.SetHelpContext(5300);
    auto* layout = new QVBoxLayout(form.ClientArea());
    auto* group = new QGroupBox(QStringLiteral("Base Parameters"));
    SetHelpContextOf(group, 5302);
    auto* inGroup = new QLineEdit;
    (new QVBoxLayout(group))->addWidget(inGroup);
    auto* outside = new QLineEdit;
    layout->addWidget(group);
    layout->addWidget(outside);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    inGroup->setFocus();
    QTest::keyClick(inGroup, Qt::Key_F1);
    outside->setFocus();
    QTest::keyClick(outside, Qt::Key_F1);
    QCOMPARE(opened, (std::vector<int>{5302, 5300}));
    SetHelpTopicHook(previous);
  }

  void BitBtnExKindAndHelpTopic_data() {
    QTest::addColumn<TBitBtnKind>("kind");
    QTest::addColumn<int>("helpContextWnd");
    QTest::addColumn<int>("ownTopic");
    QTest::addColumn<int>("opened");  // 0: no help opened
    using enum TBitBtnKind;
    QTest::newRow("help with topic") << bkHelp << 5403 << 100 << 5403;
    QTest::newRow("help without topic") << bkHelp << 0 << 100 << 0;
    QTest::newRow("ok with topic") << bkOK << 5403 << 0 << 0;
    QTest::newRow("custom") << bkCustom << 7 << 0 << 0;
  }

  void BitBtnExKindAndHelpTopic() {
    QFETCH(TBitBtnKind, kind);
    QFETCH(int, helpContextWnd);
    QFETCH(int, ownTopic);
    QFETCH(int, opened);
    std::vector<int> topics;
    HelpTopicHook previous = SetHelpTopicHook([&](int topic) { topics.push_back(topic); });

    TBitBtnEx button(TBitBtnKind::bkHelp);  // then another kind: the topic follows
    button.SetKind(kind);
    button.SetHelpContextWnd(helpContextWnd);
    QCOMPARE(HelpContextOf(&button), ownTopic);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(clicked.count(), 1);  // its own click handler always runs
    QCOMPARE(topics, opened == 0 ? std::vector<int>{} : std::vector<int>{opened});
    SetHelpTopicHook(previous);
  }

 private:
  std::unique_ptr<testing::ScopedProduct> product_;
};

QTEST_MAIN(KSCustFormTest)
#include "KSCustFormTest.moc"
