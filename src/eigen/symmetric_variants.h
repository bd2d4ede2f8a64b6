// All symmetric eigenproblems run one algorithm. These are the details in which the exports differ; each of them
// shows in result bits, in a status, or in what a failure leaves behind.
#pragma once

#include "core/packs.h"

namespace own::symmetric {

// Whether a Householder step gives up on a negligible column, and if so, whether before or after it has copied the
// column's tail into the reflector.
enum class EmptyColumnTest { None, BeforeCopy, AfterCopy };

template <class T>
struct Variant {
    // Intermediate values are doubles whatever T is, and rotations multiply by 1 / length instead of dividing.
    bool wide = false;

    // Tridiagonalisation
    EmptyColumnTest emptyColumnTest = EmptyColumnTest::None;
    bool skipsReducedColumns = false;
    bool roundsRowUpdateOnce = false; // and not the product first
    T householderTolerance = epsilon<T>;

    // Iteration
    bool qlShiftRootInDouble = false, qrShiftRootInDouble = false;
    T qlShiftThreshold = epsilon<T>;
    bool qrRecordsEarly = false; // it delivers and multiplies the eigenvalues as they converge, the last one first

    // StatusSingular
    T determinantTolerance = epsilon<T>; // order 2
    T productTolerance = epsilon<T>;     // higher orders
    bool sortsIfSingular = false;
};

template <class T, class Change>
constexpr Variant<T> changed(Variant<T> variant, Change change) {
    change(variant);
    return variant;
}

// Eigenvalues alone

template <class T>
inline constexpr Variant<T> valuesOfOne{.qrRecordsEarly = true};

inline constexpr auto valuesWithDoubleShift =
    changed(valuesOfOne<float>, [](auto& v) { v.qlShiftRootInDouble = true; });

template <class T>
inline constexpr Variant<T> valuesOfMany{
    .emptyColumnTest = EmptyColumnTest::BeforeCopy, .skipsReducedColumns = true, .qrRecordsEarly = true};

inline constexpr auto valuesWithFineDeterminant =
    changed(valuesOfMany<float>, [](auto& v) { v.determinantTolerance = 0x1p-52F; });

inline constexpr auto valuesWithLateEmptyTest =
    changed(valuesOfMany<double>, [](auto& v) { v.emptyColumnTest = EmptyColumnTest::AfterCopy; });

// With eigenvectors

template <class T>
inline constexpr Variant<T> vectorsOfOne{.skipsReducedColumns = true,
                                         .qlShiftRootInDouble = isSingle<T>,
                                         .qrShiftRootInDouble = isSingle<T>,
                                         .qrRecordsEarly = !isSingle<T>,
                                         .sortsIfSingular = true};

inline constexpr auto vectorsOfOneStrided = changed(vectorsOfOne<float>, [](auto& v) {
    v.qlShiftThreshold = 0;
    v.sortsIfSingular = false;
});

template <class T>
inline constexpr Variant<T> vectorsOfMany{.wide = true,
                                          .emptyColumnTest = EmptyColumnTest::BeforeCopy,
                                          .skipsReducedColumns = true,
                                          .productTolerance = epsilon<float>};

inline constexpr auto vectorsWithFineReduction = changed(vectorsOfMany<float>, [](auto& v) {
    v.roundsRowUpdateOnce = true;
    v.householderTolerance = 0x1p-52F;
});

} // namespace own::symmetric
