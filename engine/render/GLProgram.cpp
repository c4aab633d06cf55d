/*
 * Builds shader programs in stages and feeds them their uniforms. A create function compiles both
 * shaders and attaches them; the caller then binds attribute names, links, and looks up the
 * uniforms, in that order, because GL applies attribute bindings at link time and assigns uniform
 * locations there. The linked flag gates later use: an unlinked program ignores use() and reports
 * -1 for its uniforms. The built-in programs come from whichever renderer was last set as current,
 * held here as a plain pointer.
 */
#include "engine/render/GLProgram.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

namespace {

Renderer* s_currentRenderer = nullptr;

/// The first lines of a GL info log, joined so that a failure stays one log line.
std::string oneLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0' || text.back() == ' ')) text.pop_back();
    // Only line breaks inside the text are left by now, so "a\nb\n" comes out as "a b".
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

GLuint compile(GLenum type, const std::string& source, const std::string& name)
{
    std::string text = source;
    if (type == GL_FRAGMENT_SHADER && text.rfind("#version", 0) != 0) text = "precision mediump float;\n" + text;
    GLuint shader = glCreateShader(type);
    if (!shader) {
        log("GLProgram: cannot create a shader for '%s' (no GL context?)", name.c_str());
        return 0;
    }
    const char* sources[] = {text.c_str()};
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating zero. With no info log the buffer is still
        // one zero byte, so it always reads as a C string.
        std::vector<char> info(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log("GLProgram: '%s' does not compile: %s", name.c_str(), oneLine(info.data()).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLProgram* GLProgram::getBuiltin(const std::string& name)
{
    return s_currentRenderer ? s_currentRenderer->getProgram(name) : nullptr;
}

void GLProgram::setCurrentRenderer(Renderer* renderer)
{
    s_currentRenderer = renderer;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string* names[] = {&vertexFile, &fragmentFile};
    std::string sources[2];
    for (int i = 0; i < 2; ++i) {
        std::string path = files->fullPathForFilename(*names[i]);
        if (!path.empty()) sources[i] = files->getStringFromFile(path);
        // An empty file and one that is not found end alike here; the vertex file is tried first.
        if (sources[i].empty()) {
            log("GLProgram: no shader source in '%s'", names[i]->c_str());
            return nullptr;
        }
    }
    auto* program = new GLProgram();
    if (!program->init(sources[0], sources[1], vertexFile, fragmentFile)) {
        // init leaves its partial work in place on failure; the destructor deletes whichever GL
        // objects were made.
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        const std::string& name)
{
    auto* program = new GLProgram();
    if (!program->init(vertexSource, fragmentSource, name + " (vertex shader)", name + " (fragment shader)")) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& vertexName, const std::string& fragmentName)
{
    // The inner quotes pair with those around '%s' in the link message: a.vert and a.frag are
    // logged as 'a.vert' + 'a.frag'.
    _name = vertexName + "' + '" + fragmentName;
    _vertexShader = compile(GL_VERTEX_SHADER, vertexSource, vertexName);
    if (!_vertexShader) return false;
    _fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentName);
    if (!_fragmentShader) return false;
    _program = glCreateProgram();
    glAttachShader(_program, _vertexShader);
    glAttachShader(_program, _fragmentShader);
    return true;
}

GLProgram::~GLProgram()
{
    // A name is still 0 if init stopped before making that object.
    if (_program) glDeleteProgram(_program);
    if (_vertexShader) glDeleteShader(_vertexShader);
    if (_fragmentShader) glDeleteShader(_fragmentShader);
}

void GLProgram::bindAttribLocation(const std::string& attributeName, GLuint index)
{
    // Takes effect at the next link; a program already linked keeps its old indices until then.
    glBindAttribLocation(_program, index, attributeName.c_str());
}

void GLProgram::bindStandardAttributes()
{
    bindAttribLocation(ATTRIBUTE_NAME_POSITION, VERTEX_ATTRIB_POSITION);
    bindAttribLocation(ATTRIBUTE_NAME_COLOR, VERTEX_ATTRIB_COLOR);
    bindAttribLocation(ATTRIBUTE_NAME_TEX_COORD, VERTEX_ATTRIB_TEX_COORD);
}

bool GLProgram::link()
{
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _linked = linked == GL_TRUE;
    if (!_linked) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> info(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(_program, static_cast<GLsizei>(info.size()), nullptr, info.data());
        log("GLProgram: '%s' does not link: %s", _name.c_str(), oneLine(info.data()).c_str());
    }
    return _linked;
}

void GLProgram::updateUniforms()
{
    if (!_linked) return;
    _mvpLocation = glGetUniformLocation(_program, UNIFORM_NAME_MVP_MATRIX);
    GLint texture = glGetUniformLocation(_program, UNIFORM_NAME_TEXTURE);
    if (texture >= 0) {
        // glUniform1i writes to the program in use, so this one must be made current first, and it
        // stays current afterwards. The value is kept in the program, so it need not be set for
        // each draw.
        glUseProgram(_program);
        glUniform1i(texture, 0);
    }
}

void GLProgram::use()
{
    if (_linked) glUseProgram(_program);
}

void GLProgram::setUniformsForBuiltins(const Renderer& renderer)
{
    // The model-view matrix is on the right, so it acts on a vertex before the projection does.
    setMVPMatrix(renderer.getProjection() * renderer.getMatrix());
}

void GLProgram::setMVPMatrix(const Mat4& mvp)
{
    // Writes to the program in use, so call use() on this one first. The location is -1 until
    // updateUniforms finds the uniform. Mat4 is already column-major, so no transpose is asked
    // for.
    if (_mvpLocation >= 0) glUniformMatrix4fv(_mvpLocation, 1, GL_FALSE, mvp.m);
}

GLint GLProgram::getUniformLocation(const std::string& name) const
{
    return _linked ? glGetUniformLocation(_program, name.c_str()) : -1;
}

} // namespace engine
