// The inverse of a matrix.
#include "linalg/inverse.h"

namespace own {

ZELM_SERIAL(zelmInvert_m_32f, Invert<Standard<float>, Matrix>);
ZELM_SERIAL(zelmInvert_m_32f_P, Invert<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmInvert_m_64f, Invert<Standard<double>, Matrix>);
ZELM_SERIAL(zelmInvert_m_64f_P, Invert<PerElement<double>, Matrix>);

} // namespace own
