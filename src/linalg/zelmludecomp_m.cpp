// The LU decomposition of a matrix.
#include "linalg/lu_decomposition.h"

namespace own {

ZELM_SERIAL(zelmLUDecomp_m_32f, LuDecomposition<Standard<float>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_32f_P, LuDecomposition<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_64f, LuDecomposition<Standard<double>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_64f_P, LuDecomposition<PerElement<double>, Matrix>);

} // namespace own
