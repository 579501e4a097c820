// The registration of loan documents with the desktop, for the user running
// the program: a desktop entry that opens *.ozp with this program and a
// shared-mime-info package that defines the type, under $XDG_DATA_HOME
// (~/.local/share):
//
//   applications/<id>.desktop      the package's entry, Exec naming the
//                                  running program by its full path
//   mime/packages/<id>.xml         the package's MIME package as it stands
//
// Their names and content are those of the system-wide files of the package
// (DesktopNames.h), so a user's registration stands in for the package's
// entry instead of adding a second one. Each file is written only when its
// content differs, and only then is update-desktop-database or
// update-mime-database run on its folder (when installed; found on PATH).
// The main window registers at its creation.
#pragma once

#include <QByteArray>
#include <QString>

namespace ozmira {

struct FileTypeRegistration {
  bool desktopEntryWritten = false;
  bool mimePackageWritten = false;
};

// Never fails: a file that cannot be written, or an update tool that fails,
// is reported as a warning on standard error and the program goes on.
FileTypeRegistration RegisterFileType(const QString& programPath);
// RegisterFileType for the running program.
FileTypeRegistration RegisterFileType();

// The per-user desktop entry: the package's, with Exec and TryExec naming
// programPath.
QByteArray UserDesktopEntry(const QString& programPath);

}  // namespace ozmira
