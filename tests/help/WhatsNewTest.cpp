// What's New opens once per major.minor version: the macro reaches the help
// viewer, the version is remembered under WhatNew\Version, and a failure is
// reported and leaves the page for the next start.
#include <QtTest>
#include <memory>

#include "RecordingHelpViewer.h"
#include "UiTestSupport.h"
#include "help/HelpViewer.h"
#include "help/WhatsNew.h"
#include "settings/ModuleVersionNumber.h"
#include "settings/RegIniFileKS.h"

using namespace ozmira;

class WhatsNewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    product_ = std::make_unique<testing::ScopedProduct>();
    SetApplicationHelpFile(QStringLiteral("/opt/ozmira/OzmiraPro.qhc"));
  }
  void cleanup() { product_.reset(); }

  void OncePerVersion() {
    testing::RecordingHelpViewer viewer;
    auto runVersion = [&](std::uint16_t major, std::uint16_t minor) {
      TExeFileVersion& version = product_->Product().ExeVersion();
      version.SetMajor(major);
      version.SetMinor(minor);
      version.SetRelease(6);
      version.SetBuild(9);
      viewer.calls.clear();
      ShowWhatsNew();
      return viewer.calls;
    };
    const QString macro24 =
        QStringLiteral("JumpKeyword(\"/opt/ozmira/OzmiraPro.qhc\", \"What's New in Version 2.4\")");
    QCOMPARE(runVersion(2, 4), QStringList{macro24});
    QCOMPARE(product_->Key().ReadString("WhatNew", "Version", ""), std::string("2.4"));
    QCOMPARE(runVersion(2, 4), QStringList());  // the next start shows nothing
    QCOMPARE(runVersion(2, 5),
             QStringList{QStringLiteral(
                 "JumpKeyword(\"/opt/ozmira/OzmiraPro.qhc\", \"What's New in Version 2.5\")")});
    QCOMPARE(product_->Key().ReadString("WhatNew", "Version", ""), std::string("2.5"));
  }

  void BackslashesOfTheFileBecomeSlashes() {
    QCOMPARE(
        JumpKeywordMacro(QStringLiteral("C:\\Program Files\\OzmiraPro.qhc"), QStringLiteral("K")),
        QStringLiteral("JumpKeyword(\"C:/Program Files/OzmiraPro.qhc\", \"K\")"));
    QString keyword;
    QVERIFY(ParseJumpKeywordMacro(JumpKeywordMacro(QStringLiteral("a"), WhatsNewKeyword("1.0")),
                                  &keyword));
    QCOMPARE(keyword, QStringLiteral("What's New in Version 1.0"));
    QVERIFY(!ParseJumpKeywordMacro(QStringLiteral("ExecFile(\"sh\")"), &keyword));
  }

  void AFailureIsReportedAndTheVersionNotStored() {
    testing::ScriptedMessageBoxes boxes;
    testing::RecordingHelpViewer viewer;
    viewer.failMacros = true;
    ShowWhatsNew();
    QCOMPARE(boxes.Messages(), QStringList{QStringLiteral("Cannot open the help file")});
    QCOMPARE(product_->Key().ReadString("WhatNew", "Version", "none"), std::string("none"));
  }

 private:
  std::unique_ptr<testing::ScopedProduct> product_;
};

QTEST_MAIN(WhatsNewTest)
#include "WhatsNewTest.moc"
