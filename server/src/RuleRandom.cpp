/*
 * Draws random numbers from the engine's "server-rules" stream, which both methods share.
 */
#include "server/RuleRandom.h"

#include "engine/Random.h"

namespace server {

float RuleRandom::roll() { return engine::Random::stream("server-rules").value(); }
int RuleRandom::range(int a, int b) { return engine::Random::stream("server-rules").range(a, b); }

}  // namespace server
