/*
 * Registers the hand with the script layer; Instance goes through a lambda, so each read asks for
 * the current hand.
 */
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/TutoHand.h"

namespace Nivra {

void RegisterTutoHandType() {
    using H = TutoHand;
    WexScript::RegisterComponent<H>("Nivra.TutoHand")
        .Property("Instance", [] { return H::Instance(); })
        .Method("ShowTutoHand", &H::ShowTutoHand)
        .Method("HandShown", &H::HandShown);
}

}  // namespace Nivra
