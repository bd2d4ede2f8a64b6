// Cholesky solver for one matrix and an array of right-hand sides.
#include "linalg/cholesky_solver.h"

namespace own {

using namespace factor;

// Defines the threaded entry points that solve for many right-hand sides with one matrix, all from
// CholeskyBackSubst, varying the layout, threshold, sums and order of checks.
ZELM_THREADED(zelmCholeskyBackSubst_mva_32f,
              CholeskyBackSubst<Standard<float>, Matrix, VectorArray, Thresholds{1200}, forwardBlocks>);
// Template arguments cannot be skipped, so usualSums has to be named before CountLastChecks can be
// given.
ZELM_THREADED(zelmCholeskyBackSubst_mva_32f_L,
              CholeskyBackSubst<PerObject<float>, Matrix, VectorArray, Thresholds{720}, usualSums, CountLastChecks>);
ZELM_THREADED(zelmCholeskyBackSubst_mva_32f_P,
              CholeskyBackSubst<PerElement<float>, Matrix, VectorArray, Thresholds{720}>);
ZELM_THREADED(zelmCholeskyBackSubst_mva_64f, CholeskyBackSubst<Standard<double>, Matrix, VectorArray, Thresholds{720}>);
ZELM_THREADED(zelmCholeskyBackSubst_mva_64f_L,
              CholeskyBackSubst<PerObject<double>, Matrix, VectorArray, Thresholds{720}, usualSums, CountLastChecks>);
ZELM_THREADED(zelmCholeskyBackSubst_mva_64f_P,
              CholeskyBackSubst<PerElement<double>, Matrix, VectorArray, Thresholds{720}>);

} // namespace own
