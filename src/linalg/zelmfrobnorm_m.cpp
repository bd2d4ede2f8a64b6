// The Frobenius norm of a matrix.
#include "linalg/frobenius.h"

namespace own {

ZELM_SERIAL(zelmFrobNorm_m_32f, FrobNorm<Standard<float>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_32f_P, FrobNorm<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_64f, FrobNorm<Standard<double>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_64f_P, FrobNorm<PerElement<double>, Matrix>);

} // namespace own
