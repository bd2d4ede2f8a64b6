/*
 * Times the library's 4x4 product and three of its vector transforms beside Eigen, in single
 * precision. The product takes one pair of matrices a call, so both sides run through the same
 * loop; a transform takes the whole array in one call, and its peer loops over the vectors with
 * one matrix.
 */
#include <Eigen/Geometry>

#include "peer.h"

namespace bench {
namespace {

// noipa keeps the compiler from inlining this or using what it knows of the callers, so the peer
// pays for a real call too. noalias() writes straight to d, which therefore must not overlap a or
// b.
[[gnu::noipa]] void peerProduct(float* a, float* b, float* d) {
    matrixAt<4>(d, 0).noalias() = matrixAt<4>(a, 0) * matrixAt<4>(b, 0);
}

// Eigen has column vectors, so the same 16 floats are for it a column-major matrix.
template <int In, int Out>
void compareTransform(const std::string& name, auto ours, auto peer) {
    compare({name}, "32f", [=] {
        const Numbers<float> m(16), src(In * objectCount), dst(Out * objectCount);
        // Byte strides of packed floats: 12 for three components, 16 for four.
        return Contest{[=] { return ours(m.data(), src.data(), 4 * In, dst.data(), 4 * Out, objectCount); },
                       [=] {
                           const Eigen::Matrix4f matrix(m.data());
                           float *from = src.data(), *to = dst.data();
                           for (int n = 0; n < objectCount; ++n)
                               vectorAt<Out>(to, n).noalias() = peer(matrix, vectorAt<In>(from, n));
                       }};
    });
}

const Cases cases([] {
    compare({"Mul_mm4x4"}, "32f", [] {
        const Numbers<float> a(16 * objectCount), b(16 * objectCount), d(16 * objectCount);
        const auto forEach = [=](auto product) {
            float *first = a.data(), *second = b.data(), *result = d.data();
            for (int k = 0; k < 16 * objectCount; k += 16)
                product(first + k, second + k, result + k);
            return StatusOk;
        };
        return Contest{[=] { return forEach([](auto... pointers) { zelmMul_mm4x4_32f(pointers...); }); },
                       [=] { forEach([](auto... pointers) { peerProduct(pointers...); }); }};
    });
    // homogeneous() appends a 1. The spelled-out return type evaluates the product before the
    // temporaries it refers to are gone.
    compareTransform<3, 4>("AffineTransform_m4v3a", zelmAffineTransform_m4v3a_32f,
                           [](const auto& m, const auto& v) -> Eigen::Vector4f { return m * v.homogeneous(); });
    compareTransform<4, 4>("AffineTransform_m4v4a", zelmAffineTransform_m4v4a_32f,
                           [](const auto& m, const auto& v) -> Eigen::Vector4f { return m * v; });
    compareTransform<3, 3>("AffineTransformCoord_m4v3a", zelmAffineTransformCoord_m4v3a_32f,
                           [](const auto& m, const auto& v) -> Eigen::Vector3f {
                               // Divides by the fourth component: (2, 4, 6, 2) becomes (1, 2, 3).
                               return Eigen::Vector4f(m * v.homogeneous()).hnormalized();
                           });
});

} // namespace
} // namespace bench
