/*
 * Multiplies one matrix by each vector of an array and adds the vector of the same index from a
 * second array. The six threaded entries share AddendEarlyInLastRow, as the single-vector form
 * does, and differ only in layout and element type.
 */
#include "vector/gaxpy.h"

namespace own {

using namespace matvec;

// dst[n] = src1 * src2[n] + src3[n]
ZELM_THREADED(zelmGaxpy_mva_32f, Gaxpy<Standard<float>, VectorArray, VectorArray, AddendEarlyInLastRow>);
ZELM_THREADED(zelmGaxpy_mva_32f_L, Gaxpy<PerObject<float>, VectorArray, VectorArray, AddendEarlyInLastRow>);
ZELM_THREADED(zelmGaxpy_mva_32f_P, Gaxpy<PerElement<float>, VectorArray, VectorArray, AddendEarlyInLastRow>);
ZELM_THREADED(zelmGaxpy_mva_64f, Gaxpy<Standard<double>, VectorArray, VectorArray, AddendEarlyInLastRow>);
ZELM_THREADED(zelmGaxpy_mva_64f_L, Gaxpy<PerObject<double>, VectorArray, VectorArray, AddendEarlyInLastRow>);
ZELM_THREADED(zelmGaxpy_mva_64f_P, Gaxpy<PerElement<double>, VectorArray, VectorArray, AddendEarlyInLastRow>);

} // namespace own
