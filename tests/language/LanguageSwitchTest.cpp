// Switching the language with the windows open: the calculator window (with
// the language menu), the payment schedule and the options dialog. After a
// switch to German no English is left on any visible widget, its menus and
// lists included (numbers, dates and the product's name aside); a switch
// back gives every English text exactly as before. The calculator window is
// out of sight while the others apply their texts.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "LanguageTestSupport.h"
#include "common/Translate.h"
#include "engine/LoanCalculator.h"
#include "language/BabelFish.h"
#include "language/LangManager.h"
#include "settings/ProductSettings.h"
#include "ui/GenOptProForm.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/PmtScheduleForm.h"

using namespace ozmira;
using ozmira::testing::LanguageFolder;
using ozmira::testing::ScopedProduct;
using ozmira::testing::ScopedUserLocale;

namespace {

// One text a user sees, and where.
struct ShownText {
  QString where;
  QString text;
};

void Add(QList<ShownText>& texts, const QObject* object, const QString& what, const QString& text) {
  if (!text.isEmpty()) texts.push_back({object->objectName() + QLatin1Char('/') + what, text});
}

void AddMenu(QList<ShownText>& texts, const QMenu* menu) {
  for (const QAction* action : menu->actions()) {
    // The languages are named in their own language, whatever is chosen.
    if (qobject_cast<const TLangAction*>(action) != nullptr) continue;
    if (!action->isVisible() || action->isSeparator()) continue;
    Add(texts, menu, QStringLiteral("entry"), action->text());
    if (action->menu() != nullptr) AddMenu(texts, action->menu());
  }
}

// Every text of the window's visible widgets, in a fixed order.
QList<ShownText> TextsOf(const QWidget& window) {
  QList<ShownText> texts;
  Add(texts, &window, QStringLiteral("title"), window.windowTitle());
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      Add(texts, label, QStringLiteral("text"), label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      Add(texts, button, QStringLiteral("text"), button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      Add(texts, group, QStringLiteral("title"), group->title());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i)
        Add(texts, tabs, QStringLiteral("tab"), tabs->tabText(i));
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i)
        Add(texts, list, QStringLiteral("item"), list->itemText(i));
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
      for (const QAction* action : bar->actions()) {
        Add(texts, bar, QStringLiteral("menu"), action->text());
        if (action->menu() != nullptr) AddMenu(texts, action->menu());
      }
    } else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
      for (int column = 0; column < grid->model()->columnCount(); ++column) {
        Add(texts, grid, QStringLiteral("header"),
            grid->model()->headerData(column, Qt::Horizontal).toString());
      }
    }
  }
  return texts;
}

// Words that German writes as English does. Anything else unchanged is an
// English text left behind.
bool SameInGerman(const QString& text) {
  static const QStringList kSame = {
      QStringLiteral("OK"),        QStringLiteral("&Name"),
      QStringLiteral("Name"),      QStringLiteral("April"),
      QStringLiteral("August"),    QStringLiteral("September"),
      QStringLiteral("November"),  QStringLiteral("UNDEF"),
      QStringLiteral("# UNDEF #"), QStringLiteral("&1, 2, 3, 4, 5"),
      QStringLiteral("&Optionen"), QStringLiteral("&Index"),
  };
  if (kSame.contains(text)) return true;
  // Numbers, money and dates, and the product's name.
  if (!text.contains(QRegularExpression(QStringLiteral("\\p{L}")))) return true;
  return text.contains(QStringLiteral("Ozmira"));
}

// The calculator window's visibility whenever a window is told of a new
// language.
class VisibilityWhenTold : public QObject {
 public:
  explicit VisibilityWhenTold(const QWidget& watched) : watched_(watched) {}
  QList<bool> seen;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) seen.push_back(watched_.isVisible());
    return QObject::eventFilter(object, event);
  }

 private:
  const QWidget& watched_;
};

}  // namespace

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    product_ = std::make_unique<ScopedProduct>();
    locale_ = std::make_unique<ScopedUserLocale>("C");
    folder_ = std::make_unique<LanguageFolder>();
    folder_->Add(QStringLiteral("DEU"));
    folder_->Add(QStringLiteral("FRA"));
    settings_ = std::make_unique<TOzmiraSetupPro>(product_->Product());
    previousHook_ = SetTranslateHook([](const char* context, const char* text) {
      return QCoreApplication::translate(context, text).toStdString();
    });
    manager_ = std::make_unique<TLangManager>(folder_->Lookup());

    form_ = std::make_unique<TLoanCalcShowForm>();
    auto loan = std::make_unique<TLoanCalculator>();
    loan->SetAccumulateCents(false);
    form_->AttachLoan(std::move(loan));
    auto* options = form_->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    QVERIFY(options != nullptr);
    // The main window names this menu; here it goes without a name.
    languageMenu_ = options->addMenu(QString());
    fish_ = new TBabelFish(form_.get());
    fish_->SetMenuItem(languageMenu_);

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->SetScheduleVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(form_->ScheduleForm()));
    dialog_ = std::make_unique<TGenOptProForm>(*settings_);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  void cleanup() {
    dialog_.reset();
    form_.reset();
    manager_.reset();
    SetTranslateHook(previousHook_);
    settings_.reset();
    folder_.reset();
    locale_.reset();
    product_.reset();
  }

  void germanLeavesNoEnglishAndEnglishComesBackExactly() {
    const QList<const QWidget*> windows = {form_.get(), form_->ScheduleForm(), dialog_.get()};
    QList<QList<ShownText>> english;
    for (const QWidget* window : windows) english << TextsOf(*window);

    Switch(1031);
    QStringList leftInEnglish;
    for (int w = 0; w < windows.size(); ++w) {
      const QList<ShownText> german = TextsOf(*windows[w]);
      QCOMPARE(german.size(), english[w].size());
      for (int i = 0; i < german.size(); ++i) {
        if (german[i].text == english[w][i].text && !SameInGerman(german[i].text))
          leftInEnglish << german[i].where + QStringLiteral(": ") + german[i].text;
      }
    }
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1Char('\n'))));
    // The engine's lists follow.
    auto* frequency = form_->findChild<QComboBox*>(QStringLiteral("edPaymentFrequency"));
    QVERIFY(frequency != nullptr);
    QCOMPARE(frequency->currentText(), QStringLiteral("Monatlich"));

    Switch(1033);
    for (int w = 0; w < windows.size(); ++w) {
      const QList<ShownText> again = TextsOf(*windows[w]);
      QCOMPARE(again.size(), english[w].size());
      for (int i = 0; i < again.size(); ++i) {
        QCOMPARE(again[i].where, english[w][i].where);
        QCOMPARE(again[i].text, english[w][i].text);
      }
    }
  }

  void theCalculatorWindowIsOutOfSightWhileTheWindowsApplyTheirTexts() {
    VisibilityWhenTold watcher(*form_);
    form_->ScheduleForm()->installEventFilter(&watcher);
    dialog_->installEventFilter(&watcher);
    Switch(1036);
    QVERIFY(!watcher.seen.isEmpty());
    QVERIFY(!watcher.seen.contains(true));
    QVERIFY(form_->isVisible());
    QCOMPARE(languageMenu_->menuAction()->isVisible(), true);
  }

 private:
  void Switch(std::uint32_t lcid) {
    for (QAction* entry : languageMenu_->actions()) {
      auto* language = qobject_cast<TLangAction*>(entry);
      if (language != nullptr && language->LCID() == lcid) entry->trigger();
    }
    QCOMPARE(manager_->CurrentLCID(), lcid);
  }

  std::unique_ptr<ScopedProduct> product_;
  std::unique_ptr<ScopedUserLocale> locale_;
  std::unique_ptr<LanguageFolder> folder_;
  std::unique_ptr<TOzmiraSetupPro> settings_;
  TranslateHook previousHook_;
  std::unique_ptr<TLangManager> manager_;
  std::unique_ptr<TLoanCalcShowForm> form_;
  std::unique_ptr<TGenOptProForm> dialog_;
  QMenu* languageMenu_ = nullptr;
  TBabelFish* fish_ = nullptr;
};

QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
