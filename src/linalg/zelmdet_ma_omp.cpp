// The determinants of an array of matrices.
#include "linalg/determinant.h"

namespace own {

// Exports the Det template over a MatrixArray as threaded entry points. Element type and layout
// vary from entry to entry; thresholds are left to the template.
ZELM_THREADED(zelmDet_ma_32f, Det<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_32f_L, Det<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_32f_P, Det<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f, Det<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f_L, Det<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmDet_ma_64f_P, Det<PerElement<double>, MatrixArray>);

} // namespace own
