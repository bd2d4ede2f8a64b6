// The eigenvalues of a symmetric matrix.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

// This entry alone names two variants, valuesWithDoubleShift and then valuesOfOne<float>. Template
// arguments bind by position, so their order has to stay as it is.
ZELM_SERIAL(zelmEigenValuesSym_m_32f,
            EigenValuesSym<Standard<float>, Matrix, valuesWithDoubleShift, valuesOfOne<float>>);
ZELM_SERIAL(zelmEigenValuesSym_m_32f_P, EigenValuesSym<PerElement<float>, Matrix, valuesOfOne<float>>);
ZELM_SERIAL(zelmEigenValuesSym_m_64f, EigenValuesSym<Standard<double>, Matrix, valuesOfOne<double>>);
ZELM_SERIAL(zelmEigenValuesSym_m_64f_P, EigenValuesSym<PerElement<double>, Matrix, valuesOfOne<double>>);

} // namespace own
