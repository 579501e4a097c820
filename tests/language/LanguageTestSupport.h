// What the language tests share: a folder of language files that a test
// fills with the files it wants beside the "program", a manager that looks
// there, and the user's locale of the test's choosing.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "language/LangManager.h"

namespace ozmira::testing {

// The compiled language files of the build.
inline QString BuiltLanguageFile(const QString& abbreviation) {
  return QStringLiteral(OZMIRA_LANGUAGE_DIR "/ozmira.") + abbreviation;
}

class LanguageFolder {
 public:
  // Copies the build's file of `abbreviation` in as `name` (by default
  // under its own abbreviation).
  void Add(const QString& abbreviation, const QString& as = QString()) {
    const QString target = Path(as.isEmpty() ? abbreviation : as);
    QFile::remove(target);
    QVERIFY2(QFile::copy(BuiltLanguageFile(abbreviation), target),
             qPrintable(BuiltLanguageFile(abbreviation)));
  }
  // A file that is there but is no language file.
  void AddDamaged(const QString& abbreviation) {
    QFile file(Path(abbreviation));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a translation");
  }
  QString Path(const QString& abbreviation) const {
    return folder_.filePath(QStringLiteral("ozmira.") + abbreviation);
  }
  TLangManager::FileLookup Lookup() const {
    return [this](const QString& abbreviation) { return Path(abbreviation); };
  }

 private:
  QTemporaryDir folder_;
};

// The user's locale as the C library would choose it; LC_ALL wins.
class ScopedUserLocale {
 public:
  explicit ScopedUserLocale(const QByteArray& name)
      : all_("LC_ALL", name), messages_("LC_MESSAGES", ""), lang_("LANG", "") {}

 private:
  ScopedEnvironmentVariable all_;
  ScopedEnvironmentVariable messages_;
  ScopedEnvironmentVariable lang_;
};

}  // namespace ozmira::testing
