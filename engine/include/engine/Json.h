#pragma once
// The engine's JSON type in full, for sources that build or read JSON (headers use JsonFwd.h).
#include "engine/JsonFwd.h"

#include <nlohmann/json.hpp>
