// The eigenvalues and the vectors with A y = lambda y, for each matrix of an array.
#include "eigen/general.h"

namespace own {

// The float layouts share a variant of their own: the single-matrix left entries and the
// right-vector array entries take general::ofSchurForm<float>.
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_32f,
            EigenValuesVectorsLeft<Standard<float>, MatrixArray, general::ofSchurFormWithUndefinedPairs>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_32f_L,
            EigenValuesVectorsLeft<PerObject<float>, MatrixArray, general::ofSchurFormWithUndefinedPairs>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_32f_P,
            EigenValuesVectorsLeft<PerElement<float>, MatrixArray, general::ofSchurFormWithUndefinedPairs>);
// The double layouts have a different variant from the float ones, so the two groups cannot be
// folded into one pattern over the element type. All six entries are ZELM_SERIAL although they
// take arrays.
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_64f,
            EigenValuesVectorsLeft<Standard<double>, MatrixArray, general::ofSchurFormWithSingleFloor>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_64f_L,
            EigenValuesVectorsLeft<PerObject<double>, MatrixArray, general::ofSchurFormWithSingleFloor>);
ZELM_SERIAL(zelmEigenValuesVectorsLeft_ma_64f_P,
            EigenValuesVectorsLeft<PerElement<double>, MatrixArray, general::ofSchurFormWithSingleFloor>);

} // namespace own
