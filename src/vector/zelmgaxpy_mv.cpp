/*
 * Multiplies one matrix by one vector and adds another, serially. The four entries share
 * AddendEarlyInLastRow and differ only in layout and element type.
 */
#include "vector/gaxpy.h"

namespace own {

using namespace matvec;

// dst = src1 * src2 + src3
ZELM_SERIAL(zelmGaxpy_mv_32f, Gaxpy<Standard<float>, Vector, Vector, AddendEarlyInLastRow>);
ZELM_SERIAL(zelmGaxpy_mv_32f_P, Gaxpy<PerElement<float>, Vector, Vector, AddendEarlyInLastRow>);
ZELM_SERIAL(zelmGaxpy_mv_64f, Gaxpy<Standard<double>, Vector, Vector, AddendEarlyInLastRow>);
ZELM_SERIAL(zelmGaxpy_mv_64f_P, Gaxpy<PerElement<double>, Vector, Vector, AddendEarlyInLastRow>);

} // namespace own
