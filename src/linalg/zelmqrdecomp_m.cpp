// QR decomposition of one matrix.
#include "linalg/qr_decomposition.h"

namespace own {

using namespace factor;

// Exports the QRDecomp template for a single Matrix in float and double, in the Standard and
// PerElement layouts only.
ZELM_SERIAL(zelmQRDecomp_m_32f, QRDecomp<Standard<float>, Matrix>);
ZELM_SERIAL(zelmQRDecomp_m_32f_P, QRDecomp<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmQRDecomp_m_64f, QRDecomp<Standard<double>, Matrix>);
ZELM_SERIAL(zelmQRDecomp_m_64f_P, QRDecomp<PerElement<double>, Matrix>);

} // namespace own
