#include "engine/render/gl/GpuTimer.h"

namespace Tarnwick::Engine {

void GpuTimer::Begin() {
    for (; _read < _begun; ++_read) {
        GLuint result = GL_FALSE;
        glGetQueryObjectuiv(QueryOf(_read), GL_QUERY_RESULT_AVAILABLE, &result);
        if (result == GL_FALSE) {
            break;
        }
        glGetQueryObjectuiv(QueryOf(_read), GL_QUERY_RESULT, &result);
        // Some drivers time their very first query from the dawn of their clock, and the result saturates.
        _milliseconds = result == UINT32_MAX ? _milliseconds : static_cast<float>(result) * 1e-6f;
    }
    _isTiming = _begun - _read < _queries.size();
    if (_isTiming) {
        glBeginQuery(GL_TIME_ELAPSED, QueryOf(_begun++));
    }
}

void GpuTimer::End() {
    if (std::exchange(_isTiming, false)) {
        glEndQuery(GL_TIME_ELAPSED);
    }
}

} // namespace Tarnwick::Engine
