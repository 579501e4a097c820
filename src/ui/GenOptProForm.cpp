#include "ui/GenOptProForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "common/Dates.h"
#include "common/NumberText.h"
#include "settings/LateFeeSettings.h"
#include "settings/OptionValues.h"
#include "settings/ProductSettings.h"
#include "ui/DisclosureOptionsGroup.h"
#include "ui/common/Controls.h"
#include "ui/common/Images.h"

namespace ozmira {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "January"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "February"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "March"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "April"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "May"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "June"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "July"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "August"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "September"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "October"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "November"),
    QT_TRANSLATE_NOOP("ozmira::TGenOptProForm", "December"),
};

// The day list is built from a year that is not a leap year, so February
// always offers 1 to 28.
constexpr int kDayListYear = 1999;

// Number fields offer room for this many digits.
constexpr int kNumberCharacters = 8;

void SetNumberWidth(QLineEdit* edit) {
  const QFontMetrics metrics = edit->fontMetrics();
  edit->setMinimumWidth(metrics.horizontalAdvance(QString(kNumberCharacters, QLatin1Char('0'))) +
                        metrics.averageCharWidth() * 2);
}

}  // namespace

TGenOptProForm::TGenOptProForm(TOzmiraSetupPro& settings, QWidget* parent)
    : TGenOptStdForm(settings, parent), settings_(settings) {
  setObjectName(QStringLiteral("GenOptProForm"));
  CreateCouponsPage();
  // The fiscal year stands below the APR option.
  AdditionalLayout->insertWidget(AdditionalLayout->indexOf(gbAdditional) + 1,
                                 CreateFiscalYearGroup());
  AdditionalLayout->insertWidget(AdditionalLayout->indexOf(gbFiscalYear) + 1,
                                 CreateRecoveryGroup());
  PutButtonsAfter(edRecoveryInterval);
  connect(edPhone, &QLineEdit::textChanged, this, [this] { edPhoneChange(); });
  SetTabImage(tsCoupons, QStringLiteral("COUPON"));
  RetranslateOwnTexts();
}

QWidget* TGenOptProForm::CreateCouponsPage() {
  QVBoxLayout* page = nullptr;
  tsCoupons = AddPage("tsCoupons", page);
  auto* top = new QHBoxLayout;
  top->setSpacing(9);
  top->addWidget(CreateNotesGroup(), 3);
  top->addWidget(CreateLateFeesGroup(), 2);
  page->addLayout(top);
  page->addWidget(CreateOrderGroup());
  gbDisclosure = new DisclosureOptionsGroup(tsCoupons);
  page->addWidget(gbDisclosure);
  page->addStretch(1);
  return tsCoupons;
}

QWidget* TGenOptProForm::CreateNotesGroup() {
  gbNotes = new QGroupBox(tsCoupons);
  gbNotes->setObjectName(QStringLiteral("gbNotes"));
  edNote0 = NewEdit(gbNotes, "edNote0");
  edNote1 = NewEdit(gbNotes, "edNote1");
  edNote2 = NewEdit(gbNotes, "edNote2");
  auto* layout = new QVBoxLayout(gbNotes);
  layout->setSpacing(6);
  layout->addWidget(edNote0);
  layout->addWidget(edNote1);
  layout->addWidget(edNote2);
  layout->addStretch(1);
  return gbNotes;
}

QWidget* TGenOptProForm::CreateLateFeesGroup() {
  gbLateFees = new QGroupBox(tsCoupons);
  gbLateFees->setObjectName(QStringLiteral("gbLateFees"));
  edLateDays = NewEdit(gbLateFees, "edLateDays");
  edLatePercent = NewEdit(gbLateFees, "edLatePercent");
  edLateAmount = NewEdit(gbLateFees, "edLateAmount");
  lbLateDays = NewLabel(gbLateFees, "lbLateDays", edLateDays);
  lbLatePercent = NewLabel(gbLateFees, "lbLatePercent", edLatePercent);
  lbLateAmount = NewLabel(gbLateFees, "lbLateAmount", edLateAmount);
  auto* grid = new QGridLayout(gbLateFees);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  int row = 0;
  for (auto [label, edit] :
       {std::pair{lbLateDays, edLateDays}, std::pair{lbLatePercent, edLatePercent},
        std::pair{lbLateAmount, edLateAmount}}) {
    SetNumberWidth(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row, 1);
  return gbLateFees;
}

QWidget* TGenOptProForm::CreateOrderGroup() {
  gbOrder = new QGroupBox(tsCoupons);
  gbOrder->setObjectName(QStringLiteral("gbOrder"));
  lbCoupons = NewDescription(gbOrder, "lbCoupons");
  rbOrderSeq = new QRadioButton(gbOrder);
  rbOrderSeq->setObjectName(QStringLiteral("rbOrderSeq"));
  rbOrderCut = new QRadioButton(gbOrder);
  rbOrderCut->setObjectName(QStringLiteral("rbOrderCut"));
  edCouponsPerPage = NewEdit(gbOrder, "edCouponsPerPage");
  edCouponSpace = NewEdit(gbOrder, "edCouponSpace");
  lbCouponsPerPage = NewLabel(gbOrder, "lbCouponsPerPage", edCouponsPerPage);
  lbCouponSpace = NewLabel(gbOrder, "lbCouponSpace", edCouponSpace);
  lbInches = new QLabel(gbOrder);
  lbInches->setObjectName(QStringLiteral("lbInches"));
  SetNumberWidth(edCouponsPerPage);
  SetNumberWidth(edCouponSpace);
  edCouponSpace->installEventFilter(this);

  auto* order = new QVBoxLayout;
  order->setSpacing(6);
  order->addWidget(rbOrderSeq);
  order->addWidget(rbOrderCut);
  order->addStretch(1);
  auto* spacing = new QGridLayout;
  spacing->setHorizontalSpacing(6);
  spacing->setVerticalSpacing(6);
  spacing->addWidget(lbCouponsPerPage, 0, 0);
  spacing->addWidget(edCouponsPerPage, 0, 1);
  spacing->addWidget(lbCouponSpace, 1, 0);
  spacing->addWidget(edCouponSpace, 1, 1);
  spacing->addWidget(lbInches, 1, 2);
  auto* choices = new QHBoxLayout;
  choices->setSpacing(18);
  choices->addLayout(order);
  choices->addStretch(1);
  choices->addLayout(spacing);

  auto* layout = new QVBoxLayout(gbOrder);
  layout->setSpacing(9);
  layout->addWidget(lbCoupons);
  layout->addLayout(choices);
  return gbOrder;
}

QWidget* TGenOptProForm::CreateFiscalYearGroup() {
  gbFiscalYear = new QGroupBox(stAdditional);
  gbFiscalYear->setObjectName(QStringLiteral("gbFiscalYear"));
  lbFiscalYear = NewDescription(gbFiscalYear, "lbFiscalYear");
  cmbDay = new QComboBox(gbFiscalYear);
  cmbDay->setObjectName(QStringLiteral("cmbDay"));
  cmbMonth = new QComboBox(gbFiscalYear);
  cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
  cmbMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) cmbMonth->addItem(QString());
  cmbDay->setMinimumContentsLength(2);
  UpdateDayList();
  connect(cmbMonth, &QComboBox::currentIndexChanged, this, [this] { cmbMonthChange(); });

  auto* lists = new QHBoxLayout;
  lists->setSpacing(6);
  lists->addWidget(cmbDay);
  lists->addWidget(cmbMonth);
  lists->addStretch(1);
  auto* layout = new QVBoxLayout(gbFiscalYear);
  layout->setSpacing(6);
  layout->addWidget(lbFiscalYear);
  layout->addLayout(lists);
  return gbFiscalYear;
}

QWidget* TGenOptProForm::CreateRecoveryGroup() {
  gbRecovery = new QGroupBox(stAdditional);
  gbRecovery->setObjectName(QStringLiteral("gbRecovery"));
  lbRecovery = NewDescription(gbRecovery, "lbRecovery");
  edRecoveryInterval = new QSpinBox(gbRecovery);
  edRecoveryInterval->setObjectName(QStringLiteral("edRecoveryInterval"));
  edRecoveryInterval->setRange(0, TOzmiraSetupStd::kLongestRecoveryInterval);
  lbRecoveryInterval = NewLabel(gbRecovery, "lbRecoveryInterval", edRecoveryInterval);

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(lbRecoveryInterval);
  row->addWidget(edRecoveryInterval);
  row->addStretch(1);
  auto* layout = new QVBoxLayout(gbRecovery);
  layout->setSpacing(6);
  layout->addWidget(lbRecovery);
  layout->addLayout(row);
  return gbRecovery;
}

void TGenOptProForm::RetranslateUi() {
  TGenOptStdForm::RetranslateUi();
  RetranslateOwnTexts();
}

void TGenOptProForm::RetranslateOwnTexts() {
  PageControl->setTabText(PageControl->indexOf(tsCoupons), tr("Coupons"));
  gbNotes->setTitle(tr("&Notes"));
  gbLateFees->setTitle(tr("Late Fees"));
  lbLateDays->setText(tr("Late &Days"));
  lbLatePercent->setText(tr("&Percent"));
  lbLateAmount->setText(tr("Max &Amount"));
  gbOrder->setTitle(tr("Coupons print order"));
  lbCoupons->setText(
      tr("Choose type of print preview and print of the payment coupons.\n"
         "Choose 1, 2, 3, 4, 5 to have the payments in continuous order or\n"
         "choose 1, 3, 5, 7, 2, 4, 6 to have the coupons ready to be cut after being printed!"));
  rbOrderSeq->setText(tr("&1, 2, 3, 4, 5"));
  rbOrderCut->setText(tr("1, &3, 5, 7, 2, 4, 6 (ready-to-be-cut)"));
  lbCouponsPerPage->setText(tr("Coupons per &page"));
  lbCouponSpace->setText(tr("&Space between coupons"));
  lbInches->setText(tr("Inches"));
  gbFiscalYear->setTitle(tr("End of the fiscal year:"));
  lbFiscalYear->setText(tr("Choose the end of the fiscal year."));
  for (std::size_t i = 0; i < kMonthNames.size(); ++i)
    cmbMonth->setItemText(static_cast<int>(i), tr(kMonthNames[i]));
  gbDisclosure->Retranslate();
  gbRecovery->setTitle(tr("Recovery copies"));
  lbRecovery->setText(
      tr("A few seconds after your last change, the changes not yet saved are kept in a "
         "recovery copy. Should the program end without saving them, the next start offers "
         "them back. Off keeps no recovery copies."));
  lbRecoveryInterval->setText(tr("&Write a recovery copy after"));
  edRecoveryInterval->setSuffix(tr(" seconds"));
  edRecoveryInterval->setSpecialValueText(tr("Off"));
}

// ---- Fill, check, save ------------------------------------------------------------------

void TGenOptProForm::FillFields() {
  TGenOptStdForm::FillFields();
  SetFieldText(edNote0, settings_.Note0());
  SetFieldText(edNote1, settings_.Note1());
  SetFieldText(edNote2, settings_.Note2());
  notePhone_ = FieldText(edPhone);

  TLateFeeSettings& lateFees = settings_.LateFees();
  edLateDays->setText(QString::number(lateFees.Days()));
  SetFieldText(edLateAmount, FormatMoneyFixed(lateFees.Amount()));
  SetFieldText(edLatePercent, FormatGeneral(lateFees.Percent()));

  if (settings_.ReadyToBeCut()) {
    rbOrderCut->setChecked(true);
  } else {
    rbOrderSeq->setChecked(true);
  }
  edCouponsPerPage->setText(QString::number(settings_.CouponsPerPage()));
  SetFieldText(edCouponSpace, FormatGeneral(settings_.CouponSpace()));

  const int month = settings_.FiscEndMonth();
  cmbMonth->setCurrentIndex(month >= 1 && month <= cmbMonth->count() ? month - 1 : -1);
  UpdateDayList();
  // A day beyond the month's list selects no day; OK then refuses the date.
  const int day = settings_.FiscEndDay();
  cmbDay->setCurrentIndex(day >= 1 && day <= cmbDay->count() ? day - 1 : -1);
  edRecoveryInterval->setValue(settings_.RecoveryInterval());
  gbDisclosure->Fill(settings_);
}

void TGenOptProForm::CheckFields() {
  Confirmed input;
  input.fiscEndMonth = cmbMonth->currentIndex() + 1;
  input.fiscEndDay = cmbDay->currentIndex() + 1;
  // The rules are the settings layer's, which the command line applies too.
  int day = 0;
  if (!TryStrToInt(cmbDay->currentText().toStdString(), day)) day = 0;
  Converted(cmbDay, [&] { CheckFiscalYearEnd(input.fiscEndMonth, day); });

  input.lateDays = Converted(edLateDays, [this] { return ParseInt(FieldText(edLateDays), 0); });
  input.lateAmount =
      Converted(edLateAmount, [this] { return ParseMoney(FieldText(edLateAmount), Money()); });
  input.latePercent =
      Converted(edLatePercent, [this] { return ParseFloat(FieldText(edLatePercent), 0); });
  input.couponsPerPage =
      Converted(edCouponsPerPage, [this] { return ParseInt(FieldText(edCouponsPerPage), 0); });
  Converted(edCouponsPerPage, [&] { CheckCouponsPerPage(input.couponsPerPage); });
  // The space has no default: an empty field does not convert either.
  input.couponSpace =
      Converted(edCouponSpace, [this] { return StrToFloat(FieldText(edCouponSpace)); });

  TGenOptStdForm::CheckFields();
  confirmed_ = input;
}

void TGenOptProForm::SaveFields() {
  settings_.SetNote0(FieldText(edNote0));
  settings_.SetNote1(FieldText(edNote1));
  settings_.SetNote2(FieldText(edNote2));
  TLateFeeSettings& lateFees = settings_.LateFees();
  lateFees.SetDays(confirmed_.lateDays);
  lateFees.SetAmount(confirmed_.lateAmount);
  lateFees.SetPercent(confirmed_.latePercent);
  settings_.SetReadyToBeCut(rbOrderCut->isChecked());
  settings_.SetCouponsPerPage(confirmed_.couponsPerPage);
  settings_.SetCouponSpace(static_cast<double>(confirmed_.couponSpace));
  settings_.SetFiscEndDay(confirmed_.fiscEndDay);
  settings_.SetFiscEndMonth(confirmed_.fiscEndMonth);
  settings_.SetRecoveryInterval(edRecoveryInterval->value());
  gbDisclosure->Save(settings_);
  TGenOptStdForm::SaveFields();
}

// ---- Handlers -----------------------------------------------------------------------------

void TGenOptProForm::cmbMonthChange() {
  UpdateDayList();
}

void TGenOptProForm::edPhoneChange() {
  const std::string phone = FieldText(edPhone);
  if (TOzmiraSetupStd::IsDefaultNote2(FieldText(edNote2), notePhone_))
    SetFieldText(edNote2, TOzmiraSetupStd::DefaultNote2(phone));
  notePhone_ = phone;
}

void TGenOptProForm::UpdateDayList() {
  const int month = cmbMonth->currentIndex() + 1;
  if (month < 1) return;
  const int remembered = std::max(cmbDay->currentIndex(), 0);
  if (cmbDay->count() == DaysInMonth(YearOf(Today()), month)) return;
  const int days = DaysInMonth(kDayListYear, month);
  const QSignalBlocker blocker(cmbDay);
  cmbDay->clear();
  for (int day = 1; day <= days; ++day) cmbDay->addItem(QString::number(day));
  cmbDay->setCurrentIndex(remembered < days ? remembered : 0);
}

void TGenOptProForm::edCouponSpaceExit() {
  // A text that is no number stays as typed, for OK to refuse.
  long double value = 0;
  if (!TryStrToFloat(FieldText(edCouponSpace), value)) return;
  long double rounded = ParseFloat(FormatFixed(value, 3), 0);
  if (rounded == 0) rounded = 0;  // no "-0"
  SetFieldText(edCouponSpace, FormatGeneral(rounded));
}

bool TGenOptProForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edCouponSpace && event->type() == QEvent::FocusOut) edCouponSpaceExit();
  return TGenOptStdForm::eventFilter(watched, event);
}

}  // namespace ozmira
