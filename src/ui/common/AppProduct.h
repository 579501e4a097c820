// The one product object of the run (settings/ProductInformation.h), as the
// windows reach it: window placements and the windows' own values live below
// its product key. Start-up installs it; tests install their own.
#pragma once

namespace ozmira {

class TProductInformation;

// nullptr until start-up (or a test) installs one; windows then keep no
// placement.
TProductInformation* ApplicationProduct();
// Installs the product object (not owned) and answers the previous one.
TProductInformation* SetApplicationProduct(TProductInformation* product);

}  // namespace ozmira
