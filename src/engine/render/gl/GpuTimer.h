#pragma once

#include "engine/render/gl/Gl.h"

#include <array>

namespace Tarnwick::Engine {

/// Times frames on the graphics card without ever waiting for it.
class GpuTimer {
public:
    void Begin();
    void End();

    /// Of the latest frame that has finished; 0 before the first.
    float Milliseconds() const { return _milliseconds; }

private:
    GLuint QueryOf(std::size_t frame) const { return _queries[frame % _queries.size()]; }

    std::array<Gl::Query, 4> _queries;
    std::size_t _begun = 0;
    std::size_t _read = 0;
    float _milliseconds = 0.0f;
    bool _isTiming = false;
};

} // namespace Tarnwick::Engine
