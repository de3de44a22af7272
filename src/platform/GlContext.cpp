#include "platform/GlContext.h"

#include <SDL.h>

#include "platform/DrawableSize.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace karvo {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer only scans libraries that are still loaded when the process ends. SDL unloads the
// GL driver at shutdown, and everything the driver still holds then shows up as a leak in an
// unknown module. Sanitizer builds keep every library loaded once a context exists, so the
// driver's memory stays reachable and the suppressions in tests/lsan.supp can name the rest.
void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          (void)dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLoadedLibraries() {}
#endif

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options) {
  std::unique_ptr<GlContext> context(new GlContext());
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw GlContextError(std::string("Could not start the video system: ") + SDL_GetError());
    context->ownsVideo_ = true;
  }
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | (options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.HighDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.FullScreenDesktop) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  context->window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.Width, options.Height, flags);
  if (!context->window_) throw GlContextError(std::string("Could not create the window: ") + SDL_GetError());
  context->context_ = SDL_GL_CreateContext(context->window_);
  if (!context->context_)
    throw GlContextError(std::string("Could not create an OpenGL 3.3 context: ") + SDL_GetError());
  context->MakeCurrent();
  context->SetVSync(options.VSync);
  context->probe_ = std::make_unique<TDrawableSizeProbe>(context->window_);
  context->RefreshDrawableSize();
  KeepLoadedLibraries();
  return context;
}

GlContext::GlContext() = default;

GlContext::~GlContext() {
  probe_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GlContext::Swap() { SDL_GL_SwapWindow(window_); }

void GlContext::DrawableSize(int& width, int& height) const {
  width = drawableWidth_;
  height = drawableHeight_;
}

void GlContext::RefreshDrawableSize() {
  if (probe_ && probe_->Query(drawableWidth_, drawableHeight_)) return;
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

void GlContext::PixelRatio(double& x, double& y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  x = ww > 0 && dw > 0 ? static_cast<double>(dw) / ww : 1.0;
  y = wh > 0 && dh > 0 ? static_cast<double>(dh) / wh : 1.0;
}

void GlContext::SetVSync(bool on) {
  // Adaptive vsync where offered, else plain; failure to set it is harmless.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace karvo
