// The determinant of a matrix.
#include "linalg/determinant.h"

namespace own {

ZELM_SERIAL(zelmDet_m_32f, Determinant<Standard<float>, Matrix>);
ZELM_SERIAL(zelmDet_m_32f_P, Determinant<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmDet_m_64f, Determinant<Standard<double>, Matrix>);
ZELM_SERIAL(zelmDet_m_64f_P, Determinant<PerElement<double>, Matrix>);

} // namespace own
