// The customer dialog as the main window shows it: the borrower-information
// dialog with the main window's help topics, and the command that runs it.
#pragma once

#include "ui/BorrowerInfoForm.h"

namespace ozmira {

class TCustWrapper : public TBorrowerInfoForm {
  Q_OBJECT

 public:
  explicit TCustWrapper(QWidget* parent = nullptr);
};

// Edits the record in the customer dialog, shown modally over parent.
// Returns when the dialog closed with OK (the record then holds the fields);
// anything else raises EAbort, the silent end of the calling command.
void ExecuteCustomerDialog(TPersonalInformation& customer, QWidget* parent = nullptr);

}  // namespace ozmira
