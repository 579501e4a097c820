#include "print/PrintDisclosureForm.h"

#include <array>

#include "common/NumberText.h"
#include "common/Strings.h"
#include "document/LoanDocument.h"
#include "engine/RegZApr.h"
#include "engine/UnitPeriod.h"
#include "print/ReportValues.h"
#include "settings/DisclosureSettings.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductSettings.h"

namespace ozmira::print {

namespace {

// The margins and fonts of the schedule report.
const QMarginsF kMargins(12.7, 12.0, 12.7, 12.0);
constexpr double kWidth = 190.5;

const ReportFontStyle kTitleFont{FontFace::Impact, 20, true};
const ReportFontStyle kCaptionFont{FontFace::Arial, 8, true};
const ReportFontStyle kTextFont{FontFace::Arial, 10, false};
const ReportFontStyle kNameFont{FontFace::Arial, 10, true};
const ReportFontStyle kBoxHeadingFont{FontFace::Arial, 9, true};
const ReportFontStyle kBoxWordsFont{FontFace::Arial, 8, false};
const ReportFontStyle kBoxValueFont{FontFace::Arial, 14, true};
const ReportFontStyle kHeadingFont{FontFace::Impact, 11, false};
const ReportFontStyle kColumnFont{FontFace::Arial, 8, true};
const ReportFontStyle kLineFont{FontFace::Arial, 9, false};
const ReportFontStyle kFooterFont{FontFace::Arial, 7, false};

const QColor kHeadingBackground(0xE0, 0xE0, 0xE0);

// The boxes: four across, the first two (the rate and the charge) framed
// heavier, as the regulation wants them more conspicuous.
constexpr double kBoxesTop = 38.0;
constexpr double kBoxHeight = 34.0;
constexpr double kBoxWidth = kWidth / 4;

// The schedule's columns.
constexpr double kCountLeft = 0, kCountWidth = 38.0;
constexpr double kAmountLeft = 40.0, kAmountWidth = 40.0;
constexpr double kDueLeft = 90.0, kDueWidth = kWidth - kDueLeft;

// The itemization's values end here.
constexpr double kItemValueLeft = 110.0, kItemValueWidth = 30.0;

// A text of the document or the settings as the page shows it.
QString Text(const std::string& text) {
  return QString::fromStdString(DisplayText(text));
}

// A grey bar across the page with a heading in it.
void AddHeadingBar(ReportBand& band, double top, const QString& text) {
  ReportLabel& bar = band.AddLabel(0, top, kWidth, kHeadingFont, Alignment::Left, text);
  bar.SetHeight(5.6);
  bar.SetVerticalCenter(true);
  bar.SetBackground(kHeadingBackground);
}

// The frame of a box, its lines widthMm wide.
void AddFrame(ReportBand& band, double left, double top, double width, double height,
              double widthMm) {
  band.Add<ReportRule>(left, top, left + width, top, widthMm);
  band.Add<ReportRule>(left, top + height, left + width, top + height, widthMm);
  band.Add<ReportRule>(left, top, left, top + height, widthMm);
  band.Add<ReportRule>(left + width, top, left + width, top + height, widthMm);
}

QString MayOrWillNot(bool may) {
  return may ? QStringLiteral("may") : QStringLiteral("will not");
}

}  // namespace

PrintDisclosureForm::PrintDisclosureForm(TLoanDocument& loan, TOzmiraSetupPro& settings)
    : settings_(settings) {
  SetTitle(QStringLiteral("Truth in Lending Disclosure"));
  SetPage(QPageSize::Letter, kMargins);
  SetPrintIfEmpty(false);
  SetPageFooterOnLastPage(true);
  link_.SetLoan(&loan);
  BuildTitle();
  BuildSchedule();
  BuildSummary();
  BuildPageFooter();
}

PrintDisclosureForm::~PrintDisclosureForm() = default;

void PrintDisclosureForm::BuildTitle() {
  ReportBand& title = AddBand(BandKind::Title, kBoxesTop + kBoxHeight + 4.0);
  title.AddLabel(0, 0, kWidth, kTitleFont, Alignment::Left,
                 QStringLiteral("TRUTH IN LENDING DISCLOSURE STATEMENT"));
  title.Add<ReportRule>(0, 10.0, kWidth, 10.0, 0.4);

  title.AddLabel(0, 11.5, 0, kCaptionFont, Alignment::Left, QStringLiteral("Lender:"));
  title.AddLabel(100.0, 11.5, 0, kCaptionFont, Alignment::Left, QStringLiteral("Borrower:"));
  const std::array<double, 4> lines{15.5, 20.0, 24.5, 29.0};
  for (size_t i = 0; i < std::size(lender_); ++i) {
    lender_[i] =
        &title.AddLabel(0, lines[i], 95.0, i == 0 ? kNameFont : kTextFont, Alignment::Left);
  }
  for (size_t i = 0; i < std::size(borrower_); ++i) {
    borrower_[i] = &title.AddLabel(100.0, lines[i], kWidth - 100.0, i == 0 ? kNameFont : kTextFont,
                                   Alignment::Left);
  }
  loanDate_ = &title.AddLabel(100.0, lines[3], kWidth - 100.0, kTextFont, Alignment::Left);

  struct Box {
    const char* heading;
    const char* words;
    ReportLabel** value;
  };
  const std::array<Box, 4> boxes{{
      {"ANNUAL PERCENTAGE RATE", "The cost of your credit as a yearly rate.", &apr_},
      {"FINANCE CHARGE", "The dollar amount the credit will cost you.", &financeCharge_},
      {"Amount Financed", "The amount of credit provided to you or on your behalf.",
       &amountFinanced_},
      {"Total of Payments",
       "The amount you will have paid after you have made all payments as scheduled.",
       &totalOfPayments_},
  }};
  constexpr double kPad = 2.0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const double left = kBoxWidth * static_cast<double>(i);
    AddFrame(title, left, kBoxesTop, kBoxWidth, kBoxHeight, i < 2 ? 0.7 : 0.25);
    const double inner = kBoxWidth - 2 * kPad;
    // The rate's heading takes two lines, as on the regulation's forms.
    ReportLabel& heading = title.AddLabel(left + kPad, kBoxesTop + 1.5, inner, kBoxHeadingFont,
                                          Alignment::Center, QString::fromLatin1(boxes[i].heading));
    heading.SetWordWrap(true);
    heading.SetLines(2);
    ReportLabel& words = title.AddLabel(left + kPad, kBoxesTop + 10.0, inner, kBoxWordsFont,
                                        Alignment::Center, QString::fromLatin1(boxes[i].words));
    words.SetWordWrap(true);
    words.SetLines(3);
    *boxes[i].value =
        &title.AddLabel(left + kPad, kBoxesTop + 24.5, inner, kBoxValueFont, Alignment::Center);
  }
}

void PrintDisclosureForm::BuildSchedule() {
  ReportBand& header = AddBand(BandKind::ColumnHeader, 13.0);
  AddHeadingBar(header, 0, QStringLiteral("Your payment schedule will be:"));
  auto column = [&](double left, double width, const char* text, Alignment alignment) {
    header.AddLabel(left, 7.5, width, kColumnFont, alignment, QString::fromLatin1(text));
  };
  column(kCountLeft, kCountWidth, "Number of Payments", Alignment::Center);
  column(kAmountLeft, kAmountWidth, "Amount of Payments", Alignment::Right);
  column(kDueLeft, kDueWidth, "When Payments Are Due", Alignment::Left);
  header.Add<ReportRule>(0, 12.0, kWidth, 12.0);

  ReportBand& line = AddBand(BandKind::Detail, 5.0);
  count_ = &line.AddLabel(kCountLeft, 0.6, kCountWidth, kLineFont, Alignment::Center);
  amount_ = &line.AddLabel(kAmountLeft, 0.6, kAmountWidth, kLineFont, Alignment::Right);
  due_ = &line.AddLabel(kDueLeft, 0.6, kDueWidth, kLineFont, Alignment::Left);
  line.Add<ReportRule>(0, 5.0, kWidth, 5.0, 0.1, Qt::DotLine);
  line.NeedData = [this] { return NextGroup(); };
}

void PrintDisclosureForm::BuildSummary() {
  ReportBand& summary = AddBand(BandKind::Summary, 4.0);

  auto paragraph = [&](const char* caption, double height) {
    ReportBand& band = summary.AddChild(height);
    band.AddLabel(0, 0, 0, kCaptionFont, Alignment::Left, QString::fromLatin1(caption));
    ReportLabel& text = band.AddLabel(0, 4.0, kWidth, kTextFont, Alignment::Left);
    text.SetWordWrap(true);
    text.SetLines(2);
    return &text;
  };
  lateCharge_ = paragraph("Late Charge:", 14.0);
  prepayment_ = paragraph("Prepayment:", 14.0);

  ReportBand& contract = summary.AddChild(14.0);
  ReportLabel& see = contract.AddLabel(
      0, 0, kWidth, kTextFont, Alignment::Left,
      QStringLiteral("See your contract documents for any additional information about "
                     "nonpayment, default, any required repayment in full before the scheduled "
                     "date, and prepayment refunds and penalties."));
  see.SetWordWrap(true);
  see.SetLines(2);

  ReportBand& legend = summary.AddChild(7.0);
  legend.AddLabel(0, 0, 0, kTextFont, Alignment::Left, QStringLiteral("e means an estimate"));
  legend.BeforePrint = [this] { return estimates_; };

  ReportBand& items = summary.AddChild(30.0);
  items.BeforePrint = [this] { return itemization_; };
  itemizationTitle_ = &items.AddLabel(0, 0, kWidth, kCaptionFont, Alignment::Left);
  items.Add<ReportRule>(0, 4.2, kWidth, 4.2);
  auto item = [&](double top, const char* caption) {
    items.AddLabel(0, top, 100.0, kTextFont, Alignment::Left, QString::fromLatin1(caption));
    return &items.AddLabel(kItemValueLeft, top, kItemValueWidth, kTextFont, Alignment::Right);
  };
  givenDirectly_ = item(6.0, "Amount given to you directly");
  prepaidCharges_ = item(11.5, "Prepaid finance charges");
  prepaidInterest_ = item(17.0, "Prepaid interest");
}

void PrintDisclosureForm::BuildPageFooter() {
  ReportBand& footer = AddBand(BandKind::PageFooter, 5.0);
  footer.Frame().top = true;
  credit_ = &footer.AddLabel(0, 1.0, 0, kFooterFont, Alignment::Left);
}

bool PrintDisclosureForm::NothingToPrint() const {
  const TLoanDocument* loan = Loan();
  return loan == nullptr || DisclosureFiguresOf(*loan).payments.empty();
}

QString PrintDisclosureForm::LateChargeText(const TLateFee& terms) {
  const bool percent = terms.Percent() > 0;
  const bool amount = terms.MaxAmount() > Money();
  if (terms.Days() <= 0 || (!percent && !amount)) {
    return QStringLiteral("No charge is made for a late payment.");
  }
  QString text = QStringLiteral("If a payment is more than %1 days late, you will be charged ")
                     .arg(terms.Days());
  if (!percent) return text + MoneyText(terms.MaxAmount()) + QLatin1Char('.');
  text += GeneralNumberText(terms.Percent()) + QStringLiteral(" % of the payment");
  if (amount) text += QStringLiteral(", but not more than ") + MoneyText(terms.MaxAmount());
  return text + QLatin1Char('.');
}

QString PrintDisclosureForm::FrequencyText(int periodCode) {
  TUnitPeriod period;
  period.SetAsInteger(periodCode);
  const int count = period.Count();
  switch (period.Units()) {
    case puDays:
      if (count <= 1) return QStringLiteral("Daily");
      return QStringLiteral("Every %1 days").arg(count);
    case puWeeks:
      if (count <= 1) return QStringLiteral("Weekly");
      if (count == 2) return QStringLiteral("Biweekly");
      return QStringLiteral("Every %1 weeks").arg(count);
    case puMonths:
      switch (count) {
        case 0:
          return QStringLiteral("Semimonthly");
        case 1:
          return QStringLiteral("Monthly");
        case 2:
          return QStringLiteral("Bimonthly");
        case 3:
          return QStringLiteral("Quarterly");
        case 6:
          return QStringLiteral("Semiannually");
        default:
          return QStringLiteral("Every %1 months").arg(count);
      }
    case puYears:
      break;
  }
  return QStringLiteral("Annually");
}

void PrintDisclosureForm::BeforeReport() {
  DisclosureSettings choices(settings_);
  estimates_ = choices.Estimates();
  itemization_ = choices.Itemization();
  const QString mark = estimates_ ? QStringLiteral(" e") : QString();

  lender_[0]->SetText(Text(settings_.Name()));
  lender_[1]->SetText(Text(settings_.Address()));
  lender_[2]->SetText(Text(settings_.CityLine()));
  const std::string phone = settings_.Phone();
  lender_[3]->SetText(phone.empty() ? QString() : QStringLiteral("Phone ") + Text(phone));

  const TLoanDocument* loan = Loan();
  figures_ = loan ? DisclosureFiguresOf(*loan) : DisclosureFigures{};
  groups_ = GroupPayments(figures_.payments);
  nextGroup_ = 0;
  if (loan) {
    borrower_[0]->SetText(Text(loan->Customer().PersonName()));
    borrower_[1]->SetText(Text(loan->Customer().Address()));
    borrower_[2]->SetText(Text(loan->Customer().CityLine()));
    loanDate_->SetText(QStringLiteral("Date of loan: ") + DateText(loan->ContractDate()));
    std::optional<long double> apr = loan->DisclosedAPR();
    if (!apr) {
      const RegZAPRResult regZ = RegZAPROf(*loan);
      if (regZ.defined) apr = regZ.apr;
    }
    apr_->SetText(apr ? QString::fromStdString(FormatFixed(*apr, 2)) + QStringLiteral(" %") + mark
                      : QStringLiteral("N/A"));
  }
  financeCharge_->SetText(MoneyText(figures_.financeCharge) + mark);
  amountFinanced_->SetText(MoneyText(figures_.amountFinanced));
  totalOfPayments_->SetText(MoneyText(figures_.totalOfPayments) + mark);

  TLateFee terms;
  TLateFeeSettings& lateFees = settings_.LateFees();
  terms.SetDays(lateFees.Days());
  terms.SetMaxAmount(lateFees.Amount());
  terms.SetPercent(lateFees.Percent());
  lateCharge_->SetText(LateChargeText(terms));
  prepayment_->SetText(QStringLiteral("If you pay off early, you %1 have to pay a penalty. You %2 "
                                      "be entitled to a refund of part of the finance charge.")
                           .arg(MayOrWillNot(choices.PrepaymentPenalty()),
                                MayOrWillNot(choices.PrepaymentRefund())));

  itemizationTitle_->SetText(QStringLiteral("Itemization of the Amount Financed of ") +
                             MoneyText(figures_.amountFinanced));
  givenDirectly_->SetText(MoneyText(figures_.amountFinanced));
  prepaidCharges_->SetText(
      MoneyText(loan ? loan->PFCPercentAmount() + loan->PFCFixedAmount() : Money()));
  prepaidInterest_->SetText(MoneyText(loan ? loan->PrepaidInterest() : Money()));
  credit_->SetText(CreditLine(QStringLiteral("Generated by:"), settings_));
}

bool PrintDisclosureForm::NextGroup() {
  if (nextGroup_ >= groups_.size()) return false;
  const PaymentGroup& group = groups_[nextGroup_++];
  const TLoanDocument* loan = Loan();
  count_->SetText(QString::number(group.count));
  amount_->SetText(MoneyText(group.amount) + (estimates_ ? QStringLiteral(" e") : QString()));
  due_->SetText(group.count == 1 || loan == nullptr
                    ? DateText(group.first)
                    : FrequencyText(loan->PaymentFrequency().AsInteger()) +
                          QStringLiteral(" beginning ") + DateText(group.first));
  return true;
}

}  // namespace ozmira::print
