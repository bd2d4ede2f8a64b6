// Cholesky solver for arrays of matrices and right-hand sides.
#include "linalg/cholesky_solver.h"

namespace own {

using namespace factor;

// Defines the threaded entry points that solve one system for each matrix and right-hand side of
// two arrays, all from CholeskyBackSubst, with the layout, element type and thread thresholds as
// template arguments.
ZELM_THREADED(zelmCholeskyBackSubst_mava_32f,
              CholeskyBackSubst<Standard<float>, MatrixArray, VectorArray, Thresholds{2050, 1700}>);
ZELM_THREADED(zelmCholeskyBackSubst_mava_32f_L,
              CholeskyBackSubst<PerObject<float>, MatrixArray, VectorArray, Thresholds{1700}>);
ZELM_THREADED(zelmCholeskyBackSubst_mava_32f_P,
              CholeskyBackSubst<PerElement<float>, MatrixArray, VectorArray, Thresholds{1700}>);
ZELM_THREADED(zelmCholeskyBackSubst_mava_64f,
              CholeskyBackSubst<Standard<double>, MatrixArray, VectorArray, Thresholds{1700}>);
ZELM_THREADED(zelmCholeskyBackSubst_mava_64f_L,
              CholeskyBackSubst<PerObject<double>, MatrixArray, VectorArray, Thresholds{1700}>);
// The only entry here that names its sums, so its rounding can differ from that of the other
// layouts.
ZELM_THREADED(zelmCholeskyBackSubst_mava_64f_P,
              CholeskyBackSubst<PerElement<double>, MatrixArray, VectorArray, Thresholds{2050}, pairedFromOrder6>);

} // namespace own
