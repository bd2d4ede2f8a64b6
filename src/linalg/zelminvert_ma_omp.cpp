// The inverses of an array of matrices.
#include "linalg/inverse.h"

namespace own {

// Exports the Invert template over a MatrixArray as threaded entry points, in float and double.
// The algorithm lives in the template, so a change there reaches each layout.
ZELM_THREADED(zelmInvert_ma_32f, Invert<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_32f_L, Invert<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_32f_P, Invert<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f, Invert<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f_L, Invert<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f_P, Invert<PerElement<double>, MatrixArray>);

} // namespace own
