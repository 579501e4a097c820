// The product object of this program: Ozmira Professional Edition, kept
// under Software\Kestrune Ltd.\OzmiraPro, its options under
// TMainForm\Settings, with the professional settings object.
//
// The product module creates the one object of the run before the main
// window and destroys it after the window, and checks both steps: a
// second object at initialization is a program error ("Program error:
// About: initialization"), as is a missing one or one of another class at
// finalization ("Program error: About: finalization").
#pragma once

#include "settings/ProductInformation.h"

namespace ozmira {

class TThatProduct : public TProductInformation {
 public:
  // Names and addresses of the product, and its TOzmiraSetupPro.
  TThatProduct();
};

// Creates the product object and installs it as the application's
// (ui/common/AppProduct.h); also names the help file.
void InitializeProductModule();
// Uninstalls and destroys it (its settings object goes with it).
void FinalizeProductModule();

}  // namespace ozmira
