#include "document/TextReport.h"

#include <string>
#include <utility>

#include "common/Dates.h"
#include "common/NumberText.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "document/PersonalInformation.h"
#include "engine/HistoryRow.h"

namespace ozmira {

namespace {

class ReportText {
 public:
  void Empty() { text_ += "\r\n"; }
  void Heading(const std::string& title) { Line("***** " + Trim(title) + " *****"); }
  void Field(const std::string& label, const std::string& value) { Line(label + ":\t" + value); }
  void Line(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The borrower's texts as printed: without control characters (a terminal
// would act on an escape sequence), cut where no report shows more.
void WriteCustomer(ReportText& out, const TPersonalInformation& customer) {
  out.Heading(translate("TextReport", "Customer Information"));
  out.Field(translate("TextReport", "Name"), DisplayText(customer.PersonName()));
  out.Field(translate("TextReport", "Address"), DisplayText(customer.Address()));
  out.Field(translate("TextReport", "ZIP"), DisplayText(customer.ZIP()));
  // A fixed label, the same in every interface language.
  out.Field("E-mail", DisplayText(customer.Email()));
  out.Field(translate("TextReport", "State"), DisplayText(customer.State()));
  out.Field(translate("TextReport", "City"), DisplayText(customer.City()));
  out.Field(translate("TextReport", "Country"), DisplayText(customer.Country()));
  out.Field(translate("TextReport", "Phone"), DisplayText(customer.Phone()));
  out.Field(translate("TextReport", "Phone Alt"), DisplayText(customer.PhoneAlt()));
}

void WriteBaseParameters(ReportText& out, const TLoanDocument& loan) {
  out.Heading(translate("TextReport", "Base Loan Parameters"));
  out.Field(translate("TextReport", "Amortization Method"), loan.AmortizationMethodName());
  out.Field(translate("TextReport", "Contract Date"), FormatDate(loan.ContractDate()));
  out.Field(translate("TextReport", "Payment Frequency"), loan.PaymentFrequency().Name());
  out.Field(translate("TextReport", "Compound Period"), loan.CompoundFrequency().Name());
  out.Field(translate("TextReport", "First Due Date"), FormatDate(loan.FirstDueDate()));
  out.Field(translate("TextReport", "Loan Amount"), FormatMoney(loan.LoanAmount()));
  out.Field(translate("TextReport", "Interest Rate"), FormatFixed(loan.Rate(), 4));
  out.Field(translate("TextReport", "Number Of Payments"), std::to_string(loan.NoPmts()));
  out.Field(translate("TextReport", "Periodic Payment"), FormatMoney(loan.Payment()));
  out.Field(translate("TextReport", "Interest Year"), loan.RateYearName());
  out.Field(translate("TextReport", "Interest Rate Type"),
            loan.CanadianMortgage() ? translate("TextReport", "CANADIAN MORTGAGE")
                                    : translate("TextReport", "US TYPE"));
  out.Field(translate("TextReport", "U.S. Rate"), FormatPercent(loan.USRate(), 4));
}

void WriteBalloon(ReportText& out, const TLoanDocument& loan) {
  out.Empty();
  out.Heading(translate("TextReport", "Balloon Payment"));
  out.Field(translate("TextReport", "Payment #"), std::to_string(loan.BalloonPos()));
  out.Field(translate("TextReport", "Date"), FormatDate(loan.BalloonDate()));
  out.Field(translate("TextReport", "Amount"), FormatMoney(loan.BalloonAmount()));
}

void WriteMortgage(ReportText& out, const TLoanDocument& loan) {
  out.Empty();
  out.Heading(translate("TextReport", "Mortgage Loan Settings"));
  out.Field(translate("TextReport", "Mortgage Date"), FormatDate(loan.MortgageDate()));
  out.Field(translate("TextReport", "Prepaid Interest"), FormatMoney(loan.PrepaidInterest()));
}

void WriteFinanceCharges(ReportText& out, const TLoanDocument& loan) {
  out.Empty();
  out.Heading(translate("TextReport", "Prepaid Finance Charges"));
  out.Field(translate("TextReport", "Per cent from Loan Amount"),
            FormatPercent(loan.PFCPercent(), 4));
  out.Field(translate("TextReport", "Amount"), FormatMoney(loan.PFCPercentAmount()));
  out.Field(translate("TextReport", "Fixed Amount"), FormatMoney(loan.PFCFixedAmount()));
}

void WriteResults(ReportText& out, const TLoanDocument& loan) {
  out.Empty();
  out.Heading(translate("TextReport", "Additional/Output Loan Parameters"));
  out.Field(translate("TextReport", "Total PFC"), FormatMoney(loan.TotalPFC()));
  out.Field(translate("TextReport", "Amount Financed"), FormatMoney(loan.AmountFinanced()));
  out.Field(translate("TextReport", "Total Payment"), FormatMoney(loan.TotalPayment()));
  out.Field(translate("TextReport", "Total Interest"), FormatMoney(loan.TotalInterest()));
  out.Field(translate("TextReport", "Last Payment"), FormatMoney(loan.LastPayment()));
  out.Field(translate("TextReport", "Maturity Date"), FormatDate(loan.MaturityDate()));
  out.Field(translate("TextReport", "Daily Rate"), FormatPercent(loan.DailyRate(), 4));
  out.Field(translate("TextReport", "Payments Per Year"), FormatFixed(loan.PaymentsPerYear(), 2));
  out.Field(translate("TextReport", "APR"),
            loan.IsAPRDefined() ? FormatPercent(loan.APR(), 4) : translate("TextReport", "N/A"));
}

void WriteSchedule(ReportText& out, const TLoanDocument& loan) {
  out.Heading(translate("TextReport", "Payment Schedule"));
  out.Line(translate("TextReport", "Payment #") + "\t" + translate("TextReport", "Payment Date") +
           "\t" + translate("TextReport", "Account Balance") + "\t" +
           translate("TextReport", "Payment Amount") + "\t" +
           translate("TextReport", "Principal Paid") + "\t" +
           translate("TextReport", "Interest Paid") + "\t" +
           translate("TextReport", "Interest Unpaid"));
  for (int n = 1; n <= loan.NoPmts(); ++n) {
    const THistoryRow* row = loan.PaymentRow(n);
    if (row == nullptr) break;
    out.Line(std::to_string(n) + "\t" + FormatDate(row->Date()) + "\t" +
             FormatMoneyOrBlank(row->Balance() + row->PrincipalPaid()) + "\t" +
             FormatMoneyOrBlank(row->RegularPmt()) + "\t" +
             FormatMoneyOrBlank(row->PrincipalPaid()) + "\t" +
             FormatMoneyOrBlank(row->InterestPaid()) + "\t" +
             FormatMoneyOrBlank(row->InterestNotCollected()));
  }
}

}  // namespace

std::string TextReport(const TLoanDocument& document) {
  ReportText out;
  out.Empty();
  WriteCustomer(out, document.Customer());
  out.Empty();
  WriteBaseParameters(out, document);
  if (document.Balloon()) WriteBalloon(out, document);
  if (document.IsMortgage()) WriteMortgage(out, document);
  WriteFinanceCharges(out, document);
  WriteResults(out, document);
  out.Empty();
  WriteSchedule(out, document);
  return out.Take();
}

void WriteTextReport(const std::string& fileName, const TLoanDocument& document) {
  ReplaceFileContent(fileName, TextReport(document));
}

}  // namespace ozmira
