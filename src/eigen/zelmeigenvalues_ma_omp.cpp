// The eigenvalues, for each matrix of an array.
#include "eigen/general.h"

namespace own {

// Three layouts share one solver per element type, so a change to general::ofValues reaches all of
// them and the single-matrix entries too. Those are declared with ZELM_SERIAL, these with
// ZELM_THREADED.
ZELM_THREADED(zelmEigenValues_ma_32f, EigenValues<Standard<float>, MatrixArray, general::ofValues<float>>);
ZELM_THREADED(zelmEigenValues_ma_32f_L, EigenValues<PerObject<float>, MatrixArray, general::ofValues<float>>);
ZELM_THREADED(zelmEigenValues_ma_32f_P, EigenValues<PerElement<float>, MatrixArray, general::ofValues<float>>);
ZELM_THREADED(zelmEigenValues_ma_64f, EigenValues<Standard<double>, MatrixArray, general::ofValues<double>>);
ZELM_THREADED(zelmEigenValues_ma_64f_L, EigenValues<PerObject<double>, MatrixArray, general::ofValues<double>>);
ZELM_THREADED(zelmEigenValues_ma_64f_P, EigenValues<PerElement<double>, MatrixArray, general::ofValues<double>>);

} // namespace own
