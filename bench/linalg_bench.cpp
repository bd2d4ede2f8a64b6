// Trace, FrobNorm, Det, LU and Invert.
#include <omp.h>

#include <Eigen/LU>

#include "peer.h"

namespace bench {
namespace {

// A dense array of random square matrices, with room for what is computed from it.
template <class T, int N>
struct Squares {
    static constexpr int element = sizeof(T), row = N * element, matrix = N * row;

    // Has to stay ahead of the arrays, whose initialisers use it. As the first member it can also
    // be set alone: Squares<double, 6>{16384} makes all arrays for that many matrices.
    int count = objectCount;
    // dst has room for a matrix for each source, so results of one number fill only its start.
    // scratch has a fixed size, whatever count is.
    Numbers<T> src{std::size_t(N * N) * count}, dst{std::size_t(N * N) * count}, scratch{N * N + N};
    std::shared_ptr<int[]> index{new int[N * count]};

    // The peer's loop: each(matrix, dst, n).
    template <class Each>
    auto loop(Each each) const {
        // Copies the handles, not the numbers, so the loop keeps the arrays alive and writes to
        // the same dst as the library. It runs over objectCount matrices and not count, so it
        // matches the library's work only where count keeps its default.
        return [*this, each] {
            T *from = src.data(), *to = dst.data();
            for (int n = 0; n < objectCount; ++n)
                each(matrixAt<N>(from, n), to, n);
        };
    }

    ZelmStatus invert() const {
        return pick<T>(zelmInvert_ma_32f, zelmInvert_ma_64f)(src.data(), matrix, row, element, scratch.data(),
                                                             dst.data(), matrix, row, element, N, count);
    }
    // Leaves its result in two places, the factors in dst and the pivoting in index; back
    // substitution needs both.
    ZelmStatus decompose() const {
        return pick<T>(zelmLUDecomp_ma_32f, zelmLUDecomp_ma_64f)(src.data(), matrix, row, element, index.get(),
                                                                 dst.data(), matrix, row, element, N, count);
    }
};

template <class T, int N>
using PeerFactors = std::vector<Eigen::PartialPivLU<PeerMatrix<T, N>>>;

const Cases cases([] {
    compareOrders({"Trace_ma"}, []<class T, int N>() {
        const Squares<T, N> s;
        return Contest{[=] {
                           return pick<T>(zelmTrace_ma_32f, zelmTrace_ma_64f)(s.src.data(), s.matrix, s.row, s.element,
                                                                              N, s.dst.data(), s.count);
                       },
                       s.loop([](auto a, T* dst, int n) { dst[n] = a.trace(); })};
    });
    compareOrders({"FrobNorm_ma"}, []<class T, int N>() {
        const Squares<T, N> s;
        return Contest{[=] {
                           return pick<T>(zelmFrobNorm_ma_32f, zelmFrobNorm_ma_64f)(
                               s.src.data(), s.matrix, s.row, s.element, N, N, s.dst.data(), s.count);
                       },
                       s.loop([](auto a, T* dst, int n) { dst[n] = a.norm(); })};
    });
    compareOrders({"Det_ma", 1.3}, []<class T, int N>() {
        const Squares<T, N> s;
        return Contest{[=] {
                           return pick<T>(zelmDet_ma_32f, zelmDet_ma_64f)(s.src.data(), s.matrix, s.row, s.element, N,
                                                                          s.scratch.data(), s.dst.data(), s.count);
                       },
                       s.loop([](auto a, T* dst, int n) { dst[n] = a.determinant(); })};
    });
    compareOrders({"Invert_ma", 1.5}, []<class T, int N>() {
        const Squares<T, N> s;
        return Contest{[=] { return s.invert(); },
                       s.loop([](auto a, T* dst, int n) { matrixAt<N>(dst, n) = a.inverse(); })};
    });
    compareOrders({"LUDecomp_ma", 2}, []<class T, int N>() {
        const Squares<T, N> s;
        // Held by pointer because the closures are const and get copied: through it they can still
        // refill the one set of decompositions, which is made ahead of the timing.
        const auto factors = std::make_shared<PeerFactors<T, N>>(s.count);
        return Contest{[=] { return s.decompose(); }, s.loop([=](auto a, T*, int n) { (*factors)[n].compute(a); })};
    });
    compareOrders({"LUBackSubst_mava", 2}, []<class T, int N>() {
        const Squares<T, N> s;
        const Numbers<T> b(N * s.count), x(N * s.count);
        const auto factors = std::make_shared<PeerFactors<T, N>>(s.count);
        // Both sides factor here, once, so the contest times only the solving. s.dst then has to
        // stay as it is: the loops of this case ignore their dst argument and write solutions to
        // x.
        s.decompose();
        s.loop([=](auto a, T*, int n) { (*factors)[n].compute(a); })();
        return Contest{
            [=] {
                return pick<T>(zelmLUBackSubst_mava_32f, zelmLUBackSubst_mava_64f)(
                    s.dst.data(), s.matrix, s.row, s.element, s.index.get(), b.data(), s.row, s.element, x.data(),
                    s.row, s.element, N, s.count);
            },
            s.loop([=](auto, T*, int n) { vectorAt<N>(x.data(), n) = (*factors)[n].solve(vectorAt<N>(b.data(), n)); })};
    });
    // The library against itself. The named peer keeps this case out of the mean beside Eigen, and
    // the target asks eight threads for five times the speed of one.
    compare({"Invert_ma on 8 threads", 5, "one thread"}, "64f order 6", [] {
        // 16384 matrices of 288 bytes, about 4.7 MB for the sources and as much for the inverses,
        // against 256 matrices in the other cases.
        const Squares<double, 6> s{16384};
        const auto on = [=](int threads) {
            // Set within each call, since the harness sets one thread before the contest is made
            // and both closures use the same setting.
            omp_set_num_threads(threads);
            return s.invert();
        };
        return Contest{[=] { return on(8); }, [=] { on(1); }};
    });
});

} // namespace
} // namespace bench
