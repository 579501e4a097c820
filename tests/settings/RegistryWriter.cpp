// Helper process for the sharing test: waits until the go file exists, then
// writes count values named prefix0, prefix1, ... to the store that
// OZMIRA_REGISTRY names, each write its own transaction, some of them into
// keys that the other writer is creating at the same moment.
//
//   registry_writer GO_FILE PREFIX COUNT
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "settings/RegIniFileKS.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: registry_writer GO_FILE PREFIX COUNT\n");
    return 2;
  }
  const std::filesystem::path go = argv[1];
  const std::string prefix = argv[2];
  const int count = std::stoi(argv[3]);
  while (!std::filesystem::exists(go)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  try {
    ozmira::TRegIniFileKS ini("Software\\Race");
    for (int i = 0; i < count; ++i) {
      std::string name = prefix + std::to_string(i);
      ini.WriteInteger("Shared", name, i);
      ini.WriteString("Key" + std::to_string(i % 10), name, name);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "registry_writer: %s\n", e.what());
    return 1;
  }
  return 0;
}
