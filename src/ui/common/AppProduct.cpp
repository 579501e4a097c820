#include "ui/common/AppProduct.h"

#include <utility>

namespace ozmira {

namespace {
TProductInformation*& Current() {
  static TProductInformation* product = nullptr;
  return product;
}
}  // namespace

TProductInformation* ApplicationProduct() {
  return Current();
}

TProductInformation* SetApplicationProduct(TProductInformation* product) {
  return std::exchange(Current(), product);
}

}  // namespace ozmira
