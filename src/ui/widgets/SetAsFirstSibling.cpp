/*
 * Moves the object once, in Awake; siblings reordered later can displace it.
 */
#include "ui/widgets/SetAsFirstSibling.h"

#include "engine/scene/Transform.h"

namespace Nivra {

void SetAsFirstSibling::Awake() { transform()->SetAsFirstSibling(); }

}  // namespace Nivra
