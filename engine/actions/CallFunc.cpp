#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    CallFunc* action = new CallFunc();
    action->_function = std::move(function);
    action->autorelease();
    return action;
}

void CallFunc::update(float)
{
    if (!_function) return;
    // The call may stop this action or destroy its target; keep the function alive until it returns.
    std::function<void()> function = _function;
    function();
}

} // namespace engine
