// The payment coupon book: one coupon for every payment of a loan, stacked
// down Letter pages, for the borrower to send in with each payment.
//
// Coupon n belongs to the n-th row of the loan's history whose regular
// payment is above zero, whatever else the row is. A coupon has the stub
// for the borrower's own record, the payment's split into principal and
// interest (the first non-zero line at the top), the total due, the date
// after which the payment is late and what is due then (the late fee of
// the settings' terms for a payment one day past the grace period), and
// the lender's name, address and notes. Dotted frames are the cut lines.
//
// Order of the coupons:
//   natural          each page holds K coupons in sequence
//   ready to be cut  page c holds coupons c, c + P, c + 2P, ... (P pages),
//                    so that cutting the stacked pages through along the
//                    frames gives piles in payment order
// K is the coupons-per-page setting, but at least 1 and at most as many
// coupons (with their credit lines and the spaces between them) as fit on
// a page, so that no coupon is cut across pages and the piles still come
// out in order. The ordering starts again at every run.
//
// Three layers; only TPrintCupounsProForm is ever created:
//   TPrintBookForm        page setup, the coupon band, the ordering and the
//                         late-fee terms
//   TOzmiraCupounsForm    reads the late-fee terms (at creation) and the
//                         print settings and texts (at every run) from the
//                         settings
//   TPrintCupounsProForm  bound to a loan document; never prints the line
//                         of taxes and insurances (the total includes them)
#pragma once

#include <QCoreApplication>
#include <array>
#include <vector>

#include "engine/LateFee.h"
#include "print/Report.h"
#include "print/ReportLoanLink.h"

namespace ozmira {
class THistoryRow;
class TLoanDocument;
class TOzmiraSetupPro;
}  // namespace ozmira

namespace ozmira::print {

class TPrintBookForm : public Report {
  Q_DECLARE_TR_FUNCTIONS(TPrintBookForm)

 public:
  TPrintBookForm();
  ~TPrintBookForm() override;

  TLoanDocument* Loan() const { return link_.Loan(); }
  void SetLoan(TLoanDocument* loan) { link_.SetLoan(loan); }

  TLateFee& LateFee() { return lateFee_; }

  // The ordering a run uses; the settings layer sets them before each run.
  void SetReadyToBeCut(bool ready) { readyToBeCut_ = ready; }
  void SetCouponsPerPage(int count) { couponsPerPage_ = count; }
  // Inches between coupons; below 0 counts as 0.
  void SetCouponSpace(double inches) { couponSpace_ = inches; }

  // How many coupons fit on a page at the given spacing (at least 1).
  int CouponsThatFit(double spaceInches) const;

  // No loan, or no row with a payment above zero.
  bool NothingToPrint() const override;
  // A coupon per row with a payment.
  int ExpectedRecords() const override { return static_cast<int>(CouponRows().size()); }

 protected:
  // Reads the settings and sets the fixed texts; then the ordering starts.
  void BeforeReport() override;
  // Hooks of the layers above, at the start of every run.
  virtual void LoadPrintSettings() {}
  virtual void FillFixedTexts() {}

  // The texts that come from the settings and the borrower.
  ReportLabel* borrower_ = nullptr;
  ReportLabel* address_ = nullptr;
  std::array<ReportLabel*, 3> lender_{};
  std::array<ReportLabel*, 3> notes_{};
  ReportLabel* credit_ = nullptr;
  // The line of taxes and insurances in the payment split.
  ReportLabel* taxesLabel_ = nullptr;
  ReportLabel* taxesValue_ = nullptr;

 private:
  void BuildCoupon();
  // The rows of the coupons, in history order.
  std::vector<const THistoryRow*> CouponRows() const;
  bool NextCoupon();
  void FillCoupon(int n);
  void AfterSpacer();

  ReportLoanLink link_;
  TLateFee lateFee_;
  bool readyToBeCut_ = true;
  int couponsPerPage_ = 4;
  double couponSpace_ = 0.1;

  // The ordering state of a run.
  std::vector<const THistoryRow*> coupons_;  // coupon n is coupons_[n - 1]
  int count_ = 0;                            // N
  int perPage_ = 4;                          // K as printed
  int pages_ = 0;                            // P
  int current_ = 1;
  int column_ = 1;
  int position_ = 1;
  bool endOfPage_ = false;

  ReportBand* spacer_ = nullptr;
  ReportLabel* stubNumber_ = nullptr;
  ReportLabel* stubDate_ = nullptr;
  ReportLabel* number_ = nullptr;
  ReportLabel* dueDate_ = nullptr;
  ReportLabel* principalLabel_ = nullptr;
  ReportLabel* principalValue_ = nullptr;
  ReportLabel* interestLabel_ = nullptr;
  ReportLabel* interestValue_ = nullptr;
  ReportLabel* total_ = nullptr;
  ReportLabel* lateDate_ = nullptr;
  ReportLabel* lateAmount_ = nullptr;
};

class TOzmiraCupounsForm : public TPrintBookForm {
  Q_DECLARE_TR_FUNCTIONS(TOzmiraCupounsForm)

 public:
  // Takes the late-fee terms of the settings.
  explicit TOzmiraCupounsForm(TOzmiraSetupPro& settings);

 protected:
  void LoadPrintSettings() override;
  void FillFixedTexts() override;

 private:
  TOzmiraSetupPro& settings_;
};

class TPrintCupounsProForm : public TOzmiraCupounsForm {
 public:
  TPrintCupounsProForm(TLoanDocument& loan, TOzmiraSetupPro& settings);
};

}  // namespace ozmira::print
