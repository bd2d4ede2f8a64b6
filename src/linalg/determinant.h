// The determinant: a closed form at orders 3 to 6, elimination at all others.
#pragma once

#include "linalg/determinant_forms.h"
#include "linalg/matrix_work.h"
#include "linalg/pivoting.h"

namespace own::determinants {

// Whether a form computes in double precision on floats.
template <class Form>
inline constexpr bool widens = std::is_same_v<Form, AlongFirstRow<float>>;

// The matrix is copied into a Small, worked on there, and the result is cast back to the element
// type. byForm uses this for matrices that do not go in lanes, so a widening form must round its
// result here just as the lanes do.
template <class Form, int N, class Object>
[[gnu::noinline]] ElementOf<Object> ofOne(Object object) {
    Small<std::conditional_t<widens<Form>, double, ElementOf<Object>>, N, N> a;
    storeSmall<decltype(a)&>(a, loadSmall<N, N>(object));
    return static_cast<ElementOf<Object>>(Form::of(a));
}

// Two doubles from each element of two consecutive matrices of floats.
template <int N, class Array>
ZELM_INLINE Small<Pack<double>, N, N> loadWidened(Array src, Index first) {
    Small<Pack<double>, N, N> a;
    // Each step takes two neighbouring columns of one row and goes down the rows first. At N = 5
    // there are 15 steps: k = 7 gives row 2 with columns 2 and 3, and k = 12 gives row 2 with
    // column 4 alone, where count is 1.
    forEachFixed<N*((N + 1) / 2)>([&](auto k) ZELM_INLINED {
        constexpr int r = k % N, c = k / N * 2, count = std::min(2, N - c);
        // The shuffle pairs the two matrices: column c of both in the lower two lanes, column c +
        // 1 of both in the upper two. Widening takes the lower pair, so the second column needs
        // its pair moved down first.
        const auto both = shuffle<0, 4, 1, 5>(loadPack<count>(src[first], r, c), loadPack<count>(src[first + 1], r, c));
        a(r, c) = widened(both);
        if constexpr (count == 2)
            a(r, c + 1) = widened(shuffle<2, 3, 2, 3>(both));
    });
    return a;
}

template <class Form, int N, bool UseLanes, class Array, class T>
void byForm(Array src, T* dst, Slice slice) {
    const auto lanes = [&](auto n) ZELM_INLINED {
        if constexpr (widens<Form>)
            roundedTo<float>(Form::of(loadWidened<N>(src, n))).template store<2>(dst + n);
        else
            Form::of(loadLanes<N, N>(src, n)).store(dst + n);
        return true;
    };
    // The type given here sets the size of a group. A widening form works on doubles, two matrices
    // at a time, which matches the store<2> above.
    inGroups<std::conditional_t<widens<Form>, double, T>, UseLanes>(
        slice, lanes, [&](Index n) { storeElement(dst + n, ofOne<Form, N>(src[n])); });
}

template <int N, bool IsArray, class Array, class T>
ZELM_INLINE void fixedDeterminants(Array src, T* dst, Slice slice) {
    constexpr bool isFloatArray = IsArray && isStridedArray<Array> && isSingle<T>;
    if constexpr (!hasPackedRows<Array> || (isFloatArray && N == 3)) {
        // A layout without packed rows gets no lanes and goes matrix by matrix. The packed arrays
        // that come here are floats of order 3, and they do use lanes.
        byForm<AlongLastRow<isScatteredArray<Array>>, N, IsArray && hasPackedRows<Array>>(src, dst, slice);
    } else {
        if constexpr (isFloatArray && N == 4)
            if (hasAlignedRows(src)) {
                // Of 7 matrices, six go to the triple products and the slice shrinks to the
                // seventh, which falls through to AlongFirstRow below. An even count leaves an
                // empty slice.
                const Index inPairs = slice.count - slice.count % 2;
                byForm<ByTripleProducts, 4, true>(src, dst, {slice.first, inPairs});
                slice = {slice.first + inPairs, slice.count - inPairs};
            }
        byForm<AlongFirstRow<T>, N, IsArray>(src, dst, slice);
    }
}

template <class Array, class T>
void byElimination(Array src, Index order, T* scratch, T* dst, Slice slice) {
    using namespace pivoting;
    const Workspace<T> work(scratch, order);
    const T tolerance = toleranceOf<T>(order);
    for (Index n = slice.first; n < slice.end(); ++n) {
        work.load(src[n], order);
        const auto pivots = findPivots<Multipliers::ByDivision>(work, order, tolerance);
        // A NaN in the last pivot fails this comparison, so the result is 0 and not NaN. The last
        // pivot is kept apart from pivots.product, which is why it is tested and multiplied in
        // separately.
        const bool regular = pivots.complete && magnitude(pivots.last) > tolerance;
        storeElement(dst + n, regular ? (pivots.last * pivots.sign) * pivots.product : T(0));
    }
}

} // namespace own::determinants

namespace own {

template <class L, class F>
struct Det {
    using T = typename L::Element;

    Source<L, F> src;
    Size order;
    Dense<T> buffer;
    Dense<T> dst;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return UsualChecks::run(src, order, buffer, dst, count); }
    bool wantsThreads() const { return isLargeMatrixWork<L>(Work(order) * count, src); }
    // Only byElimination uses the scratch memory. The fixed orders ignore it.
    std::uint64_t scratchBytes() const { return pivoting::Workspace<T>::bytesPerThread(order); }

    void run(Slice slice, T* scratch) const {
        const Shape shape{order, order};
        withOrder(
            order,
            [&](auto fixed) {
                withViews(
                    [&](auto view) {
                        determinants::fixedDeterminants<decltype(fixed)::value, F::isArray>(view, dst.pointer, slice);
                    },
                    shaped(src, shape));
            },
            [&] { determinants::byElimination(src.view(shape), order, scratch, dst.pointer, slice); });
    }
};

} // namespace own
