// "What's New" once per version: the first start of a new major.minor
// version opens the manual at the keyword "What's New in Version <m.n>"
// and remembers the version under the product key, section "WhatNew",
// value "Version". The main window calls ShowWhatsNew once, when it is
// first shown, after its first-run prompt.
#pragma once

#include <QString>

namespace ozmira {

// The keyword of a version's What's New page ("What's New in Version 2.4").
QString WhatsNewKeyword(const QString& version);

// Does nothing without a product object (ui/common/AppProduct.h). An error
// (a help file that cannot be opened, a registry failure) goes to the
// standard error display, and the version is then not stored, so the page
// is offered again at the next start.
void ShowWhatsNew();

}  // namespace ozmira
