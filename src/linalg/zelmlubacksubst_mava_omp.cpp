// Linear systems, each with its own LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

// Exports LUBackSubst with a MatrixArray of factors and a VectorArray of right-hand sides, so
// object n of one belongs with object n of the other. Element type and layout, fixed by the first
// template argument, are all that varies.
ZELM_THREADED(zelmLUBackSubst_mava_32f, LUBackSubst<Standard<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_32f_L, LUBackSubst<PerObject<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_32f_P, LUBackSubst<PerElement<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f, LUBackSubst<Standard<double>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f_L, LUBackSubst<PerObject<double>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mava_64f_P, LUBackSubst<PerElement<double>, MatrixArray, VectorArray>);

} // namespace own
