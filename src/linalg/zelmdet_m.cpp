// The determinant of a matrix.
#include "linalg/determinant.h"

namespace own {

ZELM_SERIAL(zelmDet_m_32f, Det<Standard<float>, Matrix>);
ZELM_SERIAL(zelmDet_m_32f_P, Det<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmDet_m_64f, Det<Standard<double>, Matrix>);
ZELM_SERIAL(zelmDet_m_64f_P, Det<PerElement<double>, Matrix>);

} // namespace own
