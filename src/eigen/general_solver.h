// The general eigenproblem of one matrix, in a scratch buffer.
#pragma once

#include "eigen/general_numbers.h"

namespace own::general {

// The eigenvectors wanted of the matrix H that is iterated, named for the direction of their substitution.
enum class Passes {
    None,
    Backward, // H x = lambda x
    Forward,  // y' H = lambda y'
    Both,
};

constexpr int vectorSetsOf(Passes passes) { return passes == Passes::None ? 0 : passes == Passes::Both ? 2 : 1; }

// `scratch` starts with H, of order n >= 2, column by column. On success each set of vectors follows in the same
// form, the backward one first. Behind them must be room for three more columns.
template <class T>
Status solve(Passes passes, const Arithmetic<T>& arithmetic, Index n, T* scratch, T* re, T* im);

} // namespace own::general
