// Cholesky decomposition of one matrix.
#include "linalg/cholesky_decomposition.h"

namespace own {

using namespace factor;

// Exports the CholeskyDecomp template for a single Matrix in float and double. The _P names take
// the PerElement layout, and thresholds and pivot floor keep the template's defaults.
ZELM_SERIAL(zelmCholeskyDecomp_m_32f, CholeskyDecomp<Standard<float>, Matrix>);
ZELM_SERIAL(zelmCholeskyDecomp_m_32f_P, CholeskyDecomp<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmCholeskyDecomp_m_64f, CholeskyDecomp<Standard<double>, Matrix>);
ZELM_SERIAL(zelmCholeskyDecomp_m_64f_P, CholeskyDecomp<PerElement<double>, Matrix>);

} // namespace own
