// Positive-definite systems for QR and Cholesky. The peer keeps one decomposition object for each matrix.
#pragma once

#include "peer.h"

namespace bench {

// Copies work on the same numbers, as Numbers shares its storage: what cholesky() writes through
// one copy, solveByCholesky() reads through another. Both decompositions write to factors, so a
// solver has to follow its own decomposition.
template <class T, int N>
struct FactoredSystems {
    static constexpr int element = sizeof(T), row = N * element, matrix = N * row;

    Numbers<T> a{N * N * objectCount}, factors{N * N * objectCount}, b{N * objectCount}, x{N * objectCount}, buffer{N};

    FactoredSystems() {
        for (int n = 0; n < objectCount; ++n) {
            // A copy, because the product is written over the numbers it is made from. Root times
            // its transpose has no negative eigenvalue, and the identity lifts them all to 1 or
            // more, apart from rounding.
            const PeerMatrix<T, N> root = matrixAt<N>(a.data(), n);
            matrixAt<N>(a.data(), n) = root.lazyProduct(root.transpose()) + PeerMatrix<T, N>::Identity();
        }
    }

    ZelmStatus cholesky() const {
        return pick<T>(zelmCholeskyDecomp_ma_32f, zelmCholeskyDecomp_ma_64f)(
            a.data(), matrix, row, element, factors.data(), matrix, row, element, N, objectCount);
    }
    ZelmStatus qr() const {
        return pick<T>(zelmQRDecomp_ma_32f, zelmQRDecomp_ma_64f)(
            a.data(), matrix, row, element, buffer.data(), factors.data(), matrix, row, element, N, N, objectCount);
    }
    ZelmStatus solveByCholesky() const {
        return pick<T>(zelmCholeskyBackSubst_mava_32f, zelmCholeskyBackSubst_mava_64f)(
            factors.data(), matrix, row, element, b.data(), row, element, x.data(), row, element, N, objectCount);
    }
    // Takes buffer as well as factors, both as qr() left them.
    ZelmStatus solveByQR() const {
        return pick<T>(zelmQRBackSubst_mava_32f, zelmQRBackSubst_mava_64f)(factors.data(), matrix, row, element,
                                                                           buffer.data(), b.data(), row, element,
                                                                           x.data(), row, element, N, N, objectCount);
    }

    template <class Decomposition>
    std::function<void()> peerDecomposing() const {
        // mutable, since compute() changes kept. The objects are made once, here, and the timed
        // calls refill them.
        return [*this, kept = std::vector<Decomposition>(objectCount)]() mutable {
            for (int n = 0; n < objectCount; ++n)
                kept[n].compute(matrixAt<N>(a.data(), n));
        };
    }

    template <class Decomposition>
    std::function<void()> peerSolving() const {
        // Factored before the closure exists, so that only the solving is timed.
        std::vector<Decomposition> kept(objectCount);
        for (int n = 0; n < objectCount; ++n)
            kept[n].compute(matrixAt<N>(a.data(), n));
        return [*this, kept] {
            T *rightSides = b.data(), *solutions = x.data();
            for (int n = 0; n < objectCount; ++n)
                vectorAt<N>(solutions, n) = kept[n].solve(vectorAt<N>(rightSides, n));
        };
    }
};

} // namespace bench
