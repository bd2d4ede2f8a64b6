// QR solver for one matrix and an array of right-hand sides.
#include "linalg/qr_solver.h"

namespace own {

using namespace factor;

// Exports QRBackSubst for one Matrix and a VectorArray. The Standard entries pass singleSums as
// their summation choice, while the PerObject and PerElement ones omit it and take the template's
// default.
ZELM_THREADED(zelmQRBackSubst_mva_32f, QRBackSubst<Standard<float>, Matrix, VectorArray, singleSums>);
ZELM_THREADED(zelmQRBackSubst_mva_32f_L, QRBackSubst<PerObject<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmQRBackSubst_mva_32f_P, QRBackSubst<PerElement<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmQRBackSubst_mva_64f, QRBackSubst<Standard<double>, Matrix, VectorArray, singleSums>);
ZELM_THREADED(zelmQRBackSubst_mva_64f_L, QRBackSubst<PerObject<double>, Matrix, VectorArray>);
ZELM_THREADED(zelmQRBackSubst_mva_64f_P, QRBackSubst<PerElement<double>, Matrix, VectorArray>);

} // namespace own
