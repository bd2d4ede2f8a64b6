// The eigenvalues and the vectors with A y = lambda y, for one general matrix.
#include "eigen/general.h"

namespace own {

ZELM_SERIAL(zelmEigenValuesVectorsLeft_m_32f,
            EigenValuesVectorsLeft<Standard<float>, Matrix, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_m_32f_P,
            EigenValuesVectorsLeft<PerElement<float>, Matrix, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_m_64f,
            EigenValuesVectorsLeft<Standard<double>, Matrix, general::ofSchurForm<double>>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_m_64f_P,
            EigenValuesVectorsLeft<PerElement<double>, Matrix, general::ofSchurForm<double>>);

} // namespace own
