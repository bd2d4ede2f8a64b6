// Linear systems that share one LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

ZELM_THREADED(zelmLUBackSubst_mva_32f, LuSolution<Standard<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_32f_L, LuSolution<PerObject<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_32f_P, LuSolution<PerElement<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f, LuSolution<Standard<double>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f_L, LuSolution<PerObject<double>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f_P, LuSolution<PerElement<double>, Matrix, VectorArray>);

} // namespace own
