// The eigenvalues and eigenvectors of each symmetric matrix of an array.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f, Eigensystem<Standard<float>, MatrixArray, vectorsOfMany<float>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f_L,
              Eigensystem<PerObject<float>, MatrixArray, vectorsWithFineReduction, vectorsOfMany<float>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f_P, Eigensystem<PerElement<float>, MatrixArray, vectorsOfMany<float>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f, Eigensystem<Standard<double>, MatrixArray, vectorsOfMany<double>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f_L, Eigensystem<PerObject<double>, MatrixArray, vectorsOfMany<double>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f_P, Eigensystem<PerElement<double>, MatrixArray, vectorsOfMany<double>>);

} // namespace own
