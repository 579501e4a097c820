// Small string and path helpers shared by every layer.
#pragma once

#include <cstddef>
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

// A text of a document (the borrower's name, an address, a note, a file
// name) as the windows and the printouts show it; the document keeps the
// text as it was stored. From UTF-8 (a byte that is not, is U+FFFD):
//   - control characters go: C0 and C1 controls and DEL (a tab, a line or
//     paragraph break becomes a space, or with keepLineBreaks a line break
//     stays), the bidirectional embeddings, overrides, isolates and marks
//     (U+061C, U+200E-U+200F, U+202A-U+202E, U+2066-U+2069), U+FEFF and
//     the interlinear annotation marks, which would reorder or hide what
//     is printed around them;
//   - at most kMostCombiningMarks combining marks stay on one letter;
//   - the text is cut after limit characters, with "..." (one character)
//     added: longer than any form shows, and a huge name costs no more.
constexpr std::size_t kDisplayTextLimit = 1000;
constexpr int kMostCombiningMarks = 4;
std::string DisplayText(const std::string& text, std::size_t limit = kDisplayTextLimit,
                        bool keepLineBreaks = false);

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
