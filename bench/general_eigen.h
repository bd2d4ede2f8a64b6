// The general eigenproblem. The peer is slow to compile, so each order has a source file of its own.
#pragma once

#include <Eigen/Eigenvalues>

#include "peer.h"

namespace bench {

// Both closures write to the same result arrays, and prepare nothing inside the timed call but the
// peer's solver object.
template <class T, int N>
Contest generalEigenContest(bool withVectors) {
    constexpr int element = sizeof(T), row = N * element, matrix = N * row;
    const Numbers<T> a(N * N * objectCount), vectors(N * N * objectCount), re(N * objectCount), im(N * objectCount);
    // Sized for one matrix, not for the array: 138 numbers at order 6.
    const Numbers<T> buffer(N * (3 * N + 5));
    const auto ours = [=] {
        if (withVectors)
            return pick<T>(zelmEigenValuesVectorsLeft_ma_32f, zelmEigenValuesVectorsLeft_ma_64f)(
                a.data(), matrix, row, element, vectors.data(), matrix, row, element, re.data(), im.data(), N,
                objectCount, buffer.data());
        return pick<T>(zelmEigenValues_ma_32f, zelmEigenValues_ma_64f)(a.data(), matrix, row, element, re.data(),
                                                                       im.data(), N, objectCount, buffer.data());
    };
    // The peer's vectors are taken in their real form, which spares it the normalisation.
    const auto peer = [=] {
        Eigen::EigenSolver<Eigen::Matrix<T, N, N>> solver;
        for (int n = 0; n < objectCount; ++n) {
            solver.compute(matrixAt<N>(a.data(), n), withVectors);
            // Eigen returns complex eigenvalues; they are split into two real arrays, the layout
            // the library is given.
            vectorAt<N>(re.data(), n) = solver.eigenvalues().real();
            vectorAt<N>(im.data(), n) = solver.eigenvalues().imag();
            // Eigen has these only after a compute() that was asked for vectors, so both tests
            // must use the same flag.
            if (withVectors)
                matrixAt<N>(vectors.data(), n) = solver.pseudoEigenvectors();
        }
    };
    return {ours, peer};
}

// Registers four cases, two element types with and without vectors. The order is part of the
// variant and not of the comparison's name, so all orders of one operation share a geometric mean.
template <int N>
void compareGeneralEigen() {
    for (const bool withVectors : {false, true}) {
        const Comparison comparison{withVectors ? "EigenValuesVectorsLeft_ma" : "EigenValues_ma", 1.2};
        compare(comparison, "32f order " + std::to_string(N),
                [=] { return generalEigenContest<float, N>(withVectors); });
        compare(comparison, "64f order " + std::to_string(N),
                [=] { return generalEigenContest<double, N>(withVectors); });
    }
}

} // namespace bench
