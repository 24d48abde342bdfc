#pragma once
// Registers the component types of the model and asset managers under the names content files use.
// Call it once the log is open, before loading content; calling it again does nothing.

namespace models::bremto {

void registerTypes();

}  // namespace models::bremto
