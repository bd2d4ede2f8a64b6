/*
 * Times the library's element-wise array calls beside the same work done by hand, either in Eigen
 * or in a loop over plain pointers. A case makes its operands, then returns two closures that read
 * the same inputs and write the same d, so neither side gains from its data. The library's
 * closures give strides in bytes and return the status, which the harness checks before it times
 * anything; the peers index in elements. Registration happens while the static Cases object is
 * built, and the operands are made later, when a case runs.
 */
#include "peer.h"

namespace bench {
namespace {

// Three dense arrays of objects with so many elements each.
template <class T>
struct Arrays {
    explicit Arrays(std::size_t elements, std::size_t count = objectCount)
        : a(elements * count), b(elements * count), d(elements * count) {}

    // Numbers hands out writable pointers even when const. The closures depend on that, since they
    // write d through const copies.
    Numbers<T> a, b, d;
};

// Pointers to `count` elements that lie `step` elements apart.
template <class T>
std::vector<T*> pointersInto(const Numbers<T>& numbers, int count, int step) {
    // The entries are bare pointers and keep nothing alive, so whoever holds them must also hold a
    // copy of the Numbers. With a step of 9, entry 2 points at element 18.
    std::vector<T*> pointers(count);
    for (int i = 0; i < count; ++i)
        pointers[i] = &numbers[i * step];
    return pointers;
}

// Keeps a stride from being a compile-time constant in the peer, as it is none in the library.
int atRunTime(int value) {
    // A volatile read has to take place at run time, so the compiler can't fold the value into the
    // loops that use it.
    const volatile int hidden = value;
    return hidden;
}

template <class T, int N>
ZelmStatus addMatrices(const Arrays<T>& x, int count, int spacing = 1) {
    // The strides are bytes and build up from the element. For float, N = 3 and spacing 2 they are
    // 8, 24 and 72, so an object spans 18 floats and the arrays need spacing * N * N elements for
    // each object.
    const int element = spacing * sizeof(T), row = N * element, object = N * row;
    return pick<T>(zelmAdd_mama_32f, zelmAdd_mama_64f)(x.a.data(), object, row, element, x.b.data(), object, row,
                                                       element, x.d.data(), object, row, element, N, N, count);
}

void compareWithEigen() {
    compareOrders({"Add_mama"}, []<class T, int N>() {
        const Arrays<T> x(N * N);
        return Contest{[=] { return addMatrices<T, N>(x, objectCount); },
                       [=] {
                           T *a = x.a.data(), *b = x.b.data(), *d = x.d.data();
                           for (int n = 0; n < objectCount; ++n)
                               matrixAt<N>(d, n) = matrixAt<N>(a, n) + matrixAt<N>(b, n);
                       }};
    });
    compareOrders({"Sub_mat"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element, object = N * row;
        const Arrays<T> x(N * N);
        return Contest{[=] {
                           // The second operand has a row and an element stride but no object
                           // stride: one matrix serves the whole array.
                           return pick<T>(zelmSub_mat_32f, zelmSub_mat_64f)(x.a.data(), object, row, element,
                                                                            x.b.data(), row, element, x.d.data(),
                                                                            object, row, element, N, N, objectCount);
                       },
                       [=] {
                           T *a = x.a.data(), *d = x.d.data();
                           // Transposed once, ahead of the loop, because the same matrix is
                           // subtracted from every object.
                           const PeerMatrix<T, N> transposed = matrixAt<N>(x.b.data(), 0).transpose();
                           for (int n = 0; n < objectCount; ++n)
                               matrixAt<N>(d, n) = matrixAt<N>(a, n) - transposed;
                       }};
    });
    compareOrders({"Mul_mac"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element, object = N * row;
        const Arrays<T> x(N * N);
        return Contest{[=] {
                           return pick<T>(zelmMul_mac_32f, zelmMul_mac_64f)(x.a.data(), object, row, element, 3,
                                                                            x.d.data(), object, row, element, N, N,
                                                                            objectCount);
                       },
                       [=] {
                           T *a = x.a.data(), *d = x.d.data();
                           for (int n = 0; n < objectCount; ++n)
                               matrixAt<N>(d, n) = matrixAt<N>(a, n) * T(3);
                       }};
    });
    compareOrders({"Add_vava"}, []<class T, int N>() {
        constexpr int element = sizeof(T), vector = N * element;
        const Arrays<T> x(N);
        return Contest{[=] {
                           return pick<T>(zelmAdd_vava_32f, zelmAdd_vava_64f)(x.a.data(), vector, element, x.b.data(),
                                                                              vector, element, x.d.data(), vector,
                                                                              element, N, objectCount);
                       },
                       [=] {
                           T *a = x.a.data(), *b = x.b.data(), *d = x.d.data();
                           for (int n = 0; n < objectCount; ++n)
                               vectorAt<N>(d, n) = vectorAt<N>(a, n) + vectorAt<N>(b, n);
                       }};
    });
    compareOrders({"Add_vac"}, []<class T, int N>() {
        constexpr int element = sizeof(T), vector = N * element;
        const Arrays<T> x(N);
        return Contest{[=] {
                           return pick<T>(zelmAdd_vac_32f, zelmAdd_vac_64f)(x.a.data(), vector, element, 2, x.d.data(),
                                                                            vector, element, N, objectCount);
                       },
                       [=] {
                           T *a = x.a.data(), *d = x.d.data();
                           // Eigen adds a scalar to arrays, not to matrices, hence the array()
                           // view, which copies nothing.
                           for (int n = 0; n < objectCount; ++n)
                               vectorAt<N>(d, n) = vectorAt<N>(a, n).array() + T(2);
                       }};
    });
}

template <class T>
Contest beyondTheCache() {
    // Each array takes 128 MiB for either type: 33554432 floats in 2097152 matrices, or 16777216
    // doubles in 1048576.
    constexpr int elements = (128 << 20) / sizeof(T), count = elements / 16;
    // One static set for each T, made on the first call and kept until the program ends. The
    // closures reach it without a capture.
    static const Arrays<T> x(16, count); // too large to fill for every repetition
    return {[] { return addMatrices<T, 4>(x, count); },
            [] {
                using Run = Eigen::Map<Eigen::Array<T, Eigen::Dynamic, 1>>;
                // The matrices lie without gaps, so the peer may ignore their borders and add one
                // long run.
                Run(x.d.data(), elements) = Run(x.a.data(), elements) + Run(x.b.data(), elements);
            }};
}

void compareWithPlainLoops() {
    const Comparison large{"Add_mama beyond the cache", 0.9, "vectorised loop"};
    compare(large, "32f", beyondTheCache<float>);
    compare(large, "64f", beyondTheCache<double>);

    compareOrders({"Add_mama strided", 1, "plain loop"}, []<class T, int N>() {
        // Twice the elements, since with a spacing of 2 every other one is skipped.
        const Arrays<T> x(2 * N * N);
        return Contest{[=] { return addMatrices<T, N>(x, objectCount, 2); },
                       [=] {
                           // These count elements, whereas addMatrices works out the same strides
                           // in bytes.
                           const std::ptrdiff_t element = atRunTime(2), row = atRunTime(2 * N);
                           T *a = x.a.data(), *b = x.b.data(), *d = x.d.data();
                           for (int n = 0; n < objectCount; ++n)
                               for (int r = 0; r < N; ++r)
                                   for (int c = 0; c < N; ++c) {
                                       // For N = 3, n = 1, r = 2, c = 1 this is 5 * 6 + 2 = 32.
                                       // The library's strides for float lead to the same place:
                                       // 72 + 48 + 8 = 128 bytes.
                                       const std::ptrdiff_t at = (n * N + r) * row + c * element;
                                       d[at] = a[at] + b[at];
                                   }
                       }};
    });
    compareOrders({"Add_mama_L", 1, "plain loop"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element;
        const Arrays<T> x(N * N);
        // One pointer for each object, N * N elements after the one before.
        const auto a = pointersInto(x.a, objectCount, N * N), b = pointersInto(x.b, objectCount, N * N),
                   d = pointersInto(x.d, objectCount, N * N);
        // keep holds a share of the storage that the lists merely point into. The peer's closure
        // has the lists alone, so the two must live together, as they do in a Contest.
        return Contest{[=, keep = x] {
                           return pick<T>(zelmAdd_mama_32f_L, zelmAdd_mama_64f_L)(a.data(), 0, row, element, b.data(),
                                                                                  0, row, element, d.data(), 0, row,
                                                                                  element, N, N, objectCount);
                       },
                       [=] {
                           for (int n = 0; n < objectCount; ++n)
                               for (int k = 0; k < N * N; ++k)
                                   d[n][k] = a[n][k] + b[n][k];
                       }};
    });
    compareOrders({"Add_mama_P", 1, "plain loop"}, []<class T, int N>() {
        constexpr int object = N * N * sizeof(T);
        const Arrays<T> x(N * N);
        // Here the lists are turned round: one pointer for each of the N * N element positions,
        // all within the first object. The object stride then leads from one object to the next.
        const auto a = pointersInto(x.a, N * N, 1), b = pointersInto(x.b, N * N, 1), d = pointersInto(x.d, N * N, 1);
        return Contest{[=, keep = x] {
                           return pick<T>(zelmAdd_mama_32f_P, zelmAdd_mama_64f_P)(
                               a.data(), 0, object, b.data(), 0, object, d.data(), 0, object, N, N, objectCount);
                       },
                       [=] {
                           // For N = 3, element 4 of object 2 is 18 past pointer 4, which is
                           // element 22 of the array.
                           for (int n = 0; n < objectCount; ++n)
                               for (int k = 0; k < N * N; ++k)
                                   d[k][n * N * N] = a[k][n * N * N] + b[k][n * N * N];
                       }};
    });
}

const Cases cases([] {
    compareWithEigen();
    compareWithPlainLoops();
});

} // namespace
} // namespace bench
