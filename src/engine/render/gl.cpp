/*
 * Wraps OpenGL ES objects so that a constructor creates the GL name and the destructor deletes it.
 * The objects share GL's global bindings: many methods bind their own object first and leave it
 * bound, so a call can change what the next raw GL call acts on. Shaders are compiled and linked
 * in the constructor, and framebuffers are checked there, so a failure shows up as an exception
 * before anything is drawn. Multisampled pictures pass through Blit into a single-sample
 * framebuffer, and Read takes pixels from there.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/graphics_device.h"

namespace merrodale::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr GLsizei kLogLength = 1024;

// Builds one stage and attaches it to `program`, which the caller links afterwards. The preamble
// has to come first because GLSL accepts #version only at the start; the defines follow it so that
// they can steer the source's #if lines.
void Compile(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = std::string(kPreamble).append(defines).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    // The shader is already marked for deletion, but being attached keeps its name valid for these
    // queries.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    char log[kLogLength] = {};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    throw GraphicsError(std::string("A shader does not compile: ") + log);
}

// It checks whichever framebuffer is bound, so callers bind theirs and attach everything to it
// first.
void RequireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("The graphics driver cannot draw into a framebuffer of this kind");
    }
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    Compile(id, GL_VERTEX_SHADER, defines, vertexSource);
    Compile(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    char log[kLogLength] = {};
    glGetProgramInfoLog(id, kLogLength, nullptr, log);
    throw GraphicsError(std::string("A shader does not link: ") + log);
}

Shader::~Shader() {
    glDeleteProgram(id);
}

void Shader::Use() const {
    glUseProgram(id);
}

// The location is looked up by name at each call, in this program, while the value goes to the
// program in use; the two must be the same.
void Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id, uniform), value);
}

void Shader::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(id, uniform), 1, glm::value_ptr(value));
}

// GL_FALSE means no transposing: glm stores matrices by columns, as GL expects.
void Shader::Set(const char* uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Buffer::Buffer(GLenum target) : target(target) {
    glGenBuffers(1, &id);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &id);
}

void Buffer::Bind() const {
    glBindBuffer(target, id);
}

// The buffer's whole storage is replaced, so a smaller upload also shrinks it. For an index
// buffer, the Bind also attaches it to whatever vertex array is bound at that moment.
void Buffer::Upload(const void* data, size_t bytes, GLenum usage) {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
}

VertexArray::VertexArray() {
    glGenVertexArrays(1, &id);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &id);
}

void VertexArray::Bind() const {
    glBindVertexArray(id);
}

void VertexArray::Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset,
                            bool perInstance) const {
    // GL records the buffer now bound to GL_ARRAY_BUFFER together with the attribute. Bind the
    // right vertex buffer before this call; binding another one afterwards does not change this
    // attribute.
    Bind();
    glEnableVertexAttribArray(location);
    // Integers are normalised, so an unsigned byte of 255 reaches the shader as 1.0, while floats
    // pass unchanged. With a buffer bound, the last argument is a byte offset, despite its pointer
    // type.
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves to the next element once per instance; 0 moves on with each vertex.
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

Texture::Texture(glm::ivec2 size, Format format) : size(size) {
    glGenTextures(1, &id);
    Bind();
    // This storage is immutable and has a single level: texels can be replaced later, but not the
    // size or the format.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::kColor ? GL_RGBA8 : GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::kDepth) {
        // Sampling through a sampler2DShadow then yields the result of a comparison, passing where
        // the reference depth is at most the stored one. ES 3 also needs this mode for linear
        // filtering of a depth texture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards. Upload and SetSmoothing bind to unit 0, so they replace
    // the texture that was there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::SetSmoothing(bool smooth) const {
    Bind();
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::Upload(const Bitmap& bitmap, glm::ivec2 corner) {
    Bind();
    // The bitmap must fit, or GL reports an error and copies nothing: one 16 wide at corner.x 8
    // needs a texture at least 24 wide.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size) {
    glGenFramebuffers(1, &id);
    // The new framebuffer stays bound after construction, but the viewport is left alone until
    // Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glGenRenderbuffers(2, renderbuffers);
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // A count of 0 asks for ordinary storage without multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (samples > 1) attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireComplete();
}

Framebuffer::Framebuffer(const Texture& depth) : size(depth.Size()) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    // With no colour attachment, both drawing and reading of colour are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    RequireComplete();
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(2, renderbuffers);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
    Blit(other.id);
}

void Framebuffer::CopyToWindow() const {
    Blit(0);
}

void Framebuffer::Blit(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Colour alone is copied. Resolving samples in ES 3 requires equal source and destination
    // rectangles, hence no scaling. An enabled scissor test would clip the copy.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Rejoins the read and draw targets, which were split above, so that later calls see one
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, size.x, size.y);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(size.x, size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, so rows are swapped end for end. With 5 rows, 0 trades
    // with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

}  // namespace merrodale::gl
