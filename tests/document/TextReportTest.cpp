#include "document/TextReport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DocumentFiles.h"
#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"
#include "document/LoanDocument.h"

namespace ozmira {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

Money Amount(long double value) {
  return Money::FromReal(value);
}

// 1,000.00 at 12 % over three monthly payments on a 360-day year: every
// month is 30 days, so each month's interest is exactly 1 % of the balance
// and the schedule can be checked by hand:
//   payment  1000 * 0.01 / (1 - 1.01^-3) = 340.02
//   1: interest 10.00,              principal 330.02, left 669.98
//   2: interest  6.6998 ->  6.70,   principal 333.32, left 336.66
//   3: interest  3.3666 ->  3.37,   last payment 336.66 + 3.37 = 340.03
// The APR search stops at the first trial rate whose schedule ends in the
// same last payment, which here lies just below the note rate.
void SetSmallLoan(TLoanDocument& loan) {
  loan.BeginUpdate();
  loan.SetRateYear(iy360US);
  loan.SetAmortizationMethod(amUSRule);
  loan.PaymentFrequency().SetAsInteger(kMonthlyPeriod);
  loan.CompoundFrequency().SetAsInteger(kMonthlyPeriod);
  loan.SetContractDate(EncodeDate(2024, 1, 15));
  loan.SetFirstDueDate(EncodeDate(2024, 2, 15));
  loan.SetLoanAmount(Amount(1000));
  loan.SetRate(12);
  loan.SetNoPmts(3);
  loan.SetWhatToCalc(sfPayment);
  loan.EndUpdate();
}

void Calculate(TLoanDocument& loan) {
  loan.SetState(lsConstruction);
  loan.Calculate();
}

class TextReportTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings regional_{RegionalSettings::UnitedStates()};
  TDocWrapper document_;
};

TEST_F(TextReportTest, APlainLoanGoesFromTheTermsStraightToTheFinanceCharges) {
  TPersonalInformation& customer = document_.Customer();
  customer.SetPersonName("Zoë Müller");
  customer.SetAddress("12 Elm Street");
  customer.SetZIP("12345");
  customer.SetEmail("zoe@example.com");
  customer.SetCity("Springfield");
  customer.SetPhone("555-0199");
  SetSmallLoan(document_);
  Calculate(document_);

  const std::string expected =
      "\r\n"
      "***** Customer Information *****\r\n"
      "Name:\tZoë Müller\r\n"
      "Address:\t12 Elm Street\r\n"
      "ZIP:\t12345\r\n"
      "E-mail:\tzoe@example.com\r\n"
      "State:\t\r\n"
      "City:\tSpringfield\r\n"
      "Country:\t\r\n"
      "Phone:\t555-0199\r\n"
      "Phone Alt:\t\r\n"
      "\r\n"
      "***** Base Loan Parameters *****\r\n"
      "Amortization Method:\tU.S. rule method\r\n"
      "Contract Date:\t01/15/2024\r\n"
      "Payment Frequency:\tMonthly\r\n"
      "Compound Period:\tMonthly\r\n"
      "First Due Date:\t02/15/2024\r\n"
      "Loan Amount:\t$1,000.00\r\n"
      "Interest Rate:\t12.0000\r\n"
      "Number Of Payments:\t3\r\n"
      "Periodic Payment:\t$340.02\r\n"
      "Interest Year:\t360-day year (U.S. method)\r\n"
      "Interest Rate Type:\tUS TYPE\r\n"
      "U.S. Rate:\t12.0000 %\r\n"
      "\r\n"
      "***** Prepaid Finance Charges *****\r\n"
      "Per cent from Loan Amount:\t0.0000 %\r\n"
      "Amount:\t$0.00\r\n"
      "Fixed Amount:\t$0.00\r\n"
      "\r\n"
      "***** Additional/Output Loan Parameters *****\r\n"
      "Total PFC:\t$0.00\r\n"
      "Amount Financed:\t$1,000.00\r\n"
      "Total Payment:\t$1,020.07\r\n"
      "Total Interest:\t$20.07\r\n"
      "Last Payment:\t$340.03\r\n"
      "Maturity Date:\t04/15/2024\r\n"
      "Daily Rate:\t0.0333 %\r\n"
      "Payments Per Year:\t12.00\r\n"
      "APR:\t11.9995 %\r\n"
      "\r\n"
      "***** Payment Schedule *****\r\n"
      "Payment #\tPayment Date\tAccount Balance\tPayment Amount\tPrincipal Paid\t"
      "Interest Paid\tInterest Unpaid\r\n"
      "1\t02/15/2024\t$1,000.00\t$340.02\t$330.02\t$10.00\t\r\n"
      "2\t03/15/2024\t$669.98\t$340.02\t$333.32\t$6.70\t\r\n"
      "3\t04/15/2024\t$336.66\t$340.03\t$336.66\t$3.37\t\r\n";
  EXPECT_EQ(TextReport(document_), expected);
}

// Without interest the payments are plain shares of the amount: with 500.00
// as the second of three payments, the other two are 250.00 each. The
// mortgage runs from the first of the month after the contract date.
TEST_F(TextReportTest, BalloonAndMortgageGetTheirOwnSectionsAndZeroInterestLeavesCellsEmpty) {
  document_.Customer().SetPersonName("A. Borrower");
  SetSmallLoan(document_);
  document_.BeginUpdate();
  document_.SetRate(0);
  document_.SetContractDate(EncodeDate(2024, 1, 10));
  document_.SetIsMortgage(true);
  document_.AlignMortgageDate();
  document_.ResetFirstDueDate();
  document_.SetBalloon(true);
  document_.SetBalloonPos(2);
  document_.SetBalloonAmount(Amount(500));
  document_.EndUpdate();
  Calculate(document_);

  const std::string expected =
      "\r\n"
      "***** Customer Information *****\r\n"
      "Name:\tA. Borrower\r\n"
      "Address:\t\r\n"
      "ZIP:\t\r\n"
      "E-mail:\t\r\n"
      "State:\t\r\n"
      "City:\t\r\n"
      "Country:\t\r\n"
      "Phone:\t\r\n"
      "Phone Alt:\t\r\n"
      "\r\n"
      "***** Base Loan Parameters *****\r\n"
      "Amortization Method:\tU.S. rule method\r\n"
      "Contract Date:\t01/10/2024\r\n"
      "Payment Frequency:\tMonthly\r\n"
      "Compound Period:\tMonthly\r\n"
      "First Due Date:\t03/01/2024\r\n"
      "Loan Amount:\t$1,000.00\r\n"
      "Interest Rate:\t0.0000\r\n"
      "Number Of Payments:\t3\r\n"
      "Periodic Payment:\t$250.00\r\n"
      "Interest Year:\t360-day year (U.S. method)\r\n"
      "Interest Rate Type:\tUS TYPE\r\n"
      "U.S. Rate:\t0.0000 %\r\n"
      "\r\n"
      "***** Balloon Payment *****\r\n"
      "Payment #:\t2\r\n"
      "Date:\t04/01/2024\r\n"
      "Amount:\t$500.00\r\n"
      "\r\n"
      "***** Mortgage Loan Settings *****\r\n"
      "Mortgage Date:\t02/01/2024\r\n"
      "Prepaid Interest:\t$0.00\r\n"
      "\r\n"
      "***** Prepaid Finance Charges *****\r\n"
      "Per cent from Loan Amount:\t0.0000 %\r\n"
      "Amount:\t$0.00\r\n"
      "Fixed Amount:\t$0.00\r\n"
      "\r\n"
      "***** Additional/Output Loan Parameters *****\r\n"
      "Total PFC:\t$0.00\r\n"
      "Amount Financed:\t$1,000.00\r\n"
      "Total Payment:\t$1,000.00\r\n"
      "Total Interest:\t$0.00\r\n"
      "Last Payment:\t$250.00\r\n"
      "Maturity Date:\t05/01/2024\r\n"
      "Daily Rate:\t0.0000 %\r\n"
      "Payments Per Year:\t12.00\r\n"
      "APR:\t0.0000 %\r\n"
      "\r\n"
      "***** Payment Schedule *****\r\n"
      "Payment #\tPayment Date\tAccount Balance\tPayment Amount\tPrincipal Paid\t"
      "Interest Paid\tInterest Unpaid\r\n"
      "1\t03/01/2024\t$1,000.00\t$250.00\t$250.00\t\t\r\n"
      "2\t04/01/2024\t$750.00\t$500.00\t$500.00\t\t\r\n"
      "3\t05/01/2024\t$250.00\t$250.00\t$250.00\t\t\r\n";
  EXPECT_EQ(TextReport(document_), expected);
}

// A payment of 6.00 against 10.00 of interest a month: each payment leaves
// interest unpaid (U.S. rule: it earns none), until the last one pays it all.
TEST_F(TextReportTest, APaymentBelowTheInterestShowsTheInterestUnpaid) {
  SetSmallLoan(document_);
  document_.SetPayment(Amount(6));
  const std::string report = TextReport(document_);
  const std::string schedule = report.substr(report.find("***** Payment Schedule *****"));
  EXPECT_EQ(schedule,
            "***** Payment Schedule *****\r\n"
            "Payment #\tPayment Date\tAccount Balance\tPayment Amount\tPrincipal Paid\t"
            "Interest Paid\tInterest Unpaid\r\n"
            "1\t02/15/2024\t$1,000.00\t$6.00\t\t$6.00\t$4.00\r\n"
            "2\t03/15/2024\t$1,000.00\t$6.00\t\t$6.00\t$8.00\r\n"
            "3\t04/15/2024\t$1,000.00\t$1,018.00\t$1,000.00\t$18.00\t\r\n");
}

// Restores the English texts when it goes.
class ScopedTranslation {
 public:
  explicit ScopedTranslation(TranslateHook hook) : previous_(SetTranslateHook(std::move(hook))) {}
  ~ScopedTranslation() { SetTranslateHook(previous_); }
  ScopedTranslation(const ScopedTranslation&) = delete;
  ScopedTranslation& operator=(const ScopedTranslation&) = delete;

 private:
  TranslateHook previous_;
};

TEST_F(TextReportTest, LabelsFollowTheLanguageAndNumbersTheRegionalSettings) {
  ScopedRegionalSettings german(RegionalSettings::Germany());
  ScopedTranslation translation([](const char*, const char* text) {
    const std::string source = text;
    if (source == "Customer Information") return std::string("  Kundendaten ");
    if (source == "Name") return std::string("Name des Kunden");
    return "[" + source + "]";
  });
  SetSmallLoan(document_);
  Calculate(document_);
  const std::string report = TextReport(document_);

  for (const char* line : {
           "\r\n***** Kundendaten *****\r\nName des Kunden:\t\r\n",
           // The one label that is never translated.
           "\r\nE-mail:\t\r\n",
           "\r\n[Loan Amount]:\t1.000,00 €\r\n",
           "\r\n[Interest Rate]:\t12,0000\r\n",
           "\r\n[Interest Rate Type]:\t[US TYPE]\r\n",
           "\r\n***** [Payment Schedule] *****\r\n",
           "\r\n1\t15.02.2024\t1.000,00 €\t340,02 €\t330,02 €\t10,00 €\t\r\n",
       }) {
    EXPECT_NE(report.find(line), std::string::npos) << "missing " << line << " in\n" << report;
  }
}

class TextReportFileTest : public testing::DocumentFolderTest {
 protected:
  ScopedRegionalSettings regional_{RegionalSettings::UnitedStates()};
  TDocWrapper document_;
};

TEST_F(TextReportFileTest, TheFileHoldsTheReportAndReplacesAnOldOne) {
  SetSmallLoan(document_);
  Calculate(document_);
  const std::string name = PathOf("loan.txt");
  WriteBytes(name, std::string(100000, 'x'));
  WriteTextReport(name, document_);
  EXPECT_EQ(ReadBytes(name), TextReport(document_));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.txt"});
}

TEST_F(TextReportFileTest, AFailedWriteLeavesTheOldFileAsItWasAndNamesIt) {
  SetSmallLoan(document_);
  Calculate(document_);
  const std::string name = PathOf("loan.txt");
  WriteBytes(name, "old report");
  try {
    testing::FileSizeLimit limit(100);
    WriteTextReport(name, document_);
    FAIL() << "the write should fail";
  } catch (const Exception& error) {
    EXPECT_NE(error.Message().find(name), std::string::npos) << error.Message();
  }
  EXPECT_EQ(ReadBytes(name), "old report");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.txt"});

  EXPECT_THROW(WriteTextReport(PathOf("no such folder/loan.txt"), document_), Exception);
}

}  // namespace
}  // namespace ozmira
