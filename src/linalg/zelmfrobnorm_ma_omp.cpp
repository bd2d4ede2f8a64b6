// The Frobenius norms of an array of matrices.
#include "linalg/frobenius.h"

namespace own {

ZELM_THREADED(zelmFrobNorm_ma_32f, FrobeniusNorm<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_32f_L, FrobeniusNorm<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_32f_P, FrobeniusNorm<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f, FrobeniusNorm<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f_L, FrobeniusNorm<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmFrobNorm_ma_64f_P, FrobeniusNorm<PerElement<double>, MatrixArray>);

} // namespace own
