// Feeds arbitrary bytes to the loan document as if they were a document file
// being opened: parsed as a sectioned text file, loaded by the main window's
// document class (older keys converted), then calculated the way the
// calculator window does after an edit.
//
// Besides the sanitizers' findings it checks that
//   - bytes are refused as "not a loan document" exactly when they hold a
//     NUL byte or no section "Loan", and a refused open changes nothing:
//     the document open before holds what it held, still unmodified;
//   - a load, failed or not, leaves no batch open and the document
//     unmodified;
//   - every problem a load reports names a key the file holds, with the
//     text the file holds;
//   - a document saved, opened and saved again gives the same text as the
//     next round: once opened, a document survives open and save unchanged.
// Errors the engine raises (an out-of-range number of payments, say) are a
// normal outcome of bad input; a failed internal check ("Program Error") or
// any other exception escaping is a finding.
//
// The bounded mode of FuzzBounds.h keeps one input cheap for long campaigns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "common/Strings.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "fuzz/FuzzBounds.h"

namespace {

using ozmira::TDocWrapper;
using ozmira::TStdFile;

void Check(bool condition) {
  if (!condition) std::abort();
}

enum class Outcome { Loaded, Failed, Refused };

// Opens the text as the main window opens a document.
Outcome Open(TDocWrapper& doc, std::string_view bytes) {
  Outcome outcome = Outcome::Loaded;
  try {
    doc.LoadFromText(bytes);
  } catch (const ozmira::EProgramError&) {
    std::abort();
  } catch (const ozmira::NotALoanDocumentError&) {
    outcome = Outcome::Refused;
  } catch (const ozmira::Exception&) {
    outcome = Outcome::Failed;
  }
  Check(doc.UpdateDepth() == 0);
  Check(!doc.Modified());
  return outcome;
}

void Calculate(TDocWrapper& doc) {
  try {
    doc.SetState(ozmira::lsConstruction);
    doc.Calculate();
  } catch (const ozmira::EProgramError&) {
    std::abort();
  } catch (const ozmira::Exception&) {
  }
}

// What the refusal must go by, worked out apart from the loader.
bool LooksLikeALoanDocument(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return false;
  TStdFile file;
  file.LoadLines(TStdFile::SplitText(bytes));
  return file.HasSection(ozmira::kLoanSection);
}

// Each problem's key is "section\key" of a value the file holds as shown.
void CheckProblems(const TDocWrapper& doc, std::string_view bytes) {
  TStdFile file;
  file.LoadText(bytes);
  for (const ozmira::LoadProblem& problem : doc.LastLoadProblems()) {
    const size_t split = problem.key.rfind('\\');
    Check(split != std::string::npos);
    const std::string section = problem.key.substr(0, split);
    const std::string key = problem.key.substr(split + 1);
    Check(file.ValueExists(section, key));
    Check(file.ReadString(section, key, "") == problem.stored);
    Check(!problem.reason.empty());
  }
}

// A document as the user may have open when the bad file comes along.
const std::string& OpenBefore() {
  static const std::string text =
      "[Loan]\r\nAmount=1000\r\nContractDate22=45306\r\nFirstDueDate22=45337\r\n"
      "NoPmts=3\r\nInterestRate=12\r\nPeriodicPmt=340.02\r\n\r\n"
      "[Loan\\PaymentPeriod]\r\nValue=8193\r\n\r\n"
      "[Settings]\r\nDueMode=0\r\nWhatToCalc=4\r\n\r\n"
      "[Loan\\Customer]\r\nName=Before\r\n\r\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  ozmira::SetRegional(ozmira::RegionalSettings::UnitedStates());
  // The engine shows some errors and carries on; nobody is watching here.
  ozmira::SetErrorDisplayHook([](const std::string&, int) {});
  ozmira::fuzz::ReadBounds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  TDocWrapper doc;
  Check(Open(doc, OpenBefore()) == Outcome::Loaded);
  const std::string before = doc.SaveToText();

  const Outcome outcome = Open(doc, bytes);
  Check((outcome == Outcome::Refused) == !LooksLikeALoanDocument(bytes));
  if (outcome == Outcome::Refused) {
    Check(doc.SaveToText() == before);
    return 0;
  }
  if (outcome == Outcome::Loaded) CheckProblems(doc, bytes);
  if (!ozmira::fuzz::WorthCalculating(doc)) return 0;
  Calculate(doc);

  const std::string saved = doc.SaveToText();
  TDocWrapper reopened;
  const Outcome again = Open(reopened, saved);
  Check(again != Outcome::Refused);
  if (again == Outcome::Failed) return 0;  // the calculation itself made it unloadable
  const std::string resaved = reopened.SaveToText();
  TDocWrapper third;
  Check(Open(third, resaved) == Outcome::Loaded);
  Check(third.SaveToText() == resaved);
  return 0;
}
