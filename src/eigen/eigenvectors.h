// The eigenvectors of H = Z S Z' from its real Schur form S: substitution in S, multiplication by Z, normalisation.
#pragma once

#include "eigen/small_solver.h"

namespace own::general {

// The eigenvector of S under construction. V is T or Complex<T>.
template <class T, class V>
struct PartialVector {
    static constexpr bool isComplex = !std::is_same_v<T, V>;

    Column<T> re, im;

    ZELM_INLINE V operator[](Index i) const {
        if constexpr (isComplex)
            return {re[i], im[i]};
        else
            return re[i];
    }

    ZELM_INLINE void set(Index i, V value) const {
        if constexpr (isComplex) {
            re[i] = value.re;
            im[i] = value.im;
        } else {
            re[i] = value;
        }
    }

    ZELM_INLINE void scale(Index begin, Index end, T factor) const {
        for (Index i = begin; i < end; ++i)
            set(i, (*this)[i] * factor);
    }
};

// Each pass replaces the columns of Z by eigenvectors, in the order that never needs a replaced column again.
template <class T, class Order>
class Substitution {
public:
    // `work` has room for three columns.
    ZELM_INLINE Substitution(Square<T, Order> schurForm, Square<T, Order> work)
        : s(schurForm), columnSums(work.column(0)), re(work.column(1)), im(work.column(2)),
          bigNumber((1 - epsilon<T>) / smallNumber<T>(s.n)) {
        for (Index j = 0; j < s.n; ++j) {
            T sum = 0;
            for (Index i = 0; i < j; ++i)
                sum += magnitude(s(i, j));
            columnSums[j] = sum;
        }
    }

    // H x = lambda x
    ZELM_INLINE bool backwardPass(Square<T, Order> z) const {
        for (Index k = s.n - 1; k >= 0; --k)
            if (!(isPair(k - 1) ? backwardPair(z, --k) : backwardReal(z, k)))
                return false;
        return true;
    }

    // y' H = lambda y'. The columns of a pair belong to the eigenvalue with the negative imaginary part.
    ZELM_INLINE bool forwardPass(Square<T, Order> z) const {
        for (Index k = 0; k < s.n; ++k)
            if (!(isPair(k) ? forwardPair(z, k++) : forwardReal(z, k)))
                return false;
        return true;
    }

private:
    Square<T, Order> s;
    Column<T> columnSums; // above the diagonal; they bound the growth of a step
    Column<T> re, im;
    T bigNumber;

    // Whether rows k and k + 1 form a block.
    ZELM_INLINE bool isPair(Index k) const { return k >= 0 && k + 1 < s.n && magnitude(s(k + 1, k)) > tiny<T>; }

    ZELM_INLINE T imaginaryPart(Index k) const {
        return squareRoot(magnitude(s(k + 1, k))) * squareRoot(magnitude(s(k, k + 1)));
    }

    ZELM_INLINE bool backwardReal(Square<T, Order> z, Index k) const {
        re[k] = 1;
        for (Index i = 0; i < k; ++i)
            re[i] = -s(i, k);
        if (!substituteUp<T>(k, k + 1, s(k, k)))
            return false;
        if (k > 0)
            combine(z, k, re, 0, k);
        return true;
    }

    ZELM_INLINE bool backwardPair(Square<T, Order> z, Index k) const {
        const T upper = s(k, k + 1), lower = s(k + 1, k), wi = imaginaryPart(k);
        const bool byUpper = magnitude(upper) > magnitude(lower);
        re[k] = byUpper ? 1 : -wi / lower;
        im[k + 1] = byUpper ? wi / upper : 1;
        re[k + 1] = im[k] = 0;
        for (Index i = 0; i < k; ++i) {
            re[i] = -re[k] * s(i, k);
            im[i] = -im[k + 1] * s(i, k + 1);
        }
        if (!substituteUp<Complex<T>>(k, k + 2, {s(k + 1, k + 1), wi}))
            return false;
        combinePair(z, k, 0, k);
        return true;
    }

    ZELM_INLINE bool forwardReal(Square<T, Order> z, Index k) const {
        re[k] = 1;
        for (Index j = k + 1; j < s.n; ++j)
            re[j] = -s(k, j);
        if (!substituteDown<T>(k, k + 1, s(k, k)))
            return false;
        combine(z, k, re, k + 1, s.n);
        T peak = 0;
        for (Index i = 0; i < s.n; ++i)
            peak = std::max(peak, magnitude(z(i, k)));
        if (peak > tiny<T>)
            scaleColumn(z.column(k), s.n, 1 / peak);
        return true;
    }

    ZELM_INLINE bool forwardPair(Square<T, Order> z, Index k) const {
        const T upper = s(k, k + 1), lower = s(k + 1, k), wi = imaginaryPart(k);
        const bool byUpper = magnitude(upper) >= magnitude(lower);
        re[k] = byUpper ? wi / upper : 1;
        im[k + 1] = byUpper ? 1 : -wi / lower;
        re[k + 1] = im[k] = 0;
        for (Index j = k + 2; j < s.n; ++j) {
            re[j] = -re[k] * s(k, j);
            im[j] = -im[k + 1] * s(k + 1, j);
        }
        if (!substituteDown<Complex<T>>(k, k + 2, {s(k, k), -wi}))
            return false;
        combinePair(z, k, k + 2, s.n);
        return true;
    }

    // Solves with the diagonal block in rows first to last, or with its transpose.
    template <class V>
    ZELM_INLINE bool solveDiagonal(Index first, Index last, bool transposed, V eigenvalue, PartialVector<T, V> x,
                                   SmallSolution<T, V>& solution) const {
        const T leastPivot = std::max(smallNumber<T>(s.n), epsilon<T> * sizeOf(eigenvalue));
        if (first == last) {
            const T bound = PartialVector<T, V>::isComplex ? bigNumber : solverBound<T>;
            solution = solveEntry<T>(s(first, first), eigenvalue, x[first], leastPivot, bound);
            return true;
        }
        Block<T> block{s(first, first), s(first, last), s(last, first), s(last, last)};
        if (transposed)
            std::swap(block.b, block.c);
        return solveBlock(block, eigenvalue, {x[first], x[last]}, leastPivot, solution);
    }

    // Whether entries of this size could overflow against columns first to last.
    ZELM_INLINE bool couldOverflow(T size, Index first, Index last) const {
        const T left = columnSums[first], right = columnSums[last];
        return size > 1 && std::max(left, right) > bigNumber / size;
    }

    // Solves for the rows above those of the eigenvalue, which are begin to end - 1.
    template <class V>
    ZELM_INLINE bool substituteUp(Index begin, Index end, V eigenvalue) const {
        const PartialVector<T, V> x{re, im};
        for (Index last = begin - 1; last >= 0;) {
            const Index first = isPair(last - 1) ? last - 1 : last;
            SmallSolution<T, V> y;
            if (!solveDiagonal(first, last, false, eigenvalue, x, y))
                return false;
            if (couldOverflow(y.size, first, last))
                y = {{y.x[0] / y.size, y.x[1] / y.size}, y.scale / y.size, 1};
            if (y.scale != 1)
                x.scale(0, end, y.scale);
            for (Index j = first; j <= last; ++j) {
                const V solved = y.x[j - first];
                x.set(j, solved);
                for (Index i = 0; i < first; ++i)
                    x.set(i, x[i] - solved * s(i, j));
            }
            last = first - 1;
        }
        return true;
    }

    // The same for the rows below, in the transpose of S.
    template <class V>
    ZELM_INLINE bool substituteDown(Index begin, Index end, V eigenvalue) const {
        const PartialVector<T, V> x{re, im};
        T largest = 1; // bounds the entries solved so far
        for (Index first = end; first < s.n;) {
            const Index last = isPair(first) ? first + 1 : first;
            if (couldOverflow(largest, first, last)) {
                x.scale(begin, s.n, 1 / largest);
                largest = 1;
            }
            for (Index j = first; j <= last; ++j) {
                V sum{};
                for (Index i = end; i < first; ++i)
                    sum = sum + x[i] * s(i, j);
                x.set(j, x[j] - sum);
            }
            SmallSolution<T, V> y;
            if (!solveDiagonal(first, last, true, eigenvalue, x, y))
                return false;
            if (y.scale != 1)
                x.scale(begin, s.n, y.scale);
            x.set(first, y.x[0]);
            if (last != first)
                x.set(last, y.x[1]);
            largest = std::max(largest * y.scale, y.size);
            first = last + 1;
        }
        return true;
    }

    // Column k of Z becomes x[k] times itself, plus x[j] times column j for j from begin to end - 1.
    ZELM_INLINE static void combine(Square<T, Order> z, Index k, Column<T> x, Index begin, Index end) {
        if (begin == end)
            return scaleColumn<T>(z.column(k), z.n, x[k]);
        for (Index i = 0; i < z.n; ++i) {
            T sum = 0;
            for (Index j = begin; j < end; ++j)
                sum += z(i, j) * x[j];
            z(i, k) = z(i, k) * x[k] + sum;
        }
    }

    // Both columns of a pair, scaled to a largest entry of size 1.
    ZELM_INLINE void combinePair(Square<T, Order> z, Index k, Index begin, Index end) const {
        combine(z, k, re, begin, end);
        combine(z, k + 1, im, begin, end);
        T peak = 0;
        for (Index i = 0; i < z.n; ++i)
            peak = std::max(peak, sizeOf(Complex<T>{z(i, k), z(i, k + 1)}));
        if (peak > tiny<T>)
            scaleColumn(z.column(k), 2 * z.n, 1 / peak);
    }
};

template <class T>
ZELM_INLINE T sumOfSquares(Column<T> x, Index n) {
    T sum = 0;
    for (Index i = 0; i < n; ++i)
        sum += x[i] * x[i];
    return sum;
}

template <class T>
ZELM_INLINE void normaliseReal(Column<T> x, Index n) {
    T sum = sumOfSquares(x, n);
    if (sum > std::numeric_limits<T>::max()) [[unlikely]] {
        T peak = 0;
        for (Index i = 0; i < n; ++i)
            peak = std::max(peak, magnitude(x[i]));
        scaleColumn(x, n, 1 / peak);
        sum = sumOfSquares(x, n);
    }
    if (sum > tiny<T>)
        scaleColumn(x, n, 1 / squareRoot(sum));
}

// Gives u + i v length 1 and turns its largest entry real.
template <class T>
ZELM_INLINE void normalisePair(Column<T> u, Column<T> v, Index n) {
    const T scale = 1 / squareRoot(sumOfSquares(u, n) + sumOfSquares(v, n));
    scaleColumn(u, n, scale);
    scaleColumn(v, n, scale);
    Index k = 0;
    T largest = 0;
    for (Index i = 0; i < n; ++i) {
        const T square = u[i] * u[i] + v[i] * v[i];
        k = square > largest ? i : k;
        largest = std::max(largest, square);
    }
    const T modulus = squareRoot(largest);
    Rotation<T> phase{u[k] / modulus, v[k] / modulus};
    if (magnitude(u[k]) > magnitude(v[k]) && phase.cs < 0) // the shorter way, to the negative axis
        phase = {fromZero(phase.cs), fromZero(phase.sn)};
    updateColumns(n, phase, u, v);
}

template <class T, class Order>
ZELM_INLINE void normalise(Square<T, Order> vectors, Column<T> imaginaryParts) {
    for (Index j = 0; j < vectors.n; ++j)
        if (magnitude(imaginaryParts[j]) < tiny<T> || j + 1 == vectors.n) {
            normaliseReal(vectors.column(j), vectors.n);
        } else {
            normalisePair(vectors.column(j), vectors.column(j + 1), vectors.n);
            ++j;
        }
}

} // namespace own::general
