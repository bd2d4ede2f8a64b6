/*
 * Multiplies one matrix by each vector of an array and adds the same fixed vector to every
 * product. These entries use AddendEarly, whereas the forms whose addend varies with the product
 * use AddendEarlyInLastRow; the two are not interchangeable names.
 */
#include "vector/gaxpy.h"

namespace own {

using namespace matvec;

// dst[n] = src1 * src2[n] + src3
ZELM_THREADED(zelmGaxpy_mvav_32f, Gaxpy<Standard<float>, VectorArray, Vector, AddendEarly>);
ZELM_THREADED(zelmGaxpy_mvav_32f_L, Gaxpy<PerObject<float>, VectorArray, Vector, AddendEarly>);
ZELM_THREADED(zelmGaxpy_mvav_32f_P, Gaxpy<PerElement<float>, VectorArray, Vector, AddendEarly>);
ZELM_THREADED(zelmGaxpy_mvav_64f, Gaxpy<Standard<double>, VectorArray, Vector, AddendEarly>);
ZELM_THREADED(zelmGaxpy_mvav_64f_L, Gaxpy<PerObject<double>, VectorArray, Vector, AddendEarly>);
ZELM_THREADED(zelmGaxpy_mvav_64f_P, Gaxpy<PerElement<double>, VectorArray, Vector, AddendEarly>);

} // namespace own
