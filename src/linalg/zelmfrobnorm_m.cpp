// The Frobenius norm of a matrix.
#include "linalg/frobenius.h"

namespace own {

ZELM_SERIAL(zelmFrobNorm_m_32f, FrobeniusNorm<Standard<float>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_32f_P, FrobeniusNorm<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_64f, FrobeniusNorm<Standard<double>, Matrix>);
ZELM_SERIAL(zelmFrobNorm_m_64f_P, FrobeniusNorm<PerElement<double>, Matrix>);

} // namespace own
