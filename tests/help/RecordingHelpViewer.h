// A help viewer that only remembers what it was asked, installed as the
// application's viewer for the length of a test.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "common/Exceptions.h"
#include "help/HelpViewer.h"

namespace ozmira::testing {

class RecordingHelpViewer : public HelpViewer {
 public:
  RecordingHelpViewer() : previous_(SetApplicationHelpViewer(this)) {}
  ~RecordingHelpViewer() override { SetApplicationHelpViewer(previous_); }
  RecordingHelpViewer(const RecordingHelpViewer&) = delete;
  RecordingHelpViewer& operator=(const RecordingHelpViewer&) = delete;

  void ShowTopic(int topic) override { calls << QStringLiteral("topic %1").arg(topic); }
  void ShowContents() override { calls << QStringLiteral("contents"); }
  void RunMacro(const QString& macro) override {
    if (failMacros) throw Exception("Cannot open the help file");
    calls << macro;
  }
  void CloseViewer() override { calls << QStringLiteral("close"); }

  QStringList calls;
  bool failMacros = false;

 private:
  HelpViewer* previous_;
};

}  // namespace ozmira::testing
