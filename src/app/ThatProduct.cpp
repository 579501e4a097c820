#include "app/ThatProduct.h"

#include <memory>

#include "common/Exceptions.h"
#include "help/HelpViewer.h"
#include "settings/ProductSettings.h"
#include "ui/common/AppProduct.h"
#include "ui/platform/DataFiles.h"

namespace ozmira {

namespace {
// The page the "New Update" window offers. There is no update-information
// address: without one the program looks for no update.
constexpr const char* kDownloadPage = "https://www.example.com/download";

std::unique_ptr<TThatProduct>& TheProduct() {
  static std::unique_ptr<TThatProduct> product;
  return product;
}
}  // namespace

TThatProduct::TThatProduct() {
  SetProductName("OzmiraPro");
  SetSettingsSubkey("TMainForm");
  SetSettingsSection("Settings");
  SetDownloadPageAddress(kDownloadPage);
  new TOzmiraSetupPro(*this);  // linked into the product, freed with it
}

void InitializeProductModule() {
  Check(TheProduct() == nullptr && ApplicationProduct() == nullptr,
        "Program error: About: initialization");
  // F1 and the help buttons open the manual among the program's data files.
  SetApplicationHelpFile(DataFilePath(QStringLiteral("OzmiraPro.qhc")));
  TheProduct() = std::make_unique<TThatProduct>();
  SetApplicationProduct(TheProduct().get());
}

void FinalizeProductModule() {
  Check(TheProduct() != nullptr && ApplicationProduct() == TheProduct().get(),
        "Program error: About: finalization");
  SetApplicationProduct(nullptr);
  TheProduct().reset();
}

}  // namespace ozmira
