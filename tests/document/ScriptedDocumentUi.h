// A user interface that answers from a script and writes down everything
// it was asked, in order, so that a test can compare the whole dialogue.
//
//   "ask: <message>"        a question (the buttons and kind are checked
//                           against the expected ones of the script entry)
//   "open: <preset>"        the open dialog
//   "save: <preset>"        the save dialog
//   "error: <message>"      an error shown
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/DocumentUi.h"

namespace ozmira::testing {

class ScriptedDocumentUi : public DocumentUi {
 public:
  void Answer(Response answer, Buttons expectedButtons) {
    answers_.push_back({answer, expectedButtons});
  }
  void ChooseToOpen(std::string fileName, bool extensionDiffers = false) {
    openChoices_.push_back(OpenChoice{std::move(fileName), extensionDiffers});
  }
  void ChooseToSave(std::string fileName) { saveChoices_.push_back(std::move(fileName)); }
  // The next dialog of either kind is cancelled.
  void CancelOpen() { openChoices_.push_back(std::nullopt); }
  void CancelSave() { saveChoices_.push_back(std::nullopt); }

  // The dialogue so far; reading it starts a new one.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  bool ScriptUsedUp() const {
    return answers_.empty() && openChoices_.empty() && saveChoices_.empty();
  }

  Response Ask(const std::string& message, MessageKind kind, Buttons buttons) override {
    log_.push_back("ask: " + message);
    EXPECT_EQ(kind, MessageKind::Confirmation) << message;
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << message;
      return Response::Cancel;
    }
    const auto [answer, expectedButtons] = answers_.front();
    answers_.pop_front();
    EXPECT_EQ(buttons, expectedButtons) << message;
    return answer;
  }

  std::optional<OpenChoice> ChooseOpenFile(const std::string& preset,
                                           const std::string& defaultExt) override {
    log_.push_back("open: " + preset);
    EXPECT_EQ(defaultExt, "ozp");
    if (openChoices_.empty()) {
      ADD_FAILURE() << "unexpected open dialog";
      return std::nullopt;
    }
    auto choice = openChoices_.front();
    openChoices_.pop_front();
    return choice;
  }

  std::optional<std::string> ChooseSaveFile(const std::string& preset,
                                            const std::string& defaultExt) override {
    log_.push_back("save: " + preset);
    EXPECT_EQ(defaultExt, "ozp");
    if (saveChoices_.empty()) {
      ADD_FAILURE() << "unexpected save dialog";
      return std::nullopt;
    }
    auto choice = saveChoices_.front();
    saveChoices_.pop_front();
    return choice;
  }

  void ShowError(const std::exception& error) override {
    log_.push_back(std::string("error: ") + error.what());
  }

 private:
  struct Reply {
    Response answer;
    Buttons buttons;
  };
  std::deque<Reply> answers_;
  std::deque<std::optional<OpenChoice>> openChoices_;
  std::deque<std::optional<std::string>> saveChoices_;
  std::vector<std::string> log_;
};

}  // namespace ozmira::testing
