// The windows in every language the program ships: each menu item has an
// accelerator letter of its own in its menu (Alt+F, E must not run Exit for
// Export), and fields stay wide enough for their longest value.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "charts/ChartsCommand.h"
#include "charts/ChartsForm.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "ui/ResultField.h"
#include "ui/common/MessageBoxes.h"

using namespace ozmira;
using namespace ozmira::testing;

namespace {

// The letter after the single '&' of a menu text ("&&" is a literal one),
// or nothing.
QChar AcceleratorOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return {};
}

// Every visible item of the menu (and of its submenus, each a menu of its
// own) without a letter, or with one another item of the menu has.
void CheckMenu(const QString& where, const QList<QAction*>& actions, QStringList& faults) {
  QMap<QChar, QString> taken;
  QStringList shown;
  const qsizetype before = faults.size();
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible() || action->text().isEmpty()) continue;
    const QString text = action->text();
    shown << text;
    const QChar letter = AcceleratorOf(text);
    if (letter.isNull()) {
      faults << where + QStringLiteral(": \"%1\" has no letter").arg(text);
    } else if (taken.contains(letter)) {
      faults << where +
                    QStringLiteral(": \"%1\" and \"%2\" share %3").arg(taken[letter], text, letter);
    } else {
      taken.insert(letter, text);
    }
  }
  // The whole menu, to choose free letters from.
  if (faults.size() > before) faults << where + QStringLiteral(" holds: ") + shown.join(" | ");
  for (QAction* action : actions) {
    if (action->menu() != nullptr && action->isVisible())
      CheckMenu(where + QLatin1Char('/') + action->text(), action->menu()->actions(), faults);
  }
}

// The room a field has for its text, in pixels: inside its frame and the
// margins its style keeps around the text.
int TextRoom(QWidget* field) {
  if (auto* date = qobject_cast<QDateEdit*>(field)) field = date->findChild<QLineEdit*>();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->rect();
    panel.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels free on either side of its text.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
  }
  if (auto* list = qobject_cast<QComboBox*>(field)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    return list->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
               .width() -
           2 * 2;
  }
  if (auto* result = qobject_cast<ResultField*>(field)) {
    return result->contentsRect().width() - 2 * 3;  // its padding
  }
  return 0;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

class DesktopLanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("DEU");
    QTest::newRow("French") << QStringLiteral("FRA");
  }
  void init() {
    QFETCH_GLOBAL(QString, language);
    home_ = std::make_unique<ScopedHome>();
    home_->CompleteSetup();
    if (!language.isEmpty()) {
      translator_ = std::make_unique<QTranslator>();
      const QString file = QStringLiteral(OZMIRA_LANGUAGE_DIR "/ozmira.") + language;
      QVERIFY2(translator_->load(file), qPrintable(file));
      QCoreApplication::installTranslator(translator_.get());
    }
    window_ = std::make_unique<TMainForm>();
    // As the program starts it: with the charts command in its menu.
    charts_ = InstallChartsWindow(*window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // What the window does once its frame is known.
    QApplication::processEvents();
  }
  void cleanup() {
    window_.reset();
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    home_.reset();
  }

  void everyMenuItemHasALetterOfItsOwn() {
    QStringList faults;
    CheckMenu(QStringLiteral("menu bar"), window_->menuBar()->actions(), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void messageBoxesAreAsWideAsTheirTitle() {
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      width = box->width();
      title = box->windowTitle();
      box->accept();
    });
    ShowErrorMessage(QStringLiteral("Short."));
    QVERIFY(!title.isEmpty());
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100,
             qPrintable(QStringLiteral("%1 px for \"%2\"").arg(width).arg(title)));
  }

  void mainWindowFitsTheScreenAndEveryFieldCanBeReached() {
    // Run at scale 1 on a screen with room and at scale 2 on a screen of
    // 1920x1080 pixels (960x540 at that scale), where the window is taller
    // than the screen's available area.
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY2(available.contains(window_->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                            .arg(window_->frameGeometry().x())
                            .arg(window_->frameGeometry().y())
                            .arg(window_->frameGeometry().width())
                            .arg(window_->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    QScrollArea* scroll = window_->ClientScrollArea();
    QVERIFY(scroll != nullptr);
    QWidget* contents = window_->ClientArea();
    const bool room = available.size().boundedTo(contents->sizeHint() + QSize(100, 100)) ==
                      contents->sizeHint() + QSize(100, 100);
    if (room) {
      // Where the screen has room the window looks as it always did.
      QVERIFY(!scroll->verticalScrollBar()->isVisible());
      QVERIFY(!scroll->horizontalScrollBar()->isVisible());
      QCOMPARE(scroll->viewport()->size(), contents->size());
    }
    // Contents are never squeezed, only scrolled.
    QVERIFY(contents->width() >= contents->sizeHint().width());
    QVERIFY(contents->height() >= contents->sizeHint().height());
    // Every field can be brought into view; Tab brings it there.
    for (QWidget* field : contents->findChildren<QWidget*>()) {
      if (!field->isVisible() || field->focusPolicy() != Qt::StrongFocus) continue;
      field->setFocus(Qt::TabFocusReason);
      // The whole field, not only its text cursor (which is all that
      // ensureWidgetVisible brings into view for a line edit).
      const QRect inContents(field->mapTo(contents, QPoint()), field->size());
      scroll->ensureVisible(inContents.center().x(), inContents.center().y(),
                            inContents.width() / 2 + 1, inContents.height() / 2 + 1);
      const QRect shown(field->mapTo(scroll->viewport(), QPoint()), field->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(field->objectName()));
    }
  }

  void mainWindowFieldsShowTheirLongestValue() {
    // The longest value of each field of the calculator window, as the
    // window formats it.
    const Money largest = Money::FromReal(99'999'999.99);
    const QString date = Text(FormatDate(EncodeDate(2088, 12, 28)));
    const QString rate = Text(FormatFixed(100, 4));
    const QString percent = Text(FormatPercent(100, 4));
    const QString payments = QStringLiteral("4095");
    const std::pair<const char*, QStringList> fields[] = {
        {"edLoanAmt", {Text(FormatMoneyFixed(largest))}},
        {"edInterestRate", {rate}},
        {"edNoPmts", {payments}},
        {"edAmortizedIn", {payments}},
        {"edPeriodicPmt", {Text(FormatMoneyFixed(largest))}},
        {"edUSRate", {percent}},
        {"edBalloonPos", {payments}},
        {"edBalloonPmt", {Text(FormatMoneyFixed(largest))}},
        {"edMortgageInterest", {Text(FormatMoneyFixed(largest))}},
        {"edPFCAsPercent", {rate}},
        {"edPFCAsPercentAmt", {Text(FormatMoneyFixed(largest))}},
        {"edPFCFixed", {Text(FormatMoneyFixed(largest))}},
        {"edCtrDate", {}},
        {"edDateOf1stPmt", {}},
        {"edBalloonDate", {}},
        {"edMortgageDate", {}},
        {"edTotalPFC", {Text(FormatMoney(-largest))}},
        {"edAmtFinanced", {Text(FormatMoney(-largest))}},
        {"edLastDate", {date}},
        {"edTotalPayment", {Text(FormatMoney(-largest))}},
        {"edTotalInterest", {Text(FormatMoney(-largest))}},
        {"edLastPayment", {Text(FormatMoney(-largest))}},
        {"edAPR", {percent, TLoanCalcShowForm::tr("not defined")}},
        {"edDailyRate", {percent}},
        {"edPmtsPerYear", {Text(FormatFixed(365, 2))}},
        {"edRegZAPR", {percent, TLoanCalcShowForm::tr("not defined")}},
        {"edDisclosedAPR", {rate}},
        {"edMethod", {}},
        {"edPaymentFrequency", {}},
        {"edCompoundPeriod", {}},
        {"edIRType", {}},
        {"edIntYear", {}},
    };
    QStringList faults;
    for (const auto& [name, longest] : fields) {
      auto* field = window_->findChild<QWidget*>(QLatin1String(name));
      if (field == nullptr) {
        faults << QStringLiteral("no field %1").arg(name);
        continue;
      }
      QStringList texts = longest;
      // A date as the field's own format writes it; a list's every item.
      if (auto* dates = qobject_cast<QDateEdit*>(field))
        texts << QDate(2088, 12, 28).toString(dates->displayFormat());
      if (auto* list = qobject_cast<QComboBox*>(field)) {
        for (int item = 0; item < list->count(); ++item) texts << list->itemText(item);
      }
      const int room = TextRoom(field);
      for (const QString& text : texts) {
        const int needed = field->fontMetrics().horizontalAdvance(text);
        if (needed > room)
          faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                        .arg(name, text)
                        .arg(needed)
                        .arg(room);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void fieldsShowTheirLongestValue() {
    charts_->SetChartsVisible(true);
    ChartsForm* form = charts_->Form();
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* extra = form->findChild<QLineEdit*>(QStringLiteral("edExtra"));
    QVERIFY(extra != nullptr);
    // The longest amount it takes, with the edit's frame and margins.
    const QString longest = QStringLiteral("5000000.00");
    const int needed = extra->fontMetrics().horizontalAdvance(longest);
    const QMargins margins = extra->textMargins() + extra->contentsMargins();
    QVERIFY2(extra->width() - margins.left() - margins.right() - 8 >= needed,
             qPrintable(QStringLiteral("%1 px for %2 px of text").arg(extra->width()).arg(needed)));
  }

 private:
  std::unique_ptr<ScopedHome> home_;
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<TMainForm> window_;
  ChartsCommand* charts_ = nullptr;
};

QTEST_MAIN(DesktopLanguagesTest)
#include "DesktopLanguagesTest.moc"
