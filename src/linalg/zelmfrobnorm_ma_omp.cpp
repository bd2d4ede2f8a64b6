// The Frobenius norms of an array of matrices.
#include "linalg/frobenius.h"

namespace own {

// Exports the FrobNorm template over a MatrixArray as threaded entry points. The name's suffix
// must agree with the layout argument: none for Standard, _L for PerObject, _P for PerElement.
ZELM_THREADED(zelmFrobNorm_ma_32f, FrobNorm<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_32f_L, FrobNorm<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_32f_P, FrobNorm<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f, FrobNorm<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f_L, FrobNorm<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f_P, FrobNorm<PerElement<double>, MatrixArray>);

} // namespace own
