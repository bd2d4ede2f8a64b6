// One linear system, from its LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

ZELM_SERIAL(zelmLUBackSubst_mv_32f, LuSolution<Standard<float>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_32f_P, LuSolution<PerElement<float>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_64f, LuSolution<Standard<double>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_64f_P, LuSolution<PerElement<double>, Matrix, Vector>);

} // namespace own
