// What the document manager needs from the windows: ask a question, let the
// user choose a file to open or a name to save under, and show an error.
// The main window implements it with message boxes and file dialogs; tests
// replace it with a scripted fake.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace ozmira {

class DocumentUi {
 public:
  enum class MessageKind { Information, Warning, Error, Confirmation };
  enum class Buttons { OkCancel, YesNoCancel };
  // Closing the box without a button answers Cancel.
  enum class Response { Ok, Cancel, Yes, No };

  struct OpenChoice {
    std::string fileName;
    // The chosen file's extension is not the default extension.
    bool extensionDiffers = false;
  };

  virtual ~DocumentUi() = default;

  virtual Response Ask(const std::string& message, MessageKind kind, Buttons buttons) = 0;
  // The open dialog, preset with a file name (empty for none) and showing
  // files with the default extension (without its dot); nullopt when the
  // user cancels.
  virtual std::optional<OpenChoice> ChooseOpenFile(const std::string& preset,
                                                   const std::string& defaultExt) = 0;
  // The save dialog, which asks before overwriting; nullopt when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& preset,
                                                    const std::string& defaultExt) = 0;
  // Never called with an abort.
  virtual void ShowError(const std::exception& error) = 0;
};

}  // namespace ozmira
