// The eigenvalues and the vectors with x' A = lambda x', for each matrix of an array.
#include "eigen/general.h"

namespace own {

// Both element types use plain general::ofSchurForm, as the single-matrix right entries do. The
// left-vector array entries do not, so the two array files are no mirror images and a change to
// ofSchurForm reaches only this one. These entries too are ZELM_SERIAL, not ZELM_THREADED.
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_32f,
            EigenValuesVectorsRight<Standard<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_32f_L,
            EigenValuesVectorsRight<PerObject<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_32f_P,
            EigenValuesVectorsRight<PerElement<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_64f,
            EigenValuesVectorsRight<Standard<double>, MatrixArray, general::ofSchurForm<double>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_64f_L,
            EigenValuesVectorsRight<PerObject<double>, MatrixArray, general::ofSchurForm<double>>);
ZELM_SERIAL(zelmEigenValuesVectorsRight_ma_64f_P,
            EigenValuesVectorsRight<PerElement<double>, MatrixArray, general::ofSchurForm<double>>);

} // namespace own
