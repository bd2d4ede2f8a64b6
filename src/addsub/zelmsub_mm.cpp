/*
 * Defines the exports that subtract one single matrix from another, with either source optionally
 * transposed. There is no count argument, since CountOf yields OneObject when no source is an
 * array. The PerObject layout is absent because choose() lists only arrays: for single matrices it
 * would give the same arguments as Standard.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst(r, c) = src1(r, c) - src2(r, c)
ZELM_SERIAL(zelmSub_mm_32f, MatrixDifference<Standard<float>, Matrix, Matrix>);
// Each operand is a table of element pointers and an offset, without strides. Such operands are
// never contiguous, so withViews() always takes the general views for them.
ZELM_SERIAL(zelmSub_mm_32f_P, MatrixDifference<PerElement<float>, Matrix, Matrix>);
ZELM_SERIAL(zelmSub_mm_64f, MatrixDifference<Standard<double>, Matrix, Matrix>);
ZELM_SERIAL(zelmSub_mm_64f_P, MatrixDifference<PerElement<double>, Matrix, Matrix>);

// dst(r, c) = src1(r, c) - src2(c, r)
ZELM_SERIAL(zelmSub_mt_32f, MatrixDifference<Standard<float>, Matrix, Transposed>);
ZELM_SERIAL(zelmSub_mt_32f_P, MatrixDifference<PerElement<float>, Matrix, Transposed>);
ZELM_SERIAL(zelmSub_mt_64f, MatrixDifference<Standard<double>, Matrix, Transposed>);
ZELM_SERIAL(zelmSub_mt_64f_P, MatrixDifference<PerElement<double>, Matrix, Transposed>);

// dst(r, c) = src1(c, r) - src2(r, c)
ZELM_SERIAL(zelmSub_tm_32f, MatrixDifference<Standard<float>, Transposed, Matrix>);
ZELM_SERIAL(zelmSub_tm_32f_P, MatrixDifference<PerElement<float>, Transposed, Matrix>);
ZELM_SERIAL(zelmSub_tm_64f, MatrixDifference<Standard<double>, Transposed, Matrix>);
ZELM_SERIAL(zelmSub_tm_64f_P, MatrixDifference<PerElement<double>, Transposed, Matrix>);

// dst(r, c) = src1(c, r) - src2(c, r)
ZELM_SERIAL(zelmSub_tt_32f, MatrixDifference<Standard<float>, Transposed, Transposed>);
ZELM_SERIAL(zelmSub_tt_32f_P, MatrixDifference<PerElement<float>, Transposed, Transposed>);
ZELM_SERIAL(zelmSub_tt_64f, MatrixDifference<Standard<double>, Transposed, Transposed>);
ZELM_SERIAL(zelmSub_tt_64f_P, MatrixDifference<PerElement<double>, Transposed, Transposed>);

} // namespace own
