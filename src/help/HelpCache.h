// Where the help engine may write. The manual is installed read-only for
// every user but root, yet Qt's help engine writes: its filter tables into
// the collection and its full-text index into a folder beside it. So the
// engine works on a copy of the collection (and its documentation files)
// in the user's cache, $XDG_CACHE_HOME/ozmira/help (~/.cache when unset),
// one folder per shipped collection, made again whenever the shipped files
// change (their names, sizes and times are kept beside the copy).
#pragma once

#include <QString>

namespace ozmira {

// The writable copy of the collection shipped at shippedCollection, made
// or remade when needed; empty when the cache cannot be written (the
// caller then opens the shipped collection read-only, without a search).
QString WritableHelpCollection(const QString& shippedCollection);

// The folder that holds the copies.
QString HelpCacheFolder();

}  // namespace ozmira
