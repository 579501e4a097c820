#include "cli/LoanOutput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "cli/JsonWriter.h"
#include "cli/PlainText.h"
#include "document/LoanDocument.h"
#include "engine/DisclosureFigures.h"
#include "engine/EuAprc.h"
#include "engine/History.h"
#include "engine/HistoryRow.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanProperties.h"
#include "engine/LoanTypes.h"
#include "engine/RegZApr.h"

namespace ozmira::cli {

namespace {

// Writes one member of the object being written: its key, then its value in
// the form of its kind.
class JsonMembers {
 public:
  explicit JsonMembers(JsonWriter& json) : json_(json) {}

  void AddMoney(const char* key, Money value) { Number(key, MoneyText(value)); }
  void AddInteger(const char* key, int value) { Number(key, std::to_string(value)); }
  void AddReal(const char* key, long double value) {
    json_.Key(key);
    if (std::isfinite(value)) {
      json_.Number(RealText(value));
    } else {
      json_.Null();
    }
  }
  void AddDate(const char* key, TDateTime value) { AddString(key, IsoDate(value)); }
  void AddBool(const char* key, bool value) {
    json_.Key(key);
    json_.Bool(value);
  }
  void AddNull(const char* key) {
    json_.Key(key);
    json_.Null();
  }
  void AddString(const char* key, const std::string& value) {
    json_.Key(key);
    json_.String(value);
  }

 private:
  void Number(const char* key, const std::string& text) {
    json_.Key(key);
    json_.Number(text);
  }

  JsonWriter& json_;
};

void WriteInput(JsonMembers& m, const LoanProperty& property, const TLoanCalculator& loan) {
  const PropertyValue value = property.get(loan);
  switch (property.form) {
    case PropertyForm::Money:
      m.AddMoney(property.name, std::get<Money>(value));
      break;
    case PropertyForm::Real:
      m.AddReal(property.name, std::get<long double>(value));
      break;
    case PropertyForm::Bool:
      m.AddBool(property.name, std::get<bool>(value));
      break;
    case PropertyForm::Date:
      m.AddDate(property.name, std::get<TDateTime>(value));
      break;
    case PropertyForm::Enumeration:
      m.AddString(property.name, property.enumeration->identifier(std::get<int>(value)));
      break;
    case PropertyForm::Integer:
    case PropertyForm::Period:
      m.AddInteger(property.name, std::get<int>(value));
      break;
  }
}

// The properties that are inputs, in their place among the inputs.
void WriteInputs(JsonMembers& m, const TLoanCalculator& loan) {
  std::vector<const LoanProperty*> inputs;
  for (const LoanProperty& property : LoanProperties()) {
    if (property.inputPosition > 0) inputs.push_back(&property);
  }
  std::sort(inputs.begin(), inputs.end(), [](const LoanProperty* a, const LoanProperty* b) {
    return a->inputPosition < b->inputPosition;
  });
  for (const LoanProperty* property : inputs) WriteInput(m, *property, loan);
}

// The APR of Regulation Z (null where it is not defined), its tolerance, and
// a document's disclosed APR checked against it (null where there is none or
// nothing to check it against).
void WriteRegZAPR(JsonMembers& m, const TLoanCalculator& loan) {
  const RegZAPRResult regZ = RegZAPROf(loan);
  if (regZ.defined) {
    m.AddReal("RegZAPR", regZ.apr);
  } else {
    m.AddNull("RegZAPR");
  }
  m.AddReal("RegZTolerance", regZ.Tolerance());
  const auto* document = dynamic_cast<const TLoanDocument*>(&loan);
  const std::optional<long double> disclosed =
      document != nullptr ? document->DisclosedAPR() : std::nullopt;
  const std::optional<DisclosedAPRCheck> check =
      disclosed ? CheckDisclosedAPR(*disclosed, regZ) : std::nullopt;
  if (disclosed) {
    m.AddReal("DisclosedAPR", *disclosed);
  } else {
    m.AddNull("DisclosedAPR");
  }
  if (check) {
    m.AddBool("DisclosedAPRWithinTolerance", check->within);
  } else {
    m.AddNull("DisclosedAPRWithinTolerance");
  }
}

// The finance charge of the disclosure (null where the schedule did not
// complete) and a document's disclosed finance charge checked against it.
void WriteFinanceCharge(JsonMembers& m, const TLoanCalculator& loan) {
  const DisclosureFigures figures = DisclosureFiguresOf(loan);
  if (figures.defined) {
    m.AddMoney("FinanceCharge", figures.financeCharge);
  } else {
    m.AddNull("FinanceCharge");
  }
  const auto* document = dynamic_cast<const TLoanDocument*>(&loan);
  const std::optional<Money> disclosed =
      document != nullptr ? document->DisclosedFinanceCharge() : std::nullopt;
  const std::optional<DisclosedFinanceChargeCheck> check =
      disclosed ? CheckDisclosedFinanceCharge(*disclosed, figures) : std::nullopt;
  if (disclosed) {
    m.AddMoney("DisclosedFinanceCharge", *disclosed);
  } else {
    m.AddNull("DisclosedFinanceCharge");
  }
  if (check) {
    m.AddBool("DisclosedFinanceChargeWithinTolerance", check->within);
  } else {
    m.AddNull("DisclosedFinanceChargeWithinTolerance");
  }
}

void WriteResults(JsonMembers& m, const TLoanCalculator& loan) {
  if (loan.IsAPRDefined()) {
    m.AddReal("APR", loan.APR());
  } else {
    m.AddNull("APR");
  }
  m.AddMoney("LastPayment", loan.LastPayment());
  m.AddMoney("TotalPayment", loan.TotalPayment());
  m.AddMoney("TotalInterest", loan.TotalInterest());
  m.AddMoney("TotalPrincipal", loan.TotalPrincipal());
  m.AddMoney("TotalPFC", loan.TotalPFC());
  m.AddMoney("AmountFinanced", loan.AmountFinanced());
  m.AddMoney("PrepaidInterest", loan.PrepaidInterest());
  m.AddMoney("PFCPercentAmount", loan.PFCPercentAmount());
  m.AddDate("MaturityDate", loan.MaturityDate());
  m.AddReal("DailyRate", loan.DailyRate());
  m.AddReal("USRate", loan.USRate());
  m.AddBool("IsUndefined", loan.IsUndefined());
  m.AddReal("PaymentsPerYear", loan.PaymentsPerYear());
  WriteRegZAPR(m, loan);
  // The European APRC, unrounded as the other rates are; null where not defined.
  if (const EuAPRCResult eu = EuAPRCOf(loan); eu.defined) {
    m.AddReal("EUAPRC", eu.aprc);
  } else {
    m.AddNull("EUAPRC");
  }
  WriteFinanceCharge(m, loan);
}

void WriteRow(JsonWriter& json, const THistoryRow& row) {
  JsonMembers m(json);
  json.BeginObject();
  m.AddDate("Date", row.Date());
  json.Key("Flags");
  json.BeginArray(true);
  for (THistoryRowType type : {rtCtrDate, rtCompound, rtPayment}) {
    if (row.Flags().Contains(type)) json.String(IdentifierOf(type));
  }
  json.EndArray();
  m.AddMoney("Draw", row.Draw());
  m.AddMoney("RegularPmt", row.RegularPmt());
  m.AddMoney("Balance", row.Balance());
  m.AddMoney("PrincipalPaid", row.PrincipalPaid());
  m.AddMoney("InterestPaid", row.InterestPaid());
  m.AddMoney("InterestNotCollected", row.InterestNotCollected());
  m.AddMoney("EscrowPayment", row.EscrowPayment());
  if (row.HasRate()) m.AddReal("Rate", row.RateValue());
  json.EndObject();
}

}  // namespace

std::string LoanJson(const TLoanCalculator& loan) {
  JsonWriter json;
  JsonMembers members(json);
  json.BeginObject();
  json.Key("inputs");
  json.BeginObject();
  WriteInputs(members, loan);
  json.EndObject();
  json.Key("results");
  json.BeginObject();
  WriteResults(members, loan);
  json.EndObject();
  json.Key("rows");
  json.BeginArray();
  const THistory& rows = loan.Hist();
  for (int i = 0; i < rows.Count(); ++i) WriteRow(json, *rows.Items(i));
  json.EndArray();
  json.EndObject();
  return json.Text();
}

std::string ScheduleCsv(const TLoanCalculator& loan) {
  std::string csv =
      "PaymentNo,Date,Balance,RegularPmt,PrincipalPaid,InterestPaid,InterestNotCollected,"
      "EscrowPayment\r\n";
  for (int n = 1;; ++n) {
    const THistoryRow* row = loan.PaymentRow(n);
    if (row == nullptr) break;
    csv += std::to_string(n) + "," + IsoDate(row->Date()) + "," + MoneyText(row->Balance()) + "," +
           MoneyText(row->RegularPmt()) + "," + MoneyText(row->PrincipalPaid()) + "," +
           MoneyText(row->InterestPaid()) + "," + MoneyText(row->InterestNotCollected()) + "," +
           MoneyText(row->EscrowPayment()) + "\r\n";
  }
  return csv;
}

}  // namespace ozmira::cli
