#include "shell/UserInfo.h"

std::shared_ptr<UserInfo> UserInfo::Create() { return std::make_shared<UserInfo>(); }
