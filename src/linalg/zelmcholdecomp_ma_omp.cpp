// Cholesky decomposition of each matrix of an array.
#include "linalg/cholesky_decomposition.h"

namespace own {

using namespace factor;

// Exports CholeskyDecomp over a MatrixArray, with _L choosing the PerObject layout and _P the
// PerElement one. Each entry states its own Thresholds, so tuning one leaves the others unchanged.
ZELM_THREADED(zelmCholeskyDecomp_ma_32f, CholeskyDecomp<Standard<float>, MatrixArray, Thresholds{7500}>);
ZELM_THREADED(zelmCholeskyDecomp_ma_32f_L, CholeskyDecomp<PerObject<float>, MatrixArray, Thresholds{2000}>);
ZELM_THREADED(zelmCholeskyDecomp_ma_32f_P, CholeskyDecomp<PerElement<float>, MatrixArray, Thresholds{2000}>);
// The one entry here that replaces the default pivot floor.
ZELM_THREADED(zelmCholeskyDecomp_ma_64f,
              CholeskyDecomp<Standard<double>, MatrixArray, Thresholds{2000}, PivotFloor::EpsilonOutsideOrders3To5>);
// Takes two threshold values where its neighbours give one.
ZELM_THREADED(zelmCholeskyDecomp_ma_64f_L, CholeskyDecomp<PerObject<double>, MatrixArray, Thresholds{720, 2000}>);
ZELM_THREADED(zelmCholeskyDecomp_ma_64f_P, CholeskyDecomp<PerElement<double>, MatrixArray, Thresholds{2000}>);

} // namespace own
