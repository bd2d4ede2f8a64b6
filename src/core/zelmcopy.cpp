// dst[n] = src[n], from any layout to any other
#include "core/move.h"
#include "core/rows.h"

namespace own {
namespace {

using OffsetsFirst = Checks<Check::Pointers, Check::Sizes, Check::Count, Check::Offsets, Check::InnerStrides>;

template <class From, class To, class F, class Order = InnerStridesFirst>
struct Copy {
    Source<From, F> src;
    Destination<To, F> dst;
    SizeOf<F> size;
    Count count;

    Status check() const { return ThenObjectStrides<Order>::run(count, src, dst, size, count); }

    void run(Slice slice) const {
        const Shape shape = size.shape();
        movement::moveInOrder(src.view(shape), dst.view(shape), shape, slice);
    }
};

} // namespace

ZELM_SERIAL(zelmCopy_ma_32f_SS, Copy<Standard<float>, Standard<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_SL, Copy<Standard<float>, PerObject<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_SP, Copy<Standard<float>, PerElement<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_LS, Copy<PerObject<float>, Standard<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_LL, Copy<PerObject<float>, PerObject<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_LP, Copy<PerObject<float>, PerElement<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_PS, Copy<PerElement<float>, Standard<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_PL, Copy<PerElement<float>, PerObject<float>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_32f_PP, Copy<PerElement<float>, PerElement<float>, MatrixArray>);

ZELM_SERIAL(zelmCopy_ma_64f_SS, Copy<Standard<double>, Standard<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_SL, Copy<Standard<double>, PerObject<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_SP, Copy<Standard<double>, PerElement<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_LS, Copy<PerObject<double>, Standard<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_LL, Copy<PerObject<double>, PerObject<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_LP, Copy<PerObject<double>, PerElement<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_PS, Copy<PerElement<double>, Standard<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_PL, Copy<PerElement<double>, PerObject<double>, MatrixArray>);
ZELM_SERIAL(zelmCopy_ma_64f_PP, Copy<PerElement<double>, PerElement<double>, MatrixArray>);

ZELM_SERIAL(zelmCopy_va_32f_SS, Copy<Standard<float>, Standard<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_SL, Copy<Standard<float>, PerObject<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_SP, Copy<Standard<float>, PerElement<float>, VectorArray, OffsetsFirst>);
ZELM_SERIAL(zelmCopy_va_32f_LS, Copy<PerObject<float>, Standard<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_LL, Copy<PerObject<float>, PerObject<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_LP, Copy<PerObject<float>, PerElement<float>, VectorArray, OffsetsFirst>);
ZELM_SERIAL(zelmCopy_va_32f_PS, Copy<PerElement<float>, Standard<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_PL, Copy<PerElement<float>, PerObject<float>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_32f_PP, Copy<PerElement<float>, PerElement<float>, VectorArray>);

ZELM_SERIAL(zelmCopy_va_64f_SS, Copy<Standard<double>, Standard<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_SL, Copy<Standard<double>, PerObject<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_SP, Copy<Standard<double>, PerElement<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_LS, Copy<PerObject<double>, Standard<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_LL, Copy<PerObject<double>, PerObject<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_LP, Copy<PerObject<double>, PerElement<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_PS, Copy<PerElement<double>, Standard<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_PL, Copy<PerElement<double>, PerObject<double>, VectorArray>);
ZELM_SERIAL(zelmCopy_va_64f_PP, Copy<PerElement<double>, PerElement<double>, VectorArray>);

} // namespace own
