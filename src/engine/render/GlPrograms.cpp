/*
 * Compiles the GLSL held in the strings below into four world programs and two screen programs,
 * then looks up their uniform locations. Build drives it: Link calls Compile for the vertex and
 * fragment stages, and the macros put ahead of the source choose the variant. A variant's place in
 * the array encodes its macros, and the World and Screen accessors compute the same index. A
 * failed compile or link leaves its message in the error string, and Build then drops the programs
 * already made. The GL context must be current for Build and for Destroy.
 */
#include "engine/render/GlPrograms.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// Vertex layout shared by mesh buffers and loose triangles (see GlBackend).
const char* const kWorldVertex = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform vec4 uAddColor;
uniform vec4 uST;
uniform bool uLit;
uniform bool uVertexColors;
uniform vec3 uToLight;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
out vec4 vColor;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 view = uView * (uModel * vec4(aPos, 1.0));
    gl_Position = uProj * view;
    vDepth = view.z;
    vec4 c = uColor;
    if (uVertexColors) c *= aColor;
    if (uLit) {
        vec3 n = uNormalMat * aNormal;
        float len = length(n);
        float k = len > 0.0 ? max(0.0, dot(n / len, uToLight)) : 0.0;
        c.rgb *= uAmbient + uDiffuse * k;
    }
    c.rgb += uAddColor.rgb;
    vColor = c;
    vUv = aUv * uST.xy + uST.zw;
}
)";

// Colour is clamped before texturing, so lighting above 1 cannot brighten a texel past its own
// value. The uFogMode numbers are those of the FogMode enum, and the formulas match
// Lighting::FogAmount; change them together. In linear mode with start 0 and end 300, a depth of
// 75 keeps 0.75 of the surface colour and mixes in 0.25 of fog. A range of 1e-6 or less turns into
// a hard step at uFogStart, which avoids dividing by zero.
const char* const kWorldFragment = R"(in vec4 vColor;
in vec2 vUv;
in float vDepth;
uniform sampler2D uTex;
uniform bool uFlipV;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 oColor;
void main() {
    vec4 c = clamp(vColor, 0.0, 1.0);
    // Texture rows are stored top first; pictures drawn by a camera bottom first.
#ifdef TEXTURED
    c *= texture(uTex, vec2(vUv.x, uFlipV ? vUv.y : 1.0 - vUv.y));
#endif
#ifdef FOGGED
    {
        float keep = 1.0;
        if (uFogMode == 1)
            keep = uFogEnd - uFogStart > 1e-6 ? (uFogEnd - vDepth) / (uFogEnd - uFogStart)
                                              : (vDepth < uFogStart ? 1.0 : 0.0);
        else if (uFogMode == 2)
            keep = exp(-uFogDensity * vDepth);
        else
            keep = exp(-(uFogDensity * vDepth) * (uFogDensity * vDepth));
        c.rgb = mix(c.rgb, uFogColor, 1.0 - clamp(keep, 0.0, 1.0));
    }
#endif
    oColor = c;
}
)";

// Maps target pixels with y down to clip space with y up. On an 800 by 600 target, (0, 0) becomes
// (-1, 1) and (800, 600) becomes (1, -1). uTarget must be non-zero on both axes because it
// divides.
const char* const kScreenVertex = R"(layout(location = 0) in vec2 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uTarget;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPos.x / uTarget.x * 2.0 - 1.0, 1.0 - aPos.y / uTarget.y * 2.0, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

// uFlipV works the other way round from the world shader: here v is used as it stands unless the
// flag is set.
const char* const kScreenFragment = R"(in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform bool uFlipV;
out vec4 oColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTex, vec2(vUv.x, uFlipV ? 1.0 - vUv.y : vUv.y));
#endif
    oColor = c;
}
)";

// Returns 0 on failure, with nothing left allocated. The #version line has to come before the
// macros and the body, so the source strings must not carry one of their own.
GLuint Compile(GLenum kind, const std::string& defines, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const std::string head = "#version 330 core\n" + defines;
    const char* parts[2] = {head.c_str(), source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns a linked program that the caller owns, or 0 with `error` filled in. Each early return
// first frees the shaders that exist by then.
GLuint Link(const std::string& defines, const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertex, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL keeps an attached shader alive until its program goes, so these deletes only mark the two
    // shaders. Deleting the program later releases them, on the failure path below as well.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

// Starts with Destroy so that a second Build does not leak the earlier programs. A failure part
// way also ends in Destroy, which leaves every id at 0 rather than a half-filled set.
bool GlPrograms::Build(std::string& error) {
    Destroy();
    // A uniform that the variant does not use, such as the fog ones without FOGGED, may be
    // reported as -1. GL ignores writes to location -1, so one path can set them for all variants.
    auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    for (int i = 0; i < 4; ++i) {
        // Bit 0 is the texture and bit 1 the fog: i = 2 gives fog without a texture, i = 3 gives
        // both. World() depends on this order.
        const std::string defines = std::string((i & 1) ? "#define TEXTURED\n" : "") + ((i & 2) ? "#define FOGGED\n" : "");
        WorldProgram& w = world[i];
        w.id = Link(defines, kWorldVertex, kWorldFragment, error);
        if (!w.id) {
            Destroy();
            return false;
        }
        w.model = at(w.id, "uModel");
        w.view = at(w.id, "uView");
        w.proj = at(w.id, "uProj");
        w.normalMat = at(w.id, "uNormalMat");
        w.color = at(w.id, "uColor");
        w.addColor = at(w.id, "uAddColor");
        w.st = at(w.id, "uST");
        w.lit = at(w.id, "uLit");
        w.vertexColors = at(w.id, "uVertexColors");
        w.toLight = at(w.id, "uToLight");
        w.ambient = at(w.id, "uAmbient");
        w.diffuse = at(w.id, "uDiffuse");
        w.flipV = at(w.id, "uFlipV");
        w.tex = at(w.id, "uTex");
        w.fogMode = at(w.id, "uFogMode");
        w.fogColor = at(w.id, "uFogColor");
        w.fogDensity = at(w.id, "uFogDensity");
        w.fogStart = at(w.id, "uFogStart");
        w.fogEnd = at(w.id, "uFogEnd");
    }
    for (int i = 0; i < 2; ++i) {
        ScreenProgram& p = screen[i];
        p.id = Link(i ? "#define TEXTURED\n" : "", kScreenVertex, kScreenFragment, error);
        if (!p.id) {
            Destroy();
            return false;
        }
        p.target = at(p.id, "uTarget");
        p.flipV = at(p.id, "uFlipV");
        p.tex = at(p.id, "uTex");
    }
    return true;
}

// Resetting each struct to its defaults clears the id and the stale locations, so a repeated call
// deletes nothing twice.
void GlPrograms::Destroy() {
    for (WorldProgram& w : world) {
        if (w.id) glDeleteProgram(w.id);
        w = WorldProgram();
    }
    for (ScreenProgram& p : screen) {
        if (p.id) glDeleteProgram(p.id);
        p = ScreenProgram();
    }
}

}  // namespace engine
