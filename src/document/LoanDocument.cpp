#include "document/LoanDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/Translate.h"
#include "document/FileContent.h"
#include "document/LoanFileConversion.h"
#include "document/StdFile.h"

namespace ozmira {

namespace {

// Clears the modified flag when it goes out of scope, however the scope ends.
class UnmodifiedAtExit {
 public:
  explicit UnmodifiedAtExit(TLoanDocument& document) : document_(document) {}
  ~UnmodifiedAtExit() { document_.SetModified(false); }
  UnmodifiedAtExit(const UnmodifiedAtExit&) = delete;
  UnmodifiedAtExit& operator=(const UnmodifiedAtExit&) = delete;

 private:
  TLoanDocument& document_;
};

const std::string kCustomerSuffix = "\\Customer";
const std::string kDisclosedAPRKey = "DisclosedAPR";
const std::string kDisclosedFinanceChargeKey = "DisclosedFinanceCharge";

// A stored disclosed finance charge: none when the key is missing, is no
// number, or is beyond what money holds.
std::optional<Money> ReadDisclosedFinanceCharge(const TCustomFileType& file,
                                                const std::string& section) {
  const long double value = file.ReadFloat(section, kDisclosedFinanceChargeKey,
                                           std::numeric_limits<long double>::quiet_NaN());
  constexpr long double kLargest = 1e14L;
  if (!std::isfinite(value) || std::fabs(value) > kLargest) return std::nullopt;
  // Read as every other amount of the file is, rounded to its decimals.
  return file.ReadMoney(section, kDisclosedFinanceChargeKey, Money());
}

}  // namespace

// ---- TLoanDocument -------------------------------------------------------------------

TLoanDocument::TLoanDocument(TComponent* owner)
    : TLoanCalculator(owner), customer_(std::make_unique<TPersonalInformation>()) {
  customer_->SetOnChange([this](TPersonalInformation&) { Changed(); });
  modified_ = false;
}

TLoanDocument::~TLoanDocument() {
  customer_->SetOnChange(nullptr);
}

void TLoanDocument::DataChanged() {
  modified_ = true;
  TLoanCalculator::DataChanged();
}

void TLoanDocument::SetDisclosedAPR(std::optional<long double> apr) {
  if (apr && !std::isfinite(*apr)) apr.reset();
  if (apr == disclosedAPR_) return;
  disclosedAPR_ = apr;
  modified_ = true;
  if (UpdateDepth() == 0) NotifySources();
}

void TLoanDocument::SetDisclosedFinanceCharge(std::optional<Money> charge) {
  if (charge == disclosedFinanceCharge_) return;
  disclosedFinanceCharge_ = charge;
  modified_ = true;
  if (UpdateDepth() == 0) NotifySources();
}

void TLoanDocument::Clear() {
  BeginUpdate();
  try {
    TLoanCalculator::Clear();
    customer_->Clear();
    disclosedAPR_.reset();
    disclosedFinanceCharge_.reset();
  } catch (...) {
    EndUpdate();
    modified_ = false;
    throw;
  }
  EndUpdate();
  modified_ = false;
}

void TLoanDocument::LoadFromFile(TCustomFileType& file, const std::string& section) {
  // A load leaves the document unmodified whatever happens, also when the
  // recomputation that ends the batch fails (a loaded rate so large that the
  // prepaid interest no longer fits in money, say).
  const UnmodifiedAtExit unmodified(*this);
  BeginUpdate();
  try {
    TLoanCalculator::LoadFromFile(file, section);
    file.SetStatus(translate("Document", "Loading Customer Information..."));
    customer_->LoadFromFile(file, section + kCustomerSuffix);
    const long double none = std::numeric_limits<long double>::quiet_NaN();
    SetDisclosedAPR(file.ReadFloat(section, kDisclosedAPRKey, none));
    SetDisclosedFinanceCharge(ReadDisclosedFinanceCharge(file, section));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TLoanDocument::SaveToFile(TCustomFileType& file, const std::string& section) {
  TLoanCalculator::SaveToFile(file, section);
  file.SetStatus(translate("Document", "Exporting Customer Information..."));
  customer_->SaveToFile(file, section + kCustomerSuffix);
  if (disclosedAPR_) {
    file.WriteFloat(section, kDisclosedAPRKey, translate("Document", "Disclosed APR"),
                    *disclosedAPR_);
  }
  if (disclosedFinanceCharge_) {
    file.WriteMoney(section, kDisclosedFinanceChargeKey,
                    translate("Document", "Disclosed Finance Charge"), *disclosedFinanceCharge_);
  }
}

void TLoanDocument::LoadFromText(std::string_view bytes, const std::string& fileName) {
  TStdFile file;
  if (!IsLoanDocumentText(bytes, &file)) {
    std::string message = translate("Document", "This file is not a loan document.");
    if (!fileName.empty()) message += "\r(" + fileName + ")";
    throw NotALoanDocumentError(message);
  }
  LoadFromFile(file, kLoanSection);
}

void TLoanDocument::LoadFromHandle(int handle, const std::string& fileName) {
  LoadFromText(ReadFileContent(handle, fileName), fileName);
}

std::string TLoanDocument::SaveToText() {
  TStdFile file;
  SaveToFile(file, kLoanSection);
  return file.Text();
}

void TLoanDocument::SaveToHandle(int handle) {
  TStdFile file;
  SaveToFile(file, kLoanSection);
  file.SetFileHandle(handle);
  file.UpdateFile();
}

// ---- TDocWrapper ---------------------------------------------------------------------

TDocWrapper::TDocWrapper(TComponent* owner) : TLoanDocument(owner) {
  SetAccumulateCents(false);
  SetModified(false);
}

void TDocWrapper::LoadFromFile(TCustomFileType& file, const std::string& section) {
  const UnmodifiedAtExit unmodified(*this);
  loadProblems_.clear();
  // Only the sectioned text file was ever written by older versions, and
  // only its values can be told apart from their defaults.
  auto* text = dynamic_cast<TStdFile*>(&file);
  LoadProblems problems;
  std::vector<std::string> converted;
  BeginUpdate();
  try {
    if (text) {
      // The keys the conversion writes are reported under the older keys
      // they come from, which are the ones the user's file holds.
      const char* const newerKeys[] = {"RateYear22", "ContractDate22", "FirstDueDate22",
                                       "IsMortgage22", "MortgageDate22"};
      std::vector<std::string> present;
      for (const char* key : newerKeys) {
        if (text->ValueExists(section, key)) present.emplace_back(key);
      }
      ConvertOlderDocument(*text, problems);
      for (const char* key : newerKeys) {
        if (text->ValueExists(section, key) &&
            std::find(present.begin(), present.end(), key) == present.end()) {
          converted.emplace_back(key);
        }
      }
    }
    TLoanDocument::LoadFromFile(file, section);
    SetAccumulateCents(false);
    SetState(lsConstruction);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
  if (text) {
    LoadProblems found = FindLoadProblems(*text, *this, section, converted);
    problems.insert(problems.end(), found.begin(), found.end());
    loadProblems_ = std::move(problems);
  }
}

bool IsLoanDocumentText(std::string_view bytes, TStdFile* file) {
  if (bytes.find('\0') != std::string_view::npos) return false;
  TStdFile parsed;
  TStdFile& target = file ? *file : parsed;
  target.LoadText(bytes);
  return target.HasSection(kLoanSection);
}

}  // namespace ozmira
