// The document commands' dialogs and questions on the screen: the file
// dialogs of Open, Save As, Export and Import, and a message box for every
// question and message of the document manager and the export commands.
//
// The open dialog shows documents only ("<application title> (*.ozp)") and
// needs an existing file. No dialog lists the lock files of documents held
// open ("~$loan.ozp"); they are Qt's own dialogs, not the desktop's, for
// that. The save dialog asks before it replaces a file,
// and asks about the name that will really be written: a name typed with
// another extension ("loan.txt") is saved with the document extension
// added ("loan.txt.ozp"), so it is that file the question names; so does
// the export dialog's ("loan.xls" exports the text report "loan.xls.txt").
//
// Messages break their lines with "\r"; the message boxes
// (ui/common/MessageBoxes.h) show them, and tests answer them there.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "document/DocumentUi.h"
#include "document/ExportUi.h"

class QWidget;

namespace ozmira {

class DocumentDialogs : public DocumentUi, public ExportUi {
 public:
  // The same types in both interfaces.
  using Response = DocumentUi::Response;
  using Buttons = DocumentUi::Buttons;
  using MessageKind = DocumentUi::MessageKind;

  // Dialogs and boxes open over parent (not owned).
  explicit DocumentDialogs(QWidget* parent) : parent_(parent) {}

  // One Ask serves the document manager and the export commands.
  DocumentUi::Response Ask(const std::string& message, DocumentUi::MessageKind kind,
                           DocumentUi::Buttons buttons) override;
  std::optional<OpenChoice> ChooseOpenFile(const std::string& preset,
                                           const std::string& defaultExt) override;
  std::optional<std::string> ChooseSaveFile(const std::string& preset,
                                            const std::string& defaultExt) override;
  void ShowError(const std::exception& error) override;

  std::optional<std::string> ChooseExportFile(const FileDialog& dialog) override;
  std::optional<std::string> ChooseImportFile(const FileDialog& dialog) override;

  // A document's lock file ("~$loan.ozp"): no dialog lists one.
  static bool IsLockFileName(const QString& fileName);
  // The filter of the document dialogs: "<title> (*.<ext>)".
  static QString DocumentFilter(const QString& defaultExt);
  // A filter text of the document layer ("description|pattern|...|") as
  // the dialog's name filters; "*.*" is every file, "*" here.
  static QStringList NameFilters(const std::string& filter);

 private:
  QWidget* parent_;
};

}  // namespace ozmira
