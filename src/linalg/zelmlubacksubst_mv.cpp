// One linear system, from its LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

ZELM_SERIAL(zelmLUBackSubst_mv_32f, LUBackSubst<Standard<float>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_32f_P, LUBackSubst<PerElement<float>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_64f, LUBackSubst<Standard<double>, Matrix, Vector>);
ZELM_SERIAL(zelmLUBackSubst_mv_64f_P, LUBackSubst<PerElement<double>, Matrix, Vector>);

} // namespace own
