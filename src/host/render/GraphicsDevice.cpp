/*
 * Draws DrawLists with OpenGL ES 3 into an off-screen target and hands the finished picture to a
 * backend, which shows it in a window or, headless, nowhere. A frame is BeginFrame, any number of
 * Draw calls, then EndFrame; ReadPixels, CopyFrame and Capture read the target back. Each device
 * has its own context id, and file-wide tables record which texture copies belong to which
 * context, so a texture can outlive a device or move to another one. Copies are uploaded when
 * first drawn or changed, and given back after a spell unused.
 */
#include "host/render/GraphicsDevice.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/RecentPeak.h"
#include "host/render/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace host {

namespace {

// Attribute slots of the full UI vertex; the renderer enables those the vertex carries.
enum AttributeSlot : GLuint { kPosition = 0, kNormal = 1, kTangent = 2, kColor = 3, kUv0 = 4 };
constexpr GLint kMainTextureUnit = 0;
// A texture that no frame drew for this long belongs to no screen on show: its copy on the card is given back,
// and its texels with it when they can be decoded again.
constexpr uint64_t kIdleFrames = 120;

// Pictures are large blocks: once the allocator has seen a few come and go it keeps such blocks for reuse instead
// of returning them, so what was given back is handed to the system explicitly.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The device made last, not owned; destroying it leaves none current, even if an older one lives.
GraphicsDevice* g_current = nullptr;
// Ids count up and are not handed out again, so a copy marked with a dead context's id cannot pass
// for a new one's.
uint32_t g_nextContext = 1;
std::unordered_set<uint32_t> g_liveContexts;
// Names waiting for their own context to be current, which deleting them needs; BeginFrame takes
// out those of its device.
std::vector<std::pair<uint32_t, uint32_t>> g_releasedTextures;  // (name, context)
// The live copies on the card, by (context, name), and the texture each belongs to.
std::map<std::pair<uint32_t, uint32_t>, const Texture*> g_copies;

}  // namespace

// Makes no GL call, so it works whichever context is current. A dead context took its textures
// with it, so its names are forgotten, not queued.
void ReleaseTextureCopy(uint32_t name, uint32_t context) {
    g_copies.erase({context, name});
    if (g_liveContexts.count(context) != 0) {
        g_releasedTextures.emplace_back(name, context);
    }
}

// --- backends: where the context comes from and where a finished frame goes ---

struct GraphicsDevice::Backend {
    virtual ~Backend() = default;
    virtual void MakeCurrent() = 0;
    // Shows the frame held in `framebuffer`; the headless backend has nowhere to show it.
    virtual void Present(GLuint /*framebuffer*/, int32_t /*width*/, int32_t /*height*/) {}
    virtual std::string describe() const = 0;
};

namespace {

// Tries a display that needs no window system first, then the default one, and ends with a current
// ES 3 context or fails.
class HeadlessBackend final : public GraphicsDevice::Backend {
public:
    HeadlessBackend() {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        EGLint major = 0, minor = 0;
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
            display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
            if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
                Fail("cannot initialise EGL for drawing without a window (error 0x{:x})", eglGetError());
            }
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API)) {
            Fail("EGL offers no OpenGL ES (error 0x{:x})", eglGetError());
        }
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglChooseConfig(display_, configAttributes, &config, 1, &count);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // Without a matching config the context is made with none, and then no pbuffer can be made
        // either: such a driver must accept a surfaceless context.
        context_ =
            eglCreateContext(display_, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
        if (context_ == EGL_NO_CONTEXT) {
            Fail("cannot create an OpenGL ES 3 context (EGL error 0x{:x})", eglGetError());
        }
        // Surfaceless where the driver allows it, else a 1 x 1 pbuffer: frames go to an off-screen target anyway.
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            if (count > 0) {
                surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
            }
            if (surface_ == EGL_NO_SURFACE || !eglMakeCurrent(display_, surface_, surface_, context_)) {
                Fail("cannot make the OpenGL ES context current (EGL error 0x{:x})", eglGetError());
            }
        }
    }

    ~HeadlessBackend() override {
        // A context still current is not destroyed until it is let go. The display stays
        // initialised, since terminating it would end every other context on it.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) {
            eglDestroySurface(display_, surface_);
        }
        eglDestroyContext(display_, context_);
    }

    void MakeCurrent() override { eglMakeCurrent(display_, surface_, surface_, context_); }
    std::string describe() const override { return "headless"; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

// Keeps a reference, so the window must outlive the device.
class WindowBackend final : public GraphicsDevice::Backend {
public:
    explicit WindowBackend(Window& window) : window_(window) {}
    void MakeCurrent() override { window_.MakeCurrent(); }
    void Present(GLuint framebuffer, int32_t width, int32_t height) override {
        const auto [w, h] = window_.drawableSize();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The window's size is read now and may differ from the target's, in which case the blit
        // stretches the picture. A blit obeys the scissor test, which Draw leaves switched off.
        glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        window_.Swap();
    }
    std::string describe() const override { return "window"; }

private:
    Window& window_;
};

// Answers 0 on failure and leaves the reason in `log`, which stays as it was on success.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& shaderName, std::string& log) {
    GLuint id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint ok = GL_FALSE;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        glGetShaderInfoLog(id, sizeof buffer, nullptr, buffer);
        log = fmt::format("shader {} ({}): {}", shaderName, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", buffer);
        glDeleteShader(id);
        return 0;
    }
    return id;
}

}  // namespace

// --- GL objects of one renderer ---

struct GraphicsDevice::Gpu {
    struct Program {
        GLuint id = 0;
        GLint projection = -1;
        std::unordered_map<std::string, GLint> uniforms;

        // A name the shader lacks is cached too, as -1, which GL ignores when a value is set; so
        // it is asked for once.
        GLint Uniform(const std::string& name) {
            auto it = uniforms.find(name);
            if (it == uniforms.end()) {
                it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
            }
            return it->second;
        }
    };

    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthStencilBuffer = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    size_t vertexCapacity = 0;
    RecentPeak vertexUse;  // bytes a frame's vertices took, so that a crowded screen's buffer goes back after it
    // Keyed by shader; the shader is held so its address cannot be reused by another while cached.
    std::unordered_map<const Shader*, std::pair<std::shared_ptr<Shader>, Program>> programs;

    // Links a shader on first use. One that fails gets its own link of the default shader under
    // its own key: the error is logged once, not every frame, and the destructor can delete each
    // program without meeting one twice.
    Program& ProgramFor(const std::shared_ptr<Shader>& shader) {
        auto it = programs.find(shader.get());
        if (it != programs.end()) {
            return it->second.second;
        }
        Program program;
        program.id = Link(*shader);
        if (program.id == 0 && shader != Shader::Default()) {
            program.id = Link(*Shader::Default());
        }
        program.projection = glGetUniformLocation(program.id, "u_projection");
        return programs.emplace(shader.get(), std::make_pair(shader, std::move(program))).first->second.second;
    }

    static GLuint Link(const Shader& shader) {
        std::string log;
        GLuint vs = CompileStage(GL_VERTEX_SHADER, shader.vertexSource(), shader.name(), log);
        // A failed vertex stage skips the fragment stage, so `log` holds the first error.
        GLuint fs = vs ? CompileStage(GL_FRAGMENT_SHADER, shader.fragmentSource(), shader.name(), log) : 0;
        if (!vs || !fs) {
            LogError("{}", log);
            glDeleteShader(vs);
            return 0;
        }
        // No attribute locations are bound here, so the shader sources must give theirs to match
        // AttributeSlot.
        GLuint id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = GL_FALSE;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[1024] = {};
            glGetProgramInfoLog(id, sizeof buffer, nullptr, buffer);
            LogError("shader {} does not link: {}", shader.name(), buffer);
            glDeleteProgram(id);
            return 0;
        }
        return id;
    }
};

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateHeadless(int32_t width, int32_t height) {
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::make_unique<HeadlessBackend>(), width, height));
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateForWindow(Window& window) {
    const auto [w, h] = window.drawableSize();
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::make_unique<WindowBackend>(window), w, h));
}

GraphicsDevice* GraphicsDevice::Current() {
    return g_current;
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Backend> backend, int32_t width, int32_t height)
    : backend_(std::move(backend)), gpu_(std::make_unique<Gpu>()), contextId_(g_nextContext++) {
    backend_->MakeCurrent();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Accepts any 3.x of OpenGL ES and refuses desktop OpenGL, whose version string starts with
    // its number. The context counts as live after this check, so a refused one is never listed.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        Fail("the {} context is not OpenGL ES 3 ({})", backend_->describe(), version ? version : "no version");
    }
    g_liveContexts.insert(contextId_);
    glGenVertexArrays(1, &gpu_->vertexArray);
    glGenBuffers(1, &gpu_->vertexBuffer);
    // The vertex array remembers the attribute layout together with the buffer's name, so Draw
    // need not describe it again; growing the buffer keeps the name and the layout stays valid.
    glBindVertexArray(gpu_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    auto attribute = [stride](GLuint slot, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(slot);
        // Byte colours are normalised, 255 to 1.0; floats pass as they are. With a buffer bound,
        // the pointer argument is an offset into it.
        glVertexAttribPointer(slot, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, GL_FLOAT, offsetof(UIVertex, position));
    attribute(kNormal, 3, GL_FLOAT, offsetof(UIVertex, normal));
    attribute(kTangent, 4, GL_FLOAT, offsetof(UIVertex, tangent));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(UIVertex, color));
    attribute(kUv0, 4, GL_FLOAT, offsetof(UIVertex, uv0));
    attribute(kUv0 + 1, 4, GL_FLOAT, offsetof(UIVertex, uv1));
    attribute(kUv0 + 2, 4, GL_FLOAT, offsetof(UIVertex, uv2));
    attribute(kUv0 + 3, 4, GL_FLOAT, offsetof(UIVertex, uv3));
    Resize(width, height);
    g_current = this;
}

GraphicsDevice::~GraphicsDevice() {
    // Another device's context may be current, and the same names there mean other objects.
    backend_->MakeCurrent();
    for (auto& [shader, entry] : gpu_->programs) {
        glDeleteProgram(entry.second.id);
    }
    glDeleteBuffers(1, &gpu_->vertexBuffer);
    glDeleteVertexArrays(1, &gpu_->vertexArray);
    glDeleteFramebuffers(1, &gpu_->framebuffer);
    glDeleteRenderbuffers(1, &gpu_->colorBuffer);
    glDeleteRenderbuffers(1, &gpu_->depthStencilBuffer);
    // Textures may still carry this id. Once it is off the live list, ReleaseTextureCopy drops
    // their names unqueued; the GL textures go with the context when the backend is destroyed.
    g_liveContexts.erase(contextId_);
    std::erase_if(g_releasedTextures, [this](const auto& entry) { return entry.second == contextId_; });
    std::erase_if(g_copies, [this](const auto& entry) { return entry.first.first == contextId_; });
    if (g_current == this) {
        g_current = nullptr;
    }
}

void GraphicsDevice::Resize(int32_t width, int32_t height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps the target and its picture; a new size leaves the contents undefined
    // until the next clear.
    if (gpu_->framebuffer != 0 && width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    CreateTarget();
}

void GraphicsDevice::CreateTarget() {
    backend_->MakeCurrent();
    if (gpu_->framebuffer == 0) {
        glGenFramebuffers(1, &gpu_->framebuffer);
        glGenRenderbuffers(1, &gpu_->colorBuffer);
        glGenRenderbuffers(1, &gpu_->depthStencilBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, gpu_->colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu_->depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gpu_->colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu_->depthStencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("cannot make a {} x {} drawing target", width_, height_);
    }
}

void GraphicsDevice::BeginFrame(const Color& clear) {
    backend_->MakeCurrent();
    for (const auto& [name, context] : g_releasedTextures) {
        if (context == contextId_) {
            glDeleteTextures(1, &name);
        }
    }
    std::erase_if(g_releasedTextures, [this](const auto& entry) { return entry.second == contextId_; });
    ++frame_;
    GiveBackIdleCopies();
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer);
    glViewport(0, 0, width_, height_);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    // glClear obeys the masks and the scissor, and the last material drawn may have left a narrow
    // stencil mask.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GraphicsDevice::GiveBackIdleCopies() {
    bool gaveBack = false;
    // Keys sort by context first, so this context's copies lie side by side, from the first
    // possible name on.
    for (auto it = g_copies.lower_bound({contextId_, 0}); it != g_copies.end() && it->first.first == contextId_;) {
        Texture::GpuCopy& copy = it->second->gpu();
        // A texture last drawn in frame 100 is kept through frame 220 and given back in frame 221.
        if (frame_ - copy.lastDrawn <= kIdleFrames) {
            ++it;
            continue;
        }
        // The map's plain pointer must still be good here: a texture has to leave through
        // ReleaseTextureCopy before it dies.
        glDeleteTextures(1, &copy.name);
        copy = {};
        it->second->ReleasePixels();
        it = g_copies.erase(it);
        gaveBack = true;
    }
    // BindTexture sets the flag when an upload let texels go, so the heap is trimmed at most once
    // a frame, not per texture.
    if (gaveBack || std::exchange(texelsGivenBack_, false)) {
        ReturnFreedMemory();
    }
}

// Binds the texture to the unit, first making a copy in this context or refreshing one whose
// version is behind. A texture has one copy record, so drawing it with two devices in turn uploads
// it again at each switch.
void GraphicsDevice::BindTexture(const Texture& texture, int32_t unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    Texture::GpuCopy& copy = texture.gpu();
    if (copy.context != contextId_ || copy.name == 0) {
        if (copy.name != 0) {
            // Another renderer's copy: that renderer frees it, if it still lives.
            ReleaseTextureCopy(copy.name, copy.context);
        }
        glGenTextures(1, &copy.name);
        copy.context = contextId_;
        copy.version = 0;
        g_copies[{contextId_, copy.name}] = &texture;
    }
    copy.lastDrawn = frame_;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture.version()) {
        // Rows are packed without gaps: 3 texels of RGBA4444 take 6 bytes, where GL's default
        // alignment of 4 would expect 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool nibbles = texture.format() == Texture::Format::RGBA4444;
        glTexImage2D(GL_TEXTURE_2D, 0, nibbles ? GL_RGBA4 : GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     nibbles ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, texture.pixels().data());
        // No mipmaps are uploaded, and GL's default minifying filter needs them: without this the
        // texture would be incomplete and sample black.
        const GLint filter = texture.filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        copy.version = texture.version();
        ++stats_.textureUploads;
        // The card holds the picture now; a picture file's texels are decoded again should anyone read them.
        texelsGivenBack_ = texture.ReleasePixels() || texelsGivenBack_;
    }
}

// Uploads the whole list's vertices once, then draws its batches in order, since later ones blend
// over earlier ones.
void GraphicsDevice::Draw(const DrawList& list) {
    if (list.empty()) {
        return;
    }
    backend_->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer);
    glBindVertexArray(gpu_->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
    const size_t bytes = list.vertices().size() * sizeof(UIVertex);
    // Growth at least doubles the buffer, so a rising load reallocates seldom: from 1000 bytes, a
    // need of 1200 gives 2000 and one of 5000 gives 5000. A trim shrinks it to the recent peak,
    // never below this list.
    const bool trim = gpu_->vertexUse.Note(bytes, gpu_->vertexCapacity);
    if (bytes > gpu_->vertexCapacity || trim) {
        gpu_->vertexCapacity =
            trim ? std::max(bytes, gpu_->vertexUse.stretchPeak()) : std::max(bytes, gpu_->vertexCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu_->vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices().data());
    // Order alone decides what covers what, and mirrored meshes wind the other way, so neither
    // test may reject a triangle.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 x 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Vertices are already in target pixels, y up; an x of 400 in a width of 800 maps to 0. A z
    // beyond 1000 either way is clipped.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1000.0f, 1000.0f);
    for (const DrawBatch& batch : list.batches()) {
        Gpu::Program& program = gpu_->ProgramFor(batch.material->shader());
        glUseProgram(program.id);
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, glm::value_ptr(projection));
        BindTexture(*batch.texture, kMainTextureUnit);
        glUniform1i(program.Uniform("_MainTex"), kMainTextureUnit);
        // Uniforms keep their values between draws, so a material without a tint must set white or
        // it would take the last one's.
        const glm::vec4 tint = batch.material->GetVector("_Color", glm::vec4(1.0f));
        glUniform4fv(program.Uniform("_Color"), 1, glm::value_ptr(tint));
        if (batch.material->shader() && batch.material->shader()->usesUnitPixels()) {
            glUniform1f(program.Uniform(std::string(Shader::kUnitPixels)), batch.unitPixels);
        }
        // Unit 0 is the main texture's; each further texture takes the next unit, and properties
        // the shader does not use take none.
        int32_t unit = kMainTextureUnit + 1;
        for (const auto& [name, value] : batch.material->properties()) {
            const GLint location = program.Uniform(name);
            if (location < 0) {
                continue;
            }
            if (const float* f = std::get_if<float>(&value)) {
                glUniform1f(location, *f);
            } else if (const glm::vec4* v = std::get_if<glm::vec4>(&value)) {
                glUniform4fv(location, 1, glm::value_ptr(*v));
            } else if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&value); t && *t) {
                BindTexture(**t, unit);
                glUniform1i(location, unit++);
            } else if (const auto* a = std::get_if<std::vector<glm::vec4>>(&value); a && !a->empty()) {
                glUniform4fv(location, static_cast<GLsizei>(a->size()), glm::value_ptr(a->front()));
            }
        }
        ApplyRenderState(*batch.material, batch.clip);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
        ++stats_.drawCalls;
        stats_.vertices += static_cast<int32_t>(batch.vertexCount);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GraphicsDevice::ApplyRenderState(const Material& material, const std::optional<Rect>& clip) {
    // Stencil codes as materials write them: compare 1 never .. 8 always; operation 0 keep, 1 zero, 2 replace,
    // 3 increment, 4 decrement, 5 invert, 6 increment wrapping, 7 decrement wrapping.
    static constexpr GLenum kCompare[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                          GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    static constexpr GLenum kOperation[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                            GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    // Reads a code stored as a float: the fraction is cut off, the range is clamped so the tables
    // cannot be overrun, and a value that is not finite counts as 0. With 9 entries, 12 becomes 8.
    auto code = [&](const char* name, float fallback, int32_t count) {
        const float value = material.FloatOr(name, fallback);
        const auto index = std::isfinite(value) ? static_cast<int32_t>(value) : 0;
        return std::clamp(index, 0, count - 1);
    };
    const GLenum compare = kCompare[code("_StencilComp", 8, 9)];
    const GLenum pass = kOperation[code("_StencilOp", 0, 8)];
    const GLenum fail = kOperation[code("_StencilOpFail", 0, 8)];
    const auto reference = static_cast<GLint>(code("_Stencil", 0, 256));
    const auto readMask = static_cast<GLuint>(code("_StencilReadMask", 255, 256));
    const auto writeMask = static_cast<GLuint>(code("_StencilWriteMask", 255, 256));
    // Always passing and keeping writes nothing, so the reference and masks do not matter and the
    // test can stay off.
    const bool untouched = compare == GL_ALWAYS && pass == GL_KEEP && fail == GL_KEEP;
    if (untouched) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(compare, reference, readMask);
        glStencilOp(fail, pass, pass);
        glStencilMask(writeMask);
    }
    // Bits from high to low are red, green, blue, alpha: 14 writes colour but not alpha, and 0
    // leaves just the stencil to be written.
    const int32_t colorMask = code("_ColorMask", 15, 16);
    glColorMask((colorMask & 8) != 0, (colorMask & 4) != 0, (colorMask & 2) != 0, (colorMask & 1) != 0);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        // Edges round outwards so that partly covered pixels stay: from 10.4 to 20.2 gives x 10
        // and width 11. GL rejects a negative width, hence the floor of 0.
        const auto x = static_cast<GLint>(std::floor(clip->x));
        const auto y = static_cast<GLint>(std::floor(clip->y));
        glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(clip->xMax())) - x),
                  std::max(0, static_cast<GLint>(std::ceil(clip->yMax())) - y));
    } else {
        // Set either way, or this batch would inherit the clip of the one before.
        glDisable(GL_SCISSOR_TEST);
    }
}

void GraphicsDevice::EndFrame() {
    backend_->Present(gpu_->framebuffer, width_, height_);
}

std::vector<uint8_t> GraphicsDevice::ReadPixels() {
    backend_->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height_));
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    // GL reads from the bottom row up, while the answer runs from the top down: with 3 rows,
    // output row 0 is input row 2.
    for (int32_t y = 0; y < height_; ++y) {
        std::memcpy(topDown.data() + static_cast<size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<size_t>(height_ - 1 - y) * rowBytes, rowBytes);
    }
    return topDown;
}

std::shared_ptr<Texture> GraphicsDevice::CopyFrame() {
    backend_->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    auto texture = std::make_shared<Texture>(width_, height_);
    // Rows stay bottom up as GL gives them, unlike those of ReadPixels; this waits for the drawing
    // to finish.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, texture->mutablePixels().data());
    texture->Changed();
    texture->setName("frame");
    return texture;
}

bool GraphicsDevice::Capture(const std::string& path) {
    std::shared_ptr<Texture> frame = CopyFrame();
    auto& pixels = frame->mutablePixels();
    // Alpha is byte 3 of each texel, so 3, 7, 11 and on; the change is to the copy, not the
    // target.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 0xFF;  // a picture of the screen is opaque
    }
    return frame->Save(path);
}

}  // namespace host
