// Feeds arbitrary bytes to the loan document as if they were a document file
// being opened: parsed as a sectioned text file, loaded by the main window's
// document class (older keys converted), then calculated the way the
// calculator window does after an edit.
//
// Besides the sanitizers' findings it checks that
//   - a load, failed or not, leaves no batch open and the document
//     unmodified;
//   - a document saved, opened and saved again gives the same text as the
//     next round: once opened, a document survives open and save unchanged.
// Errors the engine raises (an out-of-range number of payments, say) are a
// normal outcome of bad input; a failed internal check ("Program Error") or
// any other exception escaping is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "common/ErrorDisplay.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"

namespace {

using ozmira::TDocWrapper;
using ozmira::TStdFile;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Opens the text as the main window opens a document; false when the load
// raised an error.
bool Open(TDocWrapper& doc, std::string_view bytes) {
  bool loaded = true;
  try {
    TStdFile file;
    file.LoadLines(TStdFile::SplitText(bytes));
    doc.LoadFromFile(file, ozmira::kLoanSection);
  } catch (const ozmira::EProgramError&) {
    std::abort();
  } catch (const ozmira::Exception&) {
    loaded = false;
  }
  Check(doc.UpdateDepth() == 0);
  Check(!doc.Modified());
  return loaded;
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  ozmira::SetRegional(ozmira::RegionalSettings::UnitedStates());
  // The engine shows some errors and carries on; nobody is watching here.
  ozmira::SetErrorDisplayHook([](const std::string&, int) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  TDocWrapper doc;
  Open(doc, bytes);
  Calculate(doc);

  const std::string saved = doc.SaveToText();
  TDocWrapper reopened;
  if (!Open(reopened, saved)) return 0;  // the calculation itself made it unloadable
  const std::string resaved = reopened.SaveToText();
  TDocWrapper again;
  Check(Open(again, resaved));
  Check(again.SaveToText() == resaved);
  return 0;
}
