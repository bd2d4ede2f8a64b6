// QR solver for arrays of matrices and right-hand sides.
#include "linalg/qr_solver.h"

namespace own {

using namespace factor;

// Exports QRBackSubst for a MatrixArray and a VectorArray. The summation argument depends on the
// layout: singleSums for Standard, the template's default for PerElement.
ZELM_THREADED(zelmQRBackSubst_mava_32f, QRBackSubst<Standard<float>, MatrixArray, VectorArray, singleSums>);
ZELM_THREADED(zelmQRBackSubst_mava_32f_L, QRBackSubst<PerObject<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmQRBackSubst_mava_32f_P, QRBackSubst<PerElement<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmQRBackSubst_mava_64f, QRBackSubst<Standard<double>, MatrixArray, VectorArray, singleSums>);
// The double PerObject entry asks for pairedSums, though its float counterpart keeps the default.
ZELM_THREADED(zelmQRBackSubst_mava_64f_L, QRBackSubst<PerObject<double>, MatrixArray, VectorArray, pairedSums>);
ZELM_THREADED(zelmQRBackSubst_mava_64f_P, QRBackSubst<PerElement<double>, MatrixArray, VectorArray>);

} // namespace own
