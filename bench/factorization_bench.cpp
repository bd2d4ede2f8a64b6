// QR and Cholesky. The peer keeps one decomposition object for each matrix, and solves from those.

// GCC warns of packed loads that Eigen never reaches in vectors of three.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <Eigen/Cholesky>
#include <Eigen/Householder>

#include "peer.h"

namespace bench {
namespace {

template <class T, int N>
struct Systems {
    static constexpr int element = sizeof(T), row = N * element, matrix = N * row;

    // buffer has room for N numbers in all, while the other members have room for objectCount
    // objects. A right side or solution has N numbers like a matrix row, so row is also the stride
    // between vectors.
    Numbers<T> a{N * N * objectCount}, factors{N * N * objectCount}, b{N * objectCount}, x{N * objectCount}, buffer{N};

    Systems() {
        for (int n = 0; n < objectCount; ++n) {
            // The type is spelled out to get a copy: the next statement overwrites these numbers
            // while it computes from them.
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
    // Needs factors and buffer from qr(); a cholesky() in between would replace the factors.
    ZelmStatus solveByQR() const {
        return pick<T>(zelmQRBackSubst_mava_32f, zelmQRBackSubst_mava_64f)(factors.data(), matrix, row, element,
                                                                           buffer.data(), b.data(), row, element,
                                                                           x.data(), row, element, N, N, objectCount);
    }

    template <class Decomposition>
    std::function<void()> peerDecomposing() const {
        // The decompositions live in the closure from one call to the next, so making them isn't
        // timed; compute() changes them, hence mutable.
        return [*this, kept = std::vector<Decomposition>(objectCount)]() mutable {
            for (int n = 0; n < objectCount; ++n)
                kept[n].compute(matrixAt<N>(a.data(), n));
        };
    }

    template <class Decomposition>
    std::function<void()> peerSolving() const {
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

template <class T, int N>
using PeerCholesky = Eigen::LLT<PeerMatrix<T, N>>;

// QR from Eigen's reflectors. Its HouseholderQR class adds a blocked algorithm for large matrices, which takes minutes
// to compile for all these types.
template <class T, int N>
class PeerQR {
public:
    // Clears one column after another below its diagonal. For N = 3, step 0 acts on three rows and
    // updates a 3 by 2 block, step 1 acts on two rows and updates a 2 by 1 block. The last column
    // has nothing below its diagonal, so N - 1 steps are enough.
    void compute(const PeerMatrix<T, N>& a) {
        qr_ = a;
        T workspace[N];
        for (int j = 0; j < N - 1; ++j) {
            T diagonal;
            // Writes the reflector below the diagonal and its scale to scales_[j]. The new
            // diagonal value is returned apart and has to be stored by the next statement.
            qr_.col(j).tail(N - j).makeHouseholderInPlace(scales_[j], diagonal);
            qr_(j, j) = diagonal;
            // Only columns to the right of j change, so the reflector can be read from column j
            // meanwhile. The workspace needs a number for each of these columns, at most N - 1.
            qr_.bottomRightCorner(N - j, N - j - 1).applyHouseholderOnTheLeft(reflector(j), scales_[j], workspace);
        }
    }

    // The reflectors, applied in the order in which compute() made them, multiply y by the
    // transpose of Q; back substitution with R then gives the solution. y is the caller's vector
    // by value, so it can be overwritten and returned.
    PeerMatrix<T, N, 1> solve(PeerMatrix<T, N, 1> y) const {
        T workspace[1];
        for (int j = 0; j < N - 1; ++j)
            y.tail(N - j).applyHouseholderOnTheLeft(reflector(j), scales_[j], workspace);
        qr_.template triangularView<Eigen::Upper>().solveInPlace(y);
        return y;
    }

private:
    // A view into qr_, one shorter than the N - j rows it acts on, because a reflector's first
    // entry is 1 and isn't stored.
    auto reflector(int j) const { return qr_.col(j).tail(N - j - 1); }

    // R on and above the diagonal, the reflectors below it.
    Eigen::Matrix<T, N, N> qr_;
    T scales_[N - 1] = {};
};

const Cases cases([] {
    compareOrders({"CholeskyDecomp_ma", 2}, []<class T, int N>() {
        const Systems<T, N> s;
        return Contest{[=] { return s.cholesky(); }, s.template peerDecomposing<PeerCholesky<T, N>>()};
    });
    compareOrders({"CholeskyBackSubst_mava", 2}, []<class T, int N>() {
        const Systems<T, N> s;
        // The closure's copy of s shares these factors, so one decomposition serves all timed
        // solves.
        s.cholesky();
        return Contest{[=] { return s.solveByCholesky(); }, s.template peerSolving<PeerCholesky<T, N>>()};
    });
    compareOrders({"QRDecomp_ma", 2}, []<class T, int N>() {
        const Systems<T, N> s;
        return Contest{[=] { return s.qr(); }, s.template peerDecomposing<PeerQR<T, N>>()};
    });
    compareOrders({"QRBackSubst_mava", 2}, []<class T, int N>() {
        const Systems<T, N> s;
        s.qr();
        return Contest{[=] { return s.solveByQR(); }, s.template peerSolving<PeerQR<T, N>>()};
    });
});

} // namespace
} // namespace bench
