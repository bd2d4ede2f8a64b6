// The eigenvalues and eigenvectors of a symmetric matrix.
#include "eigen/symmetric_operations.h"

namespace own {

using namespace symmetric;

// Only the plain float entry has a second variant, vectorsOfOneStrided, after the
// vectorsOfOne<float> that it shares with the _P entry. The position of each decides its role in
// EigenValuesVectorsSym.
ZELM_SERIAL(zelmEigenValuesVectorsSym_m_32f,
            EigenValuesVectorsSym<Standard<float>, Matrix, vectorsOfOne<float>, vectorsOfOneStrided>);
ZELM_SERIAL(zelmEigenValuesVectorsSym_m_32f_P, EigenValuesVectorsSym<PerElement<float>, Matrix, vectorsOfOne<float>>);
ZELM_SERIAL(zelmEigenValuesVectorsSym_m_64f, EigenValuesVectorsSym<Standard<double>, Matrix, vectorsOfOne<double>>);
ZELM_SERIAL(zelmEigenValuesVectorsSym_m_64f_P, EigenValuesVectorsSym<PerElement<double>, Matrix, vectorsOfOne<double>>);

} // namespace own
