// The eigenvalues and eigenvectors of each symmetric matrix of an array.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

// With a single variant given, whatever EigenValuesVectorsSym declares as the default for a second
// one applies, here and in the other entries except the float _L one.
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f,
              EigenValuesVectorsSym<Standard<float>, MatrixArray, vectorsOfMany<float>>);
// vectorsWithFineReduction comes first and the usual vectorsOfMany<float> second, so this layout
// can differ in its results from the other float ones.
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f_L,
              EigenValuesVectorsSym<PerObject<float>, MatrixArray, vectorsWithFineReduction, vectorsOfMany<float>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_32f_P,
              EigenValuesVectorsSym<PerElement<float>, MatrixArray, vectorsOfMany<float>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f,
              EigenValuesVectorsSym<Standard<double>, MatrixArray, vectorsOfMany<double>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f_L,
              EigenValuesVectorsSym<PerObject<double>, MatrixArray, vectorsOfMany<double>>);
ZELM_THREADED(zelmEigenValuesVectorsSym_ma_64f_P,
              EigenValuesVectorsSym<PerElement<double>, MatrixArray, vectorsOfMany<double>>);

} // namespace own
