// Small string and path helpers shared by every layer.
#pragma once

#include <string>

namespace ozmira {

// Every occurrence of pattern replaced; the search restarts at the beginning
// after each replacement ("aaaa", "aa", "a" gives "a"). When the replacement
// contains the pattern the search goes on after it instead, so it ends.
std::string ReplaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement);
std::string RepeatText(const std::string& text, int count);
// a, then the separator only when both are non-empty, then b.
std::string JoinNonEmpty(const std::string& a, const std::string& separator, const std::string& b);
std::string Trim(const std::string& text);
std::string LowerCase(std::string text);
// ASCII case-insensitive comparisons (names, keys, display texts).
bool SameText(const std::string& a, const std::string& b);
int CompareText(const std::string& a, const std::string& b);

// The file-name part of a path, cut before its first ".".
std::string FileNameWithoutExt(const std::string& path);
std::string ExtractFileName(const std::string& path);
std::string ExtractFilePath(const std::string& path);  // with its trailing "/"
std::string ExtractFileExt(const std::string& path);   // with its ".", or empty
// The path followed by "/" unless it is empty or already ends with one.
std::string WithTrailingPathDelimiter(const std::string& path);
// The folder of the running program, with its trailing delimiter.
std::string ProgramDirectory();
// The canonical absolute path; the expanded absolute path when the file
// does not exist.
std::string DisplayPath(const std::string& fileName);
// The login name, or the translated "unknown user".
std::string CurrentUserName();

}  // namespace ozmira
