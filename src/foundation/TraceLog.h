// The trace call. Every function reports its steps here; the texts are thrown away
// unformatted, so a call costs no more than evaluating its arguments.
#pragma once

template <class... Args>
inline void TraceLog(int /*nLevel*/, const char* /*szFormat*/, const Args&... /*args*/) noexcept {}
