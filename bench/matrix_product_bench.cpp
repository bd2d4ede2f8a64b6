/*
 * Times zelm's products of arrays of square matrices against Eigen, and at orders 8 and 16 against
 * a plain triple loop. Each comparison sets up a Factors with the operands and room for the
 * results, then returns a Contest of two callables. The first makes one library call for the whole
 * array; the second walks the array and multiplies one pair of matrices at a time. Both read a and
 * b and overwrite d, so neither needs what the other left there.
 */
#include "peer.h"

namespace bench {
namespace {

// Dense arrays of square matrices: d[n] is to be the product of a[n] and b[n].
template <class T>
struct Factors {
    Factors(int order, int count)
        : order(order), count(count), a(order * order * count), b(order * order * count), d(order * order * count) {}

    // Calls an export on two arrays, or on an array and the first matrix of b.
    template <bool SingleB = false>
    ZelmStatus multiply(auto function) const {
        // Strides count bytes: for floats of order 3, element is 4, row is 12 and object is 36.
        const int element = sizeof(T), row = order * element, object = order * row;
        // The mam shape uses one b for all objects, so its exports take no object stride for b.
        if constexpr (SingleB)
            return function(a.data(), object, row, element, order, order, b.data(), row, element, order, order,
                            d.data(), object, row, element, count);
        else
            return function(a.data(), object, row, element, order, order, b.data(), object, row, element, order, order,
                            d.data(), object, row, element, count);
    }

    int order, count;
    Numbers<T> a, b, d;
};

// Compares a pair of exports on two arrays with Eigen's product(a, b).
void comparePairwise(const std::string& name, auto single, auto twice, auto product) {
    compareOrders({name}, [=]<class T, int N>() {
        const Factors<T> f(N, objectCount);
        return Contest{[=] { return f.multiply(pick<T>(single, twice)); },
                       [=] {
                           T *a = f.a.data(), *b = f.b.data(), *d = f.d.data();
                           for (int n = 0; n < objectCount; ++n)
                               product(matrixAt<N>(d, n), matrixAt<N>(a, n), matrixAt<N>(b, n));
                       }};
    });
}

template <class T>
void tripleLoop(const T* a, const T* b, T* d, int order) {
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j) {
            // Summing in a local means that d needs no clearing beforehand and is written once per
            // element.
            T sum = 0;
            for (int k = 0; k < order; ++k)
                sum += a[i * order + k] * b[k * order + j];
            d[i * order + j] = sum;
        }
}

template <class T>
void compareWithTripleLoop(const std::string& type) {
    for (const int order : {8, 16})
        compare({"Mul_mama, larger orders", 1.5, "triple loop"}, type + " order " + std::to_string(order), [=] {
            const Factors<T> f(order, 32);
            return Contest{[=] { return f.multiply(pick<T>(zelmMul_mama_32f, zelmMul_mama_64f)); },
                           [=] {
                               const int elements = order * order;
                               // Here first is the index of a matrix's first element: at order 8
                               // it runs 0, 64, 128 and so on up to 1984.
                               for (int first = 0; first < f.count * elements; first += elements)
                                   tripleLoop(&f.a[first], &f.b[first], &f.d[first], order);
                           }};
        });
}

const Cases cases([] {
    // noalias lets Eigen write the product straight into d without a temporary, which is right
    // only because d is an array apart from a and b.
    comparePairwise("Mul_mama", zelmMul_mama_32f, zelmMul_mama_64f,
                    [](auto d, auto a, auto b) { d.noalias() = a * b; });
    comparePairwise("Mul_mata", zelmMul_mata_32f, zelmMul_mata_64f,
                    [](auto d, auto a, auto b) { d.noalias() = a * b.transpose(); });
    comparePairwise("Mul_tama", zelmMul_tama_32f, zelmMul_tama_64f,
                    [](auto d, auto a, auto b) { d.noalias() = a.transpose() * b; });

    compareOrders({"Mul_mam"}, []<class T, int N>() {
        const Factors<T> f(N, objectCount);
        return Contest{[=] { return f.template multiply<true>(pick<T>(zelmMul_mam_32f, zelmMul_mam_64f)); },
                       [=] {
                           T *a = f.a.data(), *d = f.d.data();
                           // The export reads just the first matrix of b, so the peer takes matrix
                           // 0 as well, copied once before the loop.
                           const PeerMatrix<T, N> b = matrixAt<N>(f.b.data(), 0);
                           for (int n = 0; n < objectCount; ++n)
                               matrixAt<N>(d, n).noalias() = matrixAt<N>(a, n) * b;
                       }};
    });

    compareWithTripleLoop<float>("32f");
    compareWithTripleLoop<double>("64f");
});

} // namespace
} // namespace bench
