// The symmetric eigenproblem of one matrix.
#pragma once

#include "core/views.h"
#include "eigen/symmetric_variants.h"

namespace own::symmetric {

// Solves the problem of order n >= 2 whose matrix has been copied to `matrix`, and consumes that copy.
template <class T, class Vectors>
Status solve(Index n, PackedObject<T> matrix, PackedObject<T> values, Vectors vectors, const Variant<T>& variant);

// Solves one matrix after another, up to the first that fails.
template <class T, class Sources, class Vectors>
Status solveEach(Index n, Sources sources, T* scratch, T* allValues, Vectors vectors, const Variant<T>& variant,
                 Slice slice) {
    const auto matrix = denseObject(scratch, n);
    for (Index i = slice.first; i < slice.end(); ++i) {
        const auto source = sources[i];
        const auto values = denseArray(allValues, {1, n})[i];
        if (n == 1) {
            if constexpr (isPresent<Vectors>)
                vectors[i].set(0, 1);
            values.set(0, source(0));
            continue;
        }
        for (Index row = 0; row < n; ++row)
            for (Index column = 0; column < n; ++column)
                matrix.set(row, column, source(row, column));
        if (const Status status = solve(n, matrix, values, vectors[i], variant); status != StatusOk)
            return status;
    }
    return StatusOk;
}

} // namespace own::symmetric
