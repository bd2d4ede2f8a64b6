// The eigenvalues of each symmetric matrix of an array.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

// Two different variants are passed here, and swapping them would change which one EigenValuesSym
// receives first.
ZELM_THREADED(zelmEigenValuesSym_ma_32f,
              EigenValuesSym<Standard<float>, MatrixArray, valuesWithFineDeterminant, valuesOfMany<float>>);
// The variant is written twice because 40000 is a later positional argument, and C++ cannot skip
// the one before it.
ZELM_THREADED(zelmEigenValuesSym_ma_32f_L,
              EigenValuesSym<PerObject<float>, MatrixArray, valuesOfMany<float>, valuesOfMany<float>, 40000>);
ZELM_THREADED(zelmEigenValuesSym_ma_32f_P, EigenValuesSym<PerElement<float>, MatrixArray, valuesOfMany<float>>);
ZELM_THREADED(zelmEigenValuesSym_ma_64f, EigenValuesSym<Standard<double>, MatrixArray, valuesOfMany<double>>);
ZELM_THREADED(zelmEigenValuesSym_ma_64f_L, EigenValuesSym<PerObject<double>, MatrixArray, valuesOfMany<double>>);
// The other double layouts take valuesOfMany<double> instead.
ZELM_THREADED(zelmEigenValuesSym_ma_64f_P, EigenValuesSym<PerElement<double>, MatrixArray, valuesWithLateEmptyTest>);

} // namespace own
