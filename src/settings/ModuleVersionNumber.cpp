#include "settings/ModuleVersionNumber.h"

#include "common/Format.h"

#ifndef OZMIRA_VERSION_MAJOR
#error "the build passes the project's version as OZMIRA_VERSION_MAJOR ... OZMIRA_VERSION_TWEAK"
#endif

namespace ozmira {

bool TModuleVersionNumber::IsNewerThan(const TModuleVersionNumber& other) const {
  return PaddedText() > other.PaddedText();
}

std::string TModuleVersionNumber::PaddedText() const {
  return Format("%5d.%5d.%5d.%5d", int{major_}, int{minor_}, int{release_}, int{build_});
}

std::string TModuleVersionNumber::Text() const {
  return Format("%d.%d.%d.%d", int{major_}, int{minor_}, int{release_}, int{build_});
}

TExeFileVersion::TExeFileVersion()
    : TModuleVersionNumber(OZMIRA_VERSION_MAJOR, OZMIRA_VERSION_MINOR, OZMIRA_VERSION_PATCH,
                           OZMIRA_VERSION_TWEAK) {}

}  // namespace ozmira
