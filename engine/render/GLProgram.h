#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Mat4.h"

#include <GLES2/gl2.h>

#include <string>

namespace engine {

class Renderer;

/// A GLSL ES 1.00 shader program.
///
/// Every program of the engine reads its vertices through the standard attributes, bound to fixed indices:
/// "a_position" (vec4; x and y are given, in window units) at 0, "a_color" (vec4, premultiplied by its alpha) at
/// 1 and "a_texCoord" (vec2) at 2. The built-in uniforms are "u_MVPMatrix" (mat4: projection times model-view)
/// and "u_texture" (sampler2D, texture unit 0); the uniform-colour program also has "u_color" (vec4).
/// Fragment shaders get "precision mediump float;" put in front of their source unless it starts with
/// "#version". Textures hold premultiplied alpha, and everything is blended with (1, 1 - source alpha).
class GLProgram : public Ref {
public:
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr GLuint VERTEX_ATTRIB_POSITION = 0;
    static constexpr GLuint VERTEX_ATTRIB_COLOR = 1;
    static constexpr GLuint VERTEX_ATTRIB_TEX_COORD = 2;
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
    static constexpr const char* UNIFORM_NAME_TEXTURE = "u_texture";
    static constexpr const char* UNIFORM_NAME_COLOR = "u_color";

    /// The standard programs: a texture times the vertex colour (sprites, labels, particles) ...
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR = "position-texture-colour";
    /// ... the vertex colour alone (colour layers, draw nodes) ...
    static constexpr const char* SHADER_POSITION_COLOR = "position-colour";
    /// ... and one colour for every vertex, from "u_color" (lines and fans drawn by hand; points are 1 pixel).
    static constexpr const char* SHADER_POSITION_UNIFORM_COLOR = "position-uniform-colour";

    /// The current renderer's standard program called `name`; null without a renderer or for another name.
    static GLProgram* getBuiltin(const std::string& name);
    /// Makes `renderer` (null for none) the current one: the director sets the renderer it draws with.
    static void setCurrentRenderer(Renderer* renderer);

    /// A program compiled from two files found through the search paths, not yet linked: bind the attributes,
    /// then `link`. Null, with a log line naming the file, when a file is missing or does not compile.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    /// The same from sources; `name` stands for the program in log lines.
    static GLProgram* createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        const std::string& name);
    ~GLProgram() override;

    void bindAttribLocation(const std::string& attributeName, GLuint index);
    /// Binds the three standard attribute names to their indices.
    void bindStandardAttributes();
    /// Links the program; false, with a log line, when it does not link (the program then cannot be used).
    bool link();
    bool isLinked() const { return _linked; }
    /// Looks up the built-in uniforms and points "u_texture" at texture unit 0.
    void updateUniforms();

    /// Makes this the program GL draws with.
    void use();
    /// Sets "u_MVPMatrix" from the renderer's projection and the top of its model-view stack.
    void setUniformsForBuiltins(const Renderer& renderer);
    /// Sets "u_MVPMatrix" to `mvp`.
    void setMVPMatrix(const Mat4& mvp);
    GLint getUniformLocation(const std::string& name) const;
    /// The GL name of the program.
    GLuint getProgram() const { return _program; }

private:
    GLProgram() = default;
    /// Compiles both shaders; the names stand for the sources in log lines.
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& vertexName,
              const std::string& fragmentName);

    std::string _name; // both shaders, as log lines name the program
    GLuint _program = 0;
    GLuint _vertexShader = 0;
    GLuint _fragmentShader = 0;
    bool _linked = false;
    GLint _mvpLocation = -1;
};

} // namespace engine
