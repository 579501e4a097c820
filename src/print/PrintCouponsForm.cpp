#include "print/PrintCouponsForm.h"

#include <algorithm>
#include <cmath>

#include "common/Strings.h"
#include "document/LoanDocument.h"
#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "print/ReportValues.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"

namespace ozmira::print {

namespace {

const QMarginsF kMargins(10.0, 10.0, 10.0, 10.0);
constexpr double kMmPerInch = 25.4;
constexpr double kCouponHeight = 58.2;
constexpr double kCreditHeight = 3.3;

const ReportFontStyle kLabelFont{FontFace::Arial, 10, false};
const ReportFontStyle kValueFont{FontFace::Arial, 10, true};
const ReportFontStyle kLenderFont{FontFace::Arial, 8, true};
const ReportFontStyle kNoteFont{FontFace::Arial, 8, false};
const ReportFontStyle kCreditFont{FontFace::Arial, 7, false};

// The middle cell: labels right-aligned in 81.4 to 124.4, values in 126.0
// to 149.2; the first line of the payment split, the step after a
// principal line and the step after an interest line.
constexpr double kSplitLabelLeft = 81.4, kSplitLabelWidth = 43.0;
constexpr double kSplitValueLeft = 126.0, kSplitValueWidth = 23.2;
constexpr double kSplitFirstLine = 16.2;
constexpr double kSplitAfterPrincipal = 23.2;
constexpr double kSplitInterestStep = 6.9;

// A text of the document or the settings as the printout shows it: without
// control characters, cut where no form could show more.
QString Text(const std::string& text) {
  return QString::fromStdString(DisplayText(text));
}

}  // namespace

// ---- TPrintBookForm -------------------------------------------------------------------

TPrintBookForm::TPrintBookForm() {
  SetTitle(tr("Payment Book"));
  SetPage(QPageSize::Letter, kMargins);
  SetPrintIfEmpty(false);
  BuildCoupon();
}

TPrintBookForm::~TPrintBookForm() = default;

void TPrintBookForm::BuildCoupon() {
  ReportBand& coupon = AddBand(BandKind::Detail, kCouponHeight);
  BandFrame& frame = coupon.Frame();
  frame.top = frame.bottom = frame.left = frame.right = true;
  frame.style = Qt::DotLine;
  coupon.NeedData = [this] { return NextCoupon(); };

  // The stub, for the borrower's own record.
  coupon.AddLabel(5.0, 2.0, 0, kLabelFont, Alignment::Left, tr("Payment #"));
  stubNumber_ = &coupon.AddLabel(25.8, 2.0, 19.8, kValueFont, Alignment::Center);
  coupon.AddLabel(5.0, 7.3, 0, kLabelFont, Alignment::Left, tr("Payment Date:"));
  stubDate_ = &coupon.AddLabel(11.6, 12.6, 33.1, kValueFont, Alignment::Left);
  const std::array<QString, 3> stubLines{tr("1. Check #"), tr("2. Date"), tr("3. Amount")};
  const std::array<double, 3> stubTops{27.8, 39.0, 50.6};
  for (size_t i = 0; i < stubLines.size(); ++i) {
    coupon.AddLabel(5.0, stubTops[i], 0, kLabelFont, Alignment::Left, stubLines[i]);
    // A line to write on, along the text's foot.
    coupon.Add<ReportRule>(22.5, stubTops[i] + 3.6, 49.0, stubTops[i] + 3.6);
  }
  coupon.Add<ReportFill>(51.3, 0, 1.7, kCouponHeight, Qt::black);

  // The coupon proper.
  coupon.AddLabel(56.2, 2.0, 0, kLabelFont, Alignment::Left, tr("Borrower:"));
  borrower_ = &coupon.AddLabel(72.8, 2.0, 122.7, kValueFont, Alignment::Left);
  coupon.AddLabel(56.2, 6.9, 0, kLabelFont, Alignment::Left, tr("Address:"));
  address_ = &coupon.AddLabel(72.8, 6.9, 122.7, kValueFont, Alignment::Left);

  // The box of three cells.
  coupon.Add<ReportRule>(52.6, 13.2, 195.5, 13.2);
  coupon.Add<ReportRule>(52.6, 45.0, 195.5, 45.0);
  coupon.Add<ReportRule>(79.0, 13.2, 79.0, 45.0);
  coupon.Add<ReportRule>(152.1, 13.2, 152.1, 45.0);

  coupon.AddLabel(56.2, 14.2, 0, kLabelFont, Alignment::Left, tr("Payment #"));
  number_ = &coupon.AddLabel(56.2, 18.5, 20.5, kValueFont, Alignment::Right);
  coupon.AddLabel(56.2, 25.8, 0, kLabelFont, Alignment::Left, tr("Date Due:"));
  dueDate_ = &coupon.AddLabel(56.2, 30.1, 20.5, kValueFont, Alignment::Right);

  auto splitLabel = [&] {
    return &coupon.AddLabel(kSplitLabelLeft, kSplitFirstLine, kSplitLabelWidth, kLabelFont,
                            Alignment::Right);
  };
  auto splitValue = [&] {
    return &coupon.AddLabel(kSplitValueLeft, kSplitFirstLine, kSplitValueWidth, kValueFont,
                            Alignment::Right);
  };
  principalLabel_ = splitLabel();
  principalValue_ = splitValue();
  interestLabel_ = splitLabel();
  interestValue_ = splitValue();
  taxesLabel_ = splitLabel();
  taxesValue_ = splitValue();
  coupon.Add<ReportRule>(81.4, 35.4, 150.5, 35.4);
  coupon.AddLabel(kSplitLabelLeft, 39.0, kSplitLabelWidth, kLabelFont, Alignment::Right,
                  tr("Total Amount Paid:"));
  total_ = &coupon.AddLabel(kSplitValueLeft, 39.0, kSplitValueWidth, kValueFont, Alignment::Right);

  ReportLabel& delayedAfter = coupon.AddLabel(160.1, 14.2, 33.1, kLabelFont, Alignment::Right,
                                              tr("If Payment is Delayed After:"));
  delayedAfter.SetLines(2);
  delayedAfter.SetWordWrap(true);
  lateDate_ = &coupon.AddLabel(160.1, 23.2, 33.1, kValueFont, Alignment::Right);
  ReportLabel& delayed = coupon.AddLabel(154.8, 30.1, 38.7, kLabelFont, Alignment::Right,
                                         tr("Delayed Payment = (Payment + Late Fees)"));
  delayed.SetLines(2);
  delayed.SetWordWrap(true);
  lateAmount_ = &coupon.AddLabel(154.8, 39.0, 38.7, kValueFont, Alignment::Right);

  // The lender and the notes under the box.
  const std::array<double, 3> lenderTops{46.3, 49.9, 53.6};
  for (size_t i = 0; i < lenderTops.size(); ++i) {
    lender_[i] = &coupon.AddLabel(56.2, lenderTops[i], 80.0, kLenderFont, Alignment::Left);
    notes_[i] = &coupon.AddLabel(137.3, lenderTops[i], 58.0, kNoteFont, Alignment::Left);
  }

  ReportBand& credit = coupon.AddChild(kCreditHeight);
  credit_ = &credit.AddLabel(0, 0.3, 0, kCreditFont, Alignment::Left);
  spacer_ = &credit.AddChild(0);
  spacer_->BeforePrint = [this] { return !endOfPage_; };
  spacer_->AfterPrint = [this](bool) { AfterSpacer(); };
}

int TPrintBookForm::CouponsThatFit(double spaceInches) const {
  const double space = std::max(spaceInches, 0.0) * kMmPerInch;
  const double coupon = kCouponHeight + kCreditHeight;
  // k coupons and the k - 1 spaces between them; a hair of slack for the
  // rounding of millimetres.
  const double fit = std::floor((PrintableHeight() + space + 1e-6) / (coupon + space));
  return std::max(1, static_cast<int>(fit));
}

std::vector<const THistoryRow*> TPrintBookForm::CouponRows() const {
  std::vector<const THistoryRow*> rows;
  if (const TLoanDocument* loan = Loan()) {
    const THistory& history = loan->Hist();
    for (int i = 0; i < history.Count(); ++i) {
      const THistoryRow* row = history.Items(i);
      if (row->RegularPmt() > Money()) rows.push_back(row);
    }
  }
  return rows;
}

bool TPrintBookForm::NothingToPrint() const {
  return !PrintIfEmpty() && CouponRows().empty();
}

void TPrintBookForm::BeforeReport() {
  LoadPrintSettings();
  FillFixedTexts();

  coupons_ = CouponRows();
  const double space = std::max(couponSpace_, 0.0);
  spacer_->SetHeight(space * kMmPerInch);
  perPage_ = std::clamp(couponsPerPage_, 1, CouponsThatFit(space));
  count_ = static_cast<int>(coupons_.size());
  pages_ = count_ / perPage_ + (count_ % perPage_ > 0 ? 1 : 0);
  current_ = 1;
  column_ = 1;
  position_ = 1;
  endOfPage_ = false;
}

bool TPrintBookForm::NextCoupon() {
  if (!readyToBeCut_) {
    if (current_ > count_) return false;
    FillCoupon(current_++);
    endOfPage_ = position_ >= perPage_;
    if (endOfPage_) ++column_;
    return true;
  }
  if (column_ > pages_) return false;
  FillCoupon(current_);
  current_ += pages_;
  endOfPage_ = current_ > count_;
  if (endOfPage_) {
    ++column_;
    current_ = column_;
  }
  return true;
}

// After each coupon, once its spacer was printed or passed over.
void TPrintBookForm::AfterSpacer() {
  if (column_ > pages_) return;
  if (endOfPage_) {
    NewPage();
    position_ = 1;
  } else {
    ++position_;
  }
}

void TPrintBookForm::FillCoupon(int n) {
  const THistoryRow& row = *coupons_[static_cast<size_t>(n - 1)];
  const QString number = QString::number(n);
  const QString date = DateText(row.Date());
  stubNumber_->SetText(number);
  number_->SetText(number);
  stubDate_->SetText(date);
  dueDate_->SetText(date);

  // The split fills its lines from the top, leaving out the zero amounts.
  double top = kSplitFirstLine;
  auto show = [&top](ReportLabel& label, ReportLabel& value, const QString& caption, Money amount,
                     double step) {
    label.SetTop(top);
    value.SetTop(top);
    if (amount.IsZero()) {
      label.SetText(QString());
      value.SetText(QString());
      return;
    }
    label.SetText(caption);
    value.SetText(MoneyText(amount));
    top += step;
  };
  show(*principalLabel_, *principalValue_, tr("Principal Paid") + QLatin1Char(':'),
       row.PrincipalPaid(), kSplitAfterPrincipal - kSplitFirstLine);
  show(*interestLabel_, *interestValue_, tr("Interest Paid") + QLatin1Char(':'), row.InterestPaid(),
       kSplitInterestStep);
  show(*taxesLabel_, *taxesValue_, tr("Taxes and Insurances:"), row.EscrowPayment(), 0);

  const Money total = row.TotalPayment();
  total_->SetText(MoneyText(total));
  lateDate_->SetText(DateText(row.Date() + lateFee_.Days()));
  lateAmount_->SetText(MoneyText(total + lateFee_.Fee(lateFee_.Days() + 1, total)));
}

// ---- TOzmiraCupounsForm ---------------------------------------------------------------

TOzmiraCupounsForm::TOzmiraCupounsForm(TOzmiraSetupPro& settings) : settings_(settings) {
  TLateFeeSettings& terms = settings.LateFees();
  LateFee().SetDays(terms.Days());
  LateFee().SetMaxAmount(terms.Amount());
  LateFee().SetPercent(terms.Percent());
}

void TOzmiraCupounsForm::LoadPrintSettings() {
  SetReadyToBeCut(settings_.ReadyToBeCut());
  SetCouponsPerPage(settings_.CouponsPerPage());
  SetCouponSpace(settings_.CouponSpace());
}

void TOzmiraCupounsForm::FillFixedTexts() {
  const TLoanDocument* loan = Loan();
  borrower_->SetText(loan ? Text(loan->Customer().PersonName()) : QString());
  address_->SetText(loan ? Text(loan->Customer().FullAddress()) : QString());
  lender_[0]->SetText(Text(settings_.Name()));
  lender_[1]->SetText(Text(settings_.Address()));
  lender_[2]->SetText(Text(settings_.CityLine()));
  notes_[0]->SetText(Text(settings_.Note0()));
  notes_[1]->SetText(Text(settings_.Note1()));
  notes_[2]->SetText(Text(settings_.Note2()));
  credit_->SetText(CreditLine(tr("Generated by:"), settings_));
}

// ---- TPrintCupounsProForm -------------------------------------------------------------

TPrintCupounsProForm::TPrintCupounsProForm(TLoanDocument& loan, TOzmiraSetupPro& settings)
    : TOzmiraCupounsForm(settings) {
  SetLoan(&loan);
  taxesLabel_->SetVisible(false);
  taxesValue_->SetVisible(false);
}

}  // namespace ozmira::print
