// The loops and sums of the QR and Cholesky algorithms.
//
// A bound is an Index or a Fixed. Between two Fixed bounds a loop becomes straight-line code, so that one text of an
// algorithm serves a Small in registers and an object of any size in memory. Kernels must be [[gnu::flatten]].
#pragma once

#include <functional>

#include "core/orders.h"
#include "core/packs.h"

namespace own::factor {

inline constexpr Fixed<0> zero;

ZELM_INLINE Index after(Index k) { return k + 1; }
template <int K>
ZELM_INLINE Fixed<K + 1> after(Fixed<K>) {
    return {};
}

// body(begin), ..., body(end - 1)
template <class Body>
ZELM_INLINE void ascend(Index begin, Index end, Body body) {
    for (Index k = begin; k < end; ++k)
        body(k);
}
template <int Begin, int End, class Body>
ZELM_INLINE void ascend(Fixed<Begin>, Fixed<End>, Body body) {
    forEachFixed<End - Begin>([&]<int K>(Fixed<K>) { body(Fixed<Begin + K>()); });
}

// body(end - 1), ..., body(0)
template <class Body>
ZELM_INLINE void descend(Index end, Body body) {
    for (Index k = end - 1; k >= 0; --k)
        body(k);
}
template <int End, class Body>
ZELM_INLINE void descend(Fixed<End>, Body body) {
    forEachFixed<End>([&]<int K>(Fixed<K>) { body(Fixed<End - 1 - K>()); });
}

// Takes step(0), ..., step(end - 1) until one returns false. Returns the number of those that succeeded.
template <class Step>
ZELM_INLINE Index stepsTaken(Index end, Step step) {
    Index k = 0;
    while (k < end && step(k))
        ++k;
    return k;
}
template <int End, int K = 0, class Step>
ZELM_INLINE Index stepsTaken(Fixed<End> end, Step step) {
    if constexpr (K < End)
        if (step(Fixed<K>()))
            return stepsTaken<End, K + 1>(end, step);
    return K;
}

ZELM_INLINE Index pairsBetween(Index begin, Index end) { return (end - begin) / 2; }
template <int Begin, int End>
ZELM_INLINE Fixed<(End - Begin) / 2> pairsBetween(Fixed<Begin>, Fixed<End>) {
    return {};
}

// The order of a sum. It decides the last bit and so is part of the interface.
enum class Grouping {
    Single, // one running value takes every term
    Paired, // the second of each pair of terms goes to another value, from +0; an odd term follows their sum
};

template <Grouping G, class V, class Take, class Terms>
ZELM_INLINE V accumulate(V sum, Take take, auto begin, auto end, Terms term) {
    if constexpr (G == Grouping::Single) {
        ascend(begin, end, [&](Index k) { sum = take(sum, term(k)); });
    } else {
        const auto pairs = pairsBetween(begin, end);
        V second = ScalarOf<V>(0);
        ascend(zero, pairs, [&](Index pair) {
            sum = take(sum, term(begin + 2 * pair));
            second = take(second, term(begin + 2 * pair + 1));
        });
        if (pairs > 0)
            sum += second;
        if (begin + 2 * pairs < end)
            sum = take(sum, term(end - 1));
    }
    return sum;
}

// start + term(begin) + ... + term(end - 1)
template <Grouping G, class V, class Terms>
ZELM_INLINE V addTerms(V start, auto begin, auto end, Terms term) {
    return accumulate<G>(start, std::plus<V>(), begin, end, term);
}

// start - term(begin) - ... - term(end - 1)
template <Grouping G, class V, class Terms>
ZELM_INLINE V subtractTerms(V start, auto begin, auto end, Terms term) {
    return accumulate<G>(start, std::minus<V>(), begin, end, term);
}

} // namespace own::factor
