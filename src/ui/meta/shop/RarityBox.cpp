#include "ui/meta/shop/RarityBox.h"

namespace Nivra {

void RarityBox::Refresh(const SkinRarity&) {}

}  // namespace Nivra
