/*
 * Makes a fade whose end opacity is fixed at 255.
 */
#include "engine/actions/FadeIn.h"

#include "engine/base/Create.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createAutoreleased<FadeIn>(duration, std::uint8_t{255});
}

} // namespace engine
