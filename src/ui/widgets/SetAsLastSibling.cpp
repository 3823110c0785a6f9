/*
 * Moves the object in Awake and, if asked, once more in Start.
 */
#include "ui/widgets/SetAsLastSibling.h"

#include "engine/scene/Transform.h"

namespace Nivra {

void SetAsLastSibling::Awake() { transform()->SetAsLastSibling(); }

void SetAsLastSibling::Start() {
    // Covers siblings that were added after Awake.
    if (AtStart) transform()->SetAsLastSibling();
}

}  // namespace Nivra
