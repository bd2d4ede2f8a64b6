// Eigen's fixed-size types over the same dense, row-major memory that zelm works on.
#pragma once

#include <Eigen/Core>

#include "harness.h"

namespace bench {

template <class T, int R, int C = R>
using PeerMatrix = Eigen::Matrix<T, R, C, C == 1 ? Eigen::ColMajor : Eigen::RowMajor>;

template <int R, int C = R, class T>
Eigen::Map<PeerMatrix<T, R, C>> matrixAt(T* array, int n) {
    return Eigen::Map<PeerMatrix<T, R, C>>(array + std::ptrdiff_t{n} * R * C);
}

template <int N, class T>
Eigen::Map<PeerMatrix<T, N, 1>> vectorAt(T* array, int n) {
    return matrixAt<N, 1>(array, n);
}

} // namespace bench
