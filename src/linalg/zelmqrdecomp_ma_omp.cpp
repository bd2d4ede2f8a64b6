// QR decomposition of each matrix of an array.
#include "linalg/qr_decomposition.h"

namespace own {

using namespace factor;

// Exports the QRDecomp template over a MatrixArray as threaded entry points. Unlike the
// single-matrix exports, these include the PerObject layout, under the _L names, in both float and
// double.
ZELM_THREADED(zelmQRDecomp_ma_32f, QRDecomp<Standard<float>, MatrixArray>);
ZELM_THREADED(zelmQRDecomp_ma_32f_L, QRDecomp<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmQRDecomp_ma_32f_P, QRDecomp<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmQRDecomp_ma_64f, QRDecomp<Standard<double>, MatrixArray>);
ZELM_THREADED(zelmQRDecomp_ma_64f_L, QRDecomp<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmQRDecomp_ma_64f_P, QRDecomp<PerElement<double>, MatrixArray>);

} // namespace own
