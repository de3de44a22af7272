/*
 * Keeps one list of GL functions and builds the rest from it: GlFunctions gets a pointer field per
 * row, and Load gets a lookup per row. The two expansions therefore cannot drift apart, and a new
 * function needs just one new row. Callers fill a GlFunctions while a context is current and then
 * call GL through its fields, such as gl.BindBuffer, which carry the GL names without the gl
 * prefix.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, loaded through SDL_GL_GetProcAddress so the
// same code runs on GLX and EGL (the offscreen driver) without linking libGL.
#include <SDL_opengl.h>

namespace karvo {

// Each row gives the pointer type and the name without its gl prefix. The row FenceSync, for
// example, becomes a field FenceSync and a search for "glFenceSync", so a misspelt name compiles
// and shows up only when the lookup runs. Every row is mandatory, as one absent function makes
// Load return false; the optional glClipControl is therefore looked up by the device, apart from
// this list. The types with a trailing underscore are declared further down, which works because
// the rows are expanded only later, inside GlFunctions and Load. All rows but the last need the
// closing backslash.
#define KARVO_GL_FUNCTIONS(X)                                  \
  X(PFNGLGETERRORPROC_, GetError)                              \
  X(PFNGLGETINTEGERVPROC_, GetIntegerv)                        \
  X(PFNGLGETSTRINGPROC_, GetString)                            \
  X(PFNGLENABLEPROC_, Enable)                                  \
  X(PFNGLDISABLEPROC_, Disable)                                \
  X(PFNGLVIEWPORTPROC_, Viewport)                              \
  X(PFNGLSCISSORPROC_, Scissor)                                \
  X(PFNGLCLEARCOLORPROC_, ClearColor)                          \
  X(PFNGLCLEARPROC_, Clear)                                    \
  X(PFNGLBLENDFUNCPROC_, BlendFunc)                            \
  X(PFNGLPIXELSTOREIPROC_, PixelStorei)                        \
  X(PFNGLREADPIXELSPROC_, ReadPixels)                          \
  X(PFNGLFLUSHPROC_, Flush)                                    \
  X(PFNGLFINISHPROC_, Finish)                                  \
  X(PFNGLGENTEXTURESPROC_, GenTextures)                        \
  X(PFNGLDELETETEXTURESPROC_, DeleteTextures)                  \
  X(PFNGLBINDTEXTUREPROC_, BindTexture)                        \
  X(PFNGLTEXIMAGE2DPROC_, TexImage2D)                          \
  X(PFNGLTEXSUBIMAGE2DPROC_, TexSubImage2D)                    \
  X(PFNGLTEXPARAMETERIPROC_, TexParameteri)                    \
  X(PFNGLDRAWELEMENTSPROC_, DrawElements)                      \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBUFFERDATAPROC, BufferData)                           \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
  X(PFNGLDRAWELEMENTSBASEVERTEXPROC, DrawElementsBaseVertex)   \
  X(PFNGLCREATESHADERPROC, CreateShader)                       \
  X(PFNGLDELETESHADERPROC, DeleteShader)                       \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
  X(PFNGLATTACHSHADERPROC, AttachShader)                       \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
  X(PFNGLGENSAMPLERSPROC, GenSamplers)                         \
  X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                   \
  X(PFNGLBINDSAMPLERPROC, BindSampler)                         \
  X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)             \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)         \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                 \
  X(PFNGLFENCESYNCPROC, FenceSync)                             \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                   \
  X(PFNGLDELETESYNCPROC, DeleteSync)

// GL 1.x entry points have no PFN typedefs in every header; these give them one.
using PFNGLGETERRORPROC_ = GLenum(APIENTRY*)();
using PFNGLGETINTEGERVPROC_ = void(APIENTRY*)(GLenum, GLint*);
using PFNGLGETSTRINGPROC_ = const GLubyte*(APIENTRY*)(GLenum);
using PFNGLENABLEPROC_ = void(APIENTRY*)(GLenum);
using PFNGLDISABLEPROC_ = void(APIENTRY*)(GLenum);
using PFNGLVIEWPORTPROC_ = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei);
using PFNGLSCISSORPROC_ = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei);
using PFNGLCLEARCOLORPROC_ = void(APIENTRY*)(GLfloat, GLfloat, GLfloat, GLfloat);
using PFNGLCLEARPROC_ = void(APIENTRY*)(GLbitfield);
using PFNGLBLENDFUNCPROC_ = void(APIENTRY*)(GLenum, GLenum);
using PFNGLPIXELSTOREIPROC_ = void(APIENTRY*)(GLenum, GLint);
using PFNGLREADPIXELSPROC_ = void(APIENTRY*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
using PFNGLFLUSHPROC_ = void(APIENTRY*)();
using PFNGLFINISHPROC_ = void(APIENTRY*)();
using PFNGLGENTEXTURESPROC_ = void(APIENTRY*)(GLsizei, GLuint*);
using PFNGLDELETETEXTURESPROC_ = void(APIENTRY*)(GLsizei, const GLuint*);
using PFNGLBINDTEXTUREPROC_ = void(APIENTRY*)(GLenum, GLuint);
using PFNGLTEXIMAGE2DPROC_ = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                             const void*);
using PFNGLTEXSUBIMAGE2DPROC_ = void(APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                                const void*);
using PFNGLTEXPARAMETERIPROC_ = void(APIENTRY*)(GLenum, GLenum, GLint);
using PFNGLDRAWELEMENTSPROC_ = void(APIENTRY*)(GLenum, GLsizei, GLenum, const void*);

// A table of plain pointers that owns nothing and needs no clean-up. The fields may be called only
// after Load has returned true: after a failure on a fresh table, the rows before the missing one
// are set and the others are still null. Calls act on whichever context is current, so the one
// used for loading must be current again by then.
struct GlFunctions {
// The row for Flush, for instance, becomes a field of type PFNGLFLUSHPROC_ named Flush; the
// initialiser is what gives a fresh table its known state. The macro is undefined right after use,
// so its name does not leak into files that include this header.
#define KARVO_GL_DECLARE(type, name) type name = nullptr;
  KARVO_GL_FUNCTIONS(KARVO_GL_DECLARE)
#undef KARVO_GL_DECLARE

  // Loads every function from the current context; false (with the missing name) if one is absent.
  bool Load(const char*& missing);
};

}  // namespace karvo
