/*
 * Crosses one fixed vector with each vector of an array. The operands cannot be swapped to reuse
 * the array-by-vector form, because src2 x src1 has the opposite sign. All entries are threaded
 * except the double PerElement one.
 */
#include "vector/cross_product.h"

namespace own {

using namespace cross;

// dst[n] = src1 x src2[n]
ZELM_THREADED(zelmCrossProduct_vva_32f, CrossProduct<Standard<float>, Vector, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vva_32f_L, CrossProduct<PerObject<float>, Vector, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vva_32f_P, CrossProduct<PerElement<float>, Vector, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vva_64f, CrossProduct<Standard<double>, Vector, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vva_64f_L, CrossProduct<PerObject<double>, Vector, VectorArray>);
ZELM_SERIAL(zelmCrossProduct_vva_64f_P, CrossProduct<PerElement<double>, Vector, VectorArray>); // never threaded

} // namespace own
