/*
 * Scales one vector and adds another, serially. Only the first operand is scaled, so the operands
 * are not interchangeable.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[k] = src1[k] * scale + src2[k]
ZELM_SERIAL(zelmSaxpy_vv_32f, Saxpy<Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmSaxpy_vv_32f_P, Saxpy<PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmSaxpy_vv_64f, Saxpy<Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmSaxpy_vv_64f_P, Saxpy<PerElement<double>, Vector, Vector>);

} // namespace own
