#pragma once
// Which shared dialog is open. Nothing opens `character` or `etc`; closing treats them as `non`.
#include <cstdint>

namespace shell {

enum class PublicPopUpType : int32_t { non = 0, character = 1, item = 2, monster = 3, text = 4, etc = 5 };

}  // namespace shell
