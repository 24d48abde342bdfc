#include "shell/UserInfo.h"

#include "shell/Item.h"
#include "shell/Monster.h"

namespace shell {

std::shared_ptr<UserInfo> UserInfo::Create() { return std::make_shared<UserInfo>(); }

}  // namespace shell
