#pragma once

#include <cstddef>
#include <cstdint>

#include <GLES3/gl3.h>

// GL takes offsets into the bound buffers as pointers. Only the renderer's own source files include this.

inline void SetAttribute(GLuint location, GLint count, GLenum type, bool normalised, GLsizei stride,
                         std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, stride, reinterpret_cast<const void*>(offset));
}

inline void DrawTriangles(int firstIndex, int indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}
