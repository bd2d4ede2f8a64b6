// The determinants of an array of matrices.
#include "linalg/determinant.h"

namespace own {

ZELM_THREADED(zelmDet_ma_32f, Determinant<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_32f_L, Determinant<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_32f_P, Determinant<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f, Determinant<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f_L, Determinant<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f_P, Determinant<PerElement<double>, MatrixArray>);

} // namespace own
