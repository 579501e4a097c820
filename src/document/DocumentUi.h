// What the document manager needs from the windows: ask a question, let the
// user choose a file to open or a name to save under, and show an error.
// The main window implements it with message boxes and file dialogs; tests
// replace it with a scripted fake.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace ozmira {

class TDocumentUi {
 public:
  enum class TMessageKind { Information, Warning, Error, Confirmation };
  enum class TButtons { OkCancel, YesNoCancel };
  // Closing the box without a button answers Cancel.
  enum class TAnswer { Ok, Cancel, Yes, No };

  struct TOpenChoice {
    std::string fileName;
    // The chosen file's extension is not the default extension.
    bool extensionDiffers = false;
  };

  virtual ~TDocumentUi() = default;

  virtual TAnswer Ask(const std::string& message, TMessageKind kind, TButtons buttons) = 0;
  // The open dialog, preset with a file name (empty for none) and showing
  // files with the default extension (without its dot); nullopt when the
  // user cancels.
  virtual std::optional<TOpenChoice> ChooseOpenFile(const std::string& preset,
                                                    const std::string& defaultExt) = 0;
  // The save dialog, which asks before overwriting; nullopt when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& preset,
                                                    const std::string& defaultExt) = 0;
  // Never called with an abort.
  virtual void ShowError(const std::exception& error) = 0;
};

}  // namespace ozmira
