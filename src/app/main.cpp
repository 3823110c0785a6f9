// Placeholder entry point until the engine's application runner exists.
#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Sorvelo");
    return 0;
}
