/*
 * Inverts a 4x4 matrix by repeating on an identity matrix the row steps that reduce the input to a
 * permuted identity. Pivoting never moves matrix columns, it only reorders their numbers, and the
 * product of the pivots yields the determinant.
 */
#include "fixed3d/matrices.h"

namespace own::fixed3d {

// Gauss-Jordan elimination with the pivot of each row sought among the columns not yet eliminated.
std::optional<Inversion> invert(Mat4 m) {
    constexpr float smallestPivot = 12 * FLT_EPSILON; // whatever the scale of the matrix

    Mat4 companion = identity();
    int columns[4] = {0, 1, 2, 3};
    float product = 1;
    bool oddPermutation = false;

    ZELM_UNROLL
    for (int k = 0; k < 4; ++k) {
        int best = k;
        for (int j = k + 1; j < 4; ++j)
            if (magnitude(m(k, columns[j])) > magnitude(m(k, columns[best])))
                best = j;
        const float pivot = m(k, columns[best]);
        // A NaN pivot does not pass this test, so it spreads into the result.
        if (magnitude(pivot) < smallestPivot)
            return std::nullopt;
        std::swap(columns[k], columns[best]);
        oddPermutation ^= best != k;
        product *= pivot;

        m.rows[k] = m.rows[k] / pivot;
        companion.rows[k] = companion.rows[k] / pivot;
        ZELM_UNROLL
        for (int i = 0; i < 4; ++i)
            if (i != k) {
                const float factor = m(i, columns[k]);
                m.rows[i] -= m.rows[k] * factor;
                companion.rows[i] -= companion.rows[k] * factor;
            }
    }

    Inversion result{{}, oddPermutation ? fromZero(product) : product};
    // If row 0 found its pivot in column 2, companion row 0 is row 2 of the inverse.
    for (int r = 0; r < 4; ++r)
        result.inverse.rows[columns[r]] = companion.rows[r];
    return result;
}

} // namespace own::fixed3d
