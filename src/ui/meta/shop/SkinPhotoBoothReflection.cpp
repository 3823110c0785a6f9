/*
 * Lets scripts reach the photo booth through its Instance property, work with its turning speed
 * and close the current preview.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/SkinPhotoBooth.h"

namespace Nivra {

void RegisterSkinPhotoBoothType() {
    using B = SkinPhotoBooth;
    WexScript::RegisterComponent<B>("Nivra.SkinPhotoBooth")
        .Property("Instance", [] { return B::Instance(); })
        .Field("RotationSpeed", &B::RotationSpeed)
        .Method("Close3DSkin", &B::Close3DSkin);
}

}  // namespace Nivra
