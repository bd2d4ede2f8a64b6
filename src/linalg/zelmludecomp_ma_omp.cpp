// The LU decompositions of an array of matrices.
#include "linalg/lu_decomposition.h"

namespace own {

ZELM_THREADED(zelmLUDecomp_ma_32f, LuDecomposition<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_32f_L, LuDecomposition<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_32f_P, LuDecomposition<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f, LuDecomposition<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f_L, LuDecomposition<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmLUDecomp_ma_64f_P, LuDecomposition<PerElement<double>, MatrixArray>);

} // namespace own
