#include "ui/meta/chestroom/ChestRoom.h"

namespace Nivra {

void ChestRoom::Show() { shown_ = true; }

}  // namespace Nivra
