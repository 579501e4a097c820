#include "app/RecentFiles.h"

#include "common/Strings.h"

namespace ozmira {

namespace {
constexpr const char* kRecentFilesSection = "Recent files";
}  // namespace

RecentFileList::RecentFileList(const std::string& productKeyPath)
    : strings_(productKeyPath, kRecentFilesSection) {}

int RecentFileList::Count() {
  return strings_.Count();
}

std::string RecentFileList::Get(int index) {
  return strings_.Get(index);
}

std::vector<std::string> RecentFileList::Files() {
  std::vector<std::string> files;
  const int count = strings_.Count();
  for (int index = 0; index < count; ++index) files.push_back(strings_.Get(index));
  return files;
}

void RecentFileList::Add(const std::string& fileName) {
  const std::string wanted = DisplayPath(fileName);
  const int count = strings_.Count();
  for (int index = 0; index < count; ++index) {
    if (DisplayPath(strings_.Get(index)) != wanted) continue;
    if (index == 0) return;
    strings_.Delete(index);
    break;
  }
  strings_.Insert(0, fileName);
  while (strings_.Count() > kMaxCount) strings_.Delete(strings_.Count() - 1);
}

}  // namespace ozmira
