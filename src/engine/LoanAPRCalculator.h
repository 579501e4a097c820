// The hidden loan that computes the annual percentage rate of the loan that
// owns it.
//
// The APR is the yearly rate, compounded once per payment period, counted on
// a 360-day U.S. year and without carrying sub-cent interest, at which lending
// the amount financed (the loan amount less the prepaid finance charges) on
// the contract date and receiving the source's payments on the source's
// dates leaves the same final payment as the source loan. Compute copies the
// source's terms and its rows that carry a draw or a payment (rates, prepaid
// interest and compounding marks left out), marks a compounding point at
// every payment period, and solves for the rate.
#pragma once

#include "common/Money.h"
#include "engine/LoanRateCalculator.h"

namespace ozmira {

class TLoanAPRCalculator : public TLoanRateCalculator {
 public:
  // The source is the nearest loan with a rate solver in the owner chain,
  // starting with the owner itself. The conventions of the APR are set here
  // once: actuarial method, no mortgage, no Canadian rate, 360-day U.S.
  // year, no finance charges, no sub-cent carrying.
  explicit TLoanAPRCalculator(TComponent* owner);

  // The APR of the source, in percent a year. Between computations this
  // loan keeps the last copied schedule and its rate.
  long double Compute();

 private:
  // Steps 3 and 4 of a computation: the source's terms and its rows.
  void CopyTerms(TLoanRateCalculator& source);
  void CopyRows(const TLoanRateCalculator& source);

  TLoanRateCalculator* source_ = nullptr;
  Money targetLastPayment_;
};

}  // namespace ozmira
