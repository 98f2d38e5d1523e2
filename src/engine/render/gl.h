#pragma once

// Thin owners of OpenGL ES 3 objects. They may be made, used and destroyed only while a GraphicsDevice is active, so
// they belong to the services that draw and never to components. Failures throw GraphicsError.

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace merrodale::gl {

class NonCopyable {
public:
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

/// A linked program. The version and precision lines are put in front of both sources, followed by `defines`. The
/// setters act on the program in use and ignore a uniform that the compiler has dropped.
class Shader : NonCopyable {
public:
    Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Shader();

    void Use() const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat3& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GLuint id = 0;
};

/// Vertices or indices. An index buffer is remembered by the vertex array that is bound when it is.
class Buffer : NonCopyable {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);
    ~Buffer();

    void Bind() const;
    void Upload(const void* data, size_t bytes, GLenum usage);

    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage) {
        Upload(items.data(), items.size() * sizeof(T), usage);
    }

private:
    GLenum target;
    GLuint id = 0;
};

/// The layout of a mesh's vertex buffers.
class VertexArray : NonCopyable {
public:
    VertexArray();
    ~VertexArray();

    void Bind() const;
    /// Feeds a shader location from the bound vertex buffer. Integer types arrive as floats in 0..1 or -1..1.
    void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset,
                   bool perInstance = false) const;

private:
    GLuint id = 0;
};

/// A smoothly filtered picture, clamped at its edges. A depth texture is set up for shadow comparisons.
class Texture : NonCopyable {
public:
    enum class Format { kColor, kDepth };

    explicit Texture(glm::ivec2 size, Format format = Format::kColor);
    ~Texture();

    void Bind(int unit = 0) const;
    /// Whether a sample blends the four nearest texels, or takes the nearest alone. Blending is the default.
    void SetSmoothing(bool smooth) const;
    /// The bitmap's first row lands in the texture's row `corner.y`, so v grows downwards through the picture.
    void Upload(const Bitmap& bitmap, glm::ivec2 corner = {0, 0});

    GLuint Id() const { return id; }
    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size;
    GLuint id = 0;
};

/// Something to draw into.
class Framebuffer : NonCopyable {
public:
    /// Multisampled colour and depth to draw models in; with one sample, colour alone to resolve them into.
    Framebuffer(glm::ivec2 size, int samples);
    /// Depth alone, written into a depth texture that outlives the framebuffer.
    explicit Framebuffer(const Texture& depth);
    ~Framebuffer();

    /// Makes it the target and sets the viewport to cover it.
    void Bind() const;
    /// Both resolve multisampling, and leave the destination bound. The sizes must match.
    void CopyTo(const Framebuffer& other) const;
    void CopyToWindow() const;
    /// Not for a multisampled framebuffer.
    Bitmap Read() const;

    glm::ivec2 Size() const { return size; }

private:
    void Blit(GLuint destination) const;

    glm::ivec2 size;
    GLuint id = 0;
    GLuint renderbuffers[2] = {};
};

}  // namespace merrodale::gl
