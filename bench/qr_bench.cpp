// GCC warns of packed loads that Eigen never reaches in vectors of three.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <Eigen/Householder>

#include "factored_systems.h"

namespace bench {
namespace {

// QR from Eigen's reflectors. Its HouseholderQR class adds a blocked algorithm for large matrices, which takes long
// to compile for all these types.
template <class T, int N>
class PeerQR {
public:
    void compute(const PeerMatrix<T, N>& a) {
        qr_ = a;
        T workspace[N];
        for (int j = 0; j < N - 1; ++j) {
            T diagonal;
            qr_.col(j).tail(N - j).makeHouseholderInPlace(scales_[j], diagonal);
            qr_(j, j) = diagonal;
            qr_.bottomRightCorner(N - j, N - j - 1).applyHouseholderOnTheLeft(reflector(j), scales_[j], workspace);
        }
    }

    PeerMatrix<T, N, 1> solve(PeerMatrix<T, N, 1> y) const {
        T workspace[1];
        for (int j = 0; j < N - 1; ++j)
            y.tail(N - j).applyHouseholderOnTheLeft(reflector(j), scales_[j], workspace);
        qr_.template triangularView<Eigen::Upper>().solveInPlace(y);
        return y;
    }

private:
    auto reflector(int j) const { return qr_.col(j).tail(N - j - 1); }

    Eigen::Matrix<T, N, N> qr_;
    T scales_[N - 1] = {};
};

const Cases cases([] {
    compareOrders({"QRDecomp_ma", 2}, []<class T, int N>() {
        const FactoredSystems<T, N> s;
        return Contest{[=] { return s.qr(); }, s.template peerDecomposing<PeerQR<T, N>>()};
    });
    compareOrders({"QRBackSubst_mava", 2}, []<class T, int N>() {
        const FactoredSystems<T, N> s;
        s.qr();
        return Contest{[=] { return s.solveByQR(); }, s.template peerSolving<PeerQR<T, N>>()};
    });
});

} // namespace
} // namespace bench
