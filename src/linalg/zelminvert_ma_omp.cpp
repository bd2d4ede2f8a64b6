// The inverses of an array of matrices.
#include "linalg/inverse.h"

namespace own {

ZELM_THREADED(zelmInvert_ma_32f, Inverse<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_32f_L, Inverse<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_32f_P, Inverse<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f, Inverse<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f_L, Inverse<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmInvert_ma_64f_P, Inverse<PerElement<double>, MatrixArray>);

} // namespace own
