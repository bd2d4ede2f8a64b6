// The LU decompositions of an array of matrices.
#include "linalg/lu_decomposition.h"

namespace own {

// Exports the LUDecomp template over a MatrixArray as threaded entry points. The 32f names must
// stay bound to float and the 64f names to double, since the name alone tells callers the element
// type.
ZELM_THREADED(zelmLUDecomp_ma_32f, LUDecomp<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_32f_L, LUDecomp<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_32f_P, LUDecomp<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f, LUDecomp<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f_L, LUDecomp<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f_P, LUDecomp<PerElement<double>, MatrixArray>);

} // namespace own
