#pragma once
// The OpenGL entry points the benchmarks' llvmpipe peers call. The programs link Qt, whose GL library
// would take the plain gl* names: the peers call Mesa's own entry points, looked up through OSMesa.
#include <GL/gl.h>
#include <GL/osmesa.h>

#include <chrono>

struct MesaGl {
    template <typename F>
    static F Get(const char* name) {
        return reinterpret_cast<F>(OSMesaGetProcAddress(name));
    }
#define KEST_GL(name) decltype(&gl##name) name = Get<decltype(&gl##name)>("gl" #name)
    KEST_GL(Viewport);
    KEST_GL(Scissor);
    KEST_GL(MatrixMode);
    KEST_GL(LoadIdentity);
    KEST_GL(Frustum);
    KEST_GL(Ortho);
    KEST_GL(LoadMatrixd);
    KEST_GL(Rotated);
    KEST_GL(Translated);
    KEST_GL(Enable);
    KEST_GL(Disable);
    KEST_GL(CullFace);
    KEST_GL(DepthFunc);
    KEST_GL(Clear);
    KEST_GL(ClearColor);
    KEST_GL(Color3ub);
    KEST_GL(GenTextures);
    KEST_GL(BindTexture);
    KEST_GL(TexImage2D);
    KEST_GL(TexParameteri);
    KEST_GL(TexEnvi);
    KEST_GL(EnableClientState);
    KEST_GL(ColorPointer);
    KEST_GL(VertexPointer);
    KEST_GL(TexCoordPointer);
    KEST_GL(DrawArrays);
    KEST_GL(DrawElements);
    KEST_GL(Finish);
    KEST_GL(GetString);
#undef KEST_GL
};

// A peer's milliseconds a frame: the mean of 20 frames after 3 that warm its caches and shaders up.
template <typename Draw>
double MeanFrameMs(Draw&& draw) {
    for (int i = 0; i < 3; ++i) draw();
    constexpr int frames = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           frames;
}
