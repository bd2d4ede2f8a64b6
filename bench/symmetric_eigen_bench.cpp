/*
 * Times eigenvalues of symmetric matrices, with and without eigenvectors, against Eigen's
 * SelfAdjointEigenSolver. The matrices are made symmetric and shifted away from singularity before
 * the contest is built, so that work is in neither callable. One template serves both operations,
 * and WithVectors selects the export and the peer's mode together.
 */
#include <Eigen/Eigenvalues>

#include "peer.h"

namespace bench {
namespace {

// Random symmetric matrices, none of them so near to singular that it would be refused.
template <class T, int N>
Numbers<T> symmetricMatrices() {
    const Numbers<T> a(N * N * objectCount);
    for (int n = 0; n < objectCount; ++n) {
        auto matrix = matrixAt<N>(a.data(), n);
        // The PeerMatrix temporary is needed because source and target are the same memory: the
        // lower triangle is mirrored in full before anything is written back.
        matrix = PeerMatrix<T, N>(matrix.template selfadjointView<Eigen::Lower>());
        // Adding to the diagonal keeps the matrix symmetric and raises every eigenvalue by 0.125 a
        // round, until the determinant's magnitude reaches 1e-4.
        while (std::abs(matrix.determinant()) < T(1e-4))
            matrix.diagonal().array() += T(0.125);
    }
    return a;
}

template <class T, int N, bool WithVectors>
Contest eigenproblem() {
    constexpr int element = sizeof(T), row = N * element, matrix = N * row;
    const Numbers<T> a = symmetricMatrices<T, N>(), buffer(N * N), values(N * objectCount),
                     vectors(N * N * objectCount);
    const auto ours = [=] {
        if constexpr (WithVectors)
            return pick<T>(zelmEigenValuesVectorsSym_ma_32f, zelmEigenValuesVectorsSym_ma_64f)(
                a.data(), matrix, row, element, buffer.data(), vectors.data(), matrix, row, element, values.data(), N,
                objectCount);
        else
            return pick<T>(zelmEigenValuesSym_ma_32f, zelmEigenValuesSym_ma_64f)(
                a.data(), matrix, row, element, buffer.data(), values.data(), N, objectCount);
    };
    const auto peer = [=] {
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix<T, N, N>> solver;
        for (int n = 0; n < objectCount; ++n) {
            // Without vectors the peer is spared their computation too, so both sides do the same
            // job.
            solver.compute(matrixAt<N>(a.data(), n), WithVectors ? Eigen::ComputeEigenvectors : Eigen::EigenvaluesOnly);
            vectorAt<N>(values.data(), n) = solver.eigenvalues();
            if constexpr (WithVectors)
                matrixAt<N>(vectors.data(), n) = solver.eigenvectors();
        }
    };
    return {ours, peer};
}

const Cases cases([] {
    compareOrders({"EigenValuesSym_ma", 1.2}, []<class T, int N>() { return eigenproblem<T, N, false>(); });
    compareOrders({"EigenValuesVectorsSym_ma", 1.2}, []<class T, int N>() { return eigenproblem<T, N, true>(); });
});

} // namespace
} // namespace bench
