// Helper process for the sharing tests: another instance of the program
// that holds a document open.
//
//   document_holder FILE [USER]
//
// With USER (when started as root) it first becomes that user, so that the
// lock file names somebody else. It opens FILE with a document manager and
// prints one line: "owner", "copy" or "read-only", a blank and the user
// name it would write into a lock file. Then it obeys one command per line
// on standard input:
//
//   save TEXT    the document's content becomes TEXT, saved in place;
//                answers "saved" (or "failed: MESSAGE")
//
// At the end of its input it closes the document and ends with status 0.
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "common/Exceptions.h"
#include "common/Strings.h"
#include "document/DocManager.h"

namespace {

bool BecomeUser(const std::string& name) {
  const passwd* user = ::getpwnam(name.c_str());
  return user != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(user->pw_gid) == 0 &&
         ::setuid(user->pw_uid) == 0;
}

const char* AccessName(const ozmira::TLockedFile& file) {
  if (file.IsOwner()) return "owner";
  if (file.IsCopy()) return "copy";
  if (file.IsReadOnly()) return "read-only";
  return "closed";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: document_holder FILE [USER]\n");
    return 2;
  }
  if (argc == 3 && !BecomeUser(argv[2])) {
    std::fprintf(stderr, "document_holder: cannot become %s\n", argv[2]);
    return 2;
  }
  try {
    std::string content;
    ozmira::TDocManager manager;
    manager.SetOnSaveDocument([&](ozmira::TDocManager&, int handle, const std::string&) {
      if (::write(handle, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        throw ozmira::Exception("write failed");
      }
    });
    manager.OpenFile(argv[1]);
    std::cout << AccessName(manager.CurrentFile()) << ' ' << ozmira::CurrentUserName() << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
      if (line.rfind("save ", 0) != 0) {
        std::cout << "failed: unknown command" << std::endl;
        continue;
      }
      content = line.substr(5);
      try {
        manager.SaveDocument();
        std::cout << "saved" << std::endl;
      } catch (const std::exception& e) {
        std::cout << "failed: " << e.what() << std::endl;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "document_holder: %s\n", e.what());
    return 1;
  }
  return 0;
}
