// The traces of an array of matrices.
#include "linalg/trace.h"

namespace own {

// Exports the Trace template over a MatrixArray as threaded entry points. Layout and element type
// are compile-time arguments, so each entry is a separate instantiation.
ZELM_THREADED(zelmTrace_ma_32f, Trace<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmTrace_ma_32f_L, Trace<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmTrace_ma_32f_P, Trace<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmTrace_ma_64f, Trace<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmTrace_ma_64f_L, Trace<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmTrace_ma_64f_P, Trace<PerElement<double>, MatrixArray>);

} // namespace own
