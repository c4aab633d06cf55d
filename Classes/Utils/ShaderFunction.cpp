/*
 * Builds a new gray shader program on each call and assigns it last, once linked.
 */
#include "Utils/ShaderFunction.h"

#include "engine/render/GLProgram.h"
#include "engine/scene/Sprite.h"

void ShaderFunction::graySprite(engine::Sprite* sprite)
{
    if (!sprite) return;
    engine::GLProgram* program = engine::GLProgram::createWithFilenames("gray.vsh", "gray.fsh");
    if (!program) return;
    // Attribute bindings take effect at linking, and uniforms can be located only after it.
    program->bindStandardAttributes();
    if (!program->link()) return;
    program->updateUniforms();
    sprite->setGLProgram(program);
}
