// Four-part version numbers (Major.Minor.Release.Build) and the version of
// the running program.
#pragma once

#include <cstdint>
#include <string>

namespace ozmira {

class TModuleVersionNumber {
 public:
  TModuleVersionNumber() = default;
  TModuleVersionNumber(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                       std::uint16_t build)
      : major_(major), minor_(minor), release_(release), build_(build) {}

  std::uint16_t Major() const { return major_; }
  std::uint16_t Minor() const { return minor_; }
  std::uint16_t Release() const { return release_; }
  std::uint16_t Build() const { return build_; }
  void SetMajor(std::uint16_t value) { major_ = value; }
  void SetMinor(std::uint16_t value) { minor_ = value; }
  void SetRelease(std::uint16_t value) { release_ = value; }
  void SetBuild(std::uint16_t value) { build_ = value; }

  // Compares the texts "%5d.%5d.%5d.%5d" byte by byte. Every part fits in
  // five places, so this is the numeric order of the parts from Major to
  // Build: 2.4.10.0 is newer than 2.4.9.0.
  bool IsNewerThan(const TModuleVersionNumber& other) const;

  // "Major.Minor.Release.Build".
  std::string Text() const;

 private:
  std::string PaddedText() const;

  std::uint16_t major_ = 0;
  std::uint16_t minor_ = 0;
  std::uint16_t release_ = 0;
  std::uint16_t build_ = 0;
};

// The version of the running program: the four-part version of the build
// project, compiled in.
class TExeFileVersion : public TModuleVersionNumber {
 public:
  TExeFileVersion();
};

}  // namespace ozmira
