// The scratch sizes of the general eigenproblem.
#include "eigen/general.h"

namespace own {

// One template answers all four queries. The element type and the matricesFor argument select the
// answer, so both must fit the solver that gets the scratch.
ZELM_DIRECT(zelmEigenValuesGetBufSize_32f, general::queryScratchBytes<float, general::matricesForValues>);
ZELM_DIRECT(zelmEigenValuesGetBufSize_64f, general::queryScratchBytes<double, general::matricesForValues>);
ZELM_DIRECT(zelmEigenValuesVectorsGetBufSize_32f, general::queryScratchBytes<float, general::matricesForVectors>);
ZELM_DIRECT(zelmEigenValuesVectorsGetBufSize_64f, general::queryScratchBytes<double, general::matricesForVectors>);

} // namespace own
