// The Frobenius norm: which order of summation each call uses.
#pragma once

#include "linalg/matrix_work.h"
#include "linalg/sums_of_squares.h"

namespace own::frobenius {

// Single matrices

// Orders 3 to 5. The contiguous forms also serve the matrices of an array that are left over from its groups.
template <int N, class Object>
ZELM_INLINE float sumOfSmallFloats(Object a) {
    // Order 3 takes the first branch in every layout, orders 4 and 5 only with packed rows. In the
    // tree for order 5 without packed rows, digits go on into letters, and row r, column c is term
    // 5r + c. Each of the first four columns has its own group. The fifth is split: its even rows
    // (4, e, o) join column 0 and its odd rows (9, j) join column 1.
    if constexpr (N == 3 || hasPackedRows<Object>)
        return sumByColumns<trees::pairwise[N], SumTrees{"012", "(02)(13)", "((02)(13))4", ""}[N], N>(a);
    else if constexpr (N == 4)
        return sumByColumns<"0123", "(01)(23)", 4>(a);
    else
        return sumByElements<"((054afeko)(169bgjl))((27chm)(38din))", 5>(a);
}

template <Packing P>
[[gnu::flatten]] float sumOfMatrix(StridedObject<const float, P> a, Shape shape) {
    // A matrix that is not square counts as order 0 here, so it falls through to the general sums
    // together with the larger orders.
    switch (shape.rows == shape.columns ? shape.rows : 0) {
    case 2: return sumByElements<"(01)(23)", 2>(a);
    case 3: return sumOfSmallFloats<3>(a);
    case 4: return sumOfSmallFloats<4>(a);
    case 5: return sumOfSmallFloats<5>(a);
    default: break;
    }
    // The blocks need packed rows as well as an origin on a float boundary. Without that boundary
    // the rows are also not regrouped by runsOf, and the shape is used as it stands.
    const bool aligned = isAligned(a.origin, bytesOf<float>);
    if (aligned && P == Packing::Rows)
        return sumAlignedBlocks(a, shape);
    return sumInOnePack<true>(a, aligned ? runsOf(a, shape) : shape, noPeel);
}

template <Packing P>
[[gnu::flatten]] double sumOfMatrix(StridedObject<const double, P> a, Shape shape) {
    // Doubles have no special orders here. The scheme has the same numbers that sumInArray arrives
    // at for packed doubles, where twice the pack width is 4.
    return sumFoldingRows<LaneScheme{4, 8}>(a, shape);
}

template <class T>
[[gnu::flatten]] T sumOfMatrix(ScatteredObject<const T> a, Shape shape) {
    return sumOfPairs(a, shape.elements());
}

// Arrays

template <class T>
using Contiguous = StridedArray<const T, Packing::Rows>;

template <class Array, class T, class Sum>
ZELM_INLINE void storeNorms(Array src, T* dst, Slice slice, Sum sum) {
    for (Index n = slice.first; n < slice.end(); ++n)
        storeElement(dst + n, squareRoot(sum(src[n])));
}

// Stores the norms of as many whole groups as the slice has, from a pack of sums for each. Returns the rest.
template <class T, class Sums>
ZELM_INLINE Slice storeGroups(T* dst, Slice slice, Sums sums) {
    // For floats, a slice of 11 from index 5 has a rest of 3 and an end of 13, so groups start at
    // 5 and 9 and {13, 3} is returned. A slice shorter than a pack has its end at its start:
    // nothing is stored and the whole slice comes back.
    const Index rest = slice.count % Pack<T>::width, end = slice.end() - rest;
    for (Index n = slice.first; n < end; n += Pack<T>::width)
        squareRoot(sums(n)).store(dst + n);
    return {end, rest};
}

// Takes a pack of partial sums from each object of a group, and adds up the lanes of each.
template <SumTree Lanes, class T, class Partial>
ZELM_INLINE Pack<T> foldGroup(Contiguous<T> src, Index first, Partial partial) {
    Pack<T> sums[Pack<T>::width];
    ZELM_UNROLL
    for (int i = 0; i < Pack<T>::width; ++i) {
        sums[i] = partial(src[first + i]);
        computeNow(sums[i]);
    }
    // Before this, sums[i] holds all partial sums of matrix i. Afterwards sums[k] holds partial
    // sum k of every matrix in the group, so adding the packs by the Lanes tree leaves the total
    // of matrix i in lane i, ready to be stored in order.
    transpose(sums);
    return treeSum<Lanes>([&](int lane) ZELM_INLINED { return sums[lane]; });
}

// For the orders at which a matrix in a group and one left over have the same sum.
template <SumTree Lanes, class T, class Partial>
ZELM_INLINE void storeFolded(Contiguous<T> src, T* dst, Slice slice, Partial partial) {
    // The rest is summed with the same partial sums and the same Lanes tree as the groups. The two
    // must stay in step, or a norm would depend on where its matrix falls in the slice.
    const Slice rest =
        storeGroups(dst, slice, [&](Index n) ZELM_INLINED { return foldGroup<Lanes, T>(src, n, partial); });
    storeNorms(src, dst, rest,
               [&](auto a) ZELM_INLINED { return treeSum<Lanes>([sums = partial(a)](int k) { return sums[k]; }); });
}

// Order 3 with a matrix in each lane. Rows back to back load faster as one.
template <SumTree Tree, class T>
ZELM_INLINE Slice storeGroupsOfOrder3(Contiguous<T> src, T* dst, Slice slice) {
    // Both loads number the entries in row-major order, so one tree serves for either and the sum
    // is the same.
    if (rowsAreBackToBack(src, 3))
        return storeGroups(dst, slice,
                           [&](Index n) ZELM_INLINED { return sumByElements<Tree, 9>(loadLanes<1, 9>(src, n)); });
    return storeGroups(dst, slice,
                       [&](Index n) ZELM_INLINED { return sumByElements<Tree, 3>(loadLanes<3, 3>(src, n)); });
}

// The last two columns of order 6: two lanes for the even rows and two for the odd.
template <class Object>
ZELM_INLINE Pack<float> lastColumnsOfOrder6(Object a) {
    return treeSum<"024">([&](int r) ZELM_INLINED {
        // Rows r and r + 1 share a pack: columns 4 and 5 of the even row in lanes 0 and 1, those
        // of the odd row in lanes 2 and 3. The tree names only r = 0, 2 and 4, which covers the
        // six rows.
        return square(shuffle<0, 1, 4, 5>(loadPack<2>(a, r, 4), loadPack<2>(a, r + 1, 4)));
    });
}

template <int N>
ZELM_INLINE void fixedNorms(Contiguous<float> src, float* dst, Slice slice) {
    if constexpr (N == 3) {
        // From here on the slice is only what the groups left over. Those matrices are added in
        // another order by sumOfSmallFloats, at order 4 too, so equal matrices in and out of a
        // group may differ in their last bits.
        slice = storeGroupsOfOrder3<"(018(23))((45)(67))", float>(src, dst, slice);
    } else if constexpr (N == 4) {
        slice = storeGroups(dst, slice, [&](Index n) ZELM_INLINED {
            return foldGroup<"(01)(23)", float>(src, n,
                                                [](auto a) ZELM_INLINED { return columnSums<"(01)(23)", 4>(a); });
        });
    }
    // Order 5 has no groups, so its whole slice is handled here.
    if constexpr (N < 6) {
        storeNorms(src, dst, slice, [](auto a) ZELM_INLINED { return sumOfSmallFloats<N>(a); });
    } else if (hasAlignedRows(src)) {
        // Eight partial sums are added: lanes 0 to 3 for the first four columns, then 4 to 7 for
        // the last two. 4 with 6 completes column 4, and 5 with 7 completes column 5, since their
        // even and odd rows were kept apart.
        storeNorms(src, dst, slice, [](auto a) ZELM_INLINED {
            const Pack<float> left = columnSums<trees::pairwise[6], 4>(a), right = lastColumnsOfOrder6(a);
            return treeSum<"((02)(13))((46)(57))">([&](int k) ZELM_INLINED { return k < 4 ? left[k] : right[k - 4]; });
        });
    } else {
        // Here the last two columns are added to the first four lane by lane before the lanes are
        // folded, so the rounding differs from that of the aligned case.
        storeFolded<"(02)(13)", float>(src, dst, slice, [](auto a) ZELM_INLINED {
            return columnSums<"(015)(234)", 4>(a) + lastColumnsOfOrder6(a);
        });
    }
}

template <int N>
ZELM_INLINE void fixedNorms(Contiguous<double> src, double* dst, Slice slice) {
    if constexpr (N == 3) {
        // As with floats, the matrices left over use a different order of summation from those in
        // groups.
        slice = storeGroupsOfOrder3<"(018(25))((34)(67))", double>(src, dst, slice);
        storeNorms(src, dst, slice, [](auto a) ZELM_INLINED { return sumByColumns<"012", "021", 3>(a); });
    } else if constexpr (N == 5) {
        storeNorms(src, dst, slice,
                   [](auto a) ZELM_INLINED { return sumByColumns<trees::pairwise[5], trees::pairwise[5], 5>(a); });
    } else {
        // Term k is the k-th pair of neighbours in row-major order.
        static constexpr SumTree pairs =
            N == 4 ? SumTree("((01)(23))((45)(67))") : SumTree("((01)(23)(gh)((45)(67)))(((89)(ab))((cd)(ef)))");
        storeFolded<"01", double>(src, dst, slice, [](auto a) ZELM_INLINED {
            // N is even here, so a pair never crosses the end of a row. At N = 6, k = 7 loads
            // columns 2 and 3 of row 2, and the last term, h = 17, loads columns 4 and 5 of row 5.
            return treeSum<pairs>([&](int k) ZELM_INLINED { return square(loadPack<2>(a, 2 * k / N, 2 * k % N)); });
        });
    }
}

// The sum of a matrix of an array, for all but contiguous standard arrays.
template <class Array, class Object>
ZELM_INLINE auto sumInArray(Object a, Shape shape) {
    using T = ElementOf<Array>;
    if constexpr (isScatteredArray<Array>) {
        // Order 3 is added strictly from the first entry to the last, every other shape in pairs.
        return shape.rows == 3 && shape.columns == 3 ? sumByElements<"012345678", 3>(a)
                                                     : sumOfPairs(a, shape.elements());
    } else {
        if constexpr (std::is_same_v<Array, ListedArray<const double>>) {
            // These two tests come before the one for narrow shapes and so take precedence over
            // it. A 3 by 3 matrix, or four columns with gaps between the rows, goes on to the
            // general choices.
            if (shape.columns == 3 && shape.rows != 3)
                return sumRowPairs(a, shape);
            if (shape.columns == 4 && rowsAreBackToBack(a, shape.columns))
                return sumLastColumnFirst<4>(a, shape);
        }
        if (isNarrow(shape))
            return sumNarrow(a, shape);
        // Packed rows use two packs of lanes, 8 floats or 4 doubles, after peeling entries off the
        // front of each run until the address is aligned. The peel is found per run, since runs
        // may start at different offsets.
        if constexpr (hasPackedRows<Array>)
            return sumFoldingRows<LaneScheme{2 * Pack<T>::width, 8}>(
                a, runsOf(a, shape), [](auto run) ZELM_INLINED { return peelToAlign<T>(run.address(), run.length); });
        else
            return sumFoldingRows<schemes::evenOdd>(a, runsOf(a, shape));
    }
}

template <class Array, class T>
[[gnu::flatten]] void findNorms(Array src, Shape shape, T* dst, Slice slice) {
    // Only the contiguous layout has trees for fixed orders at this point. Its other shapes go
    // through sumAlignedBlocks one matrix at a time, and all other layouts choose inside
    // sumInArray.
    if constexpr (std::is_same_v<Array, Contiguous<T>>)
        withOrder(
            shape, [&](auto order) ZELM_INLINED { fixedNorms<order>(src, dst, slice); },
            [&] { storeNorms(src, dst, slice, [&](auto a) ZELM_INLINED { return sumAlignedBlocks(a, shape); }); });
    else
        storeNorms(src, dst, slice, [&](auto a) ZELM_INLINED { return sumInArray<Array>(a, shape); });
}

} // namespace own::frobenius

namespace own {

template <class L, class F>
struct FrobNorm {
    Source<L, F> src;
    MatrixSize size;
    Dense<typename L::Element> dst;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(src, size, dst, count); }
    bool wantsThreads() const { return isLargeMatrixWork<L>(Work(size.width) * size.height * count, src); }

    void run(Slice slice) const {
        const auto kernel = [&](auto view) {
            // A single matrix is read as view[0] and the slice is not used. The branch is settled
            // at compile time, so each kind of call builds only its own kernel.
            if constexpr (F::isArray)
                frobenius::findNorms(view, size.shape(), dst.pointer, slice);
            else
                storeElement(dst.pointer, squareRoot(frobenius::sumOfMatrix(view[0], size.shape())));
        };
        withViews(kernel, shaped(src, size.shape()));
    }
};

} // namespace own
