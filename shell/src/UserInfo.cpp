#include "shell/UserInfo.h"

namespace shell {

std::shared_ptr<UserInfo> UserInfo::Create() { return std::make_shared<UserInfo>(); }

}  // namespace shell
