#include "document/LoanDocument.h"

#include "common/Translate.h"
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

void TLoanDocument::Clear() {
  BeginUpdate();
  try {
    TLoanCalculator::Clear();
    customer_->Clear();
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
  modified_ = false;
}

void TLoanDocument::LoadFromText(std::string_view bytes) {
  TStdFile file;
  file.LoadLines(TStdFile::SplitText(bytes));
  LoadFromFile(file, kLoanSection);
}

std::string TLoanDocument::SaveToText() {
  TStdFile file;
  SaveToFile(file, kLoanSection);
  return file.Text();
}

// ---- TDocWrapper ---------------------------------------------------------------------

TDocWrapper::TDocWrapper(TComponent* owner) : TLoanDocument(owner) {
  SetAccumulateCents(false);
  SetModified(false);
}

void TDocWrapper::LoadFromFile(TCustomFileType& file, const std::string& section) {
  const UnmodifiedAtExit unmodified(*this);
  BeginUpdate();
  try {
    // Only the sectioned text file was ever written by older versions.
    if (auto* text = dynamic_cast<TStdFile*>(&file)) ConvertOlderDocument(*text);
    TLoanDocument::LoadFromFile(file, section);
    SetAccumulateCents(false);
    SetState(lsConstruction);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

}  // namespace ozmira
