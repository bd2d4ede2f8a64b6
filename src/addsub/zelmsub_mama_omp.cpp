/*
 * Defines the exports that subtract two arrays of matrices pairwise, object n of src2 from object
 * n of src1. The four groups differ only in which source is read transposed, and within a group
 * the layout tag alone decides how the operands are passed. Both sources are arrays, so each
 * brings its own means of stepping from one object to the next.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n](r, c) = src1[n](r, c) - src2[n](r, c)
ZELM_THREADED(zelmSub_mama_32f, MatrixDifference<Standard<float>, MatrixArray, MatrixArray>);
// Each source has a table of its own with one pointer per object and its own offset, so the two
// arrays may be spread over memory independently, but the inner strides of a source hold for all
// its objects.
ZELM_THREADED(zelmSub_mama_32f_L, MatrixDifference<PerObject<float>, MatrixArray, MatrixArray>);
// Here a table lists single elements instead of objects. The same table serves every n, with
// objectStride leading from one object to the next, and there are no inner strides to pass or
// check.
ZELM_THREADED(zelmSub_mama_32f_P, MatrixDifference<PerElement<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmSub_mama_64f, MatrixDifference<Standard<double>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmSub_mama_64f_L, MatrixDifference<PerObject<double>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmSub_mama_64f_P, MatrixDifference<PerElement<double>, MatrixArray, MatrixArray>);

// dst[n](r, c) = src1[n](r, c) - src2[n](c, r)
ZELM_THREADED(zelmSub_mata_32f, MatrixDifference<Standard<float>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmSub_mata_32f_L, MatrixDifference<PerObject<float>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmSub_mata_32f_P, MatrixDifference<PerElement<float>, MatrixArray, TransposedArray>);
// When operands are contiguous, packedView() marks an untransposed one as Packing::Rows and a
// transposed one as Packing::Columns, so the mixed groups present two differently packed sources.
ZELM_THREADED(zelmSub_mata_64f, MatrixDifference<Standard<double>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmSub_mata_64f_L, MatrixDifference<PerObject<double>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmSub_mata_64f_P, MatrixDifference<PerElement<double>, MatrixArray, TransposedArray>);

// dst[n](r, c) = src1[n](c, r) - src2[n](r, c)
ZELM_THREADED(zelmSub_tama_32f, MatrixDifference<Standard<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmSub_tama_32f_L, MatrixDifference<PerObject<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmSub_tama_32f_P, MatrixDifference<PerElement<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmSub_tama_64f, MatrixDifference<Standard<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmSub_tama_64f_L, MatrixDifference<PerObject<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmSub_tama_64f_P, MatrixDifference<PerElement<double>, TransposedArray, MatrixArray>);

// dst[n](r, c) = src1[n](c, r) - src2[n](c, r)
ZELM_THREADED(zelmSub_tata_32f, MatrixDifference<Standard<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmSub_tata_32f_L, MatrixDifference<PerObject<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmSub_tata_32f_P, MatrixDifference<PerElement<float>, TransposedArray, TransposedArray>);
// Strides must be positive multiples of the element size: 12 passes for float, as 12 % 4 is 0, but
// gives StatusBadStride for double, as 12 % 8 is 4.
ZELM_THREADED(zelmSub_tata_64f, MatrixDifference<Standard<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmSub_tata_64f_L, MatrixDifference<PerObject<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmSub_tata_64f_P, MatrixDifference<PerElement<double>, TransposedArray, TransposedArray>);

} // namespace own
