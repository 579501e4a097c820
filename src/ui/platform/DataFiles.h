// Where the program finds the files it reads beside itself: the help
// collection (OzmiraPro.qhc), the language files (ozmira.DEU, ...) and the
// Internet shortcuts (*.url) of the Help menu, of which the program ships
// none. One lookup for all of them:
//
//   installed   <program folder>/../share/ozmira   (/usr/bin/ozmira reads
//               /usr/share/ozmira; the path is the install layout's, made
//               relative, so a DESTDIR or relocated install works too)
//   build tree  the program's own folder (build/src/ui), where the build puts
//               the help collection and the language files
//
// The first folder that exists wins. With QT_LOGGING_RULES="ozmira.files=true"
// every lookup is reported on standard error.
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace ozmira {

Q_DECLARE_LOGGING_CATEGORY(lcDataFiles)

// The folder of the data files, without a trailing "/".
QString DataDirectory();
// name inside DataDirectory(), whether or not it exists.
QString DataFilePath(const QString& name);
// The language file of a three-letter (or two-letter) abbreviation:
// DataFilePath("ozmira.DEU") for "DEU".
QString LanguageFilePath(const QString& abbreviation);

}  // namespace ozmira
