#include "ui/LoanCalcShowForm.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "common/Money.h"
#include "common/NumberText.h"
#include "common/ScopeGuard.h"
#include "document/LoanDocument.h"
#include "engine/EuAprc.h"
#include "engine/LoanCalculator.h"
#include "engine/RegZApr.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/PmtScheduleForm.h"
#include "ui/ResultField.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/Controls.h"
#include "ui/common/DateEdit.h"
#include "ui/common/Images.h"
#include "ui/common/Menus.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {

// The tick step of the balloon track bar: ten ticks over the schedule, at
// least one payment apart.
int BalloonTickStep(int noPmts) {
  if (noPmts <= 9) return 1;
  return noPmts / 10 + (noPmts % 10 != 0 ? 1 : 0);
}

// ---- Controls bound to the property list ----------------------------------------------

// The value as a line edit shows it: money with its decimals, a real with
// four, an integer as it is.
std::string ShownText(const LoanProperty& property, const PropertyValue& value) {
  switch (property.form) {
    case PropertyForm::Money:
      return FormatMoneyFixed(std::get<Money>(value));
    case PropertyForm::Real:
      return FormatFixed(std::get<long double>(value), 4);
    default:
      break;
  }
  return std::to_string(std::get<int>(value));
}

// What the line edit holds, read in the property's form (0 where it does
// not read).
PropertyValue ParsedText(const LoanProperty& property, const QLineEdit* edit) {
  switch (property.form) {
    case PropertyForm::Money:
      return ParseMoney(TextOf(edit), Money());
    case PropertyForm::Real:
      return ParseFloat(TextOf(edit), 0);
    default:
      break;
  }
  return ParseInt(TextOf(edit), 0);
}

// The name a drop-down list shows for the value: a period's or an
// enumeration's display name.
std::string NameOf(const LoanProperty& property, TLoanCalculator& loan) {
  if (property.form == PropertyForm::Period) return property.period(loan).Name();
  return property.enumeration->name(std::get<int>(property.get(loan)));
}

// A name of the list written: an unknown name changes nothing.
void WriteName(const LoanProperty& property, TLoanCalculator& loan, const std::string& name) {
  if (property.form == PropertyForm::Period) {
    property.period(loan).SetName(name);
    return;
  }
  const int index = property.enumeration->index(name);
  if (index >= 0) property.set(loan, index);
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------

TLoanCalcShowForm::TLoanCalcShowForm(QWidget* parent) : TKSCustForm(parent) {
  setObjectName(QStringLiteral("LoanCalcShowForm"));
  SetBorderStyle(TFormBorderStyle::bsSingle);
  // The schedule and the charts open below it: room is left for them.
  SetPosition(TFormPosition::poScreenTop);
  // A single fixed border: minimise, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // A hidden window does not refresh; showing it enables the source.
  LoanSrc.SetEnabled(false);
  LoanSrc.SetOnDataChanged([this](TLoanSource&) { RefreshControls(); });

  checkedImage_ = ImageFromResource(QStringLiteral("COMPUTERHOT"));
  uncheckedImage_ = ImageFromResource(QStringLiteral("COMPUTER"));

  CreateActions();
  CreateMenus();
  CreateToolBars();

  auto* client = new QVBoxLayout(ClientArea());
  client->setContentsMargins(6, 4, 6, 6);
  client->setSpacing(6);
  client->addWidget(CreateBaseParameters());
  auto* middle = new QHBoxLayout;
  middle->setSpacing(6);
  middle->addWidget(CreateBalloonGroup(), 1);
  middle->addWidget(CreateMortgageGroup(), 1);
  middle->addWidget(CreatePFCGroup(), 1);
  client->addLayout(middle);
  client->addWidget(CreateOutputParameters());
  // At a large scale the window can be taller than the screen.
  ScrollClientArea();

  CreateIndicators();
  SetTabOrder();
  RetranslateUi();
  ConnectEditors();
  loading_ = false;
}

TLoanCalcShowForm::~TLoanCalcShowForm() {
  // Under the class name of load time: the derived window's part is gone
  // by now, and with it its class name.
  RunGuarded([this] {
    if (TProductInformation* product = ApplicationProduct()) {
      product->ProductKey().WriteBool(SettingsClassName(), "ViewSchedule", IsScheduleVisible());
    }
  });
  // The schedule window and this window stop observing before the loan goes.
  // Its last signals (hidden as it goes) would run update rules of the
  // derived window's part, which is gone by now.
  if (scheduleForm_ != nullptr) scheduleForm_->disconnect(this);
  delete scheduleForm_;
  LoanSrc.SetLoan(nullptr);
  loan_.reset();
}

void TLoanCalcShowForm::ConnectEditors() {
  for (const LoanProperty& property : LoanProperties()) {
    // The interest type's list shows the window's own two texts.
    if (property.control == nullptr || property.control == std::string_view("edIRType")) continue;
    auto* control = findChild<QWidget*>(QLatin1String(property.control));
    if (control == nullptr) continue;
    boundControls_.push_back({&property, control});
    ConnectEditor(boundControls_.back());
  }

  connect(edIRType, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    WriteField(edIRType, [&](TLoanCalculator& loan) {
      loan.SetCanadianMortgage(
          edIRType->itemText(index).compare(tr("CANADIAN MORTGAGE"), Qt::CaseInsensitive) == 0);
      CalcLoan();
    });
  });
  // The slider is a second editor of the balloon's position.
  connect(tbBalloon, &QSlider::valueChanged, this, [this](int position) {
    WriteField(tbBalloon, [&](TLoanCalculator& loan) {
      loan.SetBalloonPos(position);
      CalcLoan();
    });
  });
  // Nothing of the loan depends on the disclosed APR; empty is none.
  connect(edDisclosedAPR, &QLineEdit::textChanged, this, [this] {
    WriteField(edDisclosedAPR, [&](TLoanCalculator& loan) {
      auto* document = dynamic_cast<TLoanDocument*>(&loan);
      if (document == nullptr) return;
      const QString text = edDisclosedAPR->text().trimmed();
      document->SetDisclosedAPR(
          text.isEmpty() ? std::nullopt : std::optional(ParseFloat(TextOf(edDisclosedAPR), 0)));
    });
  });
  connect(edDisclosedFinanceCharge, &QLineEdit::textChanged, this, [this] {
    WriteField(edDisclosedFinanceCharge, [&](TLoanCalculator& loan) {
      auto* document = dynamic_cast<TLoanDocument*>(&loan);
      if (document == nullptr) return;
      const QString text = edDisclosedFinanceCharge->text().trimmed();
      document->SetDisclosedFinanceCharge(
          text.isEmpty() ? std::nullopt
                         : std::optional(ParseMoney(TextOf(edDisclosedFinanceCharge), Money())));
    });
  });
}

void TLoanCalcShowForm::ConnectEditor(const BoundControl& bound) {
  const LoanProperty* property = bound.property;
  auto write = [this, property](QWidget* control, auto apply) {
    WriteField(control, [&](TLoanCalculator& loan) {
      apply(loan);
      FollowWrite(property->afterWrite);
    });
  };
  if (auto* edit = qobject_cast<QLineEdit*>(bound.control)) {
    connect(edit, &QLineEdit::textChanged, this, [write, edit, property] {
      write(edit, [&](TLoanCalculator& loan) { property->set(loan, ParsedText(*property, edit)); });
    });
  } else if (auto* date = qobject_cast<QDateEdit*>(bound.control)) {
    connect(date, &QDateEdit::dateChanged, this, [write, date, property](const QDate& value) {
      write(date, [&](TLoanCalculator& loan) { property->set(loan, DateOf(FromQDate(value))); });
    });
  } else if (auto* group = qobject_cast<QGroupBox*>(bound.control)) {
    connect(group, &QGroupBox::toggled, this, [write, group, property](bool checked) {
      write(group, [&](TLoanCalculator& loan) { property->set(loan, checked); });
    });
  } else if (auto* list = qobject_cast<QComboBox*>(bound.control)) {
    connect(list, &QComboBox::currentIndexChanged, this, [write, list, property](int index) {
      // A refill or a name that is not in the list selects nothing.
      if (index < 0) return;
      write(list, [&](TLoanCalculator& loan) {
        WriteName(*property, loan, list->itemText(index).toStdString());
      });
    });
  }
}

void TLoanCalcShowForm::FollowWrite(AfterWindowWrite after) {
  switch (after) {
    case AfterWindowWrite::CalcLoan:
      CalcLoan();
      break;
    case AfterWindowWrite::ResetDueDateAndCalc:
      ResetDueDateAndCalc();
      break;
    case AfterWindowWrite::AlignMortgageDateAndCalc:
      AlignMortgageDateAndCalc();
      break;
    case AfterWindowWrite::NoControl:
    case AfterWindowWrite::Notify:
      // The loan's own notification redraws.
      break;
  }
}

// ---- Life cycle -------------------------------------------------------------------------

void TLoanCalcShowForm::Loaded() {
  TKSCustForm::Loaded();
  // Commands without a topic of their own open the window's.
  SetMenuHelpContexts(FileMenu, HelpContext());
  SetMenuHelpContexts(OptionsMenu, HelpContext());
  SetMenuHelpContexts(PopupMenu, HelpContext());
  HideRedundantSeparators(FileMenu);
  HideRedundantSeparators(PopupMenu);

  static const char* const kRestoredProperty = "scheduleRestored";
  if (!property(kRestoredProperty).toBool()) {
    setProperty(kRestoredProperty, true);
    RunGuarded([this] {
      if (TProductInformation* product = ApplicationProduct()) {
        SetScheduleVisible(
            product->ProductKey().ReadBool(SettingsClassName(), "ViewSchedule", false));
      }
    });
  }
}

void TLoanCalcShowForm::FormShow() {
  TKSCustForm::FormShow();
  LoanSrc.SetEnabled(true);
}

void TLoanCalcShowForm::FormHide() {
  LoanSrc.SetEnabled(false);
  TKSCustForm::FormHide();
}

void TLoanCalcShowForm::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu->exec(event->globalPos());
  event->accept();
}

// ---- The loan ---------------------------------------------------------------------------

void TLoanCalcShowForm::AttachLoan(std::unique_ptr<TLoanCalculator> loan) {
  if (loan_ == loan) return;
  // Everything that observes the old loan lets go of it before it goes.
  LoanSrc.SetLoan(nullptr);
  if (scheduleForm_ != nullptr) scheduleForm_->SetLoan(nullptr);
  loan_ = std::move(loan);
  if (loan_ == nullptr) return;

  loan_->SetOnStartCalculating([this](TLoanSet&) { ShowCalculating(true); });
  loan_->SetOnEndCalculating([this](TLoanSet&) { ShowCalculating(false); });
  LoanSrc.SetLoan(loan_.get());
  for (TPmtScheduleForm* schedule : findChildren<TPmtScheduleForm*>())
    schedule->SetLoan(loan_.get());
  UpdateActions();
  LoanAttached();
}

void TLoanCalcShowForm::ShowCalculating(bool visible) {
  lbCalculating->setVisible(visible);
  if (!visible) {
    // Hidden, it goes with the refresh that follows the calculation at once.
    lastCalculationNs_ = calculationClock_.nsecsElapsed();
    lastCalculationPayments_ = loan_ != nullptr ? loan_->NoPmts() : 0;
    return;
  }
  // The calculation holds the event loop: without painting now the
  // indicator would never be seen. A calculation that ends within a tenth
  // of a second feels immediate and needs no indicator on the screen; to
  // paint one anyway would only flash it and slow every keystroke. How long
  // this one takes is judged by the last one, scaled to the number of
  // payments, which the time grows with; the first one is always painted.
  if (ExpectedCalculationNs() >= kImmediateResponseNs) lbCalculating->repaint();
  calculationClock_.start();
}

qint64 TLoanCalcShowForm::ExpectedCalculationNs() const {
  if (lastCalculationNs_ < 0 || loan_ == nullptr) return kImmediateResponseNs;
  const qint64 payments = std::max(loan_->NoPmts(), 1);
  return lastCalculationNs_ * payments / std::max(lastCalculationPayments_, 1);
}

// ---- The schedule window ---------------------------------------------------------------

bool TLoanCalcShowForm::IsScheduleVisible() const {
  // Shown by the user, whether or not this window is on the screen now.
  return scheduleForm_ != nullptr && !scheduleForm_->isHidden();
}

void TLoanCalcShowForm::SetScheduleVisible(bool visible) {
  if (visible == IsScheduleVisible()) return;
  if (scheduleForm_ == nullptr) {
    scheduleForm_ = new TPmtScheduleForm(this, loan_.get());
    // Its own close box hides it: the command and the tool button follow.
    connect(scheduleForm_, &TPmtScheduleForm::VisibilityChanged, this, [this] { UpdateActions(); });
    connect(scheduleForm_, &QObject::destroyed, this, [this] {
      scheduleForm_ = nullptr;
      UpdateActions();
    });
  }
  scheduleForm_->setVisible(visible);
  UpdateActions();
}

// ---- The edit frame ---------------------------------------------------------------------

bool TLoanCalcShowForm::BeginFieldEdit(QWidget* control) {
  if (loading_ || refreshDepth_ > 0 || editedControl_ != nullptr || loan_ == nullptr) return false;
  editedControl_ = control;
  loan_->DisableNotify();
  return true;
}

void TLoanCalcShowForm::EndFieldEdit(QWidget* control) {
  if (editedControl_ != control) return;
  // The refresh that the release runs must still skip the control.
  const ScopeGuard clear([this] { editedControl_ = nullptr; });
  loan_->EnableNotify();
}

template <class Write>
void TLoanCalcShowForm::WriteField(QWidget* control, Write&& write) {
  if (!BeginFieldEdit(control)) return;
  // The frame is closed before the error box shows a failure.
  RunGuarded([&] { RunThenEnd([&] { write(*loan_); }, [&] { EndFieldEdit(control); }); });
}

template <class Command>
void TLoanCalcShowForm::RunLoanCommand(Command&& command) {
  if (loan_ == nullptr || refreshDepth_ > 0) return;
  // One notification when the command is done, not one per step.
  RunGuarded([&] { HoldingNotify(*loan_, [&] { command(*loan_); }); });
}

void TLoanCalcShowForm::CalcLoan() {
  loan_->SetState(lsConstruction);
  loan_->Calculate();
}

void TLoanCalcShowForm::ResetDueDateAndCalc() {
  loan_->ResetFirstDueDate();
  CalcLoan();
}

void TLoanCalcShowForm::AlignMortgageDateAndCalc() {
  loan_->AlignMortgageDate();
  ResetDueDateAndCalc();
}

// ---- Solving ------------------------------------------------------------------------------

void TLoanCalcShowForm::SolveFor(TWhatToCalc what) {
  RunLoanCommand([this, what](TLoanCalculator& loan) {
    loan.SetWhatToCalc(what);
    CalcLoan();
  });
  // A command that changed nothing does not refresh: the radio group must
  // still show the loan's choice.
  UpdateActions();
}

void TLoanCalcShowForm::ToggleDueMode() {
  RunLoanCommand([this](TLoanCalculator& loan) {
    loan.SetDueMode(loan.DueMode() == dmShort ? dmFull : dmShort);
    CalcLoan();
  });
}

void TLoanCalcShowForm::ToggleSolveFor(TWhatToCalc what) {
  RunLoanCommand([this, what](TLoanCalculator& loan) {
    loan.SetWhatToCalc(loan.WhatToCalc() == what ? sfNothing : what);
    CalcLoan();
  });
}

void TLoanCalcShowForm::UpdateCalcAction(QAction& action, TWhatToCalc what) {
  const bool checked = loan_ != nullptr && loan_->WhatToCalc() == what;
  if (action.isChecked() != checked || action.icon().isNull()) {
    action.setChecked(checked);
    action.setIcon(checked ? checkedImage_ : uncheckedImage_);
  }
  action.setEnabled(loan_ != nullptr && loan_->DueMode() == dmFull);
}

void TLoanCalcShowForm::UpdateActions() {
  ActionList->UpdateActions();
}

// ---- Refresh -----------------------------------------------------------------------------

void TLoanCalcShowForm::RefreshControls() {
  if (LoanSrc.Loan() == nullptr || loan_ == nullptr) return;
  const TLoanCalculator& loan = *loan_;
  ++refreshDepth_;
  const ScopeGuard lower([this] { --refreshDepth_; });
  // The control being written keeps what the user typed.
  auto input = [this](QWidget* control) { return control != editedControl_; };

  // The controls of the property list, then what they do not show.
  for (const BoundControl& bound : boundControls_) {
    if (input(bound.control)) RefreshEditor(bound);
  }

  // 1-2. Only the actuarial method compounds.
  const bool actuarial = loan.AmortizationMethod() == amActuarial;
  SetEnabled(lbCompoundPeriod, actuarial);
  SetEnabled(edCompoundPeriod, actuarial);

  // 3. The interest type (the window's own two texts) and the U.S. rate.
  if (input(edIRType)) {
    SelectName(edIRType,
               (loan.CanadianMortgage() ? tr("CANADIAN MORTGAGE") : tr("US TYPE")).toStdString());
  }
  SetText(edUSRate, FormatPercent(loan.USRate(), 4));

  // 4. Balloon.
  const bool balloon = loan.Balloon();
  SetDate(edBalloonDate, loan.BalloonDate());
  const int step = BalloonTickStep(loan.NoPmts());
  if (tbBalloon->maximum() != loan.NoPmts()) tbBalloon->setRange(0, loan.NoPmts());
  if (tbBalloon->tickInterval() != step) tbBalloon->setTickInterval(step);
  if (tbBalloon->pageStep() != step) tbBalloon->setPageStep(step);
  if (input(tbBalloon) && tbBalloon->value() != loan.BalloonPos())
    tbBalloon->setValue(loan.BalloonPos());
  // The checkable group switches all its children; only these follow the
  // balloon, the rest stays as designed.
  for (QWidget* control : {static_cast<QWidget*>(tbBalloon), static_cast<QWidget*>(edBalloonPos),
                           static_cast<QWidget*>(lbBalloonPos), static_cast<QWidget*>(edBalloonPmt),
                           static_cast<QWidget*>(lbBalloonPmt)})
    SetEnabled(control, balloon);
  SetEnabled(imBalloon, true);

  // 5. Mortgage.
  const bool mortgage = loan.IsMortgage();
  SetText(edMortgageInterest, FormatMoneyFixed(loan.PrepaidInterest()));
  SetEnabled(edMortgageDate, mortgage);
  SetEnabled(lbMortgageDate, mortgage);
  for (QWidget* control :
       {static_cast<QWidget*>(edMortgageInterest), static_cast<QWidget*>(lbMortgageInterest),
        static_cast<QWidget*>(imMortgage)})
    SetEnabled(control, true);

  // 6. Prepaid finance charges.
  SetText(edPFCAsPercentAmt, FormatMoneyFixed(loan.PFCPercentAmount()));

  // 7. Results.
  auto money = [this](OutputField& field, Money value) {
    RefreshMoneyOutput(field, value.Count(), FormatMoney(value));
  };
  money(totalPFC_, loan.TotalPFC());
  money(amtFinanced_, loan.AmountFinanced());
  money(totalPayment_, loan.TotalPayment());
  money(totalInterest_, loan.TotalInterest());
  money(lastPayment_, loan.LastPayment());
  pmtsPerYear_.value->SetText(FormatFixed(loan.PaymentFrequency().PeriodsPerYear(), 2));
  apr_.value->SetText(loan.IsAPRDefined() ? FormatPercent(loan.APR(), 4)
                                          : tr("not defined").toStdString());
  RefreshRegZAPR(loan);
  RefreshFinanceCharge(loan);
  RefreshEUAPRC(loan);
  dailyRate_.value->SetText(FormatPercent(loan.DailyRate(), 4));
  lastDate_.value->SetText(FormatDate(loan.MaturityDate()));

  // 8. The unknown being solved for.
  const TWhatToCalc what = loan.WhatToCalc();
  RefreshSolveField(edLoanAmt, btnCalcA, ButtonCalcAmountAction, what == sfAmount);
  RefreshSolveField(edNoPmts, btnCalcN, ButtonCalcDueInAction, what == sfNoPmts);
  RefreshSolveField(edInterestRate, btnCalcR, ButtonCalcRateAction, what == sfRate);
  RefreshSolveField(edPeriodicPmt, btnCalcP, ButtonCalcPmtAction, what == sfPayment);

  // 9. Due mode: the payment is computed for AmortizedIn payments, and the
  // choice of the unknown is off.
  const bool shortDue = loan.DueMode() == dmShort;
  DueModeAction->setChecked(shortDue);
  SetEnabled(edAmortizedIn, shortDue);
  for (QAction* action : ActionList->ActionsInCategory(QStringLiteral("ButtonCalc")))
    action->setVisible(!shortDue);
  for (QToolButton* button : {btnCalcA, btnCalcR, btnCalcN, btnCalcP})
    if (button->isHidden() != shortDue) button->setVisible(!shortDue);

  // 10. A schedule that did not amortize to the end.
  if (lbUndef->isHidden() == loan.IsUndefined()) lbUndef->setVisible(loan.IsUndefined());

  UpdateActions();
}

void TLoanCalcShowForm::RefreshEditor(const BoundControl& bound) {
  const LoanProperty& property = *bound.property;
  if (auto* edit = qobject_cast<QLineEdit*>(bound.control)) {
    SetText(edit, ShownText(property, property.get(*loan_)));
  } else if (auto* date = qobject_cast<QDateEdit*>(bound.control)) {
    SetDate(date, std::get<TDateTime>(property.get(*loan_)));
  } else if (auto* group = qobject_cast<QGroupBox*>(bound.control)) {
    const bool checked = std::get<bool>(property.get(*loan_));
    if (group->isChecked() != checked) group->setChecked(checked);
  } else if (auto* list = qobject_cast<QComboBox*>(bound.control)) {
    SelectName(list, NameOf(property, *loan_));
  }
}

void TLoanCalcShowForm::RefreshSolveField(QLineEdit* edit, QToolButton* button,
                                          QAction* buttonAction, bool solved) {
  SetTextColor(edit, QPalette::Text, solved ? kSolvedText : kInputText);
  edit->setReadOnly(solved);
  // A solved field leaves the tab order but can still be clicked and copied.
  edit->setFocusPolicy(solved ? Qt::ClickFocus : Qt::StrongFocus);
  buttonAction->setChecked(solved);
  if (button->isChecked() != solved) button->setChecked(solved);
}

void TLoanCalcShowForm::RefreshRegZAPR(const TLoanCalculator& loan) {
  const RegZAPRResult regZ = RegZAPROf(loan);
  regZAPR_.value->SetText(regZ.defined ? FormatPercent(regZ.apr, 4)
                                       : tr("not defined").toStdString());

  const auto* document = dynamic_cast<const TLoanDocument*>(&loan);
  const bool hasDisclosed = document != nullptr && document->DisclosedAPR().has_value();
  const long double disclosed = hasDisclosed ? *document->DisclosedAPR() : 0;
  SetEnabled(edDisclosedAPR, document != nullptr);
  SetEnabled(lbDisclosedAPR, document != nullptr);
  if (edDisclosedAPR != editedControl_) {
    SetText(edDisclosedAPR, hasDisclosed ? FormatFixed(disclosed, 4) : std::string());
  }

  QString verdict;
  bool within = false;
  if (hasDisclosed) {
    if (const std::optional<DisclosedAPRCheck> check = CheckDisclosedAPR(disclosed, regZ)) {
      within = check->within;
      const QString tolerance = regZ.irregular ? tr("1/4") : tr("1/8");
      const QString difference = QString::fromStdString((check->difference > 0 ? "+" : "") +
                                                        FormatFixed(check->difference, 4));
      verdict = (within ? tr("Within %1: %2") : tr("Outside %1: %2")).arg(tolerance, difference);
    } else {
      verdict = tr("Nothing to check");
    }
  }
  SetTextColor(lbAPRTolerance, QPalette::WindowText, within ? kWithinToleranceText : kNegativeText);
  lbAPRTolerance->setText(verdict);
  lbAPRTolerance->setToolTip(
      hasDisclosed ? tr("A disclosed APR is accurate within 1/8 percentage point of the Reg Z APR, "
                        "or 1/4 point when the transaction is irregular")
                   : QString());
}

void TLoanCalcShowForm::RefreshEUAPRC(const TLoanCalculator& loan) {
  const bool shown = ShowEUAPRC();
  if (edEUAPRC->isHidden() == shown) {
    lbEUAPRC->setVisible(shown);
    edEUAPRC->setVisible(shown);
  }
  if (!shown) return;
  const EuAPRCResult eu = EuAPRCOf(loan);
  const int decimals = EuAPRCDecimals(EUAPRCDecimals());
  euAPRC_.value->SetText(eu.defined ? FormatPercent(RoundEuAPRC(eu.aprc, decimals), decimals)
                                    : tr("not defined").toStdString());
}

void TLoanCalcShowForm::RefreshMoneyOutput(OutputField& field, long long count,
                                           const std::string& text) {
  SetTextColor(field.value, QPalette::WindowText, count < 0 ? kNegativeText : kOutputText);
  field.value->SetText(text);
}

}  // namespace ozmira

#include "LoanCalcShowForm.moc"
