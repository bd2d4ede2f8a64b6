// The eigenvalues and the vectors with x' A = lambda x', for one general matrix.
#include "eigen/general.h"

namespace own {

ZELM_SERIAL(zelmEigenValuesVectorsRight_m_32f,
            EigenValuesVectorsRight<Standard<float>, Matrix, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_m_32f_P,
            EigenValuesVectorsRight<PerElement<float>, Matrix, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_m_64f,
            EigenValuesVectorsRight<Standard<double>, Matrix, general::ofSchurForm<double>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_m_64f_P,
            EigenValuesVectorsRight<PerElement<double>, Matrix, general::ofSchurForm<double>>);

} // namespace own
