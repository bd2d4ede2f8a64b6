// Linear systems, each with its own LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

ZELM_THREADED(zelmLUBackSubst_mava_32f, LuSolution<Standard<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_32f_L, LuSolution<PerObject<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_32f_P, LuSolution<PerElement<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f, LuSolution<Standard<double>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f_L, LuSolution<PerObject<double>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f_P, LuSolution<PerElement<double>, MatrixArray, VectorArray>);

} // namespace own
