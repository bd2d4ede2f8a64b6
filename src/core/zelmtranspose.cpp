// dst[n][c][r] = src[n][r][c]
#include "core/blocked_transpose.h"
#include "core/move.h"
#include "core/rows.h"
#include "core/small_transpose.h"

namespace own {
namespace {

// Transposes the matrices of a slice out of place, through views that hide how the operands are
// stored. The run step pairs a source view with a destination view of the swapped shape, then
// picks one of three routes at compile time or by shape: tiles of a fixed order, blocks, or a
// plain element move.
template <class L, class F>
struct Transpose {
    Source<L, F> src;
    MatrixSize size;
    Destination<L, F> dst;
    CountOf<F> count{};

    Status check() const { return UsualChecks::run(src, size, dst, count); }

    void run(Slice slice) const {
        // A source of 2 rows and 3 columns needs a destination view of 3 rows and 2 columns.
        withViews([&](auto from, auto to) { transposeViews(from, to, slice); }, shaped(src, size.shape()),
                  shaped(dst, size.shape().transposed()));
    }

    template <class From, class To>
    void transposeViews(From from, To to, Slice slice) const {
        using namespace movement;
        const Shape shape = size.shape();
        if constexpr (hasPackedRows<To>) {
            const auto anyShape = [&] { transposeEachBlocked(from, to, shape, slice, F::isArray); };
            // The order becomes a template argument, so it must be a compile-time constant; other
            // shapes take the blocked route.
            withOrder(
                shape, [&](auto order) { transposeTiles<order>(from, to, slice); }, anyShape);
        } else {
            // The source view is already turned here, so the shape passed must be the
            // destination's.
            moveInOrder(from.transposed(), to, shape.transposed(), slice);
        }
    }
};

} // namespace

ZELM_SERIAL(zelmTranspose_m_32f, Transpose<Standard<float>, Matrix>);
ZELM_SERIAL(zelmTranspose_m_32f_P, Transpose<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmTranspose_m_64f, Transpose<Standard<double>, Matrix>);
ZELM_SERIAL(zelmTranspose_m_64f_P, Transpose<PerElement<double>, Matrix>);

ZELM_SERIAL(zelmTranspose_ma_32f, Transpose<Standard<float>, MatrixArray>);
ZELM_SERIAL(zelmTranspose_ma_32f_L, Transpose<PerObject<float>, MatrixArray>);
ZELM_SERIAL(zelmTranspose_ma_32f_P, Transpose<PerElement<float>, MatrixArray>);
ZELM_SERIAL(zelmTranspose_ma_64f, Transpose<Standard<double>, MatrixArray>);
ZELM_SERIAL(zelmTranspose_ma_64f_L, Transpose<PerObject<double>, MatrixArray>);
ZELM_SERIAL(zelmTranspose_ma_64f_P, Transpose<PerElement<double>, MatrixArray>);

} // namespace own
