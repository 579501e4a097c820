#include "common/Exceptions.h"

#include "common/Translate.h"

namespace ozmira {

EInvalidOp::EInvalidOp() : Exception(translate("Common", "Invalid floating point operation")) {}

void Check(bool condition, const std::string& message, int helpContext) {
  if (!condition) throw Exception(message, helpContext);
}

void Abort() {
  throw EAbort();
}

}  // namespace ozmira
