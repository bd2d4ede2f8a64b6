// The eigenvalues of each symmetric matrix of an array.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

ZELM_THREADED(zelmEigenValuesSym_ma_32f,
              Eigenvalues<Standard<float>, MatrixArray, valuesWithFineDeterminant, valuesOfMany<float>>);
ZELM_THREADED(zelmEigenValuesSym_ma_32f_L,
              Eigenvalues<PerObject<float>, MatrixArray, valuesOfMany<float>, valuesOfMany<float>, 40000>);
ZELM_THREADED(zelmEigenValuesSym_ma_32f_P, Eigenvalues<PerElement<float>, MatrixArray, valuesOfMany<float>>);
ZELM_THREADED(zelmEigenValuesSym_ma_64f, Eigenvalues<Standard<double>, MatrixArray, valuesOfMany<double>>);
ZELM_THREADED(zelmEigenValuesSym_ma_64f_L, Eigenvalues<PerObject<double>, MatrixArray, valuesOfMany<double>>);
ZELM_THREADED(zelmEigenValuesSym_ma_64f_P, Eigenvalues<PerElement<double>, MatrixArray, valuesWithLateEmptyTest>);

} // namespace own
