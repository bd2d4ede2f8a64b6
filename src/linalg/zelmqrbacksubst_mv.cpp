// QR solver for one right-hand side.
#include "linalg/qr_solver.h"

namespace own {

using namespace factor;

// Exports QRBackSubst for one Matrix and one Vector. Even the Standard entries leave the summation
// argument at its default, unlike their array counterparts.
ZELM_SERIAL(zelmQRBackSubst_mv_32f, QRBackSubst<Standard<float>, Matrix, Vector>);
ZELM_SERIAL(zelmQRBackSubst_mv_32f_P, QRBackSubst<PerElement<float>, Matrix, Vector>);
ZELM_SERIAL(zelmQRBackSubst_mv_64f, QRBackSubst<Standard<double>, Matrix, Vector>);
ZELM_SERIAL(zelmQRBackSubst_mv_64f_P, QRBackSubst<PerElement<double>, Matrix, Vector>);

} // namespace own
