// dst[n] = I
#include "core/identity.h"
#include "core/rows.h"

namespace own {
namespace {

using OffsetBeforeCount = Checks<Check::Pointers, Check::Sizes, Check::Offsets, Check::Count>;

// The rows of a 4x4 matrix go in the order of the constant rows (1, 0, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1), (0, 1, 0, 0).
struct ConstantRowOrder {
    static constexpr int row(int order, int k) {
        constexpr int fourByFour[] = {0, 2, 3, 1};
        return order == 4 ? fourByFour[k] : k;
    }
};

template <class L, class Order = InnerStridesFirst, class Rows = movement::IndexOrder>
struct LoadIdentity {
    Destination<L, MatrixArray> dst;
    MatrixSize size;
    Count count;

    Status check() const { return ThenObjectStrides<Order>::run(count, dst, size, count); }

    void run(Slice slice) const {
        const Shape shape = size.shape();
        withViews([&](auto view) { movement::fillIdentities<Rows>(view, shape, slice); }, shaped(dst, shape));
    }
};

} // namespace

ZELM_SERIAL(zelmLoadIdentity_ma_32f, LoadIdentity<Standard<float>, InnerStridesFirst, ConstantRowOrder>);
ZELM_SERIAL(zelmLoadIdentity_ma_32f_L, LoadIdentity<PerObject<float>>);
ZELM_SERIAL(zelmLoadIdentity_ma_32f_P, LoadIdentity<PerElement<float>, OffsetBeforeCount>);
ZELM_SERIAL(zelmLoadIdentity_ma_64f, LoadIdentity<Standard<double>>);
ZELM_SERIAL(zelmLoadIdentity_ma_64f_L, LoadIdentity<PerObject<double>>);
ZELM_SERIAL(zelmLoadIdentity_ma_64f_P, LoadIdentity<PerElement<double>>);

} // namespace own
