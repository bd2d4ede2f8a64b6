/*
 * Times matrix-vector products and vector operations against Eigen's fixed-size types. Operands
 * holds the arrays and byte strides for one order; its contest method pairs one library call on
 * whole arrays with a loop that hands the peer one object index at a time. Operations with a
 * single matrix or with pointer tables build their Contest directly instead, since their peer
 * prepares something before its loop. The lambda at the end names each operation and binds it to
 * its float and double exports.
 */
#include <Eigen/Geometry>

#include "peer.h"

namespace bench {
namespace {

// Dense arrays of matrices and vectors of order N, and their strides.
template <class T, int N>
struct Operands {
    // For doubles of order 3, element is 8, vector 24 and matrix 72 bytes.
    static constexpr int element = sizeof(T), vector = N * element, matrix = N * vector;

    // All four arrays are there whatever the operation uses; lambdas leave the parameters they
    // ignore unnamed.
    Numbers<T> a{N * N * objectCount}, x{N * objectCount}, y{N * objectCount}, d{N * objectCount};

    // Runs `ours` on the arrays, and peer(n, a, x, y, d) on each object.
    Contest contest(auto ours, auto peer) const {
        // Both callables capture *this by value because contest is called on temporaries such as
        // O(), which are gone by the time the callables run.
        return {[ours, o = *this] { return ours(o.a.data(), o.x.data(), o.y.data(), o.d.data()); },
                [peer, o = *this] {
                    T *matrices = o.a.data(), *first = o.x.data(), *second = o.y.data(), *dst = o.d.data();
                    for (int n = 0; n < objectCount; ++n)
                        peer(n, matrices, first, second, dst);
                }};
    }
};

template <class T, int N, bool Transposed>
Contest matrixArrayProduct(auto function) {
    using O = Operands<T, N>;
    return O().contest(
        [=](T* a, T* x, T*, T* d) {
            // The arguments follow the order matrix operand, vector operand, result, and each
            // operand brings its strides and then its sizes. Plain and transposed exports share
            // this signature, so function alone decides which is run.
            return function(a, O::matrix, O::vector, O::element, N, N, x, O::vector, O::element, N, d, O::vector,
                            O::element, objectCount);
        },
        [](int n, T* a, T* x, T*, T* d) {
            if constexpr (Transposed)
                vectorAt<N>(d, n).noalias() = matrixAt<N>(a, n).transpose() * vectorAt<N>(x, n);
            else
                vectorAt<N>(d, n).noalias() = matrixAt<N>(a, n) * vectorAt<N>(x, n);
        });
}

// The peer keeps the one matrix in a local, column-major copy, which suits it best.
template <class T, int N, bool Adds>
Contest oneMatrixProduct() {
    using O = Operands<T, N>;
    const O o;
    return {[o] {
                // Gaxpy differs from Mul only in taking y, with its strides and length, between x
                // and the result.
                if constexpr (Adds)
                    return pick<T>(zelmGaxpy_mva_32f, zelmGaxpy_mva_64f)(
                        o.a.data(), O::vector, O::element, N, N, o.x.data(), O::vector, O::element, N, o.y.data(),
                        O::vector, O::element, N, o.d.data(), O::vector, O::element, objectCount);
                else
                    return pick<T>(zelmMul_mva_32f, zelmMul_mva_64f)(o.a.data(), O::vector, O::element, N, N,
                                                                     o.x.data(), O::vector, O::element, N, o.d.data(),
                                                                     O::vector, O::element, objectCount);
            },
            [o] {
                const Eigen::Matrix<T, N, N> matrix = matrixAt<N>(o.a.data(), 0);
                T *x = o.x.data(), *y = o.y.data(), *d = o.d.data();
                // lazyProduct keeps the product an expression inside the sum, so that it needs no
                // temporary of its own; the plain product gets the same effect from noalias, as d
                // is a separate array.
                for (int n = 0; n < objectCount; ++n)
                    if constexpr (Adds)
                        vectorAt<N>(d, n) = matrix.lazyProduct(vectorAt<N>(x, n)) + vectorAt<N>(y, n);
                    else
                        vectorAt<N>(d, n).noalias() = matrix * vectorAt<N>(x, n);
            }};
}

// One matrix times vectors that are reached through pointers.
template <class T, int N>
Contest listedProduct() {
    using O = Operands<T, N>;
    const O o;
    std::vector<T*> x(objectCount), d(objectCount);
    // Entry n leads to vector n of the dense arrays: at order 3, x[2] points at element 6. Both
    // sides thus touch the same memory as in the dense case and differ in how they reach it.
    for (int n = 0; n < objectCount; ++n) {
        x[n] = &o.x[n * N];
        d[n] = &o.d[n * N];
    }
    return {[=] {
                // In this layout the tables replace the object strides, and the 0 after each table
                // is a byte offset added to its pointers. The matrix is no array, so it is still
                // passed directly.
                return pick<T>(zelmMul_mva_32f_L, zelmMul_mva_64f_L)(o.a.data(), O::vector, O::element, N, N, x.data(),
                                                                     0, O::element, N, d.data(), 0, O::element,
                                                                     objectCount);
            },
            [=] {
                const Eigen::Matrix<T, N, N> matrix = matrixAt<N>(o.a.data(), 0);
                T *const *from = x.data(), *const *to = d.data();
                // The index given to vectorAt is 0 because from[n] and to[n] already lead to the
                // vector itself.
                for (int n = 0; n < objectCount; ++n)
                    vectorAt<N>(to[n], 0).noalias() = matrix * vectorAt<N>(from[n], 0);
            }};
}

template <class T>
Contest crossProducts() {
    using O = Operands<T, 3>;
    // The order is fixed at 3, the only one for which this product is defined here, so the export
    // takes no length and the cases use compare for each type rather than compareOrders.
    return O().contest(
        [](T*, T* x, T* y, T* d) {
            return pick<T>(zelmCrossProduct_vava_32f, zelmCrossProduct_vava_64f)(
                x, O::vector, O::element, y, O::vector, O::element, d, O::vector, O::element, objectCount);
        },
        [](int n, T*, T* x, T* y, T* d) { vectorAt<3>(d, n) = vectorAt<3>(x, n).cross(vectorAt<3>(y, n)); });
}

const Cases cases([] {
    compareOrders({"Mul_mava"}, []<class T, int N>() {
        return matrixArrayProduct<T, N, false>(pick<T>(zelmMul_mava_32f, zelmMul_mava_64f));
    });
    compareOrders({"Mul_tava"}, []<class T, int N>() {
        return matrixArrayProduct<T, N, true>(pick<T>(zelmMul_tava_32f, zelmMul_tava_64f));
    });
    compareOrders({"Mul_mva"}, []<class T, int N>() { return oneMatrixProduct<T, N, false>(); });
    compareOrders({"Mul_mva_L"}, []<class T, int N>() { return listedProduct<T, N>(); });
    compareOrders({"Gaxpy_mva"}, []<class T, int N>() { return oneMatrixProduct<T, N, true>(); });

    compareOrders({"DotProduct_vava"}, []<class T, int N>() {
        using O = Operands<T, N>;
        // The result is one scalar per object, packed without strides, so only the first
        // objectCount elements of d are written.
        return O().contest(
            [](T*, T* x, T* y, T* d) {
                return pick<T>(zelmDotProduct_vava_32f, zelmDotProduct_vava_64f)(x, O::vector, O::element, y, O::vector,
                                                                                 O::element, d, N, objectCount);
            },
            [](int n, T*, T* x, T* y, T* d) { d[n] = vectorAt<N>(x, n).dot(vectorAt<N>(y, n)); });
    });
    compareOrders({"L2Norm_va"}, []<class T, int N>() {
        using O = Operands<T, N>;
        return O().contest(
            [](T*, T* x, T*, T* d) {
                return pick<T>(zelmL2Norm_va_32f, zelmL2Norm_va_64f)(x, O::vector, O::element, d, N, objectCount);
            },
            [](int n, T*, T* x, T*, T* d) { d[n] = vectorAt<N>(x, n).norm(); });
    });
    compareOrders({"Saxpy_vava"}, []<class T, int N>() {
        using O = Operands<T, N>;
        return O().contest(
            [](T*, T* x, T* y, T* d) {
                // The factor 3 follows the strides of x and scales x alone: with x = 2 and y = 1
                // an element of d becomes 7. The peer must use the same factor.
                return pick<T>(zelmSaxpy_vava_32f, zelmSaxpy_vava_64f)(
                    x, O::vector, O::element, 3, y, O::vector, O::element, d, O::vector, O::element, N, objectCount);
            },
            [](int n, T*, T* x, T* y, T* d) { vectorAt<N>(d, n) = vectorAt<N>(x, n) * T(3) + vectorAt<N>(y, n); });
    });
    compare({"CrossProduct_vava"}, "32f", crossProducts<float>);
    compare({"CrossProduct_vava"}, "64f", crossProducts<double>);
});

} // namespace
} // namespace bench
