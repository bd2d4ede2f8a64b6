// The eigenvalues and both sets of eigenvectors, for each matrix of an array.
#include "eigen/general.h"

namespace own {

// Every layout uses general::ofSchurForm of its element type, whereas the single-matrix entries
// choose ofSchurFormWithRoundedRoots for float and ofSchurFormDividing for double. A matrix passed
// alone thus goes through another variant than the same matrix in an array, and the two need not
// agree bit for bit.
ZELM_THREADED(zelmEigenValuesVectors_ma_32f,
              EigenValuesVectors<Standard<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_THREADED(zelmEigenValuesVectors_ma_32f_L,
              EigenValuesVectors<PerObject<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_THREADED(zelmEigenValuesVectors_ma_32f_P,
              EigenValuesVectors<PerElement<float>, MatrixArray, general::ofSchurForm<float>>);
ZELM_THREADED(zelmEigenValuesVectors_ma_64f,
              EigenValuesVectors<Standard<double>, MatrixArray, general::ofSchurForm<double>>);
ZELM_THREADED(zelmEigenValuesVectors_ma_64f_L,
              EigenValuesVectors<PerObject<double>, MatrixArray, general::ofSchurForm<double>>);
ZELM_THREADED(zelmEigenValuesVectors_ma_64f_P,
              EigenValuesVectors<PerElement<double>, MatrixArray, general::ofSchurForm<double>>);

} // namespace own
