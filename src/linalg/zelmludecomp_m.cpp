// The LU decomposition of a matrix.
#include "linalg/lu_decomposition.h"

namespace own {

ZELM_SERIAL(zelmLUDecomp_m_32f, LUDecomp<Standard<float>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_32f_P, LUDecomp<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_64f, LUDecomp<Standard<double>, Matrix>);
ZELM_SERIAL(zelmLUDecomp_m_64f_P, LUDecomp<PerElement<double>, Matrix>);

} // namespace own
