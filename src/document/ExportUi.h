// What the Export and Import commands need from the windows: a file dialog
// each way and a question. The main window implements it next to
// DocumentUi (one Ask serves both); tests replace it with a scripted fake.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/DocumentUi.h"

namespace ozmira {

class ExportUi {
 public:
  using Response = DocumentUi::Response;
  using Buttons = DocumentUi::Buttons;
  using MessageKind = DocumentUi::MessageKind;

  // One file dialog. Both kinds are resizable and hide any read-only
  // option; the save dialog asks before overwriting the file that will be
  // written.
  struct FileDialog {
    std::string title;
    // Description / pattern pairs, each part ended by "|" (FileTypeDef.h).
    std::string filter;
    // Without its dot; the dialog adds it to a name typed without one.
    std::string defaultExt;
    // The name the dialog starts with; empty for none.
    std::string fileName;
    // Export: the file the command writes for a chosen name (a text report
    // "x.xls" is written as "x.xls.txt"); the overwrite question names that
    // file. None: the chosen name itself.
    std::function<std::string(const std::string& chosen)> writtenFileName;
  };

  virtual ~ExportUi() = default;

  // Closing the box without a button answers Cancel.
  virtual Response Ask(const std::string& message, MessageKind kind, Buttons buttons) = 0;
  // The chosen name, or nullopt when the user cancels.
  virtual std::optional<std::string> ChooseExportFile(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> ChooseImportFile(const FileDialog& dialog) = 0;
};

}  // namespace ozmira
