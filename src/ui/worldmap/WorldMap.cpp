#include "ui/worldmap/WorldMap.h"

namespace Nivra {

void WorldMap::Show(bool fromEnd) {
    shown_ = true;
    Refresh(fromEnd);
}
void WorldMap::Refresh(bool) {}
void WorldMap::Close() { shown_ = false; }

}  // namespace Nivra
