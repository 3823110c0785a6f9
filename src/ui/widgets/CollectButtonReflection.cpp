/*
 * Publishes the collect button and the enum of its looks to live scripts.
 */
#include "script/live/ComponentReflection.h"
#include "ui/widgets/CollectButton.h"

namespace Nivra {

void RegisterCollectButtonType() {
    engine::reflect::RegisterEnum<CollectButtonType>("Nivra.CollectButtonType")
        .EnumValue("Classic", CollectButtonType::Classic)
        .EnumValue("Ad", CollectButtonType::Ad)
        .EnumValue("ChestRoom", CollectButtonType::ChestRoom);
    using B = CollectButton;
    // Writing Type from a script changes just the field; the child objects switch only through
    // Show and Hide.
    WexScript::RegisterComponent<B, CustomButton>("Nivra.CollectButton")
        .Field("Type", &B::Type)
        .Method("Show", &B::Show)
        .Method("Hide", &B::Hide);
}

}  // namespace Nivra
