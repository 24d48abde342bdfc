#include "shell/UIBase.h"

#include "engine/Describe.h"

namespace shell {

void UIBase::describe(engine::TypeInfo<UIBase>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::UIBase)
