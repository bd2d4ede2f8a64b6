// The operations of the general eigenproblem. Their layout matters only to the copy in and the copy out.
#pragma once

#include <limits>

#include "core/rows.h"
#include "eigen/general_solver.h"

namespace own::general {

// Solves matrix after matrix up to the first that fails. The rows of a source become the columns of the matrix that
// is iterated, so that is its transpose.
template <class T, class Sources, class... Destinations>
[[gnu::noinline]] Status solveEach(Passes passes, const Arithmetic<T>& arithmetic, Index n, Slice slice, T* scratch,
                                   T* allRe, T* allIm, Sources sources, Destinations... destinations) {
    const auto matrices = denseArray(scratch, {n, n});
    const auto copy = [n](auto from, auto to) {
        for (Index row = 0; row < n; ++row)
            for (Index column = 0; column < n; ++column)
                to.set(row, column, from(row, column));
    };
    for (Index object = slice.first; object < slice.end(); ++object) {
        T *re = allRe + object * n, *im = allIm + object * n;
        if (n == 1) {
            const T value = sources[object](0, 0);
            (destinations[object].set(0, 0, 1), ...);
            storeElement(re, value);
            storeElement(im, T(0));
            continue;
        }
        copy(sources[object], matrices[0]);
        if (const Status status = solve(passes, arithmetic, n, scratch, re, im); status != StatusOk)
            return status;
        [[maybe_unused]] Index set = 0;
        (copy(matrices[++set].transposed(), destinations[object]), ...);
    }
    return StatusOk;
}

// The size queries ask for room for so many matrices, and five columns.
constexpr int matricesForValues = 1, matricesForVectors = 3;

template <class T, int Matrices>
std::uint64_t scratchBytesFor(std::uint64_t n) {
    return n * (Matrices * n + 5) * sizeof(T);
}

template <class T, int Matrices>
Status queryScratchBytes(int order, int* size) {
    constexpr int hopelessOrder = 1 << 16; // refused at once, so that not even 64 bits can wrap
    if (size == nullptr)
        return StatusNullPointer;
    if (order < 1 || order >= hopelessOrder || scratchBytesFor<T, Matrices>(order) > std::numeric_limits<int>::max())
        return StatusBadSize;
    storeElement(size, static_cast<int>(scratchBytesFor<T, Matrices>(order)));
    return StatusOk;
}

// The count stands before the scratch buffer, so an operation on one matrix has no member for it.
template <class T, class F>
struct Tail {
    Dense<T> re, im;
    Size order;
    Count count;
    Dense<T> buffer;
};

template <class T>
struct Tail<T, Matrix> {
    Dense<T> re, im;
    Size order;
    Dense<T> buffer;
    OneObject count{};
};

template <class L, class F, int Sets>
struct Matrices;

template <class L, class F>
struct Matrices<L, F, 0> {
    Source<L, F> src;

    ZELM_INLINE auto withOperands(auto use) const { return use(src); }
};

template <class L, class F>
struct Matrices<L, F, 1> {
    Source<L, F> src;
    Destination<L, F> dst;

    ZELM_INLINE auto withOperands(auto use) const { return use(src, dst); }
};

template <class L, class F>
struct Matrices<L, F, 2> {
    Source<L, F> src;
    Destination<L, F> dst1, dst2;

    ZELM_INLINE auto withOperands(auto use) const { return use(src, dst1, dst2); }
};

template <Passes P, class L, class F, const auto& A>
struct Eigenproblem : Matrices<L, F, vectorSetsOf(P)>, Tail<typename L::Element, F> {
    using T = typename L::Element;

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const {
        return this->withOperands([this](const auto& src, const auto&... dst) {
            using Placement = Checks<Check::Offsets, Check::Strides>;
            Status status = Checks<Check::Pointers, Check::Sizes, Check::Count>::run(
                src, dst..., this->re, this->im, this->order, this->count, this->buffer);
            if (status == StatusOk)
                status = Placement::run(src);
            if constexpr (sizeof...(dst) > 0)
                if (status == StatusOk)
                    status = Placement::run(dst...);
            return status;
        });
    }

    bool wantsThreads() const {
        const Work n = this->order;
        return P == Passes::None ? ((n * n + n) * this->count).isAbove(10000)
                                 : ((n * n * 3 + n) * this->count).isAbove(7000);
    }

    std::uint64_t scratchBytes() const { return scratchBytesFor<T, 1 + vectorSetsOf(P)>(this->order); }

    Status run(Slice slice, T* scratch) const {
        const Index n = this->order;
        return this->withOperands([&](const auto&... operands) {
            return solveEach(P, A, n, slice, scratch, this->re.pointer, this->im.pointer, operands.view({n, n})...);
        });
    }
};

// The arithmetics that the rows name. The exports that keep the Schur form mostly round alike; the eigenvalues
// alone, and a few exports with vectors, round in their own ways.

template <class T>
inline constexpr Arithmetic<T> ofSchurForm{};

template <class T>
inline constexpr Arithmetic<T> ofValues{.dividesShifts = true, .realShiftFloor = 0, .weighsDiagonalFirst = true};

inline constexpr Arithmetic<double> ofSchurFormDividing{
    .dividesShifts = true, .realShiftFloor = 0, .countsUndefinedBlockAsPair = true};

inline constexpr Arithmetic<float> ofSchurFormWithRoundedRoots{.multipliesRoundedRoots = true,
                                                               .countsUndefinedBlockAsPair = true};

inline constexpr Arithmetic<float> ofSchurFormWithUndefinedPairs{.countsUndefinedBlockAsPair = true};

inline constexpr Arithmetic<double> ofSchurFormWithSingleFloor{.realShiftFloor = tiny<float>,
                                                               .countsUndefinedBlockAsPair = true};

} // namespace own::general

namespace own {

template <class L, class F, const auto& A>
using EigenValues = general::Eigenproblem<general::Passes::None, L, F, A>;
template <class L, class F, const auto& A>
using EigenValuesVectors = general::Eigenproblem<general::Passes::Both, L, F, A>;
template <class L, class F, const auto& A>
using EigenValuesVectorsLeft = general::Eigenproblem<general::Passes::Forward, L, F, A>;
template <class L, class F, const auto& A>
using EigenValuesVectorsRight = general::Eigenproblem<general::Passes::Backward, L, F, A>;

} // namespace own
