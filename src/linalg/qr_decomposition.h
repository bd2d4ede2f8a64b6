// QRDecomp: kernels and operation.
#pragma once

#include "core/rows.h"
#include "linalg/householder.h"
#include "linalg/lane_groups.h"
#include "linalg/qr_checks.h"

namespace own::factor {

// Copies each matrix to dst and factors it there, returning StatusNearZeroDivisor when
// triangularize gives up. QRDecomp::run opens views and hands a slice to decomposeQRSlice, which
// takes arrays of a fixed order in groups, one matrix in each lane of a pack, and other calls one
// matrix at a time. Both paths end in triangularize and reuse one buffer of shape.rows elements,
// so it finally holds the values of the last matrix.
template <Grouping Squares, class Src, class Dst, class T>
[[gnu::noinline, gnu::flatten]] Status decomposeQR(Src src, Dst dst, T* buffer, Shape shape) {
    for (Index r = 0; r < shape.rows; ++r)
        for (Index c = 0; c < shape.columns; ++c)
            dst.set(r, c, src(r, c));
    auto scratch = denseObject(buffer, shape.rows);
    return triangularize<Squares>(dst, scratch, shape.columns, shape.rows) ? StatusOk : StatusNearZeroDivisor;
}

// Out of line, so that all layouts share it. Leaves in `buffer` what the matrix in the last lane would.
template <Grouping Squares, class T, int N>
[[gnu::noinline, gnu::flatten]] bool triangularizeLanes(Small<Pack<T>, N, N>& a, T* buffer) {
    Small<Pack<T>, 1, N> scratch;
    if (!triangularize<Squares>(a, scratch, Fixed<N>(), Fixed<N>()))
        return false;
    ascend(zero, Fixed<N>(), [&](Index i) { storeElement(buffer + i, scratch(i)[Pack<T>::width - 1]); });
    return true;
}

template <Grouping Squares, int N, class Src, class Dst, class T>
[[gnu::noinline, gnu::flatten]] Status decomposeQRInGroups(Src src, Dst dst, T* buffer, Slice slice) {
    const auto group = [&](Index first) {
        // The work is done on a copy and stored only after success, so a group that returns false
        // leaves dst unchanged, and src too where both are the same array.
        auto a = loadLanes<N, N>(src, first);
        if (!triangularizeLanes<Squares>(a, buffer))
            return false;
        storeLanes(dst, first, a);
        return true;
    };
    return inGroups<T>(slice, group, [&](Index n) { return decomposeQR<Squares>(src[n], dst[n], buffer, {N, N}); });
}

template <bool IsArray, class Src, class Dst, class T>
Status decomposeQRSlice(Src src, Dst dst, T* buffer, Shape shape, Slice slice) {
    // Both paths get this grouping, so a matrix is summed alike on either. From s, five terms add
    // up as s+t0+t1+t2+t3+t4 when Single, but as ((s+t0+t2)+(t1+t3))+t4 when Paired.
    constexpr Grouping squares = hasElementGaps<Dst> ? Grouping::Single : Grouping::Paired;
    const auto anySize = [&] {
        return oneByOne(slice, [&](Index n) { return decomposeQR<squares>(src[n], dst[n], buffer, shape); });
    };
    if constexpr (IsArray)
        return withOrder(
            shape, [&]<int N>(Fixed<N>) { return decomposeQRInGroups<squares, N>(src, dst, buffer, slice); }, anySize);
    else
        return anySize();
}

template <class L, class F>
struct QRDecomp {
    using T = typename L::Element;

    Source<L, F> src;
    Dense<T> buffer;
    Destination<L, F> dst;
    MatrixSize size;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return checkQR(size, src, buffer, dst, count); }
    // In a standard layout, 87 matrices of 4x4 give 2784, which stays below 2800, and 88 give
    // 2816.
    bool wantsThreads() const { return (Work(2) * size.width * size.height * count).isAbove(qrThreshold<L>); }
    std::uint64_t scratchBytes() const { return std::uint64_t{sizeof(T)} * size.height; }

    Status run(Slice slice, T* scratch) const {
        const Shape shape = size.shape();
        return withViews([&](auto... views) { return decomposeQRSlice<F::isArray>(views..., scratch, shape, slice); },
                         shaped(src, shape), shaped(dst, shape));
    }
};

} // namespace own::factor
