// dst[n] = src[n], from any layout into a dense array
#include <climits>

#include "core/move.h"
#include "core/rows.h"

namespace own {
namespace {

using SizesFirst = Checks<Check::Sizes, Check::Pointers, Check::Offsets>;

template <class L, class F, class Order = CountAfterSizes>
struct Extract {
    Source<L, F> src;
    Dense<typename L::Element> dst;
    SizeOf<F> size;
    CountOf<F> count{};

    // A table whose order is that of the destination is walked as one long row.
    static constexpr bool walksTable = L::isPerElement && !F::isTransposed;

    Status check() const {
        const Status status = Order::run(src, dst, size, count);
        const Shape shape = size.shape();
        if (status == StatusOk && walksTable && std::int64_t{shape.rows} * shape.columns > INT_MAX)
            return StatusBadSize;
        return status;
    }

    void run(Slice slice) const {
        const Shape shape = walksTable ? Shape{1, size.shape().elements()} : size.shape();
        const auto to = dst.view(shape).template assuming<Packing::None>(); // shares its kernels with Copy
        if constexpr (walksTable && F::isArray)
            movement::moveAcrossObjects(src.view(shape), to, shape.columns, slice);
        else
            movement::moveInOrder(src.view(shape), to, shape, slice);
    }
};

} // namespace

ZELM_SERIAL(zelmExtract_m_32f, Extract<Standard<float>, Matrix>);
ZELM_SERIAL(zelmExtract_m_32f_P, Extract<PerElement<float>, Matrix, SizesFirst>);
ZELM_SERIAL(zelmExtract_m_64f, Extract<Standard<double>, Matrix>);
ZELM_SERIAL(zelmExtract_m_64f_P, Extract<PerElement<double>, Matrix, SizesFirst>);

ZELM_SERIAL(zelmExtract_t_32f, Extract<Standard<float>, Transposed>);
ZELM_SERIAL(zelmExtract_t_32f_P, Extract<PerElement<float>, Transposed, SizesFirst>);
ZELM_SERIAL(zelmExtract_t_64f, Extract<Standard<double>, Transposed>);
ZELM_SERIAL(zelmExtract_t_64f_P, Extract<PerElement<double>, Transposed, SizesFirst>);

ZELM_SERIAL(zelmExtract_v_32f, Extract<Standard<float>, Vector>);
ZELM_SERIAL(zelmExtract_v_32f_P, Extract<PerElement<float>, Vector>);
ZELM_SERIAL(zelmExtract_v_64f, Extract<Standard<double>, Vector>);
ZELM_SERIAL(zelmExtract_v_64f_P, Extract<PerElement<double>, Vector, SizesFirst>);

ZELM_SERIAL(zelmExtract_ma_32f, Extract<Standard<float>, MatrixArray>);
ZELM_SERIAL(zelmExtract_ma_32f_L, Extract<PerObject<float>, MatrixArray>);
ZELM_SERIAL(zelmExtract_ma_32f_P, Extract<PerElement<float>, MatrixArray>);
ZELM_SERIAL(zelmExtract_ma_64f, Extract<Standard<double>, MatrixArray>);
ZELM_SERIAL(zelmExtract_ma_64f_L, Extract<PerObject<double>, MatrixArray>);
ZELM_SERIAL(zelmExtract_ma_64f_P, Extract<PerElement<double>, MatrixArray>);

ZELM_SERIAL(zelmExtract_ta_32f, Extract<Standard<float>, TransposedArray>);
ZELM_SERIAL(zelmExtract_ta_32f_L, Extract<PerObject<float>, TransposedArray>);
ZELM_SERIAL(zelmExtract_ta_32f_P, Extract<PerElement<float>, TransposedArray>);
ZELM_SERIAL(zelmExtract_ta_64f, Extract<Standard<double>, TransposedArray>);
ZELM_SERIAL(zelmExtract_ta_64f_L, Extract<PerObject<double>, TransposedArray>);
ZELM_SERIAL(zelmExtract_ta_64f_P, Extract<PerElement<double>, TransposedArray>);

ZELM_SERIAL(zelmExtract_va_32f, Extract<Standard<float>, VectorArray>);
ZELM_SERIAL(zelmExtract_va_32f_L, Extract<PerObject<float>, VectorArray>);
ZELM_SERIAL(zelmExtract_va_32f_P, Extract<PerElement<float>, VectorArray>);
ZELM_SERIAL(zelmExtract_va_64f, Extract<Standard<double>, VectorArray>);
ZELM_SERIAL(zelmExtract_va_64f_L, Extract<PerObject<double>, VectorArray>);
ZELM_SERIAL(zelmExtract_va_64f_P, Extract<PerElement<double>, VectorArray>);

} // namespace own
