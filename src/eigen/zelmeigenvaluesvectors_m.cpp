// The eigenvalues and both sets of eigenvectors, for one general matrix.
#include "eigen/general.h"

namespace own {

ZELM_SERIAL(zelmEigenValuesVectors_m_32f,
            EigenValuesVectors<Standard<float>, Matrix, general::ofSchurFormWithRoundedRoots>);
ZELM_SERIAL(zelmEigenValuesVectors_m_32f_P,
            EigenValuesVectors<PerElement<float>, Matrix, general::ofSchurFormWithRoundedRoots>);
ZELM_SERIAL(zelmEigenValuesVectors_m_64f, EigenValuesVectors<Standard<double>, Matrix, general::ofSchurFormDividing>);
ZELM_SERIAL(zelmEigenValuesVectors_m_64f_P,
            EigenValuesVectors<PerElement<double>, Matrix, general::ofSchurFormDividing>);

} // namespace own
