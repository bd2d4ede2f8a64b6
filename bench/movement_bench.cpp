/*
 * Times the calls that move elements without computing: transposes, copies in the three pointer
 * layouts, and extraction of strided vectors. Array transposes compete with Eigen, everything else
 * with plain loops. The layout is stated twice in each plain-loop copy, in bytes for zelm and in
 * elements for the loop, and the two must describe the same memory for the contest to be fair. For
 * the layouts that use pointers, pointersInto first builds the tables that both sides then read.
 */
#include "peer.h"

namespace bench {
namespace {

// Steps count elements.
struct Steps {
    // The wide type makes index products such as n * to.object wide too, as the int index is
    // converted before multiplying.
    std::ptrdiff_t object, row, element;
};

// What a caller would write for a layout that is known only at run time.
template <class T>
[[gnu::noipa]] void plainCopy(const T* src, Steps from, T* dst, Steps to, int rows, int columns, int count) {
    // noipa stops GCC from inlining this or specialising it for the constant steps and sizes at
    // the call, which would turn it into a loop for a layout known at compile time.
    for (int n = 0; n < count; ++n)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                dst[n * to.object + r * to.row + c * to.element] =
                    src[n * from.object + r * from.row + c * from.element];
}

// The same with a pointer for each matrix.
template <class T>
[[gnu::noipa]] void plainCopyPerObject(T* const* src, Steps from, T* const* dst, Steps to, int rows, int columns,
                                       int count) {
    // The table already leads to each matrix, so the object steps go unused and callers pass 0.
    for (int n = 0; n < count; ++n)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                dst[n][r * to.row + c * to.element] = src[n][r * from.row + c * from.element];
}

// The same with a pointer for each element of the first matrix.
template <class T>
[[gnu::noipa]] void plainCopyPerElement(T* const* src, Steps from, T* const* dst, Steps to, int elements, int count) {
    // Here k is the flat index r * columns + c, and each pointer leads to that element in matrix
    // 0; stepping by object reaches the same element of matrix n.
    for (int n = 0; n < count; ++n)
        for (int k = 0; k < elements; ++k)
            dst[k][n * to.object] = src[k][n * from.object];
}

template <class T>
std::vector<T*> pointersInto(const Numbers<T>& numbers, int count, int step) {
    // The step counts elements, and numbers must hold more than (count - 1) * step of them. The
    // table owns nothing, so it is of use only while the array lives.
    std::vector<T*> table(count);
    for (int i = 0; i < count; ++i)
        table[i] = &numbers[i * step];
    return table;
}

const Cases cases([] {
    compareOrders({"Transpose_ma"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element, matrix = N * row;
        const Numbers<T> a(N * N * objectCount), d(N * N * objectCount);
        return Contest{[=] {
                           return pick<T>(zelmTranspose_ma_32f, zelmTranspose_ma_64f)(
                               a.data(), matrix, row, element, N, N, d.data(), matrix, row, element, objectCount);
                       },
                       [=] {
                           T *src = a.data(), *dst = d.data();
                           for (int n = 0; n < objectCount; ++n)
                               matrixAt<N>(dst, n) = matrixAt<N>(src, n).transpose();
                       }};
    });

    compare({"Transpose_m large", 2, "plain loop"}, "32f order 2048", [] {
        // Each array holds 2048 * 2048 floats, which is 16 MiB, and a row takes 8192 bytes.
        constexpr int order = 2048, row = order * sizeof(float);
        const Numbers<float> a(order * order), d(order * order);
        return Contest{[=] { return zelmTranspose_m_32f(a.data(), row, 4, order, order, d.data(), row, 4); },
                       [=] {
                           float *src = a.data(), *dst = d.data();
                           // The source is read along its rows, so consecutive writes land a whole
                           // row of 2048 elements apart.
                           for (int r = 0; r < order; ++r)
                               for (int c = 0; c < order; ++c)
                                   dst[c * order + r] = src[r * order + c];
                       }};
    });

    compareOrders({"Copy_ma dense", 1, "plain loop"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element, matrix = N * row;
        const Numbers<T> a(N * N * objectCount), d(N * N * objectCount);
        return Contest{[=] {
                           return pick<T>(zelmCopy_ma_32f_SS, zelmCopy_ma_64f_SS)(
                               a.data(), matrix, row, element, d.data(), matrix, row, element, N, N, objectCount);
                       },
                       [=] {
                           plainCopy(a.data(), {N * N, N, 1}, d.data(), {N * N, N, 1}, N, N, objectCount);
                       }};
    });

    compareOrders({"Copy_ma per object", 1, "plain loop"}, []<class T, int N>() {
        constexpr int element = sizeof(T), row = N * element;
        const Numbers<T> a(N * N * objectCount), d(N * N * objectCount);
        const auto src = pointersInto(a, objectCount, N * N), dst = pointersInto(d, objectCount, N * N);
        // a and d are captured by name because the bodies use only the tables: [=] would leave the
        // arrays out, although the tables point into them.
        return Contest{[a, d, src, dst] {
                           return pick<T>(zelmCopy_ma_32f_LL, zelmCopy_ma_64f_LL)(
                               src.data(), 0, row, element, dst.data(), 0, row, element, N, N, objectCount);
                       },
                       [a, d, src, dst] {
                           plainCopyPerObject(src.data(), {0, N, 1}, dst.data(), {0, N, 1}, N, N, objectCount);
                       }};
    });

    compareOrders({"Copy_ma per element", 1, "plain loop"}, []<class T, int N>() {
        constexpr int matrix = N * N * sizeof(T);
        const Numbers<T> a(N * N * objectCount), d(N * N * objectCount);
        // One pointer per element position: at order 3 each table has 9 entries, aimed at the
        // elements of the first matrix.
        const auto src = pointersInto(a, N * N, 1), dst = pointersInto(d, N * N, 1);
        return Contest{
            [a, d, src, dst] {
                // The 0 is the offset and matrix the object stride, which takes every pointer on
                // to the next matrix.
                return pick<T>(zelmCopy_ma_32f_PP, zelmCopy_ma_64f_PP)(src.data(), 0, matrix, dst.data(), 0, matrix, N,
                                                                       N, objectCount);
            },
            [a, d, src, dst] {
                plainCopyPerElement(src.data(), {N * N, 0, 0}, dst.data(), {N * N, 0, 0}, N * N, objectCount);
            }};
    });

    compareOrders({"Extract_va strided", 1, "plain loop"}, []<class T, int N>() {
        // For floats of order 3, element is 8 and vector 24 bytes, so a needs 2 * N numbers per
        // vector while d is packed.
        constexpr int element = 2 * sizeof(T), vector = N * element; // every other number
        const Numbers<T> a(2 * N * objectCount), d(N * objectCount);
        return Contest{[=] {
                           return pick<T>(zelmExtract_va_32f, zelmExtract_va_64f)(a.data(), vector, element, d.data(),
                                                                                  N, objectCount);
                       },
                       [=] {
                           // A vector is passed as a single row, so r stays 0 and the row steps do
                           // not matter.
                           plainCopy(a.data(), {2 * N, 0, 2}, d.data(), {N, 0, 1}, 1, N, objectCount);
                       }};
    });
});

} // namespace
} // namespace bench
