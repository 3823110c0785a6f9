/*
 * Stamps each newly constructed save with the current UTC time.
 */
#include "frame/GenericSaveBase.h"

namespace Nivra {

GenericSaveBase::GenericSaveBase() : InstallTime(engine::DateTime::UtcNow()) {}

}  // namespace Nivra
