// The eigenvalues, for one general matrix.
#include "eigen/general.h"

namespace own {

ZELM_SERIAL(zelmEigenValues_m_32f, EigenValues<Standard<float>, Matrix>);
ZELM_SERIAL(zelmEigenValues_m_32f_P, EigenValues<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmEigenValues_m_64f, EigenValues<Standard<double>, Matrix>);
ZELM_SERIAL(zelmEigenValues_m_64f_P, EigenValues<PerElement<double>, Matrix>);

} // namespace own
