// The inverse: which form each call uses, and the cofactors by elimination for the orders that have none.
#pragma once

#include "linalg/inverse_bordering.h"
#include "linalg/matrix_work.h"

namespace own::inverses {

// Orders 3 to 6

template <int N, bool IsArray, class Array>
auto chooseForm() {
    // Only the type of the returned object matters: invertFixed takes it with decltype and never
    // calls this function. The tests run in order, so layouts without packed rows are settled
    // first, and the last branch is left with orders 5 and 6 in packed rows.
    constexpr bool floats = isSingle<ElementOf<Array>>;
    if constexpr (!hasPackedRows<Array>)
        return BySharedMinors<N, (IsArray && N > 3 ? Arrangement::Array : Arrangement::Single)>();
    else if constexpr (N == 3 && floats && IsArray && isStridedArray<Array>)
        return BySharedMinors<3, Arrangement::Single>();
    else if constexpr (N == 3)
        return ByAdjugate<DifferencesOfProducts>();
    else if constexpr (N == 4)
        return ByAdjugate<std::conditional_t<floats, AlternateRowProducts, LeibnizTerms>>();
    else
        return std::conditional_t<floats, ByBordering<N>, BySharedMinors<N, Arrangement::Single>>();
}

// One copy of a form's arithmetic for all layouts.
template <class Form, class V, int N>
[[gnu::noinline]] bool invertOutOfLine(const Small<V, N, N>& __restrict a, Small<V, N, N>& __restrict x) {
    return Form::invert(a, x);
}

template <class Form, int N, class Src, class Dst>
[[gnu::noinline]] Status invertOne(Src src, Dst dst) {
    // The result is built in x and stored only after the source has been loaded in full, so the
    // form's arithmetic never sees a partly written matrix.
    Small<ElementOf<Src>, N, N> x;
    if (invertOutOfLine<Form>(loadSmall<N, N>(src), x)) {
        storeSmall(dst, x);
        return StatusOk;
    }
    // A form that declares steps also writes on failure: the first Form::steps rows of x go to dst
    // before the singular status is returned. With the other forms, dst keeps its old contents.
    if constexpr (requires { Form::steps; })
        storeSmall(dst, loadSmall<Form::steps, N>(x));
    return StatusSingular;
}

template <class Form, int N, class Src, class Dst>
ZELM_INLINE bool invertLanes(Src src, Dst dst, Index first) {
    const auto a = loadLanes<N, N>(src, first);
    Small<Pack<ElementOf<Src>>, N, N> x;
    bool regular;
    // Small orders are expanded in place. From order 5 on, the lanes call the shared copy of the
    // arithmetic.
    if constexpr (N < 5)
        regular = Form::invert(a, x);
    else
        regular = invertOutOfLine<Form>(a, x);
    // A group is stored whole or not at all. One false stands for the group and does not say which
    // matrix caused it.
    if (regular)
        storeLanes(dst, first, x);
    return regular;
}

// Aligned, gapless floats of order 4 succeed or fail in pairs. Whether matrix n is the first of a pair that fails.
template <class Form, int N, class Src, class Dst>
ZELM_INLINE bool failsWithNext(Src src, Dst dst, Slice slice, Index n) {
    if constexpr (N == 4 && std::is_same_v<Dst, StridedArray<float, Packing::Rows>>) {
        Small<float, 4, 4> unused;
        // Pairs are counted from the start of the slice: with first = 4 and count = 3 they are 4
        // with 5, while 6 has no partner. A row step of 16 bytes is four floats without a gap. The
        // bound on n + 1 must be tested before the load, which reads that matrix, and the trial
        // inversion comes last because it costs the most.
        return (n - slice.first) % 2 == 0 && n + 1 < slice.end() && (src.rowStep | dst.rowStep) == 16 &&
               hasAlignedRows(src) && hasAlignedRows(dst) &&
               !invertOutOfLine<Form>(loadSmall<4, 4>(src[n + 1]), unused);
    } else {
        return false;
    }
}

template <int N, bool IsArray, class Src, class Dst>
Status invertFixed(Src src, Dst dst, Slice slice) {
    using Form = decltype(chooseForm<N, IsArray, Src>());
    return inGroups < ElementOf<Src>,
           IsArray &&
               hasPackedRows < Src >> (
                                          slice, [&](auto n) ZELM_INLINED { return invertLanes<Form, N>(src, dst, n); },
                                          [&](Index n) {
                                              // The partner is tried first. If it fails, matrix n
                                              // is reported as singular without being inverted,
                                              // and nothing is written to dst[n].
                                              return failsWithNext<Form, N>(src, dst, slice, n)
                                                         ? StatusSingular
                                                         : invertOne<Form, N>(src[n], dst[n]);
                                          });
}

// Other orders

template <class Src, class Dst>
ZELM_INLINE Status invertNumber(Src src, Dst dst) {
    const auto a = src(0, 0);
    // The test is negated so that a NaN counts as singular. Written as "at most the tolerance", it
    // would let a NaN through.
    if (!(magnitude(a) > toleranceOf<ElementOf<Src>>(1)))
        return StatusSingular;
    dst.set(0, 0, 1 / a);
    return StatusOk;
}

// What must lie above the tolerance at the end of the elimination.
enum class FinalTest { Determinant, LastPivot };

template <FinalTest Test, class Src, class Dst, class T>
[[gnu::noinline]] Status invertByCofactors(Src src, Dst dst, Index order, T* scratch) {
    using namespace pivoting;
    const Workspace<T> work(scratch, order);
    const T tolerance = toleranceOf<T>(order);
    // This first elimination covers the whole matrix, to decide whether it is singular and to get
    // the determinant. The same workspace is then loaded again for every minor.
    work.load(src, order);
    const auto whole = findPivots<Multipliers::ByReciprocal>(work, order, tolerance);
    if (!whole.complete) {
        // The zero goes into the workspace. dst is left untouched on each singular return of this
        // function.
        if (Test == FinalTest::Determinant)
            work.matrix.set(0, 0, 0);
        return StatusSingular;
    }
    const T determinant = (whole.product * whole.last) * whole.sign;
    // The two tests treat NaN differently: a NaN determinant passes the first, while a NaN last
    // pivot fails the second. The second also rejects a determinant whose reciprocal overflows:
    // for floats, 1e-40 would need 1e40, above the largest float of about 3.4e38.
    const bool vanishes =
        Test == FinalTest::Determinant
            ? tolerance >= magnitude(determinant)
            : !(magnitude(whole.last) > tolerance) || magnitude(1 / determinant) > std::numeric_limits<T>::max();
    if (vanishes || hasOverflowed(determinant, src, order))
        return StatusSingular;

    const T scale = 1 / determinant;
    const T signs[2] = {atRunTime(T(1)), atRunTime(T(-1))}; // multiplied, since negating flips the sign of a NaN
    for (Index i = 0; i < order; ++i)
        for (Index j = 0; j < order; ++j) {
            // Row i and column j are skipped by shifting the later indices up by one: at order 4
            // with i = 1, r = 0, 1, 2 reads rows 0, 2, 3. Every minor is read from src after
            // entries of dst have been stored, so the two must not overlap.
            work.load([&](Index r, Index c) { return src(r + (r >= i), c + (c >= j)); }, order - 1);
            // A regular matrix may well have tiny or zero minors, so the limit is the smallest
            // normal number and not the tolerance used for the whole matrix. An elimination that
            // stops early makes the cofactor zero, not the inverse a failure.
            const auto part = findPivots<Multipliers::ByReciprocal>(work, order - 1, smallestNormal<T>);
            const T minor = part.complete ? (part.last * part.sign) * part.product : 0;
            // The indices are swapped because the inverse is the transposed matrix of cofactors
            // over the determinant. For rows (4, 7) and (2, 6) the determinant is 10. At i = 0, j
            // = 1 the minor is 2, so entry (1, 0) becomes 2 * 0.1 * -1 = -0.2.
            dst.set(j, i, (minor * scale) * signs[(i + j) % 2]);
        }
    return StatusOk;
}

template <bool IsArray, class Src, class Dst, class T>
ZELM_INLINE Status invertAnyOrder(Src src, Dst dst, Index order, T* scratch, Slice slice) {
    constexpr auto test = IsArray && isScatteredArray<Src> ? FinalTest::LastPivot : FinalTest::Determinant;
    // Order 1 is handled apart, since leaving out a row and a column would leave nothing to
    // eliminate.
    if (order == 1)
        return oneByOne(slice, [&](Index n) { return invertNumber(src[n], dst[n]); });
    return oneByOne(slice, [&](Index n) { return invertByCofactors<test>(src[n], dst[n], order, scratch); });
}

} // namespace own::inverses

namespace own {

template <class L, class F>
struct Invert {
    using T = typename L::Element;

    Source<L, F> src;
    Dense<T> buffer;
    Destination<L, F> dst;
    Size order;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return UsualChecks::run(src, buffer, dst, order, count); }
    // Order 1 is a single division per matrix and never asks for threads, however large the count.
    bool wantsThreads() const { return order > 1 && isLargeMatrixWork<L>(Work(2) * order * count, src, dst); }
    std::uint64_t scratchBytes() const { return pivoting::Workspace<T>::bytesPerThread(order); }

    Status run(Slice slice, T* scratch) const {
        const Shape shape{order, order};
        return withOrder(
            order,
            [&](auto fixed) {
                // Source and destination are resolved together, so invertFixed is compiled for the
                // pair of layouts and can choose its form from the source type.
                return withViews(
                    [&](auto a, auto x) {
                        return inverses::invertFixed<decltype(fixed)::value, F::isArray>(a, x, slice);
                    },
                    shaped(src, shape), shaped(dst, shape));
            },
            [&] {
                return inverses::invertAnyOrder<F::isArray>(src.view(shape), dst.view(shape), order, scratch, slice);
            });
    }
};

} // namespace own
