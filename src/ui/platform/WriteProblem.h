// Why a file cannot be written, in the system's words. QDir::mkpath tells
// no reason at all, and QSaveFile often only "Unknown error" (a read-only
// folder, a file where a folder should be); the warnings about the
// desktop's folders say what is really in the way.
#pragma once

#include <QString>

namespace ozmira {

// Finds out again why filePath could not be written: creates the missing
// folders of its path one by one (what the caller wanted anyway) and tells
// the first that fails, with errno's text; "a file is in the way" for a
// file where a folder should be; else whether the folder can be written
// to. Answers fallback when nothing is found wrong.
QString WriteProblem(const QString& filePath, const QString& fallback = QString());

}  // namespace ozmira
