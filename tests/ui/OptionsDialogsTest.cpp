// The options and customer dialogs, driven as a user drives them: what they
// show with and without stored options, the fiscal-year day list, the coupon
// space rounding, OK following the name field, OK saving everything or
// nothing, the customer record written through its setters, Cancel, the
// modal commands of the main window, help topics, and longer texts.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "document/PersonalInformation.h"
#include "settings/DisclosureSettings.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductSettings.h"
#include "ui/BitBtnEx.h"
#include "ui/CustWrapper.h"
#include "ui/OptionWrapper.h"
#include "ui/common/HelpContext.h"

using namespace ozmira;
using ozmira::testing::Retype;

namespace {

template <class T>
T* Child(const QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no control %s", name);
  return child;
}

QLineEdit* Edit(const QWidget& dialog, const char* name) {
  return Child<QLineEdit>(dialog, name);
}

void Show(QWidget& dialog) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void ClickOK(const QWidget& dialog) {
  QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
}

// Every text twice over, line by line, as a longer language would have it.
class LongerTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!QByteArray(context).startsWith("ozmira::")) return {};
    QStringList lines = QString::fromUtf8(sourceText).split(QLatin1Char('\n'));
    for (QString& line : lines) line = line + QLatin1Char(' ') + QString(line).remove('&');
    return lines.join(QLatin1Char('\n'));
  }
};

// The fields of a customer record in the order they changed.
class RecordedChanges {
 public:
  explicit RecordedChanges(TPersonalInformation& record) : record_(record), seen_(Fields()) {
    record.SetOnChange([this](TPersonalInformation&) {
      const std::vector<std::string> now = Fields();
      for (int field = 0; field < TPersonalInformation::kFieldCount; ++field) {
        if (now[field] != seen_[field])
          changed_ << TPersonalInformation::Key(
              static_cast<TPersonalInformation::InfoField>(field));
      }
      seen_ = now;
    });
  }
  ~RecordedChanges() { record_.SetOnChange({}); }
  RecordedChanges(const RecordedChanges&) = delete;
  RecordedChanges& operator=(const RecordedChanges&) = delete;

  const QStringList& Changed() const { return changed_; }

 private:
  std::vector<std::string> Fields() const {
    std::vector<std::string> fields;
    for (int field = 0; field < TPersonalInformation::kFieldCount; ++field)
      fields.push_back(record_.Field(static_cast<TPersonalInformation::InfoField>(field)));
    return fields;
  }

  TPersonalInformation& record_;
  std::vector<std::string> seen_;
  QStringList changed_;
};

// The modal dialog once it is up, from inside its loop.
template <class Step>
void WhenModal(Step step) {
  QTimer::singleShot(0, [step] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    step(*QApplication::activeModalWidget());
  });
}

}  // namespace

class OptionsDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    regional_ = std::make_unique<ScopedRegionalSettings>(RegionalSettings::UnitedStates());
  }
  void cleanupTestCase() { regional_.reset(); }
  void init() {
    product_ = std::make_unique<testing::ScopedProduct>();
    // The application's settings object, linked into the product.
    settings_ = std::make_unique<TOzmiraSetupPro>(product_->Product());
  }
  void cleanup() {
    settings_.reset();
    product_.reset();
  }

  void ShowsTheDefaultsWithNoStoredOptions() {
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    TProductInformation& maker = product_->Product();
    QCOMPARE(dialog.windowTitle(), "General Options");
    QCOMPARE(Edit(dialog, "edName")->text().toStdString(), maker.CompanyName());
    QCOMPARE(Edit(dialog, "edAddress")->text().toStdString(), maker.Address());
    QCOMPARE(Edit(dialog, "edPhone")->text().toStdString(), maker.Phone());
    QCOMPARE(Edit(dialog, "edEMail")->text().toStdString(), maker.Email());
    QVERIFY(Child<QCheckBox>(dialog, "cbShowAPR")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "cbShowEUAPRC")->isChecked());
    QCOMPARE(Child<QSpinBox>(dialog, "edEUAPRCDecimals")->value(), 2);
    QCOMPARE(Edit(dialog, "edNote0")->text(), "");
    QCOMPARE(Edit(dialog, "edNote1")->text(), "For inquiries, please call:");
    QCOMPARE(Edit(dialog, "edNote2")->text().toStdString(),
             "Finance officer, Phone " + maker.Phone());
    QCOMPARE(Edit(dialog, "edLateDays")->text(), "10");
    QCOMPARE(Edit(dialog, "edLateAmount")->text(), "10.00");
    QCOMPARE(Edit(dialog, "edLatePercent")->text(), "5");
    QVERIFY(Child<QRadioButton>(dialog, "rbOrderCut")->isChecked());
    QVERIFY(!Child<QRadioButton>(dialog, "rbOrderSeq")->isChecked());
    QCOMPARE(Edit(dialog, "edCouponsPerPage")->text(), "4");
    QCOMPARE(Edit(dialog, "edCouponSpace")->text(), "0.1");
    QCOMPARE(Child<QComboBox>(dialog, "cmbMonth")->currentText(), "December");
    QCOMPARE(Child<QComboBox>(dialog, "cmbDay")->currentText(), "31");
    for (const auto& [box, checked] :
         {std::pair{"cbPrepaymentPenalty", false}, std::pair{"cbPrepaymentRefund", false},
          std::pair{"cbEstimates", false}, std::pair{"cbItemization", true}}) {
      QCOMPARE(Child<QCheckBox>(dialog, box)->isChecked(), checked);
    }
    QVERIFY(Child<QPushButton>(dialog, "OKBtn")->isEnabled());

    // The pages, each with its icon; showing wrote nothing.
    auto* pages = Child<QTabWidget>(dialog, "PageControl");
    QCOMPARE(pages->count(), 3);
    const QStringList captions{"Company", "Additional", "Coupons"};
    for (int page = 0; page < pages->count(); ++page) {
      QCOMPARE(pages->tabText(page), captions[page]);
      QVERIFY(!pages->tabIcon(page).isNull());
    }
    QVERIFY(product_->Product().IsSetupIncomplete(*settings_));
    QCOMPARE(SettingsValues(), 0);
    QCOMPARE(LateFeeValues(), 0);
  }

  void OKSavesEveryFieldAsShown() {
    settings_->SetReadyToBeCut(false);
    settings_->SetFiscEndDay(15);
    settings_->SetFiscEndMonth(2);
    settings_->LateFees().SetPercent(7.25L);
    settings_->LateFees().SetAmount(Money::FromReal(12.5L));
    settings_->SetShowAPR(false);
    DisclosureSettings(*settings_).SetPrepaymentRefund(true);
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    QVERIFY(Child<QCheckBox>(dialog, "cbPrepaymentRefund")->isChecked());
    QVERIFY(Child<QRadioButton>(dialog, "rbOrderSeq")->isChecked());
    QCOMPARE(Child<QComboBox>(dialog, "cmbMonth")->currentText(), "February");
    QCOMPARE(Child<QComboBox>(dialog, "cmbDay")->currentText(), "15");
    QCOMPARE(Edit(dialog, "edLatePercent")->text(), "7.25");
    QCOMPARE(Edit(dialog, "edLateAmount")->text(), "12.50");
    QVERIFY(!Child<QCheckBox>(dialog, "cbShowAPR")->isChecked());

    Retype(Edit(dialog, "edCity"), "Springfield");
    Retype(Edit(dialog, "edNote0"), "Thank you");
    Retype(Edit(dialog, "edLateDays"), "7");
    Retype(Edit(dialog, "edCouponsPerPage"), "3");
    auto* interval = Child<QSpinBox>(dialog, "edRecoveryInterval");
    QCOMPARE(interval->value(), 10);
    interval->setValue(0);
    QCOMPARE(interval->text(), "Off");
    Child<QCheckBox>(dialog, "cbEstimates")->setChecked(true);
    Child<QCheckBox>(dialog, "cbItemization")->setChecked(false);
    Child<QCheckBox>(dialog, "cbShowEUAPRC")->setChecked(true);
    auto* decimals = Child<QSpinBox>(dialog, "edEUAPRCDecimals");
    QCOMPARE(decimals->minimum(), 1);
    decimals->setValue(3);
    ClickOK(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ModalResult(), QMessageBox::Ok);

    // Every value of the settings key is there now, as shown or typed.
    QCOMPARE(SettingsValues(), 20);
    QCOMPARE(LateFeeValues(), 3);
    QVERIFY(!product_->Product().IsSetupIncomplete(*settings_));
    QCOMPARE(settings_->City(), "Springfield");
    QCOMPARE(settings_->Note0(), "Thank you");
    QCOMPARE(settings_->RecoveryInterval(), 0);
    QCOMPARE(settings_->LateFees().Days(), 7);
    QCOMPARE(settings_->LateFees().Amount(), Money::FromReal(12.5L));
    QCOMPARE(settings_->LateFees().Percent(), 7.25L);
    QCOMPARE(settings_->CouponsPerPage(), 3);
    QCOMPARE(settings_->CouponSpace(), 0.1);
    QVERIFY(!settings_->ReadyToBeCut());
    QVERIFY(!settings_->ShowAPR());
    QVERIFY(settings_->ShowEUAPRC());
    QCOMPARE(settings_->EUAPRCDecimals(), 3);
    QCOMPARE(settings_->FiscEndDay(), 15);
    QCOMPARE(settings_->FiscEndMonth(), 2);
    DisclosureSettings disclosure(*settings_);
    QVERIFY(!disclosure.PrepaymentPenalty());
    QVERIFY(disclosure.PrepaymentRefund());
    QVERIFY(disclosure.Estimates());
    QVERIFY(!disclosure.Itemization());
  }

  void DayListFollowsTheMonth() {
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    auto* day = Child<QComboBox>(dialog, "cmbDay");
    auto* month = Child<QComboBox>(dialog, "cmbMonth");
    auto dayNumbers = [day] {
      QStringList days;
      for (int i = 0; i < day->count(); ++i) days << day->itemText(i);
      return days;
    };

    // December 31 to February: the 31st is gone, the first day is taken.
    month->setCurrentIndex(1);
    QCOMPARE(day->count(), 28);
    QCOMPARE(dayNumbers().first(), "1");
    QCOMPARE(dayNumbers().last(), "28");
    QCOMPARE(day->currentText(), "1");
    // February 28 to March and back keeps the 28th.
    day->setCurrentIndex(27);
    month->setCurrentIndex(2);
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->currentText(), "28");
    month->setCurrentIndex(1);
    QCOMPARE(day->currentText(), "28");

    ClickOK(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings_->FiscEndDay(), 28);
    QCOMPARE(settings_->FiscEndMonth(), 2);
  }

  void DayBeyondTheStoredMonthIsRefused() {
    // April 31 cannot come from the dialog, but can stand in the store.
    settings_->SetFiscEndDay(31);
    settings_->SetFiscEndMonth(4);
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    QCOMPARE(Child<QComboBox>(dialog, "cmbDay")->currentIndex(), -1);
    testing::ScriptedMessageBoxes boxes;
    ClickOK(dialog);
    QCOMPARE(boxes.Messages(), QStringList{"Invalid date settings"});
    QVERIFY(dialog.isVisible());
    QCOMPARE(SettingsValues(), 2);  // the two written above, nothing more
    QCOMPARE(LateFeeValues(), 0);
  }

  void CouponSpaceIsRoundedOnLeavingIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("to the thousandth") << "0.12345"
                                       << "0.123";
    QTest::newRow("half away from zero") << "0.1235"
                                         << "0.124";
    QTest::newRow("whole number") << "2"
                                  << "2";
    QTest::newRow("trailing zeros go") << "0.500"
                                       << "0.5";
    QTest::newRow("no number stays as typed") << "abc"
                                              << "abc";
    QTest::newRow("empty stays empty") << ""
                                       << "";
  }

  void CouponSpaceIsRoundedOnLeavingIt() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    Child<QTabWidget>(dialog, "PageControl")->setCurrentIndex(2);
    QLineEdit* space = Edit(dialog, "edCouponSpace");
    Retype(space, typed);
    QCOMPARE(space->text(), typed);
    QTest::keyClick(space, Qt::Key_Tab);
    QVERIFY(!space->hasFocus());
    QCOMPARE(space->text(), shown);
  }

  void CouponSpaceTypedBeforeReturnIsSavedRounded() {
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    Child<QTabWidget>(dialog, "PageControl")->setCurrentIndex(2);
    Retype(Edit(dialog, "edCouponSpace"), "0.12345");
    QTest::keyClick(Edit(dialog, "edCouponSpace"), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings_->CouponSpace(), 0.123);
  }

  void OKFollowsTheNameField() {
    TPersonalInformation customer;
    TCustWrapper dialog;
    dialog.SetCustomer(&customer);
    Show(dialog);
    auto* ok = Child<QPushButton>(dialog, "OKBtn");
    QLineEdit* name = Edit(dialog, "edName");
    QVERIFY(!ok->isEnabled());
    // Return does nothing while OK is disabled.
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QTest::keyClicks(name, "J");
    QVERIFY(ok->isEnabled());
    QTest::keyClick(name, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(name, "Jo");
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(customer.PersonName(), "Jo");

    // The options dialog too: its name shows the maker's at first.
    TOptionWrapper options(*settings_);
    Show(options);
    Retype(Edit(options, "edName"), "");
    QVERIFY(!Child<QPushButton>(options, "OKBtn")->isEnabled());
  }

  void AFieldThatIsRefusedSavesNothing_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("late days") << QByteArray("edLateDays") << "1.5"
                               << "'1.5' is not a valid integer value";
    QTest::newRow("late amount") << QByteArray("edLateAmount") << "$5"
                                 << "'$5' is not a valid floating point value";
    QTest::newRow("late percent") << QByteArray("edLatePercent") << "x"
                                  << "'x' is not a valid floating point value";
    QTest::newRow("coupons per page") << QByteArray("edCouponsPerPage") << "four"
                                      << "'four' is not a valid integer value";
    QTest::newRow("coupon space") << QByteArray("edCouponSpace") << "wide"
                                  << "'wide' is not a valid floating point value";
    QTest::newRow("empty coupon space") << QByteArray("edCouponSpace") << ""
                                        << "'' is not a valid floating point value";
    QTest::newRow("no coupon per page") << QByteArray("edCouponsPerPage") << "0"
                                        << "The number of coupons per page must be at least 1.";
    QTest::newRow("empty coupons per page") << QByteArray("edCouponsPerPage") << ""
                                            << "The number of coupons per page must be at least 1.";
    QTest::newRow("negative coupons per page")
        << QByteArray("edCouponsPerPage") << "-2"
        << "The number of coupons per page must be at least 1.";
  }

  void AFieldThatIsRefusedSavesNothing() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TOptionWrapper dialog(*settings_);
    Show(dialog);
    // Fields saved before and after the refused one in the classic order.
    Retype(Edit(dialog, "edNote0"), "Thank you");
    Retype(Edit(dialog, "edName"), "Lender");
    QLineEdit* refused = Edit(dialog, field.constData());
    Retype(refused, typed);
    Child<QTabWidget>(dialog, "PageControl")->setCurrentIndex(0);

    testing::ScriptedMessageBoxes boxes;
    ClickOK(dialog);
    QCOMPARE(boxes.Messages(), QStringList{message});
    QCOMPARE(boxes.Asked().at(0).kind, TMsgDlgType::mtError);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.ModalResult(), QMessageBox::Cancel);
    QCOMPARE(SettingsValues(), 0);
    QCOMPARE(LateFeeValues(), 0);
    // The field is shown for correction.
    QCOMPARE(Child<QTabWidget>(dialog, "PageControl")->currentWidget()->objectName(), "tsCoupons");
    QVERIFY(refused->hasFocus());

    // Corrected, OK saves everything.
    Retype(refused, field == "edCouponSpace" ? "0.2" : "2");
    ClickOK(dialog);
    QCOMPARE(boxes.Messages().size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(SettingsValues(), 20);
    QCOMPARE(LateFeeValues(), 3);
    QCOMPARE(settings_->Note0(), "Thank you");
    QCOMPARE(settings_->Name(), "Lender");
  }

  void CustomerDialogWritesTheRecordThroughItsSetters() {
    TPersonalInformation customer;
    customer.SetPersonName("Ann Lee");
    customer.SetAddress("1 Main St");
    customer.SetCity("Dover");
    customer.SetState("DE");
    customer.SetZIP("19901");
    customer.SetPhone("555-0100");
    customer.SetPhoneAlt("555-0101");
    customer.SetEmail("ann@example.com");
    customer.SetCountry("USA");
    TCustWrapper dialog;
    dialog.SetCustomer(&customer);
    Show(dialog);
    QCOMPARE(dialog.windowTitle(), "Customer Information");
    auto* pages = Child<QTabWidget>(dialog, "PageControl");
    QCOMPARE(pages->count(), 1);
    QCOMPARE(pages->tabText(0), "Customer");
    QVERIFY(!pages->tabIcon(0).isNull());
    QCOMPARE(Edit(dialog, "edName")->text(), "Ann Lee");
    QCOMPARE(Edit(dialog, "edAddress")->text(), "1 Main St");
    QCOMPARE(Edit(dialog, "edCity")->text(), "Dover");
    QCOMPARE(Edit(dialog, "edState")->text(), "DE");
    QCOMPARE(Edit(dialog, "edZIP")->text(), "19901");
    QCOMPARE(Edit(dialog, "edPhone")->text(), "555-0100");
    QCOMPARE(Edit(dialog, "edAltPhone")->text(), "555-0101");
    QCOMPARE(Edit(dialog, "edEMail")->text(), "ann@example.com");

    // Typed in screen order; stored in the record's order, each setter
    // telling the record's observer once.
    RecordedChanges changes(customer);
    for (const char* name : {"edName", "edAddress", "edCity", "edState", "edZIP", "edPhone",
                             "edAltPhone", "edEMail"}) {
      QLineEdit* edit = Edit(dialog, name);
      Retype(edit, edit->text() + " Jr");
    }
    QVERIFY(changes.Changed().isEmpty());
    ClickOK(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changes.Changed(), (QStringList{"Name", "Address", "City", "ZIP", "Phone", "PhoneAlt",
                                             "Email", "State"}));
    QCOMPARE(customer.PersonName(), "Ann Lee Jr");
    QCOMPARE(customer.State(), "DE Jr");
    QCOMPARE(customer.Country(), "USA");

    // Fields left as they were change nothing.
    Show(dialog);
    Retype(Edit(dialog, "edCity"), "Newark");
    ClickOK(dialog);
    QCOMPARE(changes.Changed().size(), 9);
    QCOMPARE(changes.Changed().last(), "City");
  }

  void CancelChangesNothing() {
    TPersonalInformation customer;
    customer.SetPersonName("Ann Lee");
    RecordedChanges changes(customer);
    TCustWrapper customerDialog;
    customerDialog.SetCustomer(&customer);
    Show(customerDialog);
    Retype(Edit(customerDialog, "edName"), "Bob");
    Retype(Edit(customerDialog, "edCity"), "Dover");
    QTest::mouseClick(Child<QPushButton>(customerDialog, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!customerDialog.isVisible());
    QCOMPARE(customerDialog.ModalResult(), QMessageBox::Cancel);
    QVERIFY(changes.Changed().isEmpty());
    QCOMPARE(customer.PersonName(), "Ann Lee");

    TOptionWrapper options(*settings_);
    Show(options);
    Retype(Edit(options, "edName"), "Lender");
    Child<QComboBox>(options, "cmbMonth")->setCurrentIndex(5);
    // Escape is Cancel.
    QTest::keyClick(Edit(options, "edName"), Qt::Key_Escape);
    QVERIFY(!options.isVisible());
    QCOMPARE(options.ModalResult(), QMessageBox::Cancel);
    QCOMPARE(SettingsValues(), 0);
    QCOMPARE(LateFeeValues(), 0);

    // Shown again, it shows the store, not what was typed.
    Show(options);
    QCOMPARE(Edit(options, "edName")->text().toStdString(), product_->Product().CompanyName());
    QCOMPARE(Child<QComboBox>(options, "cmbMonth")->currentText(), "December");
  }

  void CommandsRunTheDialogsModally() {
    // OK: the command returns with the record and the options saved.
    TPersonalInformation customer;
    WhenModal([](QWidget& dialog) {
      QTest::keyClicks(Edit(dialog, "edName"), "Ann Lee");
      ClickOK(dialog);
    });
    ExecuteCustomerDialog(customer);
    QCOMPARE(customer.PersonName(), "Ann Lee");

    WhenModal([](QWidget& dialog) {
      QCOMPARE(dialog.metaObject()->className(), "ozmira::TOptionWrapper");
      Retype(Edit(dialog, "edCouponsPerPage"), "2");
      ClickOK(dialog);
    });
    ExecuteOptionsDialog();
    QCOMPARE(settings_->CouponsPerPage(), 2);

    // Cancel and the close button end the command silently.
    WhenModal([](QWidget& dialog) {
      Retype(Edit(dialog, "edName"), "Bob");
      QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
    });
    QVERIFY_THROWS_EXCEPTION(EAbort, ExecuteCustomerDialog(customer));
    QCOMPARE(customer.PersonName(), "Ann Lee");
    WhenModal([](QWidget& dialog) {
      Retype(Edit(dialog, "edCouponsPerPage"), "5");
      dialog.close();
    });
    QVERIFY_THROWS_EXCEPTION(EAbort, ExecuteOptionsDialog());
    QCOMPARE(settings_->CouponsPerPage(), 2);
    // Each remembers its own placement.
    QVERIFY(product_->Key().ValueExists("TCustWrapper\\FormSetup", "Top"));
    QVERIFY(product_->Key().ValueExists("TOptionWrapper\\FormSetup", "Top"));
  }

  void HelpOpensTheTopicsOfTheMainWindow_data() {
    QTest::addColumn<bool>("options");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("topic");
    QTest::newRow("customer help button") << false << QByteArray("btnHelp") << 5000;
    QTest::newRow("customer information") << false << QByteArray("edCity") << 5001;
    QTest::newRow("options help button") << true << QByteArray("btnHelp") << 6001;
    QTest::newRow("options information") << true << QByteArray("edCity") << 5002;
    QTest::newRow("show APR") << true << QByteArray("cbShowAPR") << 5003;
    QTest::newRow("notes") << true << QByteArray("edNote1") << 6105;
    QTest::newRow("late days") << true << QByteArray("edLateDays") << 6101;
    QTest::newRow("late amount") << true << QByteArray("edLateAmount") << 6102;
    QTest::newRow("late percent") << true << QByteArray("edLatePercent") << 6103;
    QTest::newRow("print order") << true << QByteArray("rbOrderSeq") << 6104;
    QTest::newRow("coupons per page") << true << QByteArray("edCouponsPerPage") << 6106;
    QTest::newRow("coupon space") << true << QByteArray("edCouponSpace") << 6107;
    QTest::newRow("fiscal day") << true << QByteArray("cmbDay") << 6201;
    QTest::newRow("fiscal month") << true << QByteArray("cmbMonth") << 6201;
    QTest::newRow("page control") << true << QByteArray("PageControl") << 555;
  }

  void HelpOpensTheTopicsOfTheMainWindow() {
    QFETCH(bool, options);
    QFETCH(QByteArray, control);
    QFETCH(int, topic);
    std::vector<int> opened;
    const HelpTopicHook previous =
        SetHelpTopicHook([&opened](int shown) { opened.push_back(shown); });
    TPersonalInformation customer;
    std::unique_ptr<TGenOptForm> dialog;
    if (options) {
      dialog = std::make_unique<TOptionWrapper>(*settings_);
    } else {
      auto customerDialog = std::make_unique<TCustWrapper>();
      customerDialog->SetCustomer(&customer);
      dialog = std::move(customerDialog);
    }
    Show(*dialog);
    auto* widget = Child<QWidget>(*dialog, control.constData());
    if (control == "btnHelp") {
      QTest::mouseClick(widget, Qt::LeftButton);
    } else {
      // F1 on the control, on its own page.
      auto* pages = Child<QTabWidget>(*dialog, "PageControl");
      for (int page = 0; page < pages->count(); ++page) {
        if (pages->widget(page)->isAncestorOf(widget)) pages->setCurrentIndex(page);
      }
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_F1);
    }
    SetHelpTopicHook(previous);
    QCOMPARE(opened, std::vector<int>{topic});
    QVERIFY(dialog->isVisible());
  }

  void LongerTextsGrowTheDialogs_data() {
    QTest::addColumn<bool>("options");
    QTest::newRow("options") << true;
    QTest::newRow("customer") << false;
  }

  void LongerTextsGrowTheDialogs() {
    QFETCH(bool, options);
    TPersonalInformation customer;
    std::unique_ptr<TGenOptForm> dialog;
    if (options) {
      dialog = std::make_unique<TOptionWrapper>(*settings_);
    } else {
      auto customerDialog = std::make_unique<TCustWrapper>();
      customerDialog->SetCustomer(&customer);
      dialog = std::move(customerDialog);
    }
    Show(*dialog);
    const QSize before = dialog->size();
    LongerTexts longer;
    QCoreApplication::installTranslator(&longer);
    QTRY_VERIFY(dialog->width() > before.width());
    QVERIFY(Child<QLabel>(*dialog, "lbName")->text().startsWith("&Name Name"));
    const QSize grown = dialog->size();

    // On every page nothing is narrower or lower than its text needs.
    auto* pages = Child<QTabWidget>(*dialog, "PageControl");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      // Every page had its room before it was shown.
      QTest::qWait(50);
      QCOMPARE(dialog->size(), grown);
      QVERIFY(pages->tabBar()->width() >= pages->tabBar()->sizeHint().width());
      for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        const QByteArray name = widget->objectName().toLatin1();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
          if (label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
          } else {
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
          }
        } else if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                   qobject_cast<QGroupBox*>(widget) != nullptr ||
                   qobject_cast<QComboBox*>(widget) != nullptr) {
          QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
          if (qobject_cast<QAbstractButton*>(widget) != nullptr)
            QVERIFY2(widget->width() >= widget->sizeHint().width(), name);
        }
      }
    }
    QCoreApplication::removeTranslator(&longer);
  }

 private:
  // The number of values in the settings key, and in the late-fee key.
  int SettingsValues() { return ValuesOf(*settings_); }
  int LateFeeValues() { return ValuesOf(settings_->LateFees()); }
  static int ValuesOf(TLazyRegistry& key) {
    std::vector<std::string> names;
    key.ReadSection(key.Section(), names);
    return static_cast<int>(names.size());
  }

  std::unique_ptr<ScopedRegionalSettings> regional_;
  std::unique_ptr<testing::ScopedProduct> product_;
  std::unique_ptr<TOzmiraSetupPro> settings_;
};

QTEST_MAIN(OptionsDialogsTest)
#include "OptionsDialogsTest.moc"
