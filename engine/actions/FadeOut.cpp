/*
 * Makes a fade whose end opacity is fixed at 0.
 */
#include "engine/actions/FadeOut.h"

#include "engine/base/Create.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>(duration, std::uint8_t{0});
}

} // namespace engine
