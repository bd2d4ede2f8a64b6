// The homogeneous transform of vector arrays, with column vectors and the library's usual strides and checks.
#include "fixed3d/transforms.h"

namespace own {
namespace fixed3d {
namespace {

// A vector whose w is too small to divide by is marked, and the others are transformed all the same.
template <class A, class X, class D>
[[gnu::flatten]] Status transformHomogeneous(A matrix, X src, D dst, Slice slice) {
    const auto columns = loadTile<4, 4>(matrix[0].transposed());
    const Mat4 m{columns.packs[0][0], columns.packs[1][0], columns.packs[2][0], columns.packs[3][0]};

    Status status = StatusOk;
    for (Index n = slice.first; n < slice.end(); ++n) {
        const Vec3 point{loadPack<3>(src[n], 0, 0)};
        const Vec4 image = hasPackedRows<D> ? transformInPairs(m, point) : transform(m, point);
        if (const float w = image[3]; magnitude(w) > FLT_MIN) {
            storePack<3>(dst[n], 0, 0, image.lanes * (1 / w));
        } else {
            storePack<3>(dst[n], 0, 0, Quad(FLT_MAX));
            status = StatusNearZeroDivisor;
        }
    }
    return status;
}

} // namespace

struct HomogeneousTransform {
    Source<Standard<float>, Matrix> matrix;
    Source<Standard<float>, VectorArray> src;
    Destination<Standard<float>, VectorArray> dst;
    Count count;

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(matrix, src, dst, count); }
    bool wantsThreads() const { return (Work(6) * count).isAbove(1984); }

    Status run(Slice slice) const {
        return withViews([&](auto... views) { return transformHomogeneous(views..., slice); }, shaped(matrix, {4, 4}),
                         shaped(src, {1, 3}), shaped(dst, {1, 3}));
    }
};

} // namespace fixed3d

ZELM_THREADED(zelmAffineTransform3DH_mva_32f, fixed3d::HomogeneousTransform);

} // namespace own
