/*
 * Registers SpriteBook for scripts with its delay, its picture name and the methods that load,
 * show and release a strip.
 */
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/SpriteBook.h"

namespace Nivra {

void RegisterSpriteBookType() {
    using S = SpriteBook;
    WexScript::RegisterComponent<S>("Nivra.SpriteBook")
        .Field("DelayBewteenSprites", &S::DelayBewteenSprites)
        .Field("_currentTuto", &S::_currentTuto)
        .Method("PrepareTuto", &S::PrepareTuto)
        .Method("ShowTuto", &S::ShowTuto)
        .Method("DestroyTexture", &S::DestroyTexture);
}

}  // namespace Nivra
