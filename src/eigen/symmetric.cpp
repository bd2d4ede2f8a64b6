/*
 * Finds the eigenvalues, and on request the eigenvectors, of one symmetric matrix. Order 2 has a
 * closed form; higher orders are reduced to tridiagonal form in place, iterated by QL or QR, read
 * off the diagonal and sorted downwards. solve chooses the precision of intermediate values and
 * passes down a Variant, which sets thresholds, the order of some steps and what a failing call
 * has already written. Both paths report a determinant near zero as StatusSingular, but order 2
 * does so before it writes any result, the iteration after it has stored the eigenvalues.
 */
#include "eigen/symmetric.h"

#include "eigen/tridiagonal_iteration.h"
#include "eigen/tridiagonal_reduction.h"

namespace own::symmetric {
namespace {

// The rotation whose first column is the eigenvector of the larger eigenvalue of a 2x2 matrix, or of the smaller.
// The arguments are a(0, 0) - a(1, 1), 2 a(0, 1), and the distance between the eigenvalues.
template <class T, class Real, class Vectors>
void writeVectorsOfOrder2(Real difference, Real coupling, Real gap, bool largerFirst, Vectors vectors) {
    const auto cosineOf = [](Real tangent) { return Real(1 / squareRoot(double(tangent * tangent) + 1)); };
    const bool ascending = difference < -epsilon<T>;
    // The two terms have equal signs, so nothing cancels. (-coupling, z) is then an eigenvector:
    // of the smaller eigenvalue if gap was added, of the larger if it was subtracted.
    const Real z = ascending ? difference - gap : difference + gap;
    Real x = 1, y = 0;
    // The smaller number is divided by the larger, which keeps the tangent within 1. If both are
    // negligible, x = 1 and y = 0 stand. The negated test of the second branch lets a NaN through
    // to the results.
    if (magnitude(z) > magnitude(coupling)) {
        const Real tangent = fromZero(coupling) / z;
        y = cosineOf(tangent);
        x = tangent * y;
    } else if (!(magnitude(coupling) <= epsilon<T>)) {
        const Real tangent = fromZero(z) / coupling;
        x = cosineOf(tangent);
        y = tangent * x;
    }
    // Turns to the perpendicular vector if (x, y) belongs to the other eigenvalue. For [2 1; 1 2],
    // z = 2 and coupling = 2 give (0.707, -0.707), of eigenvalue 1; the turn makes the first
    // column (0.707, 0.707), of eigenvalue 3.
    const bool quarterTurn = largerFirst != ascending;
    const Real cosine = quarterTurn ? fromZero(y) : x, sine = quarterTurn ? x : y;
    vectors.set(0, 0, T(cosine));
    vectors.set(1, 0, T(sine));
    vectors.set(0, 1, T(fromZero(sine)));
    vectors.set(1, 1, T(cosine));
}

// The eigenvalue of larger magnitude is free of cancellation; the other follows from the determinant.
template <class Real, class T, class Vectors>
Status solveOrder2(PackedObject<T> matrix, PackedObject<T> values, Vectors vectors, const Variant<T>& variant) {
    const T a = matrix(0, 0), b = matrix(0, 1), c = matrix(1, 1);
    // Tested first, so that a singular matrix leaves values and vectors unwritten.
    if (magnitude(Real(a) * c - Real(b) * b) <= variant.determinantTolerance)
        return StatusSingular;

    const Real trace = Real(a) + c, difference = Real(a) - c, coupling = Real(b) + b;
    const Real gap = squareRoot(difference * difference + coupling * coupling);
    const bool negative = trace < -epsilon<T>;
    if (magnitude(trace) > epsilon<T>) {
        // The larger magnitude comes first even if it is negative: [-1 2; 2 -1] has trace -2 and
        // gap 4, which gives -3, and then determinant -3 / -3 = 1. Order 2 is therefore not sorted
        // by value.
        const T dominant = T((negative ? trace - gap : trace + gap) * Real(0.5));
        values.set(0, dominant);
        values.set(1, (a * c - b * b) / dominant);
    } else {
        values.set(0, T(gap * Real(0.5)));
        values.set(1, T(gap * Real(-0.5)));
    }
    // Keeps the columns in the order of the values: the larger eigenvalue leads unless the trace
    // is negative.
    if constexpr (isPresent<Vectors>)
        writeVectorsOfOrder2<T>(difference, coupling, gap, !negative, vectors);
    return StatusOk;
}

template <class Matrix>
ZELM_INLINE void swapColumns(Index rows, Matrix matrix, Index first, Index second) {
    for (Index row = 0; row < rows; ++row) {
        const auto element = matrix(row, first);
        matrix.set(row, first, matrix(row, second));
        matrix.set(row, second, element);
    }
}

// A selection sort in which the first of equal values wins.
template <class T, class Vectors>
ZELM_INLINE void sortDescending(Index n, PackedObject<T> values, Vectors vectors) {
    for (Index i = 0; i < n - 1; ++i) {
        Index place = i;
        for (Index j = i + 1; j < n; ++j)
            if (values(j) > values(place))
                place = j;
        if (place == i)
            continue;
        // values passes as a matrix of one row, so an eigenvalue and its column move alike.
        swapColumns(1, values, i, place);
        if constexpr (isPresent<Vectors>)
            swapColumns(n, vectors, i, place);
    }
}

template <class Real, bool Wide, class T, class Vectors>
Status solveByIteration(Index n, PackedObject<T> matrix, PackedObject<T> values, Vectors vectors,
                        const Variant<T>& variant) {
    // Must precede the choice below, which compares the ends of the reduced diagonal, not of the
    // original one.
    tridiagonalise<Real>(n, matrix, values, vectors, variant);

    // Eigenvalues converge first at the end with the smaller diagonal element: QL at the top, QR at the bottom.
    const bool ql = magnitude(matrix(n - 1, n - 1)) > magnitude(matrix(0, 0));
    const Tridiagonal<T> t(n, matrix, ql);
    const Index converged =
        QlIteration<T, Real, Wide, Vectors>{n, t, vectors,
                                            ql ? variant.qlShiftRootInDouble : variant.qrShiftRootInDouble,
                                            ql ? variant.qlShiftThreshold : epsilon<T>}
            .run();

    // Only this case delivers a partial result: if two of four eigenvalues converged, places 3 and
    // 2 are written before StatusNoConvergence is returned.
    const bool fromBottom = !ql && variant.qrRecordsEarly;
    if (converged < n && !fromBottom)
        return StatusNoConvergence;
    Real product = 1;
    for (Index i = 0; i < converged; ++i) {
        // The direction also fixes the order of the factors, and with it the rounding of the
        // product.
        const Index k = fromBottom ? n - 1 - i : i;
        const T value = matrix(k, k);
        values.set(k, value);
        product *= value;
    }
    if (converged < n)
        return StatusNoConvergence;

    // The product of the eigenvalues is the determinant. The tolerance is absolute, so scaling a
    // matrix down can make it count as singular.
    const bool singular = magnitude(product) <= variant.productTolerance;
    if (!singular || variant.sortsIfSingular)
        sortDescending(n, values, vectors);
    return singular ? StatusSingular : StatusOk;
}

// Wide makes Real a double even for float elements.
template <bool Wide, class T, class Vectors>
Status solveIn(Index n, PackedObject<T> matrix, PackedObject<T> values, Vectors vectors, const Variant<T>& variant) {
    using Real = std::conditional_t<Wide, double, T>;
    if (n == 2)
        return solveOrder2<Real>(matrix, values, vectors, variant);
    return solveByIteration<Real, Wide>(n, matrix, values, vectors, variant);
}

} // namespace

template <class T, class Vectors>
Status solve(Index n, PackedObject<T> matrix, PackedObject<T> values, Vectors vectors, const Variant<T>& variant) {
    // Without vectors the wide flag is ignored, and the wide code is not instantiated.
    if constexpr (isPresent<Vectors>)
        if (variant.wide)
            return solveIn<true>(n, matrix, values, vectors, variant);
    return solveIn<false>(n, matrix, values, vectors, variant);
}

// The template's body is visible here alone, so users of the header can link only to these
// combinations; another kind of view needs its own line.
template Status solve(Index, PackedObject<float>, PackedObject<float>, Absent, const Variant<float>&);
template Status solve(Index, PackedObject<float>, PackedObject<float>, StridedObject<float>, const Variant<float>&);
template Status solve(Index, PackedObject<float>, PackedObject<float>, ScatteredObject<float>, const Variant<float>&);
template Status solve(Index, PackedObject<double>, PackedObject<double>, Absent, const Variant<double>&);
template Status solve(Index, PackedObject<double>, PackedObject<double>, StridedObject<double>, const Variant<double>&);
template Status solve(Index, PackedObject<double>, PackedObject<double>, ScatteredObject<double>,
                      const Variant<double>&);

} // namespace own::symmetric
