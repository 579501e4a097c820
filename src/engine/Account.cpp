#include "engine/Account.h"

namespace ozmira {

void TAccount::Assign(const TPersistent& source) {
  if (const auto* account = dynamic_cast<const TAccount*>(&source)) {
    paid_ = account->paid_;
    opening_ = account->opening_;
    added_ = account->added_;
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace ozmira
