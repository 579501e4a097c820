// Feeds arbitrary bytes to the sectioned text file as if they were a
// document on disk, then reads every key found in it in every typed way,
// under U.S. and German regional settings.
//
// Besides the sanitizers' findings it checks that a parsed file written
// out and parsed again gives the same text: a document must survive being
// opened and saved unchanged.
//
// Built as build-fuzz/tests/fuzz/stdfile_fuzz by `make fuzz`; run it with
//   make fuzz FUZZ_TARGET=stdfile_fuzz
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/RegionalSettings.h"
#include "common/Strings.h"
#include "document/StdFile.h"
#include "document/TextEncoding.h"

namespace {

using ozmira::SameText;
using ozmira::TStdFile;

struct Name {
  std::string section;
  std::string key;
  // False for the keys of a repeated section, which lookups never reach.
  bool reachable;
};

// The section and key names of the serialised store, in order.
std::vector<Name> Names(const TStdFile& file) {
  std::vector<std::string> lines;
  file.SaveLines(lines);
  std::vector<Name> names;
  std::vector<std::string> sections;
  bool reachable = false;
  for (const std::string& line : lines) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::string section = line.substr(1, line.size() - 2);
      reachable = std::none_of(sections.begin(), sections.end(),
                               [&](const std::string& seen) { return SameText(seen, section); });
      sections.push_back(section);
      names.push_back(Name{section, "", false});  // a key that is probably missing
    } else if (size_t equals = line.find('='); equals != std::string::npos) {
      names.push_back(Name{sections.back(), line.substr(0, equals), reachable});
    }
  }
  return names;
}

void ReadEverything(const TStdFile& file) {
  volatile long double sink = 0;
  for (const auto& [section, key, reachable] : Names(file)) {
    if (reachable && !file.ValueExists(section, key)) std::abort();
    std::string text = file.ReadString(section, key, "default");
    sink = sink + static_cast<long double>(text.size());
    sink = sink + file.ReadInteger(section, key, 7);
    sink = sink + file.ReadBool(section, key, true);
    sink = sink + file.ReadFloat(section, key, 1.5L);
    sink = sink + file.ReadDate(section, key, 36335.5);
    sink = sink + file.ReadDateTime(section, key, 36335.5);
  }
  sink = sink + static_cast<int>(file.ReadAmortization(ozmira::amUSRule));
  sink = sink + static_cast<int>(file.ReadRateYear(ozmira::iy365));
  sink = sink + static_cast<int>(file.ReadDueMode(ozmira::dmShort));
  sink = sink + static_cast<int>(file.ReadWhatToCalc(ozmira::sfPayment));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TStdFile file;
  file.LoadLines(TStdFile::SplitText(bytes));

  const std::string text = file.Text();
  if (!ozmira::IsValidUtf8(text)) std::abort();
  TStdFile reparsed;
  reparsed.LoadLines(TStdFile::SplitText(text));
  if (reparsed.Text() != text) std::abort();

  {
    ozmira::ScopedRegionalSettings us(ozmira::RegionalSettings::UnitedStates());
    ReadEverything(file);
  }
  {
    ozmira::ScopedRegionalSettings germany(ozmira::RegionalSettings::Germany());
    ReadEverything(file);
  }
  return 0;
}
