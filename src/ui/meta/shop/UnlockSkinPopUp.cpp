#include "ui/meta/shop/UnlockSkinPopUp.h"

#include "ui/meta/SkinObject.h"

namespace Nivra {

void UnlockSkinPopUp::Init(const std::shared_ptr<SkinObject>& skin) { UnlockableSkin = skin; }
void UnlockSkinPopUp::Show() { shown_ = true; }
void UnlockSkinPopUp::Hide() { shown_ = false; }

}  // namespace Nivra
