// The algebra of 4x4 matrices.
#pragma once

#include <optional>

#include "fixed3d/vectors.h"

namespace own::fixed3d {

inline Mat4 identity() { return {quad(1, 0, 0, 0), quad(0, 1, 0, 0), quad(0, 0, 1, 0), quad(0, 0, 0, 1)}; }

inline int isIdentity(const Mat4& m) {
    const auto rowIs = [&](int r) { return m.rows[r] == identity().rows[r]; };
    return all(rowIs(0) & rowIs(1) & rowIs(2) & rowIs(3)) ? 1 : 0;
}

inline Mat4 transposed(const Mat4& m) {
    Mat4 result = m;
    transpose(result.rows);
    return result;
}

// Component I of a vector times row I of a matrix.
template <int I>
Quad term(Quad v, const Mat4& m) {
    return spread<I>(v) * m.rows[I];
}

// The first N components of v times the first N rows of m, summed in that order.
template <int N>
Quad combineRows(Quad v, const Mat4& m) {
    if constexpr (N == 1)
        return term<0>(v, m);
    else
        return combineRows<N - 1>(v, m) + term<N - 1>(v, m);
}

inline Mat4 multiply(const Mat4& a, const Mat4& b) {
    Mat4 product;
    ZELM_UNROLL
    for (int r = 0; r < 4; ++r) {
        product.rows[r] = combineRows<4>(a.rows[r], b);
        computeNow(product.rows[r]);
    }
    return product;
}

inline Mat4 multiplyTransposed(const Mat4& a, const Mat4& b) { return transposed(multiply(a, b)); }

inline float determinant(const Mat4& m) {
    const Quad terms = m.rows[0] * minors3(m.rows[1], m.rows[2], m.rows[3]);
    return ((terms[0] - terms[1]) + terms[2]) - terms[3];
}

struct Inversion {
    Mat4 inverse;
    float determinant;
};

// Nothing if the matrix is singular.
std::optional<Inversion> invert(Mat4 m);

} // namespace own::fixed3d
