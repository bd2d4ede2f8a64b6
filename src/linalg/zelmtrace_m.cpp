// The trace of a matrix.
#include "linalg/trace.h"

namespace own {

ZELM_SERIAL(zelmTrace_m_32f, Trace<Standard<float>, Matrix>);
ZELM_SERIAL(zelmTrace_m_32f_P, Trace<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmTrace_m_64f, Trace<Standard<double>, Matrix>);
ZELM_SERIAL(zelmTrace_m_64f_P, Trace<PerElement<double>, Matrix>);

} // namespace own
