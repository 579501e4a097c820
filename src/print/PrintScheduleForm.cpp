#include "print/PrintScheduleForm.h"

#include <QLocale>
#include <QTime>
#include <cmath>

#include "common/Dates.h"
#include "common/NumberText.h"
#include "common/Strings.h"
#include "document/LoanDocument.h"
#include "engine/EuAprc.h"
#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "print/ReportValues.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::print {

namespace {

// Letter portrait: 190.5 mm of printable width between the margins.
const QMarginsF kMargins(12.7, 12.0, 12.7, 12.0);
constexpr double kWidth = 190.5;

const ReportFontStyle kFieldFont{FontFace::Arial, 10, true};
const ReportFontStyle kPageHeaderFont{FontFace::Arial, 8, true};
const ReportFontStyle kTitleFont{FontFace::Impact, 28, true};
const ReportFontStyle kCustomerNameFont{FontFace::Impact, 14, false};
const ReportFontStyle kCustomerAddressFont{FontFace::Impact, 10, false};
const ReportFontStyle kHeadingFont{FontFace::Impact, 11, false};
const ReportFontStyle kLineFont{FontFace::Arial, 8, false};
const ReportFontStyle kTotalsFont{FontFace::Arial, 8, true};
const ReportFontStyle kFooterFont{FontFace::Arial, 7, false};

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kHeadingBackground(0xE0, 0xE0, 0xE0);

// The rows of the header block's label and value pairs, below the heading bar.
constexpr std::array<double, 6> kFieldRows{6.6, 11.6, 16.5, 21.8, 26.8, 31.8};

// A grey bar across [left, left + width] with the heading in it.
void AddHeadingBar(ReportBand& band, double left, double width, double height,
                   const QString& text) {
  ReportLabel& bar = band.AddLabel(left, 0.5, width, kHeadingFont, Alignment::Center, text);
  bar.SetHeight(height);
  bar.SetVerticalCenter(true);
  bar.SetBackground(kHeadingBackground);
}

QString YesNo(bool value) {
  return value ? TPrintLoanSchForm::tr("Yes") : TPrintLoanSchForm::tr("No");
}

// A text of the document or the settings as the printout shows it: without
// control characters, cut where no form could show more.
QString Text(const std::string& text) {
  return QString::fromStdString(DisplayText(text));
}

// The regional date and the time of day of a date-time.
QString DateTimeText(TDateTime time) {
  const double fraction = time - std::floor(time);
  const QTime clock = QTime(0, 0).addSecs(static_cast<int>(std::lround(fraction * 86400)) % 86400);
  return DateText(time) + QLatin1Char(' ') + QLocale().toString(clock, QLocale::ShortFormat);
}

// A column title on two lines: trimmed, its first blank a line break.
QString ColumnTitle(const QString& title) {
  QString text = title.trimmed();
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  if (blank >= 0) text[blank] = QLatin1Char('\n');
  return text;
}

}  // namespace

// ---- Fields ------------------------------------------------------------------------------

void ReportField::SetVisible(bool visible) const {
  label->SetVisible(visible);
  value->SetVisible(visible);
}

void ReportField::Show(const QString& text, bool applies) const {
  const QColor color = applies ? QColor(Qt::black) : kSilver;
  value->SetText(applies ? text : TPrintLoanSchForm::tr("N/A"));
  value->SetColor(color);
  label->SetColor(color);
}

// ---- TPrintLoanSchForm ----------------------------------------------------------------

ReportField TPrintLoanSchForm::AddField(ReportBand& band, double top, double labelLeft,
                                        double labelWidth, double valueLeft, double valueWidth,
                                        const QString& caption) {
  ReportField field;
  field.label = &band.AddLabel(labelLeft, top, labelWidth, kFieldFont, Alignment::Right, caption);
  field.value = &band.AddLabel(valueLeft, top, valueWidth, kFieldFont, Alignment::Right);
  fields_.push_back(field);
  return field;
}

TPrintLoanSchForm::TPrintLoanSchForm(TOzmiraSetupPro& settings) : settings_(settings) {
  SetTitle(tr("Loan Amortization"));
  SetPage(QPageSize::Letter, kMargins);
  SetPageHeaderOnFirstPage(true);
  SetPageFooterOnLastPage(true);
  BuildPageHeader();
  BuildTitle();
  BuildPageFooter();
}

TPrintLoanSchForm::~TPrintLoanSchForm() = default;

void TPrintLoanSchForm::BuildPageHeader() {
  ReportBand& band = AddBand(BandKind::PageHeader, 4.3);
  band.Frame().bottom = true;
  band.AddLabel(0, 0.3, 0, kPageHeaderFont, Alignment::Left, Title());
  pageDate_ = &band.AddLabel(0, 0.3, kWidth, kPageHeaderFont, Alignment::Center);
  pageNumber_ = &band.AddLabel(0, 0.3, kWidth, kPageHeaderFont, Alignment::Right);
  band.BeforePrint = [this] {
    pageNumber_->SetText(tr("Page: ") + QString::number(PageNumber()));
    return true;
  };
}

void TPrintLoanSchForm::BuildTitle() {
  ReportBand& title = AddBand(BandKind::Title, 27.8);
  title.AddLabel(0, 0, 0, kTitleFont, Alignment::Left, Title());
  customerName_ = &title.AddLabel(0, 12.4, 0, kCustomerNameFont, Alignment::Left);
  customerName_->SetColor(Qt::blue);
  customerAddress_ = &title.AddLabel(0, 19.6, 0, kCustomerAddressFont, Alignment::Left);
  customerAddress_->SetColor(Qt::blue);

  BuildParameters(title);
  BuildAdditionalParameters(title);
  BuildAdditionalInformation(title);
  title.AddChild(1.0);  // a little air before the schedule
  ReportBand& heading = title.AddChild(6.6);
  AddHeadingBar(heading, 0, kWidth, 5.6, tr("Loan Schedule"));
}

void TPrintLoanSchForm::BuildParameters(ReportBand& title) {
  ReportBand& band = title.AddChild(37.4);
  band.Frame().bottom = true;
  AddHeadingBar(band, 0, kWidth, 5.3, tr("Loan Parameters"));
  const std::array<QString, 6> leftCaptions{tr("Amortization Method"), tr("Contract Date"),
                                            tr("Payments Frequency"),  tr("Compound Period"),
                                            tr("First Due Date"),      tr("Canadian Mortgage")};
  const std::array<QString, 6> rightCaptions{tr("Loan Amount"),        tr("Interest Rate"),
                                             tr("US Equivalent Rate"), tr("Number of Payments"),
                                             tr("Periodic Payment"),   tr("Interest Year")};
  for (size_t row = 0; row < kFieldRows.size(); ++row) {
    left_[row] = AddField(band, kFieldRows[row], 4.0, 36.4, 41.3, 36.4, leftCaptions[row]);
    right_[row] = AddField(band, kFieldRows[row], 115.1, 36.4, 152.5, 36.7, rightCaptions[row]);
  }
}

void TPrintLoanSchForm::BuildAdditionalParameters(ReportBand& title) {
  ReportBand& band = title.AddChild(16.9);
  band.Frame().bottom = true;
  AddHeadingBar(band, 0, 63.5, 5.3, tr("Balloon Payment"));
  AddHeadingBar(band, 65.5, 61.5, 5.3, tr("Mortgage Loan"));
  AddHeadingBar(band, 131.0, 59.5, 5.3, tr("Prepaid Finance Charges"));
  const double row1 = kFieldRows[0];
  const double row2 = kFieldRows[1];
  balloonAmount_ = AddField(band, row1, 0, 27.0, 28.0, 35.5, tr("Amount"));
  balloonDate_ = AddField(band, row2, 0, 27.0, 28.0, 35.5, tr("Date"));
  mortgageDate_ = AddField(band, row1, 65.5, 31.0, 97.5, 29.5, tr("Mortgage Date"));
  prepaidInterest_ = AddField(band, row2, 65.5, 31.0, 97.5, 29.5, tr("Prepaid Interest"));
  pfcPercentAmount_ = AddField(band, row1, 131.0, 29.0, 161.0, 29.5, tr("Amount from %"));
  pfcFixedAmount_ = AddField(band, row2, 131.0, 29.0, 161.0, 29.5, tr("Fixed Amount"));
}

// The height of the additional information without and with the EU APRC's line.
constexpr double kAdditionalInformationHeight = 27.8;
constexpr double kEUAPRCLineHeight = 5.0;

void TPrintLoanSchForm::BuildAdditionalInformation(ReportBand& title) {
  ReportBand& band = title.AddChild(kAdditionalInformationHeight);
  additionalInformation_ = &band;
  band.Frame().bottom = true;
  AddHeadingBar(band, 0, kWidth, 5.3, tr("Additional Information"));
  // Three columns of label and value; each label ends a millimetre before
  // its value.
  struct ColumnPlace {
    double label;
    double value;
  };
  constexpr ColumnPlace kLeft{0, 33.1}, kMiddle{67.1, 96.2}, kRight{130.3, 158.8};
  constexpr double kValueWidth = 31.7;
  auto field = [&](ColumnPlace column, size_t row, const QString& caption) {
    return AddField(band, kFieldRows[row], column.label, column.value - column.label - 1,
                    column.value, kValueWidth, caption);
  };
  totalPFC_ = field(kLeft, 0, tr("Total PFC"));
  amountFinanced_ = field(kLeft, 1, tr("Amt Financed"));
  apr_ = field(kLeft, 2, tr("APR"));
  accumulateCents_ = field(kLeft, 3, tr("Accumulate Cents"));
  totalPrincipal_ = field(kMiddle, 0, tr("Total Principal"));
  totalInterest_ = field(kMiddle, 1, tr("Total Interest"));
  totalEscrow_ = field(kMiddle, 2, tr("Total Escrow"));
  totalPayments_ = field(kMiddle, 3, tr("Total Payments"));
  maturityDate_ = field(kRight, 0, tr("Maturity Date"));
  lastPayment_ = field(kRight, 1, tr("Last Payment"));
  dailyRate_ = field(kRight, 2, tr("Daily Rate"));
  paymentsPerYear_ = field(kRight, 3, tr("Pmts Per Year"));
  euAPRC_ = field(kLeft, 4, tr("EU APRC"));
  ShowEUAPRC(false);
}

void TPrintLoanSchForm::ShowEUAPRC(bool shown) {
  euAPRC_.SetVisible(shown);
  additionalInformation_->SetHeight(kAdditionalInformationHeight + (shown ? kEUAPRCLineHeight : 0));
}

void TPrintLoanSchForm::BuildPageFooter() {
  ReportBand& band = AddBand(BandKind::PageFooter, 7.3);
  band.Frame().top = true;
  printedBy_ = &band.AddLabel(0, 0.5, 0, kFooterFont, Alignment::Left);
  generatedBy_ = &band.AddLabel(0, 3.7, 0, kFooterFont, Alignment::Left);
}

int TPrintLoanSchForm::ExpectedRecords() const {
  return Loan() != nullptr ? Loan()->NoPmts() : 0;
}

void TPrintLoanSchForm::BeforeReport() {
  printTime_ = fixedPrintTime_ >= 0 ? fixedPrintTime_ : Now();
  pageDate_->SetText(DateTimeText(printTime_));

  printedBy_->SetText(tr("Printed by: ") + Text(settings_.CompanyLine()));
  generatedBy_->SetText(CreditLine(tr("Generated by:"), settings_));

  if (const TLoanDocument* loan = Loan()) {
    FillHeader(*loan);
  } else {
    // Without its loan the report prints the bare forms, not the last loan's values.
    customerName_->SetText(tr("Customer's Name: "));
    customerAddress_->SetText(tr("Customer's Address: "));
    for (const ReportField& field : fields_) field.Show(QString());
  }
}

void TPrintLoanSchForm::FillHeader(const TLoanDocument& loan) {
  customerName_->SetText(tr("Customer's Name: ") + Text(loan.Customer().PersonName()));
  customerAddress_->SetText(tr("Customer's Address: ") + Text(loan.Customer().FullAddress()));

  left_[0].Show(Text(loan.AmortizationMethodName()));
  left_[1].Show(DateText(loan.ContractDate()));
  left_[2].Show(Text(loan.PaymentFrequency().Name()));
  left_[3].Show(Text(loan.CompoundFrequency().Name()), loan.AmortizationMethod() == amActuarial);
  left_[4].Show(DateText(loan.FirstDueDate()));
  left_[5].Show(YesNo(loan.CanadianMortgage()));
  right_[0].Show(MoneyText(loan.LoanAmount()));
  right_[1].Show(PercentText(loan.Rate()));
  right_[2].Show(PercentText(loan.USRate()), loan.CanadianMortgage());
  right_[3].Show(QString::number(loan.NoPmts()));
  right_[4].Show(MoneyText(loan.Payment()));
  right_[5].Show(Text(loan.RateYearName()));

  Money balloon;
  if (loan.Balloon() && loan.BalloonPos() > 0 && loan.BalloonPos() <= loan.NoPmts()) {
    if (const THistoryRow* row = loan.PaymentRow(loan.BalloonPos())) balloon = row->RegularPmt();
  }
  balloonAmount_.Show(MoneyText(balloon), loan.Balloon());
  balloonDate_.Show(loan.Balloon() ? DateText(loan.BalloonDate()) : QString(), loan.Balloon());
  mortgageDate_.Show(DateText(loan.MortgageDate()), loan.IsMortgage());
  prepaidInterest_.Show(MoneyText(loan.PrepaidInterest()), loan.IsMortgage());
  pfcPercentAmount_.Show(MoneyText(loan.PFCPercentAmount()));
  pfcFixedAmount_.Show(MoneyText(loan.PFCFixedAmount()));

  totalPFC_.Show(MoneyText(loan.TotalPFC()));
  amountFinanced_.Show(MoneyText(loan.AmountFinanced()));
  apr_.Show(PercentText(loan.APR()), loan.IsAPRDefined());
  const EuAPRCResult eu = EuAPRCOf(loan);
  const int decimals = EuAPRCDecimals(settings_.EUAPRCDecimals());
  euAPRC_.Show(QString::fromStdString(FormatPercent(RoundEuAPRC(eu.aprc, decimals), decimals)),
               eu.defined);
  accumulateCents_.Show(YesNo(loan.AccumulateCents()));
  totalPrincipal_.Show(MoneyText(loan.LoanAmount()));
  totalInterest_.Show(MoneyText(loan.TotalInterest()));
  totalEscrow_.Show(MoneyText(loan.TotalEscrow()));
  totalPayments_.Show(MoneyText(loan.TotalPaymentWithEscrow()));
  maturityDate_.Show(DateText(loan.MaturityDate()));
  lastPayment_.Show(MoneyText(loan.LastPayment()));
  dailyRate_.Show(PercentText(loan.DailyRate()));
  paymentsPerYear_.Show(GeneralNumberText(loan.PaymentsPerYear()));
}

// ---- TPrintSchSmallForm ---------------------------------------------------------------

const std::array<TPrintSchSmallForm::Column, 7> TPrintSchSmallForm::kColumns{{{0.0, 16.5},
                                                                              {17.2, 27.5},
                                                                              {46.3, 26.8},
                                                                              {74.4, 27.5},
                                                                              {103.5, 26.1},
                                                                              {131.0, 27.5},
                                                                              {161.1, 28.4}}};

namespace {

// The vertical rules between neighbouring column boxes, in the middle of
// the gap, from top to bottom of the band.
void AddColumnRules(ReportBand& band) {
  const auto& columns = TPrintSchSmallForm::kColumns;
  for (size_t i = 1; i < columns.size(); ++i) {
    const double x = (columns[i - 1].left + columns[i - 1].width + columns[i].left) / 2;
    band.Add<ReportRule>(x, 0, x, band.Height());
  }
}

}  // namespace

TPrintSchSmallForm::TPrintSchSmallForm(TOzmiraSetupPro& settings) : TPrintLoanSchForm(settings) {
  totalEscrow_.SetVisible(false);
  BuildColumnTitles(*Band(BandKind::Title));
  BuildColumnHeader();
  BuildSchedule();
  BuildSummary();
}

std::array<ReportLabel*, 7> TPrintSchSmallForm::AddColumnLabels(ReportBand& band, double top,
                                                                const ReportFontStyle& font) {
  std::array<ReportLabel*, 7> labels{};
  for (size_t i = 0; i < kColumns.size(); ++i) {
    labels[i] = &band.AddLabel(kColumns[i].left, top, kColumns[i].width, font, Alignment::Right);
  }
  return labels;
}

void TPrintSchSmallForm::BuildColumnTitles(ReportBand& title) {
  ReportBand& band = title.AddChild(9.9);
  band.Frame().top = band.Frame().left = band.Frame().right = true;
  const std::array<QString, 7> titles{
      tr("Row #"),          tr("Payment Date"),  tr("Account Balance"), tr("Periodic Payment"),
      tr("Principal Paid"), tr("Interest Paid"), tr("Interest Due")};
  for (size_t i = 0; i < kColumns.size(); ++i) {
    ReportLabel& label = band.AddLabel(kColumns[i].left, 0, kColumns[i].width, kFieldFont,
                                       Alignment::Center, ColumnTitle(titles[i]));
    label.SetHeight(band.Height());
    label.SetWordWrap(true);
    label.SetVerticalCenter(true);
  }
  AddColumnRules(band);
}

void TPrintSchSmallForm::BuildColumnHeader() {
  ReportBand& band = AddBand(BandKind::ColumnHeader, 4.3);
  band.Frame().top = band.Frame().bottom = band.Frame().left = band.Frame().right = true;
  for (size_t i = 0; i < kColumns.size(); ++i) {
    ReportLabel& label = band.AddLabel(kColumns[i].left, 0, kColumns[i].width, kFieldFont,
                                       Alignment::Center, QString::number(i + 1));
    label.SetHeight(band.Height());
    label.SetVerticalCenter(true);
  }
  AddColumnRules(band);
  band.AddChild(1.0).Frame().top = true;
}

void TPrintSchSmallForm::BuildSchedule() {
  // A group has no band of its own to print: it opens a fiscal year.
  ReportBand& group = AddBand(BandKind::Detail, 0);
  group.NeedData = [this] { return NextGroup(); };

  ReportBand& line = AddBand(BandKind::SubDetail, 4.0);
  line_ = AddColumnLabels(line, 0.4, kLineFont);
  line.NeedData = [this] { return NextLine(); };

  ReportBand& totals = AddBand(BandKind::GroupFooter, 5.0);
  totals.Frame().top = true;
  totals_ = AddColumnLabels(totals, 0.8, kTotalsFont);
  totals.BeforePrint = [this] {
    const FiscalYear& year = CurrentYear();
    totals_[0]->SetText(tr("Totals for"));
    totals_[1]->SetText(QString::number(year.year));
    ShowSignedMoney(*totals_[2], year.balance);
    ShowSignedMoney(*totals_[3], year.payments);
    ShowSignedMoney(*totals_[4], year.principal);
    ShowSignedMoney(*totals_[5], year.interest);
    ShowSignedMoney(*totals_[6], year.notCollected);
    return true;
  };
}

void TPrintSchSmallForm::BuildSummary() {
  ReportBand& band = AddBand(BandKind::Summary, 5.3);
  band.Frame().top = band.Frame().bottom = band.Frame().left = band.Frame().right = true;
  summary_ = AddColumnLabels(band, 1.0, kTotalsFont);
  band.BeforePrint = [this] {
    summary_[0]->SetText(tr("Summary"));
    const TLoanDocument* loan = Loan();
    ShowSignedMoney(*summary_[3], loan ? loan->TotalPayment() : Money());
    ShowSignedMoney(*summary_[4], loan ? loan->TotalPrincipal() : Money());
    ShowSignedMoney(*summary_[5], loan ? loan->TotalInterest() : Money());
    return true;
  };
}

void TPrintSchSmallForm::BeforeReport() {
  TPrintLoanSchForm::BeforeReport();
  // The payment rows in one pass: row n is the n-th row marked as a payment.
  paymentRows_.clear();
  if (const TLoanDocument* loan = Loan()) {
    const int noPmts = loan->NoPmts();
    const THistory& history = loan->Hist();
    for (int i = 0; i < history.Count() && static_cast<int>(paymentRows_.size()) < noPmts; ++i) {
      const THistoryRow* row = history.Items(i);
      if (row->Flags().Contains(rtPayment)) paymentRows_.push_back(row);
    }
    years_ = GroupByFiscalYear(*loan, paymentRows_);
  } else {
    years_.clear();
  }
  rowCounter_ = 1;
  nextYear_ = 0;
}

bool TPrintSchSmallForm::NextGroup() {
  if (nextYear_ >= years_.size()) return false;
  ++nextYear_;
  return true;
}

bool TPrintSchSmallForm::NextLine() {
  if (nextYear_ == 0) return false;
  const FiscalYear& year = CurrentYear();
  if (rowCounter_ > year.first + year.count) return false;
  const THistoryRow& row = PaymentRow(rowCounter_);
  line_[0]->SetText(QString::number(rowCounter_));
  line_[1]->SetText(DateText(row.Date()));
  ShowSignedMoney(*line_[2], row.Balance() + row.PrincipalPaid());
  ShowSignedMoney(*line_[3], row.RegularPmt());
  ShowSignedMoney(*line_[4], row.PrincipalPaid());
  ShowSignedMoney(*line_[5], row.InterestPaid());
  ShowSignedMoney(*line_[6], row.InterestNotCollected());

  ++rowCounter_;
  return true;
}

// ---- TPrintScheduleForm ---------------------------------------------------------------

TPrintScheduleForm::TPrintScheduleForm(TLoanDocument& loan, TOzmiraSetupPro& settings)
    : TPrintSchSmallForm(settings) {
  SetLoan(&loan);
}

void TPrintScheduleForm::BeforeReport() {
  TPrintSchSmallForm::BeforeReport();
  apr_.SetVisible(Settings().ShowAPR());
  ShowEUAPRC(Settings().ShowEUAPRC());
}

}  // namespace ozmira::print
