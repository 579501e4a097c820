// The shared widget helpers: images by name with their variants, tool
// buttons, menu helpers, message boxes and the standard error display, the
// action list.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Images.h"
#include "ui/common/Menus.h"
#include "ui/common/ToolBars.h"

using namespace ozmira;

namespace {

QImage Pixels(const QIcon& icon, QIcon::Mode mode, QIcon::State state = QIcon::Off) {
  return icon.pixmap(QSize(16, 16), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Pixels(const QString& name) {
  return Pixels(ImageFromResource(name), QIcon::Normal);
}

// The items of a menu as text, hidden ones left out; "-" for a separator.
QStringList VisibleItems(const QWidget& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    if (action->isVisible())
      items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return items;
}

// Builds a menu from a description: "-" a separator, any other text an item.
void Fill(QMenu& menu, const QStringList& items) {
  for (const QString& item : items) {
    if (item == "-") {
      menu.addSeparator();
    } else {
      menu.addAction(item);
    }
  }
}

}  // namespace

class HelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryNamedImageHasItsHotVariant() {
    for (const char* name : {"SCHEDULE", "EXIT", "COMPUTER", "VIEWSCH", "BALLOON", "HOUSE", "COIN",
                             "EDIT", "COUPON", "CUSTOMERS"}) {
      const QString normal = QString::fromLatin1(name);
      QVERIFY2(HasImageResource(normal), name);
      QVERIFY2(HasImageResource(normal + "HOT"), name);
      // Hot is drawn differently, and shows on hover.
      const QIcon icon = ImageSet(normal);
      QVERIFY2(Pixels(icon, QIcon::Active) != Pixels(icon, QIcon::Normal), name);
      QCOMPARE(Pixels(icon, QIcon::Active), Pixels(normal + "HOT"));
    }
  }

  void MissingVariantsFallBack() {
    // No hot variant: the normal image; no disabled variant: Qt's grey.
    const QIcon plain = ImageSet("TESTPLAIN");
    QCOMPARE(Pixels(plain, QIcon::Active), Pixels(plain, QIcon::Normal));
    const QColor greyed = Pixels(plain, QIcon::Disabled).pixelColor(8, 8);
    QCOMPARE(greyed.red(), greyed.green());
    // A disabled variant is used as it is.
    const QIcon withDisabled = ImageSet("TESTDIS");
    QCOMPARE(Pixels(withDisabled, QIcon::Disabled).pixelColor(8, 8), QColor(Qt::blue));
  }

  void MissingImageIsShownOnceAndLeavesNoImage() {
    testing::ScriptedMessageBoxes boxes;
    QVERIFY(ImageSet("NOSUCH").isNull());
    QAction action("x");
    QVERIFY(!SetActionImage(&action, "NOSUCH"));
    QVERIFY(action.icon().isNull());
    QCOMPARE(boxes.Messages().size(), 2);
    QVERIFY(boxes.Messages().at(0).startsWith("Program error:"));
    QVERIFY(boxes.Messages().at(0).contains("NOSUCH"));
    QCOMPARE(boxes.Asked().at(0).kind, TMsgDlgType::mtError);

    // The speed buttons' glyph cannot do without its up image.
    QVERIFY_THROWS_EXCEPTION(EProgramError, SpeedButtonIcon("NOSUCH"));
    QCOMPARE(boxes.Messages().size(), 2);
  }

  void SpeedButtonGlyphShowsHotWhenDown() {
    const QIcon icon = SpeedButtonIcon("COMPUTER");
    QCOMPARE(Pixels(icon, QIcon::Normal, QIcon::Off), Pixels("COMPUTER"));
    QCOMPARE(Pixels(icon, QIcon::Normal, QIcon::On), Pixels("COMPUTERHOT"));
    // Without a hot image the pressed frame is the up image.
    const QIcon plain = SpeedButtonIcon("TESTPLAIN");
    QCOMPARE(Pixels(plain, QIcon::Normal, QIcon::On), Pixels("TESTPLAIN"));
  }

  void ActionImagesFollowTheirList() {
    TActionListEx list;
    QAction* listed = list.Add("&Exit", "Print");
    QAction plain("&Exit");
    QVERIFY(SetActionImage(listed, "EXIT"));
    QVERIFY(SetActionImage(&plain, "EXIT"));
    // Only an action of an extended list gets the hot image.
    QCOMPARE(Pixels(listed->icon(), QIcon::Active), Pixels("EXITHOT"));
    QCOMPARE(Pixels(plain.icon(), QIcon::Active), Pixels("EXIT"));
  }

  void TabImagesGoToTheTabOfTheirPage() {
    QTabWidget tabs;
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs.addTab(first, "A");
    tabs.addTab(second, "B");
    QVERIFY(SetTabImage(second, "HOUSE"));
    QVERIFY(tabs.tabIcon(0).isNull());
    QCOMPARE(Pixels(tabs.tabIcon(1), QIcon::Normal), Pixels("HOUSE"));

    // A page outside any tab widget gets nothing, and no message; a missing
    // image is shown and leaves the tab as it was.
    testing::ScriptedMessageBoxes boxes;
    QWidget loose;
    QVERIFY(!SetTabImage(&loose, "HOUSE"));
    QVERIFY(boxes.Messages().isEmpty());
    QVERIFY(!SetTabImage(first, "NOSUCH"));
    QCOMPARE(boxes.Messages().size(), 1);
    QVERIFY(tabs.tabIcon(0).isNull());
  }

  void ActionListCategoriesAndUpdates() {
    TActionListEx list;
    int noPmts = 0;
    QAction* print = list.Add("Print &Schedule", "Print",
                              [&](QAction& action) { action.setEnabled(noPmts != 0); });
    QAction* solve = list.Add("Solve for &Nothing", "Calc");
    auto* outside = new QAction("Short &Due Mode", &list);
    list.Add(outside, "Options", [&](QAction& action) { action.setChecked(noPmts > 100); });
    outside->setCheckable(true);

    QCOMPARE(list.ActionsInCategory("Print"), QList<QAction*>{print});
    QCOMPARE(list.Category(solve), QString("Calc"));
    QCOMPARE(TActionListEx::ListOf(outside), &list);
    QCOMPARE(TActionListEx::ListOf(nullptr), nullptr);

    list.UpdateActions();
    QVERIFY(!print->isEnabled());
    noPmts = 360;
    list.UpdateActions();
    QVERIFY(print->isEnabled());
    QVERIFY(outside->isChecked());

    delete solve;
    QCOMPARE(list.Actions(), (QList<QAction*>{print, outside}));
  }

  void ToolButtonsAtEitherEnd() {
    QMainWindow window;
    QToolBar* bar = window.addToolBar("main");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction print("Print &Schedule");
    QAction exit("&Exit");
    QAction newLoan("&New");
    QMenu file("&File");
    file.addAction("&Open");

    QToolButton* printButton = AppendToolButton(bar, &print, "SCHEDULE");
    AppendSeparator(bar);
    QToolButton* exitButton = AppendToolButton(bar, &exit, "EXIT");
    InsertToolButton(bar, &newLoan);
    InsertSeparator(bar);
    QToolButton* fileButton = InsertToolButton(bar, &file, {}, true);

    const QList<QAction*> actions = bar->actions();
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions.at(0), file.menuAction());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), &newLoan);
    QCOMPARE(actions.at(3), &print);
    QVERIFY(actions.at(4)->isSeparator());
    QCOMPARE(actions.at(5), &exit);

    // Captions lose their "&" unless kept; images come with their variants.
    QCOMPARE(printButton->text(), QString("Print Schedule"));
    QCOMPARE(exitButton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(Pixels(exitButton->icon(), QIcon::Active), Pixels("EXITHOT"));
    QCOMPARE(fileButton->text(), QString("&File"));
    // A button of a menu drops it down when pressed.
    QCOMPARE(fileButton->defaultAction()->menu(), &file);
    QCOMPARE(fileButton->popupMode(), QToolButton::InstantPopup);
  }

  void MenuHelpContextsFlowDown() {
    QMenuBar bar;
    QMenu* options = bar.addMenu("&Options");
    QAction* view = options->addAction("&View Schedule");
    SetHelpContextOf(view, 5301);
    QMenu* solveFor = options->addMenu("&Solve For");
    SetHelpContextOf(solveFor->menuAction(), 5300);
    QAction* solveNothing = solveFor->addAction("Solve for &Nothing");
    QAction* dueMode = options->addAction("Short &Due Mode");

    SetMenuHelpContexts(&bar, 5000);
    QCOMPARE(HelpContextOf(options->menuAction()), 5000);
    QCOMPARE(HelpContextOf(view), 5301);
    QCOMPARE(HelpContextOf(solveNothing), 5300);
    QCOMPARE(HelpContextOf(dueMode), 5000);
  }

  void HideRedundantSeparators_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("hidden");  // items hidden beforehand
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<bool>("answer");
    QTest::newRow("leading, doubled and trailing")
        << QStringList{"-", "A", "-", "-", "B", "-"} << QStringList{} << QStringList{"A", "-", "B"}
        << true;
    QTest::newRow("hidden item between separators")
        << QStringList{"A", "-", "X", "-", "B"} << QStringList{"X"} << QStringList{"A", "-", "B"}
        << true;
    QTest::newRow("separators only")
        << QStringList{"-", "-"} << QStringList{} << QStringList{} << false;
    QTest::newRow("every item hidden")
        << QStringList{"A", "-", "B"} << QStringList{"A", "B"} << QStringList{} << false;
  }

  void HideRedundantSeparators() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, visible);
    QFETCH(bool, answer);
    QMenu menu;
    Fill(menu, items);
    for (QAction* action : menu.actions()) {
      if (hidden.contains(action->text())) action->setVisible(false);
    }
    QCOMPARE(ozmira::HideRedundantSeparators(&menu), answer);
    QCOMPARE(VisibleItems(menu), visible);
  }

  void HideRedundantSeparatorsHidesEmptySubmenus() {
    QMenu menu;
    menu.addAction("Print &Coupons")->setVisible(false);
    QMenu* print = menu.addMenu("&Print");
    print->addAction("Print &Coupons")->setVisible(false);
    print->addSeparator();
    menu.addSeparator();
    menu.addAction("&Exit");
    QVERIFY(ozmira::HideRedundantSeparators(&menu));
    QCOMPARE(VisibleItems(menu), QStringList{"&Exit"});
    // An item without sub-items answers for itself.
    QAction single("&Exit");
    QVERIFY(ozmira::HideRedundantSeparators(&single));
    single.setVisible(false);
    QVERIFY(!ozmira::HideRedundantSeparators(&single));
  }

  void QuestionsAndErrorsGoThroughOneHook() {
    testing::ScriptedMessageBoxes boxes(QMessageBox::Yes);
    QCOMPARE(Confirm("Save changes?", QMessageBox::Yes | QMessageBox::No, 5200), QMessageBox::Yes);
    ShowException(Exception("Period too long!", 42));
    ShowException(EAbort());  // the silent abort shows nothing
    RunGuarded([] { throw EConvertError("'x' is not a valid floating point value"); });
    RunGuarded([] { Abort(); });

    QCOMPARE(boxes.Messages(), (QStringList{"Save changes?", "Period too long!",
                                            "'x' is not a valid floating point value"}));
    QCOMPARE(boxes.Asked().at(0).kind, TMsgDlgType::mtConfirmation);
    QCOMPARE(boxes.Asked().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes.Asked().at(0).helpContext, 5200);
    QCOMPARE(boxes.Asked().at(1).kind, TMsgDlgType::mtError);
    QCOMPARE(boxes.Asked().at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes.Asked().at(1).helpContext, 42);
  }

  void RealBoxOffersHelpAndAsksAgain() {
    std::vector<int> topics;
    HelpTopicHook previous = SetHelpTopicHook([&](int topic) { topics.push_back(topic); });
    // Presses Help first, then No, on whatever box is up.
    QStringList seen;
    int presses = 0;
    QTimer presser;
    presser.setInterval(10);
    connect(&presser, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen << box->text();
      QAbstractButton* button = box->button(presses++ == 0 ? QMessageBox::Help : QMessageBox::No);
      if (button != nullptr) button->click();
    });
    presser.start();
    const TModalResult answer =
        AskUser("Delete the loan?\rIt cannot be undone.", TMsgDlgType::mtWarning,
                QMessageBox::Yes | QMessageBox::No, 5301);
    presser.stop();
    SetHelpTopicHook(previous);

    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(topics, std::vector<int>{5301});
    QCOMPARE(seen, (QStringList{"Delete the loan?\nIt cannot be undone.",
                                "Delete the loan?\nIt cannot be undone."}));
  }
};

QTEST_MAIN(HelpersTest)
#include "HelpersTest.moc"
