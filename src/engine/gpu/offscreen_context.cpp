/*
 * Makes an EGL context without a surface, which draws into a framebuffer of its own, and takes
 * single pictures with it. The constructor makes the context current and leaves the framebuffer
 * bound; Finish and ReadPixels then work on whatever the calling thread has current, so they
 * belong on the thread that made the object. Capture does all of this on a new thread and hands
 * back the pixels.
 */
#include "engine/gpu/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <future>

#include "engine/base/error.h"
#include "engine/content/image.h"
#include "engine/gpu/framebuffer.h"
#include "engine/gpu/painter.h"

namespace kk::gpu {
namespace {

// It is never terminated: starting the driver is slow, and Mesa's leaks when it is unloaded.
EGLDisplay Display() {
  static const EGLDisplay display = [] {
    EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(opened, nullptr, nullptr)) Fail("no graphics driver can draw offscreen");
    return opened;
  }();
  return display;
}

void AttachBuffer(GLenum attachment, GLenum format, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

struct OffscreenContext::State {
  ~State() {
    // The constructor can throw before there is a context, and state_ is destroyed then too,
    // although ~OffscreenContext does not run.
    if (context == EGL_NO_CONTEXT) return;
    // A context that is still current would only be marked for deletion.
    if (eglGetCurrentContext() == context) eglReleaseThread();
    eglDestroyContext(Display(), context);  // with everything that was made in it
  }

  int width = 0, height = 0;
  EGLContext context = EGL_NO_CONTEXT;
};

OffscreenContext::OffscreenContext(int width, int height) : state_(new State{width, height}) {
  CheckTextureSize(width, height);
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // EGL keeps the bound API per thread, and eglCreateContext goes by it.
  eglBindAPI(EGL_OPENGL_ES_API);
  state_->context = eglCreateContext(Display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (state_->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, state_->context)) {
    Fail("cannot make an OpenGL ES 3.0 context (EGL error {:#x})", eglGetError());
  }

  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
  AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail("cannot make a framebuffer of {}x{}", width, height);
  }
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::Finish() const { gpu::Finish(); }

Bitmap OffscreenContext::ReadPixels() const {
  return gpu::ReadPixels(state_->width, state_->height);
}

Bitmap Capture(const DrawList& list) {
  // A thread has one current context, and this one's may belong to the window.
  const auto draw = [&] {
    const OffscreenContext context(list.width, list.height);
    // The temporary Painter is gone after this statement, while its context is still current.
    Painter().Paint(list);
    return context.ReadPixels();
  };
  // get() waits, so the thread can use list by reference, and it rethrows here what the drawing
  // threw.
  return std::async(std::launch::async, draw).get();
}

}  // namespace kk::gpu
