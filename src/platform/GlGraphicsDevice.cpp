/*
 * Draws batches of textured, coloured quads with OpenGL 3.3 and shows the result in the window.
 * BeginFrame chooses the target, either an off-screen surface or the window itself, Draw changes
 * only the GL state that differs and streams the vertices through a ring buffer, and EndFrame
 * scales the surface into the window or just swaps. Impl holds the GL objects together with notes
 * of what is bound, and those notes must match GL or Draw skips a change it needs. Calls to Draw
 * and Clear belong between BeginFrame and EndFrame, with the context current.
 */
#include "platform/GlGraphicsDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>

#include "platform/GlContext.h"
#include "platform/GlFunctions.h"

namespace karvo {

namespace {

// A quad from x = 0 to 10 gets its edges at 0.5 and 10.5 in GL units, on the centres of pixels 0
// and 10. By the edge rule below it covers pixels 0 to 9, exactly ten.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform vec2 uSurfaceSize;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
  // Game pixels have their centres on whole numbers; GL's sit half a pixel further on. Game row r
  // is GL row r (the surface is upside down in GL terms), so the edge rule that drops a quad's
  // right and bottom edges when they run through pixel centres matches the game's.
  vec2 p = (aPosition + 0.5) / uSurfaceSize;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
  vTexCoord = aTexCoord;
  vColor = aColor;
}
)";

// Texel and vertex colour are multiplied channel by channel, alpha included, so a vertex colour of
// 255 in all four leaves the texel as it is and a lower alpha fades it.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vTexCoord) * vColor; }
)";

constexpr int kQuadsPerChunk = 16384;                 // one index buffer covers this many quads
constexpr GLsizeiptr kStreamBytes = 4 * 1024 * 1024;  // ring of vertex data, orphaned when full

GLenum GlFactor(TBlendFactor f) {
  switch (f) {
    case TBlendFactor::Zero:
      return GL_ZERO;
    case TBlendFactor::One:
      return GL_ONE;
    case TBlendFactor::SrcColor:
      return GL_SRC_COLOR;
    case TBlendFactor::OneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case TBlendFactor::SrcAlpha:
      return GL_SRC_ALPHA;
    case TBlendFactor::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case TBlendFactor::DstColor:
      return GL_DST_COLOR;
    case TBlendFactor::OneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
  }
  // Reached only by a value outside the enum, since each case above returns.
  return GL_ONE;
}

}  // namespace

struct GlGraphicsDevice::Impl {
  // Held by reference, so the context must outlive the device; TSdlGameWindow resets its device
  // first for that reason.
  GlContext& context;
  GlFunctions gl;
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  GLuint samplers[2] = {0, 0};  // point, linear
  GLuint framebuffer = 0, colorBuffer = 0;
  GLint surfaceSizeUniform = -1;
  GLint maxTextureSize = 0;
  int surfaceWidth = 0, surfaceHeight = 0;
  // Set by SetOutputSize. While either is 0 or less, the context's own drawable size is used
  // instead.
  int outputWidth = 0, outputHeight = 0;
  // The next free byte in the vertex ring. It stays a multiple of sizeof(TVertex), which DrawChunk
  // needs to turn it into a vertex number.
  GLintptr streamOffset = 0;
  GLsync previousFrame = nullptr;
  // glClipControl (GL 4.5, ARB_clip_control), when the context has it: with the window's origin
  // set to its upper left, a frame drawn straight into the window lands the right way up, with
  // the same rasterizing as in the surface's framebuffer.
  using ClipControlProc = void(APIENTRY*)(GLenum, GLenum);
  ClipControlProc clipControl = nullptr;
  bool upperLeft = false;
  // This frame goes straight into the window (see PresentDirect); the last one went there and
  // has been swapped away, so there is nothing left to read back.
  bool direct = false;
  bool swappedAway = false;
  // State last given to GL, so runs with the same state change nothing.
  int boundBlend = -1;
  // -1 matches neither sampler index, so the first Draw is sure to bind one.
  int boundFilter = -1;
  // CreateTexture, UpdateTexture and DestroyTexture also change the binding and must keep this in
  // step.
  GLuint boundTexture = 0;

  explicit Impl(GlContext& c) : context(c) {}

  GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      // Zeroed, so the message is an empty string if GL writes no log.
      char log[1024] = {};
      gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
      gl.DeleteShader(shader);
      throw GlContextError(std::string("Could not compile the sprite shader: ") + log);
    }
    return shader;
  }

  void BuildProgram() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
      throw GlContextError(std::string("Could not link the sprite shader: ") + log);
    }
    // Uniform calls act on the program in use, so this must come before them, and before
    // ResizeSurface, which sets uSurfaceSize.
    gl.UseProgram(program);
    // Texture unit 0 is the one the constructor makes active and the one Draw binds its samplers
    // to.
    gl.Uniform1i(gl.GetUniformLocation(program, "uTexture"), 0);
    surfaceSizeUniform = gl.GetUniformLocation(program, "uSurfaceSize");
  }

  void BuildBuffers() {
    gl.GenVertexArrays(1, &vao);
    // The vertex array records the attribute layout and the index buffer bound below, so
    // BeginFrame gets both back with one bind. The GL_ARRAY_BUFFER binding is not part of it and
    // is bound again there.
    gl.BindVertexArray(vao);
    gl.GenBuffers(1, &vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl.BufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(TVertex),
                           reinterpret_cast<void*>(offsetof(TVertex, X)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TVertex),
                           reinterpret_cast<void*>(offsetof(TVertex, U)));
    gl.EnableVertexAttribArray(2);
    // GL_TRUE scales each byte to 0..1, so 255 reaches the shader as 1.0.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TVertex),
                           reinterpret_cast<void*>(offsetof(TVertex, R)));
    // Quads as two triangles sharing the top-left / bottom-right diagonal, like a four-vertex fan.
    std::vector<GLuint> indices(static_cast<size_t>(kQuadsPerChunk) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(kQuadsPerChunk); ++q) {
      // Quad 1 has b = 4 and gives 4, 5, 6 and 4, 6, 7. Indices count from the start of a chunk;
      // DrawChunk adds the chunk's place in the ring as the base vertex.
      const GLuint b = q * 4;
      const GLuint quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
      std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    gl.GenBuffers(1, &ibo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                  indices.data(), GL_STATIC_DRAW);
  }

  // A bound sampler object overrides the texture's own settings, so the same texture can be drawn
  // with either filter without being touched. Clamping keeps linear filtering from mixing in the
  // opposite edge.
  void BuildSamplers() {
    gl.GenSamplers(2, samplers);
    for (int i = 0; i < 2; ++i) {
      const GLint filter = i == 0 ? GL_NEAREST : GL_LINEAR;
      gl.SamplerParameteri(samplers[i], GL_TEXTURE_MIN_FILTER, filter);
      gl.SamplerParameteri(samplers[i], GL_TEXTURE_MAG_FILTER, filter);
      gl.SamplerParameteri(samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl.SamplerParameteri(samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
  }

  void ResizeSurface(int width, int height) {
    // The same size again keeps the surface and its picture; a new size starts out black.
    if (width == surfaceWidth && height == surfaceHeight && framebuffer != 0) return;
    if (!framebuffer) gl.GenFramebuffers(1, &framebuffer);
    if (!colorBuffer) gl.GenRenderbuffers(1, &colorBuffer);
    gl.BindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw GlContextError("Could not create the game surface of " + std::to_string(width) + " x " +
                           std::to_string(height));
    // Recorded only after the completeness check, so a size that failed is tried again on the next
    // call.
    surfaceWidth = width;
    surfaceHeight = height;
    gl.Viewport(0, 0, width, height);
    // Set nowhere else, so the shader's idea of the surface changes only together with the surface
    // itself.
    gl.Uniform2f(surfaceSizeUniform, static_cast<float>(width), static_cast<float>(height));
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
  }

  // Fits the surface into the drawable with one scale for both directions and centres it. For 1024
  // x 768 in 1920 x 1080 the scale is min(1.875, 1.40625) = 1.40625, which gives 1440 x 1080 at X
  // = 240, Y = 0. With a size unknown the Viewport goes back as it was made.
  Viewport OutputViewport() const {
    int dw = outputWidth, dh = outputHeight;
    if (dw <= 0 || dh <= 0) context.DrawableSize(dw, dh);
    Viewport v;
    if (dw <= 0 || dh <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0) return v;
    const double scale =
        std::min(static_cast<double>(dw) / surfaceWidth, static_cast<double>(dh) / surfaceHeight);
    v.Width = std::max(1, static_cast<int>(std::lround(surfaceWidth * scale)));
    v.Height = std::max(1, static_cast<int>(std::lround(surfaceHeight * scale)));
    v.X = (dw - v.Width) / 2;
    v.Y = (dh - v.Height) / 2;
    return v;
  }

  void SetUpperLeft(bool on) {
    if (clipControl == nullptr || upperLeft == on) return;
    // The depth range named here is GL's default, so only the origin changes.
    clipControl(on ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    upperLeft = on;
  }

  // Direct drawing neither scales nor adds bars, so it needs an exact match in both directions.
  bool DrawableIsSurface() const {
    int dw = outputWidth, dh = outputHeight;
    if (dw <= 0 || dh <= 0) context.DrawableSize(dw, dh);
    return dw == surfaceWidth && dh == surfaceHeight;
  }

  void Present() {
    int dw = outputWidth, dh = outputHeight;
    if (dw <= 0 || dh <= 0) context.DrawableSize(dw, dh);
    const Viewport v = OutputViewport();
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.Viewport(0, 0, dw, dh);
    // Bars around the picture where the window's shape differs from the game's; a picture that
    // fills the window leaves nothing to clear.
    if (v.X > 0 || v.Y > 0 || v.Width < dw || v.Height < dh) {
      gl.ClearColor(0, 0, 0, 1);
      gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    // The surface's row 0 is the game's top row; the window's row 0 is its bottom: flip.
    // Unscaled, each window pixel's centre falls on one surface pixel's centre, where linear
    // filtering reads that texel alone: nearest gives the same picture for less work.
    const bool unscaled = v.Width == surfaceWidth && v.Height == surfaceHeight;
    // The flip comes from giving the target's Y edges in falling order. A 1024 x 768 surface in a
    // 1280 x 1024 drawable becomes 1280 x 960 with Y = 32, so its rows run from 992 down to 32.
    gl.BlitFramebuffer(0, 0, surfaceWidth, surfaceHeight, v.X, dh - v.Y, v.X + v.Width, dh - v.Y - v.Height,
                       GL_COLOR_BUFFER_BIT, unscaled ? GL_NEAREST : GL_LINEAR);
    context.Swap();
    // Puts the surface back as both read and draw target after the two were split for the blit.
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.Viewport(0, 0, surfaceWidth, surfaceHeight);
  }

  // Waits for the fence left by the previous call, then leaves a new one behind the frame just
  // ended. The processor so stays about one frame ahead of the GPU instead of queueing several.
  void WaitForPrevious() {
    if (previousFrame) {
      // The limit is in nanoseconds, here 5 seconds. The result is not looked at, so the game goes
      // on after a timeout.
      gl.ClientWaitSync(previousFrame, GL_SYNC_FLUSH_COMMANDS_BIT, 5'000'000'000ull);
      gl.DeleteSync(previousFrame);
    }
    previousFrame = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Sends the new fence on its way to the GPU now instead of leaving it in the command queue.
    gl.Flush();
  }

  // Appends the vertices to the ring and draws them from there. It takes at most kQuadsPerChunk
  // quads, the number the index buffer covers: 65536 vertices, which fit the 4 MiB ring as long as
  // a TVertex is no larger than 64 bytes.
  void DrawChunk(const TVertex* vertices, int quads) {
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(quads) * 4 * sizeof(TVertex);
    if (streamOffset + bytes > kStreamBytes) {
      gl.BufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr,
                    GL_STREAM_DRAW);  // orphan: the GPU keeps the old one
      streamOffset = 0;
    }
    // The offset only grows until the buffer is orphaned, so this never overwrites vertices that
    // an earlier draw may still be reading.
    gl.BufferSubData(GL_ARRAY_BUFFER, streamOffset, bytes, vertices);
    // After a first chunk of 100 quads the base vertex is 400, and index 0 then means vertex 400.
    gl.DrawElementsBaseVertex(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLint>(streamOffset / static_cast<GLintptr>(sizeof(TVertex))));
    streamOffset += bytes;
  }
};

GlGraphicsDevice::GlGraphicsDevice(GlContext& context) : impl_(std::make_unique<Impl>(context)) {
  context.MakeCurrent();
  const char* missing = nullptr;
  if (!impl_->gl.Load(missing)) throw GlContextError(std::string("OpenGL function missing: ") + missing);
  auto& gl = impl_->gl;
  // The order matters: ResizeSurface below sets a uniform of the program that this call puts in
  // use.
  impl_->BuildProgram();
  impl_->BuildBuffers();
  impl_->BuildSamplers();
  gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &impl_->maxTextureSize);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.Enable(GL_BLEND);
  impl_->ResizeSurface(1024, 768);
  // The extension is checked first because a non-null address alone does not prove that the
  // context supports the function.
  if (SDL_GL_ExtensionSupported("GL_ARB_clip_control")) {
    impl_->clipControl = reinterpret_cast<Impl::ClipControlProc>(SDL_GL_GetProcAddress("glClipControl"));
    // The context may come from an earlier device: start from GL's own origin.
    if (impl_->clipControl != nullptr) impl_->clipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  }
}

GlGraphicsDevice::~GlGraphicsDevice() {
  auto& gl = impl_->gl;
  // GL deletes names in whichever context is current, and that may be another one by now.
  impl_->context.MakeCurrent();
  if (impl_->previousFrame) gl.DeleteSync(impl_->previousFrame);
  gl.DeleteSamplers(2, impl_->samplers);
  gl.DeleteBuffers(1, &impl_->vbo);
  gl.DeleteBuffers(1, &impl_->ibo);
  gl.DeleteVertexArrays(1, &impl_->vao);
  gl.DeleteProgram(impl_->program);
  gl.DeleteFramebuffers(1, &impl_->framebuffer);
  gl.DeleteRenderbuffers(1, &impl_->colorBuffer);
}

// Throws GlContextError when the surface cannot be made. A change of size binds the surface's
// framebuffer, so it belongs between frames: BeginFrame has already chosen its target by the old
// size.
void GlGraphicsDevice::SetSurfaceSize(int width, int height) { impl_->ResizeSurface(width, height); }

void GlGraphicsDevice::SetOutputSize(int drawableWidth, int drawableHeight) {
  impl_->outputWidth = drawableWidth;
  impl_->outputHeight = drawableHeight;
}

GlGraphicsDevice::Viewport GlGraphicsDevice::OutputViewport() const { return impl_->OutputViewport(); }

// Answers kNoTexture for a bad size, for pixel data of the wrong length or on a GL error, and
// writes textureWidth and textureHeight only on success. Texture coordinates must be worked out
// from those two: a 1 x 5 picture gets a 2 x 5 texture, where its right edge lies at 0.5. Empty
// pixel data reserves the texture with undefined contents.
TTextureHandle GlGraphicsDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba,
                                               int& textureWidth, int& textureHeight) {
  auto& gl = impl_->gl;
  if (width <= 0 || height <= 0 || width > impl_->maxTextureSize || height > impl_->maxTextureSize ||
      (!rgba.empty() && rgba.size() != static_cast<size_t>(width) * height * 4))
    return kNoTexture;
  // Old errors are drained first, so the check after the upload sees only those of this call.
  while (gl.GetError() != GL_NO_ERROR) {
  }
  // At least 2 x 2; a padded texture keeps the picture in its top-left corner, the rest transparent.
  const int tw = std::max(width, 2), th = std::max(height, 2);
  std::vector<uint8_t> padded;
  const uint8_t* pixels = rgba.empty() ? nullptr : rgba.data();
  if (pixels && (tw != width || th != height)) {
    padded.assign(static_cast<size_t>(tw) * th * 4, 0);
    // Copied row by row because the rows differ in length: for a picture 1 pixel wide, 4 bytes go
    // to the start of each 8-byte row.
    for (int y = 0; y < height; ++y)
      std::memcpy(padded.data() + static_cast<size_t>(y) * tw * 4,
                  rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    pixels = padded.data();
  }
  GLuint texture = 0;
  gl.GenTextures(1, &texture);
  gl.BindTexture(GL_TEXTURE_2D, texture);
  // With level 0 as the last one, the texture is complete without mipmaps.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  impl_->boundTexture = texture;
  if (gl.GetError() != GL_NO_ERROR) {
    gl.DeleteTextures(1, &texture);
    impl_->boundTexture = 0;
    return kNoTexture;
  }
  textureWidth = tw;
  textureHeight = th;
  return texture;
}

void GlGraphicsDevice::DestroyTexture(TTextureHandle texture) {
  if (texture == kNoTexture) return;
  // GL falls back to texture 0 when the bound one is deleted, and it may hand the freed name out
  // again, so the note must not keep it.
  if (impl_->boundTexture == texture) impl_->boundTexture = 0;
  impl_->gl.DeleteTextures(1, &texture);
}

// Replaces a rectangle of the texture. One that runs past the right or bottom edge is not caught
// by the first test but by GL, whose error turns the answer to false and leaves the texture
// unchanged.
bool GlGraphicsDevice::UpdateTexture(TTextureHandle texture, int x, int y, int width, int height,
                                     std::span<const uint8_t> rgba) {
  auto& gl = impl_->gl;
  if (texture == kNoTexture || width <= 0 || height <= 0 || x < 0 || y < 0 ||
      rgba.size() != static_cast<size_t>(width) * height * 4)
    return false;
  while (gl.GetError() != GL_NO_ERROR) {
  }
  gl.BindTexture(GL_TEXTURE_2D, texture);
  impl_->boundTexture = texture;
  gl.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return gl.GetError() == GL_NO_ERROR;
}

void GlGraphicsDevice::BeginFrame() {
  drawCalls_ = 0;
  auto& gl = impl_->gl;
  // The window may have been resized, or refused a mode, since the last frame.
  impl_->context.RefreshDrawableSize();
  // Decided once per frame, after the size refresh, and kept until EndFrame, so all drawing of a
  // frame lands in one target.
  impl_->direct = PresentDirect && PresentToWindow && rasterize_ && impl_->clipControl != nullptr &&
                  impl_->DrawableIsSurface();
  impl_->swappedAway = false;
  gl.BindFramebuffer(GL_FRAMEBUFFER, impl_->direct ? 0 : impl_->framebuffer);
  // Set on each frame, because the frame before may have used the other target.
  impl_->SetUpperLeft(impl_->direct);
  gl.Viewport(0, 0, impl_->surfaceWidth, impl_->surfaceHeight);
  // Blend mode, sampler and texture are not set again here. Draw relies on its notes of them, so
  // other code must not change them in this context.
  gl.UseProgram(impl_->program);
  gl.BindVertexArray(impl_->vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
}

void GlGraphicsDevice::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!rasterize_) return;
  auto& gl = impl_->gl;
  gl.ClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  gl.Clear(GL_COLOR_BUFFER_BIT);
}

void GlGraphicsDevice::Draw(const TDrawBatch& batch) {
  // Vertices come in fours and an incomplete quad at the end is dropped: 10 vertices make 2 quads.
  const int quads = static_cast<int>(batch.Vertices.size() / 4);
  if (quads == 0) return;
  // Rounds up, so 16384 quads count as 1 call and 16385 as 2. Counted before the test below, so
  // the figure is the same when nothing is rasterized.
  drawCalls_ += (quads + kQuadsPerChunk - 1) / kQuadsPerChunk;
  // A picture known only by size has no texture: nothing to draw.
  if (!rasterize_ || batch.Texture == kNoTexture) return;
  auto& gl = impl_->gl;
  if (impl_->boundBlend != batch.BlendMode) {
    const TBlendFactors f = BlendFactorsOf(batch.BlendMode);
    gl.BlendFunc(GlFactor(f.Source), GlFactor(f.Destination));
    impl_->boundBlend = batch.BlendMode;
  }
  const int filter = batch.Filter == TTextureFilter::Linear ? 1 : 0;
  if (impl_->boundFilter != filter) {
    gl.BindSampler(0, impl_->samplers[filter]);
    impl_->boundFilter = filter;
  }
  if (impl_->boundTexture != batch.Texture) {
    gl.BindTexture(GL_TEXTURE_2D, batch.Texture);
    impl_->boundTexture = batch.Texture;
  }
  // 40000 quads go out as 16384, 16384 and 7232.
  for (int done = 0; done < quads; done += kQuadsPerChunk)
    impl_->DrawChunk(batch.Vertices.data() + static_cast<size_t>(done) * 4,
                     std::min(kQuadsPerChunk, quads - done));
}

void GlGraphicsDevice::EndFrame() {
  if (impl_->direct) {
    impl_->context.Swap();
    // Cleared after the swap, since the window's back buffer is undefined from then on;
    // swappedAway makes ReadPixels refuse until the next BeginFrame. A frame shown by Present
    // stays readable in the surface.
    impl_->direct = false;
    impl_->swappedAway = true;
  } else if (rasterize_ && PresentToWindow) {
    impl_->Present();
  }
  if (WaitForPreviousFrame) impl_->WaitForPrevious();
}

// Tells only whether the context has the function; whether a frame really goes direct is settled
// in BeginFrame.
bool GlGraphicsDevice::CanPresentDirect() const { return impl_->clipControl != nullptr; }

// Blocks until the GPU has carried out everything given to it so far.
void GlGraphicsDevice::Finish() { impl_->gl.Finish(); }

// Reads a rectangle in game coordinates as RGBA rows from top to bottom, from wherever the frame
// was drawn. One that is empty or leaves the surface gives false and keeps rgba as it was.
bool GlGraphicsDevice::ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
  auto& gl = impl_->gl;
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > impl_->surfaceWidth ||
      y + height > impl_->surfaceHeight)
    return false;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  if (impl_->direct) {
    // Drawn into the window: its GL rows run bottom-up, so the game's rows come out reversed.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // With a surface 768 high, game rows 10 to 109 (y = 10, height = 100) are GL rows 658 to 757.
    gl.ReadPixels(x, impl_->surfaceHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba.data());
    const size_t row = static_cast<size_t>(width) * 4;
    // The rows are swapped in pairs from the outside in; with an odd height the middle one stays
    // where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(top * row),
                       rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                       rgba.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    return true;
  }
  // By now rgba has its new size, so after this false its contents mean nothing.
  if (impl_->swappedAway) return false;
  // GL reads rows upwards from y; the surface's rows already run top-down in game terms.
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, impl_->framebuffer);
  gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return true;
}

}  // namespace karvo
