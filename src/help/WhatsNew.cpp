#include "help/WhatsNew.h"

#include <QCoreApplication>

#include "common/ErrorDisplay.h"
#include "help/HelpViewer.h"
#include "settings/ModuleVersionNumber.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/common/AppProduct.h"

namespace ozmira {

QString WhatsNewKeyword(const QString& version) {
  //: A keyword of the manual: it stays as the manual spells it.
  return QCoreApplication::translate("ozmira::WhatsNew", "What's New in Version %1").arg(version);
}

void ShowWhatsNew() {
  try {
    TProductInformation* product = ApplicationProduct();
    if (product == nullptr) return;
    const TExeFileVersion& version = product->ExeVersion();
    const std::string current =
        std::to_string(version.Major()) + "." + std::to_string(version.Minor());
    TRegIniFileKS& key = product->ProductKey();
    if (key.ReadString("WhatNew", "Version", "") == current) return;
    RunHelpMacro(
        JumpKeywordMacro(ApplicationHelpFile(), WhatsNewKeyword(QString::fromStdString(current))));
    key.WriteString("WhatNew", "Version", current);
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace ozmira
