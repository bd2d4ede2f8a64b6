// Cholesky solver for one right-hand side.
#include "linalg/cholesky_solver.h"

namespace own {

using namespace factor;

// Defines the serial entry points for one matrix and one vector; Thresholds{} is written out here
// because the sums argument can only follow it.
ZELM_SERIAL(zelmCholeskyBackSubst_mv_32f,
            CholeskyBackSubst<Standard<float>, Matrix, Vector, Thresholds{}, forwardBlocksMixedBackward>);
ZELM_SERIAL(zelmCholeskyBackSubst_mv_32f_P, CholeskyBackSubst<PerElement<float>, Matrix, Vector>);
ZELM_SERIAL(zelmCholeskyBackSubst_mv_64f, CholeskyBackSubst<Standard<double>, Matrix, Vector>);
ZELM_SERIAL(zelmCholeskyBackSubst_mv_64f_P, CholeskyBackSubst<PerElement<double>, Matrix, Vector>);

} // namespace own
