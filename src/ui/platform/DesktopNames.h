// The names the desktop knows the program and its documents by. They come
// from the build (cmake/Identity.cmake), which names the system-wide files of
// the package after them too: what the program registers for one user and
// what the package installs are one desktop entry and one MIME type.
#pragma once

#include <QIcon>
#include <QString>

namespace ozmira {

// "ozmira": the program's file name, and the stem of its language files.
QString ProgramName();
// The desktop entry's id ("com.kestrune.Ozmira"): the entry is
// "<id>.desktop", the MIME package "<id>.xml", the icon "<id>".
QString DesktopEntryId();
// The type of loan documents (*.ozp), the one the program opens.
QString DocumentMimeType();
// The folder of the data files as seen from the installed program's folder
// ("../share/ozmira").
QString DataDirectoryFromProgram();

// The program's icon, as the icon theme has it (embedded in the program).
QIcon ProgramIcon();

// The desktop entry and the MIME package exactly as the package installs
// them (embedded in the program).
QByteArray SystemDesktopEntry();
QByteArray MimePackage();

}  // namespace ozmira
