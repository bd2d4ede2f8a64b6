// The inverse of a matrix.
#include "linalg/inverse.h"

namespace own {

ZELM_SERIAL(zelmInvert_m_32f, Inverse<Standard<float>, Matrix>);
ZELM_SERIAL(zelmInvert_m_32f_P, Inverse<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmInvert_m_64f, Inverse<Standard<double>, Matrix>);
ZELM_SERIAL(zelmInvert_m_64f_P, Inverse<PerElement<double>, Matrix>);

} // namespace own
