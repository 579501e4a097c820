// The restart after a session end. When the session manager asks the
// program to save its state before the session ends, the main window writes
// an XDG autostart entry under $XDG_CONFIG_HOME/autostart (~/.config) that
// opens its document once at the next login; the next start of the program
// removes it.
//
// The main window connects these at its creation:
//   RemoveRestartEntries();   // a start after a session end: the entry is spent
//   InstallSessionRestart(this, <what to do with unsaved edits>,
//                         [this] { return <the document's path, as bytes>; });
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

namespace ozmira {

// Writes the entry that starts programPath with document (a path in the
// file system's bytes, which the program is given back exactly) at the next
// login; an empty document (a loan never saved) starts the program without
// one.
// One entry per document, named "<id>-restart-<hash of the path>.desktop";
// an entry this run wrote earlier for another document is removed, so a
// cancelled logout followed by a Save As leaves one entry. Answers the
// entry's path, or an empty text when it could not be written (a warning
// on standard error).
QString WriteRestartEntry(const QByteArray& document, const QString& programPath);
// WriteRestartEntry for the running program.
QString WriteRestartEntry(const QByteArray& document);

// Removes every restart entry an earlier session left; answers how many.
int RemoveRestartEntries();

// What the window does with its unsaved edits on the commit request; it may
// ask the user only when interactionAllowed() says so (which waits for the
// session manager's leave). Answers false to cancel the session's end.
using SessionCommitHandler = std::function<bool(const std::function<bool()>& interactionAllowed)>;

// On the session manager's commit request (QGuiApplication::commitDataRequest,
// for as long as context lives): first commitEdits; when it cancels, the
// session manager is told so and nothing else happens. Otherwise writes the
// restart entry of currentDocument() and tells the session manager not to
// restart the program itself, so that it starts once, with its document.
void InstallSessionRestart(QObject* context, SessionCommitHandler commitEdits,
                           std::function<QByteArray()> currentDocument);

}  // namespace ozmira
