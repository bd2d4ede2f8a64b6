// Linear systems that share one LU decomposition.
#include "linalg/lu_solver.h"

namespace own {

// Exports LUBackSubst with a plain Matrix beside a VectorArray, so one set of factors serves
// right-hand sides that vary. That second argument is what sets these entries apart from the mava
// ones, which take a MatrixArray.
ZELM_THREADED(zelmLUBackSubst_mva_32f, LUBackSubst<Standard<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_32f_L, LUBackSubst<PerObject<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_32f_P, LUBackSubst<PerElement<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f, LUBackSubst<Standard<double>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f_L, LUBackSubst<PerObject<double>, Matrix, VectorArray>);
ZELM_THREADED(zelmLUBackSubst_mva_64f_P, LUBackSubst<PerElement<double>, Matrix, VectorArray>);

} // namespace own
