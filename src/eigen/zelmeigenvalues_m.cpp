// The eigenvalues, for one general matrix.
#include "eigen/general.h"

namespace own {

// The layout policy alone separates a _P entry from its plain one: both hand the same
// general::ofValues solver to EigenValues.
ZELM_SERIAL(zelmEigenValues_m_32f, EigenValues<Standard<float>, Matrix, general::ofValues<float>>);
ZELM_SERIAL(zelmEigenValues_m_32f_P, EigenValues<PerElement<float>, Matrix, general::ofValues<float>>);
ZELM_SERIAL(zelmEigenValues_m_64f, EigenValues<Standard<double>, Matrix, general::ofValues<double>>);
ZELM_SERIAL(zelmEigenValues_m_64f_P, EigenValues<PerElement<double>, Matrix, general::ofValues<double>>);

} // namespace own
