// The windows in every language the program ships: each menu item has an
// accelerator letter of its own in its menu (Alt+F, E must not run Exit for
// Export), and fields stay wide enough for their longest value.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "AppTestSupport.h"
#include "app/MainProForm.h"
#include "charts/ChartsCommand.h"
#include "charts/ChartsForm.h"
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
