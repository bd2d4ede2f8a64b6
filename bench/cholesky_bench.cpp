// GCC warns of packed loads that Eigen never reaches in vectors of three.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <Eigen/Cholesky>

#include "factored_systems.h"

namespace bench {
namespace {

template <class T, int N>
using PeerCholesky = Eigen::LLT<PeerMatrix<T, N>>;

const Cases cases([] {
    compareOrders({"CholeskyDecomp_ma", 2}, []<class T, int N>() {
        const FactoredSystems<T, N> s;
        return Contest{[=] { return s.cholesky(); }, s.template peerDecomposing<PeerCholesky<T, N>>()};
    });
    compareOrders({"CholeskyBackSubst_mava", 2}, []<class T, int N>() {
        const FactoredSystems<T, N> s;
        s.cholesky();
        return Contest{[=] { return s.solveByCholesky(); }, s.template peerSolving<PeerCholesky<T, N>>()};
    });
});

} // namespace
} // namespace bench
