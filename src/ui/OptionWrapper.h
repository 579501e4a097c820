// The options dialog as the main window shows it: the professional options
// dialog with the main window's help topics, and the command that runs it.
#pragma once

#include "ui/GenOptProForm.h"

namespace ozmira {

class TOptionWrapper : public TGenOptProForm {
  Q_OBJECT

 public:
  explicit TOptionWrapper(TOzmiraSetupPro& settings, QWidget* parent = nullptr);
};

// Edits the application's options (the settings object of the product,
// ui/common/AppProduct.h) in the options dialog, shown modally over parent.
// Returns when the dialog closed with OK and the options are saved;
// anything else raises EAbort, the silent end of the calling command.
// Copying the fiscal-year end into the loan is the caller's business.
void ExecuteOptionsDialog(QWidget* parent = nullptr);

}  // namespace ozmira
