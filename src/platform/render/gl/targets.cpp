#include "platform/render/gl/targets.h"

#include <GLES3/gl3.h>

SmoothedTarget::~SmoothedTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void SmoothedTarget::Bind(glm::ivec2 windowSize) {
    if (windowSize != size_) {
        size_ = windowSize;
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenRenderbuffers(1, &depth_);
        }
        // Storage of a fixed size cannot be resized, only replaced.
        glDeleteTextures(1, &color_);
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
        // Smoothing reads between pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SmoothedTarget::Compose(const PixelRect& rect) {
    // Depth is of no more use: a tiled graphics card need not write it back to memory.
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!copy_) {
        copy_.emplace("smooth", "smooth", "#define FIND_EDGES\n");
        smooth_.emplace("smooth", "smooth");
    }
    glBindTexture(GL_TEXTURE_2D, color_);
    // The shaders cover the viewport, which is made the rectangle: outside it nothing is shaded at all.
    glViewport(rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);

    // The pixels on no edge are copied, and marked.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    copy_->Use();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // The others, on edges, are smoothed. With no stencil at all every pixel would go through the smoothing, slower
    // but to much the same picture.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    smooth_->Use();
    smooth_->Set("pixel", 1.0f / Vec2(size_));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}
